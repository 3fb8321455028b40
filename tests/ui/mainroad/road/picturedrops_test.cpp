// A folder dropped from outside onto a picture list of the started program:
// its pictures, at any depth and without hidden ones or other files, go
// into the current image library, each with its thumbnail in "img thumbs"
// while "pic thumbs" is on; the folder itself stays out of the list.
#include "tests/ui/mainroad/road/startedprogram.h"

#include "base/settings/prefs.h"
#include "model/library/picmod.h"
#include "model/lists/plit.h"
#include "model/lists/plitli.h"
#include "model/lists/plitlivie.h"
#include "model/songs/song.h"
#include "tests/support/guiapp.h"
#include "ui/dialogs/picwin.h"
#include "ui/kit/menus/dmenu.h"
#include "ui/lists/piclistsc.h"
#include "ui/lists/songlistsc.h"
#include "ui/registry/mawra.h"

#include <QDir>
#include <QImage>

using platform::Ref;

namespace {

class PictureDrops : public roadtest::StartedProgram {};

TEST_F(PictureDrops, AFolderDroppedOnAPictureListImportsItsTwoPicturesWithThumbnails)
{
    const Ref<songListsc> list = mawra::sublist;
    ASSERT_TRUE(list && list->Height() >= 30 && list->Width() > 100) << "the playlist is shown";
    ASSERT_TRUE(list->Current && list->Current->playlist);
    // The picture list beside the song list, as the picture window's
    // image-library panel has it.
    auto pictures = platform::New<piclistsc>();
    pictures->tmode = 2;
    pictures->list = list;
    list->weblist = pictures;
    const std::int64_t savedPicmode = list->picmode;
    list->picmode = 1;
    const Ref<piclistsc> savedPanel = picwin::imglib;
    picwin::imglib = pictures;
    Globals::Prefs->SetInt(QStringLiteral("pic thumbs"), 1);
    const Ref<plitli> library = picmod::newimglib(QStringLiteral("Dropped pictures"));

    const QString folder = roadtest::homeFolder(QStringLiteral("picture drop"));
    QDir().mkpath(folder + QStringLiteral("/inner"));
    for (const char* name : {"a.png", "inner/b.png", ".hidden.png"}) {
        QImage made(64, 48, QImage::Format_RGB32);
        made.fill(qRgb(20, 140, 200));
        ASSERT_TRUE(made.save(folder + QLatin1Char('/') + QLatin1String(name), "PNG"));
    }
    QFile text(folder + QStringLiteral("/notes.txt"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("not a picture");
    text.close();
    const QDir thumbs(picmod::thumbsFolder()->NativePath());
    const qsizetype thumbsBefore = thumbs.entryList(QDir::Files).size();

    const QPoint middle(int(list->Left() + list->Width() / 2), int(list->Top() + list->Height() / 2));
    dropFiles({folder}, middle);
    EXPECT_TRUE(guitest::waitUntil([&] { return library->itemvalue.size() >= 2; }, 5000));

    QStringList titles;
    for (const Ref<plit>& entry : library->itemvalue)
        titles << entry->oso->titlevalue;
    EXPECT_EQ(titles, (QStringList{"a.png", "b.png"}));
    for (const Ref<plit>& entry : library->itemvalue) {
        const QString thumb = entry->oso->rare().thumbname_s;
        EXPECT_FALSE(thumb.isEmpty()) << entry->oso->titlevalue.toStdString();
        EXPECT_EQ(QImage(thumbs.filePath(thumb)).size(), QSize(64, 48)) << "small pictures keep their size";
        EXPECT_EQ(entry->oso->rare().picinfo[0], 64);
    }
    EXPECT_EQ(thumbs.entryList(QDir::Files).size(), thumbsBefore + 2);
    for (const Ref<plit>& entry : list->Current->playlist->itemvalue)
        EXPECT_FALSE(entry->FileBrowserFolder()) << "the folder entry left the playlist";
    save(QStringLiteral("picture-drop"));

    // The list shows the library; its menu's "Refresh Thumbs" writes the
    // chosen entry's thumbnail anew under a new name.
    const Ref<plitlivie> before = list->Current;
    list->LoadPlaylist(picmod::imglibv[qsizetype(picmod::imglibListn)], -1);
    ASSERT_EQ(list->ListCount(), 2);
    list->UnSelectAll();
    list->Selected(1, true, true);
    const QString oldThumb = library->itemvalue[1]->oso->rare().thumbname_s;
    QTest::qWait(700);
    QTest::mouseClick(view(), Qt::RightButton, {}, roadtest::rowPoint(list, 1));
    const Ref<DMenu> menu = main()->interf->CurrentMenu;
    ASSERT_TRUE(menu) << "the picture list's menu opens";
    ASSERT_EQ(menu->name, QStringLiteral("web1"));
    ASSERT_TRUE(clickMenuEntry(menu, QStringLiteral("Refresh Thumbs")));
    EXPECT_EQ(list->SelectedRows(), (std::vector<std::int64_t>{1}));
    EXPECT_TRUE(guitest::waitUntil([&] { return library->itemvalue[1]->oso->rare().thumbname_s != oldThumb; }, 3000));
    EXPECT_TRUE(QFileInfo::exists(thumbs.filePath(library->itemvalue[1]->oso->rare().thumbname_s)));
    EXPECT_EQ(thumbs.entryList(QDir::Files).size(), thumbsBefore + 3);
    list->LoadPlaylist(before, -1);

    list->weblist = nullptr;
    list->picmode = savedPicmode;
    picwin::imglib = savedPanel;
    Globals::Prefs->SetInt(QStringLiteral("pic thumbs"), 0);
}

} // namespace
