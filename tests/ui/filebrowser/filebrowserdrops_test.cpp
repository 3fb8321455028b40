// The "File Browser" window on the started program, with files and folders
// dragged in from the desktop: a dropped folder opens in the file list, a
// dropped file opens its folder, and the add list is left as it was.
#include "tests/ui/mainroad/road/startedprogram.h"
#include "tests/support/outsidedrop.h"

#include "model/library/filebrowserstate.h"
#include "platform/folderitem.h"
#include "ui/library/filebrowserwin.h"

using platform::FolderItem;
using platform::New;
using platform::Ref;

namespace {

class FileBrowserDrops : public roadtest::StartedProgram {
protected:
    void SetUp() override
    {
        roadtest::StartedProgram::SetUp();
        savedLast = FileBrowserModule::LastLocation;
        root = roadtest::homeFolder(QStringLiteral("drop root"));
        for (const char* file : {"Album/song.wav", "Album/b side.wav", "Other/x.wav", "top.wav"})
            if (!QFile::exists(root + QLatin1Char('/') + QLatin1String(file)))
                roadtest::writeTone(root + QLatin1Char('/') + QLatin1String(file), 0.2, 440);
    }
    void TearDown() override
    {
        if (FileBrowserWin::exists())
            FileBrowserWin::Closewin();
        FileBrowserModule::LastLocation = savedLast;
    }
    QString path(const QString& relative) const
    {
        return relative.isEmpty() ? root : root + QLatin1Char('/') + relative;
    }
    // The data dragged in from outside over the canvas, dropped at one place.
    static void drop(QWidget* canvas, const QMimeData& data) { guitest::dropFromOutside(canvas, data, QPoint(600, 250)); }

    QString root;
    Ref<FolderItem> savedLast;
};

// Of several items only the first counts; a drop without a local file
// (nothing, a web address, plain text) leaves the file list where it was.
TEST_F(FileBrowserDrops, ADroppedFolderOrFileOpensThatFolderAndAddsNothing)
{
    struct Case {
        const char* what;
        QStringList dropped; // relative to the root; "http:" for a web address
        const char* shown;   // relative to the root; "" the root itself; nullptr unchanged
    };
    const std::vector<Case> cases{
        {"a folder", {"Album"}, "Album"},
        {"a file", {"Other/x.wav"}, "Other"},
        {"a file beside the folders", {"top.wav"}, ""},
        {"two folders", {"Other", "Album"}, "Other"},
        {"nothing", {}, nullptr},
        {"a web address", {"http:"}, nullptr},
    };
    FileBrowserModule::LastLocation = New<FolderItem>(root);
    const Ref<FileBrowserWin> browser = FileBrowserWin::instance();
    browser->Construct(false);
    browser->ShowModeless();
    ASSERT_TRUE(guitest::waitUntil([&] { return browser->IsVisible(); }, 3000));
    ASSERT_TRUE(browser->CurrentFolder);
    ASSERT_EQ(browser->CurrentFolder->NativePath(), root);
    // One entry in the add list, which no drop may touch.
    browser->InsertToAddList(-1, {New<FolderItem>(path(QStringLiteral("top.wav")))});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from a folder other than the one it should show.
        const bool fromRoot = c.shown && QString::fromLatin1(c.shown) == QLatin1String("Album");
        browser->LoadFolder(New<FolderItem>(fromRoot ? root : path(QStringLiteral("Album"))), false);
        const QString before = browser->CurrentFolder->NativePath();
        QMimeData data;
        QList<QUrl> urls;
        for (const QString& item : c.dropped)
            urls.append(item == QLatin1String("http:") ? QUrl(QStringLiteral("https://example.org/a.wav"))
                                                        : QUrl::fromLocalFile(path(item)));
        data.setUrls(urls);
        data.setText(QStringLiteral("some text"));
        drop(browser->Main->canvas(), data);
        ASSERT_TRUE(browser->CurrentFolder);
        EXPECT_EQ(browser->CurrentFolder->NativePath(), c.shown ? path(QString::fromLatin1(c.shown)) : before);
        if (fromRoot) {
            EXPECT_EQ(browser->FolderitemName, (QStringList{"b side.wav", "song.wav"}));
        }
        ASSERT_EQ(browser->AddItemList.size(), 1) << "a drop adds nothing to the add list";
        EXPECT_EQ(browser->AddItemList[0]->NativePath(), path(QStringLiteral("top.wav")));
    }
    QTest::qWait(60);
    EXPECT_TRUE(guitest::saveScreen(QStringLiteral("ui-file-browser"), QStringLiteral("filebrowser-drop"),
                                    browser->window()->grab().toImage()));
}

} // namespace
