// The picture lists' menu commands on rows and entries, chosen with the
// mouse: duplicating, showing and removing missing files, renaming a
// title, copying the address, the copy buffer and removing the selection,
// refreshing thumbnails with a cancel, adding history entries to the
// bookmarks; the menu's texts match in any letter case and menus of other
// names run nothing but still reach the owner.
#include "listhosttest.h"

#include "model/library/picmod.h"
#include "platform/gui/clipboard.h"
#include "base/system/desktop.h"
#include "platform/scopeexit.h"
#include "platform/usercancel.h"
#include "tests/support/guiapp.h"
#include "ui/kit/dialogs/waitwin.h"

using platform::New;
using platform::Ref;

namespace {

class PictureMenu : public listhosttest::Fixture {
protected:
    void TearDown() override
    {
        if (savedCancel)
            platform::SetUserCancelledSource(*savedCancel);
        listhosttest::Fixture::TearDown();
    }
    QStringList titles() const
    {
        QStringList out;
        for (std::int64_t row = 0; row < list->ListCount(); ++row)
            out << list->plit(row)->oso->titlevalue;
        return out;
    }
    std::optional<std::function<bool()>> savedCancel;
    // Entries of files that exist ("<name> on disk") and of files that do
    // not, in the order given; a name beginning with "-" is missing.
    void makeMixedList(const QStringList& names)
    {
        QList<Ref<plit>> entries;
        for (const QString& name : names)
            entries << (name.startsWith('-') ? entryFor(temp.filePath(QStringLiteral("gone/") + name.mid(1)))
                                             : entryFor(makeFile(QStringLiteral("here"), name)));
        makePictureList(entries);
    }
};

TEST_F(PictureMenu, TheImageListsMenuShowsAtTheClickAndDuplicatesTheSelectedRows)
{
    makeMixedList({"a.jpg", "b.jpg", "c.jpg", "d.jpg", "e.jpg", "f.jpg", "g.jpg", "h.jpg"});
    select({2, 5});
    const Ref<DMenu> menu = rightClick(5);
    ASSERT_TRUE(menu);
    const QImage shown = drawn();
    EXPECT_TRUE(guitest::saveScreen(QStringLiteral("ui-library-extras"), QStringLiteral("picturemenu"), shown));
    // The menu covers the list where it opened: its rows hold ink over the
    // menu's own background.
    const QRect area(int(menu->left), int(menu->top), int(menu->width), int(menu->height));
    ASSERT_TRUE(QRect(0, 0, 600, 300).contains(area.topLeft()));
    EXPECT_GT(painttest::inkAgainst(shown, area.adjusted(4, 4, -4, -4), painttest::colourOf(shown.pixel(area.left() + 2, area.top() + 2))),
              200);
    canvas->ShowMenu(nullptr, 0, 0);

    choose(QStringLiteral("Duplicate"), 5);
    EXPECT_EQ(titles(), (QStringList{"a.jpg", "b.jpg", "c.jpg", "d.jpg", "e.jpg", "f.jpg", "c.jpg", "f.jpg",
                                     "g.jpg", "h.jpg"}));
    // Copies, not the same entries, of the same songs.
    EXPECT_NE(playlist->itemvalue[6], playlist->itemvalue[2]);
    EXPECT_EQ(playlist->itemvalue[6]->oso, playlist->itemvalue[2]->oso);
    EXPECT_EQ(recorder->told, QStringList{"web1"});
}

TEST_F(PictureMenu, ShowInFinderShowsTheFirstSelectedFileOnly)
{
    QList<QUrl> opened;
    const auto previous = Globals::SetURLOpener([&](const QUrl& url) {
        opened << url;
        return true;
    });
    const platform::ScopeExit restore([&] { Globals::SetURLOpener(previous); });
    makePictureList(QList<Ref<plit>>{entryFor(makeFile(QStringLiteral("one"), QStringLiteral("a.jpg"))),
                                     entryFor(makeFile(QStringLiteral("two"), QStringLiteral("b.jpg"))),
                                     entryFor(temp.filePath(QStringLiteral("gone/c.jpg"))),
                                     entryFor(makeFile(QStringLiteral("three"), QStringLiteral("d.jpg")))});
    const auto showInFinder = [&] {
        auto m = New<DMenu>();
        m->AddItem(QStringLiteral("Show in Finder"), QString());
        m->name = QStringLiteral("web1");
        m->SelectedItem(0);
        host->MenuSelection(m);
    };
    struct Case {
        std::initializer_list<std::int64_t> rows;
        QStringList shown; // the folders opened
        bool ownerTold;
    };
    const Case cases[] = {
        {{1, 2, 3}, {"two"}, false},
        {{2, 3}, {}, false}, // the first one's file is gone: nothing shown
        {{}, {}, true},
    };
    for (const Case& c : cases) {
        opened.clear();
        recorder->told.clear();
        select(c.rows);
        if (c.rows.size() == 3)
            choose(QStringLiteral("Show in Finder"), 1);
        else
            showInFinder();
        QStringList folders;
        for (const QUrl& url : opened)
            folders << QFileInfo(url.toLocalFile()).fileName();
        EXPECT_EQ(folders, c.shown) << c.rows.size();
        EXPECT_EQ(recorder->told, c.ownerTold ? QStringList{"web1"} : QStringList{}) << c.rows.size();
    }
}

TEST_F(PictureMenu, RemoveMissingTakesTheRowsWhoseFileIsGoneWithoutAsking)
{
    struct Case {
        QStringList names;
        QStringList left;
    };
    const Case cases[] = {
        {{"a.jpg", "-b.jpg", "c.jpg", "-d.jpg", "-e.jpg"}, {"a.jpg", "c.jpg"}},
        {{"a.jpg", "c.jpg"}, {"a.jpg", "c.jpg"}},
    };
    for (const Case& c : cases) {
        makeMixedList(c.names);
        select({0});
        choose(QStringLiteral("Remove Missing"));
        EXPECT_EQ(titles(), c.left);
        EXPECT_EQ(playlist->itemvalue.size(), c.left.size());
        EXPECT_TRUE(windows.questions.isEmpty());
        dropList();
    }
    // An entry whose location names no file at all counts as missing.
    makePictureList(QList<Ref<plit>>{entryFor(QStringLiteral("http://example.invalid/x.jpg"), true)});
    choose(QStringLiteral("Remove Missing"));
    EXPECT_TRUE(titles().isEmpty());
}

TEST_F(PictureMenu, RenameSetsTheTitleAndACancelKeepsIt)
{
    makeMixedList({"a.jpg", "b.jpg"});
    select({1});
    windows.Script(ScriptedWindows::Type(QStringLiteral("Sunset")));
    choose(QStringLiteral("Rename"), 1);
    ASSERT_FALSE(windows.nameWindows.isEmpty());
    EXPECT_EQ(windows.nameWindows.last()->text, QStringLiteral("Sunset"));
    EXPECT_EQ(titles(), (QStringList{"a.jpg", "Sunset"}));
    // Only the title changed: the file keeps its name.
    EXPECT_EQ(namesIn(QStringLiteral("here")), (QStringList{"a.jpg", "b.jpg"}));

    windows.Script(ScriptedWindows::Cancel());
    choose(QStringLiteral("Rename"), 1);
    EXPECT_EQ(titles(), (QStringList{"a.jpg", "Sunset"}));
}

TEST_F(PictureMenu, CopyAddressPutsTheStoredLocationOnTheClipboard)
{
    makePictureList(QList<Ref<plit>>{entryFor(QStringLiteral("http://example.invalid/a.jpg"), true),
                                     entryFor(QStringLiteral("/p/b.jpg"))});
    platform::clipboard::SetText(QStringLiteral("before"));
    ASSERT_EQ(platform::clipboard::Text(), QStringLiteral("before"));
    select({0, 1});
    choose(QStringLiteral("Copy Address"));
    EXPECT_EQ(platform::clipboard::Text(), QStringLiteral("http://example.invalid/a.jpg"));
}

TEST_F(PictureMenu, RefreshThumbsStopsAtTheCancelAndClosesTheWaitWindow)
{
    Globals::Prefs->SetInt(QStringLiteral("pic thumbs"), 1);
    makeMixedList({"a.jpg", "b.jpg", "c.jpg", "d.jpg"});
    // Real pictures behind the entries, so that each refresh writes a
    // thumbnail.
    for (const char* name : {"a.jpg", "b.jpg", "c.jpg", "d.jpg"}) {
        QImage picture(60, 40, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        ASSERT_TRUE(picture.save(QDir(folder(QStringLiteral("here"))->NativePath()).filePath(QLatin1String(name)), "JPG"));
    }
    const QDir thumbs(picmod::thumbsFolder()->NativePath());
    const auto written = [&] { return thumbs.entryList(QDir::Files).size(); };
    select({1, 2, 3});
    // The user holds the cancel keys once the second thumbnail is made. (The
    // wait window puts the keyboard's cancel keys in place when it is first
    // made; the test's answer goes in after that.)
    waitWin::instance();
    bool openWhileWorking = true;
    savedCancel = platform::SetUserCancelledSource([&] {
        openWhileWorking = openWhileWorking && FileBrowserModule::waitwinopen;
        return written() >= 2;
    });
    choose(QStringLiteral("Refresh Thumbs"), 1);
    EXPECT_EQ(written(), 2);
    EXPECT_EQ(playlist->itemvalue[1]->oso->rare().thumbname_s, QStringLiteral("thumb.jpg"));
    EXPECT_EQ(playlist->itemvalue[2]->oso->rare().thumbname_s, QStringLiteral("thumb_2.jpg"));
    EXPECT_TRUE(playlist->itemvalue[3]->oso->rare().thumbname_s.isEmpty());
    EXPECT_EQ(playlist->itemvalue[1]->oso->rare().picinfo[0], 60);
    EXPECT_TRUE(openWhileWorking);
    EXPECT_FALSE(FileBrowserModule::waitwinopen);
    EXPECT_EQ(panel->previewed, playlist->itemvalue[1]);
}

TEST_F(PictureMenu, AddToBookmarksAppendsCopiesOfTheSelectedHistoryEntries)
{
    auto marks = Module2::NewEditPlaylist();
    marks->itemvalue.append(entryFor(QStringLiteral("/p/old.jpg")));
    auto marksList = New<songListsc>();
    marksList->Construct();
    marksList->LoadPlaylist(New<plitlivie>(marks), -1);
    picwin::bookmarks = New<piclistsc>();
    picwin::bookmarks->list = marksList;

    makeMixedList({"a.jpg", "b.jpg", "c.jpg"});
    panel->tmode = 0;
    list->id_ = QStringLiteral("history");
    select({0, 2});
    choose(QStringLiteral("Add to Bookmarks"), 2);
    ASSERT_EQ(marks->itemvalue.size(), 3);
    EXPECT_EQ(marks->itemvalue[1]->oso, playlist->itemvalue[0]->oso);
    EXPECT_EQ(marks->itemvalue[2]->oso, playlist->itemvalue[2]->oso);
    EXPECT_NE(marks->itemvalue[2], playlist->itemvalue[2]);
    EXPECT_EQ(playlist->itemvalue.size(), 3);
}

TEST_F(PictureMenu, TextsMatchInAnyCaseAndOtherMenusRunNothing)
{
    struct Case {
        const char* name;
        const char* text;
        int rowsLeft;
    };
    const Case cases[] = {
        {"web1", "remove MISSING", 1},
        {"web2", "Remove Missing", 2},
        {"web1", "Remove Missing now", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + c.text);
        makeMixedList({"a.jpg", "-b.jpg"});
        auto menu = New<DMenu>();
        menu->AddItem(QString::fromUtf8(c.text), QString());
        menu->name = QString::fromUtf8(c.name);
        menu->SelectedItem(0);
        host->MenuSelection(menu);
        EXPECT_EQ(list->ListCount(), c.rowsLeft);
        EXPECT_EQ(recorder->told, QStringList{QString::fromUtf8(c.name)});
        dropList();
    }
}

TEST_F(PictureMenu, RemoveDuplicatesKeepsTheLastOfEachLocation)
{
    makePictureList(QList<Ref<plit>>{entryFor("/p/a.jpg"), entryFor("/p/b.jpg"), entryFor("/p/a.jpg"),
                                     entryFor("/p/c.jpg"), entryFor("/p/b.jpg")});
    playlist->itemvalue[2]->oso->titlevalue = QStringLiteral("a again");
    choose(QStringLiteral("Remove Duplicates"));
    EXPECT_EQ(titles(), (QStringList{"a again", "c.jpg", "b.jpg"}));
}

TEST_F(PictureMenu, RemoveAndTheCopyBufferWorkOnTheSelectedRows)
{
    makeMixedList({"a.jpg", "b.jpg", "c.jpg", "d.jpg", "e.jpg"});
    select({1, 3});
    choose(QStringLiteral("Copy"), 1);
    EXPECT_EQ(list->copieditems.size(), 2u);
    EXPECT_EQ(list->ListCount(), 5);
    // Of the rows now selected, only those in the copy buffer go.
    select({0, 1, 3});
    choose(QStringLiteral("Remove Copied"), 1);
    EXPECT_EQ(titles(), (QStringList{"a.jpg", "c.jpg", "e.jpg"}));
    EXPECT_EQ(messages(), QStringList{"2 items were removed"});

    select({0, 2});
    choose(QStringLiteral("Remove"), 0);
    EXPECT_EQ(titles(), QStringList{"c.jpg"});
    EXPECT_EQ(recorder->told, (QStringList{"web1", "web1", "web1"}));
}

} // namespace
