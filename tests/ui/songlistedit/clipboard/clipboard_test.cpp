// Cut, copy and paste between song lists: the list clipboard holds copies
// taken at copy time and survives pastes and cuts; a paste lands after the
// last selected row, clear of locked rows, and is refused by the library
// and by lists that may not be edited; iTunes tracks on the system
// clipboard follow the list clipboard's copies in the same insertion,
// whatever program put the data there. The list as text, and the picture
// list's own copies.
#include "tests/ui/songlistedit/clipboard/clipboardtest.h"

#include "base/dialogs/scriptedwindows.h"
#include "base/undo/undomodule.h"
#include "ui/library/itunessave.h"

#include <set>

using edittest::rowsOf;
using edittest::selectedOf;
using platform::Ref;

namespace {

using ListClipboard = clipboardtest::Fixture;

// Two tracks in one playlist, in the lines iTunes writes for copied tracks.
QByteArray itunesTracks()
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<!DOCTYPE plist PUBLIC \"-//Apple Computer//DTD PLIST 1.0//EN\" "
           "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
           "<plist version=\"1.0\">\n"
           "<dict>\n"
           "\t<key>Tracks</key>\n"
           "\t<dict>\n"
           "\t\t<key>7</key>\n"
           "\t\t<dict>\n"
           "\t\t\t<key>Name</key><string>Seven</string>\n"
           "\t\t</dict>\n"
           "\t\t<key>8</key>\n"
           "\t\t<dict>\n"
           "\t\t\t<key>Name</key><string>Eight</string>\n"
           "\t\t</dict>\n"
           "\t</dict>\n"
           "\t<key>Playlists</key>\n"
           "\t<array>\n"
           "\t\t<dict>\n"
           "\t\t\t<key>Playlist Items</key>\n"
           "\t\t\t<array>\n"
           "\t\t\t\t<dict>\n"
           "\t\t\t\t\t<key>Track ID</key><integer>8</integer>\n"
           "\t\t\t\t</dict>\n"
           "\t\t\t\t<dict>\n"
           "\t\t\t\t\t<key>Track ID</key><integer>7</integer>\n"
           "\t\t\t\t</dict>\n"
           "\t\t\t</array>\n"
           "\t\t</dict>\n"
           "\t</array>\n"
           "</dict>\n"
           "</plist>\n";
}

TEST_F(ListClipboard, CopiedRowsPasteAsNewCopiesAgainAndAgain)
{
    show({"A", "B", "C", "D", "E"});
    selectRows(*list, {1, 3});
    list->AEditCopy();
    ASSERT_EQ(edittest::titles(Globals::songlistCopy), (QStringList{"B", "D"}));
    const QList<Ref<plit>> held = Globals::songlistCopy;
    EXPECT_NE(held[0], playlist->itemvalue[1]) << "the clipboard holds copies, not the list's entries";
    // The copy is taken now: the row's entry replaced later does not reach
    // it.
    playlist->itemvalue[1] = edittest::entry(QStringLiteral("B replaced"));

    showOther({"x", "y", "z"});
    selectRows(*other, {0});
    other->AEditPaste();
    EXPECT_EQ(rowsOf(*other), (QStringList{"x", "B", "D", "y", "z"}));
    EXPECT_EQ(selectedOf(*other), (QStringList{"B", "D"}));
    other->AEditPaste();
    EXPECT_EQ(rowsOf(*other), (QStringList{"x", "B", "D", "B", "D", "y", "z"}))
        << "the second paste goes after the first one's copies, which are selected";
    EXPECT_EQ(other->changes, 2);

    // Four distinct new entries, none of them the clipboard's own.
    std::set<const plit*> entries;
    for (const Ref<plit>& e : otherPlaylist->itemvalue)
        entries.insert(e.get());
    EXPECT_EQ(entries.size(), 7u);
    for (const Ref<plit>& copy : held)
        EXPECT_EQ(entries.count(copy.get()), 0u);
    EXPECT_EQ(Globals::songlistCopy, held) << "pasting leaves the list clipboard as it was";
    EXPECT_EQ(edittest::titles(Globals::songlistCopy), (QStringList{"B", "D"}));

    // One undo takes the last paste back.
    UndoModule::DoUndo(*other);
    EXPECT_EQ(rowsOf(*other), (QStringList{"x", "B", "D", "y", "z"}));
}

TEST_F(ListClipboard, CopyTakesTheSelectedRowsOrAllAndKeepsTheClipboardWhenNothingIsSelected)
{
    struct Case {
        const char* what;
        std::vector<std::int64_t> selection;
        std::int64_t mode;
        QStringList copied;
    };
    const std::vector<Case> cases = {
        {"a selected row", {2}, 0, {"C"}},
        {"nothing selected: the previous copy stays", {}, 0, {"old"}},
        {"mode 1: every row, selected or not", {1}, 1, {"A", "B", "C"}},
        {"mode 1 with nothing selected", {}, 1, {"A", "B", "C"}},
    };
    show({"A", "B", "C"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Globals::songlistCopy = {edittest::entry(QStringLiteral("old"))};
        selectRows(*list, c.selection);
        list->editcopyn(c.mode);
        EXPECT_EQ(edittest::titles(Globals::songlistCopy), c.copied);
    }
    // An empty list copies nothing, even with mode 1.
    show({});
    Globals::songlistCopy = {edittest::entry(QStringLiteral("old"))};
    list->editcopyn(1);
    EXPECT_EQ(edittest::titles(Globals::songlistCopy), QStringList{"old"});
}

TEST_F(ListClipboard, CutRemovesTheRowsAndAPasteBringsWhatWasLastCopied)
{
    show({"A", "B", "C", "D"});
    selectRows(*list, {0});
    list->AEditCopy();
    selectRows(*list, {1, 2});
    list->ACut();
    EXPECT_EQ(rowsOf(*list), (QStringList{"A", "D"}));
    EXPECT_EQ(edittest::titles(Globals::songlistCopy), QStringList{"A"}) << "cut puts nothing on the clipboard";
    selectRows(*list, {});
    list->AEditPaste();
    EXPECT_EQ(rowsOf(*list), (QStringList{"A", "D", "A"})) << "with nothing selected the paste goes last";
}

TEST_F(ListClipboard, PasteKeepsClearOfTheLockedRows)
{
    Globals::songlistCopy = {edittest::entry(QStringLiteral("P"))};
    show({"A", "B", "C", "D"});
    list->locked = 2;
    selectRows(*list, {0});
    list->AEditPaste();
    EXPECT_EQ(rowsOf(*list), (QStringList{"A", "B", "P", "C", "D"}));
    EXPECT_EQ(selectedOf(*list), QStringList{"P"});
}

TEST_F(ListClipboard, PasteIntoTheLibraryOrALockedListChangesNothing)
{
    Globals::songlistCopy = {edittest::entry(QStringLiteral("P"))};
    offerRawData(QStringLiteral("itun"), itunesTracks());
    const Ref<plitli> library = Module2::NewLibraryPlaylist();
    const Ref<plitli> locked = Module2::NewLockedPlaylist(QStringLiteral("Play log"));
    for (const Ref<plitli>& target : {library, locked}) {
        SCOPED_TRACE(target->Name().toStdString());
        target->itemvalue = {edittest::entry(QStringLiteral("A")), edittest::entry(QStringLiteral("B"))};
        list->LoadPlaylist(platform::New<plitlivie>(target), -1);
        list->UndoStateClear();
        const int changes = list->changes;
        selectRows(*list, {0});
        list->AEditPaste();
        EXPECT_EQ(rowsOf(*list), (QStringList{"A", "B"}));
        EXPECT_EQ(list->changes, changes);
        EXPECT_TRUE(list->UndoState.empty());
    }
}

TEST_F(ListClipboard, PasteWithBothClipboardsEmptyStillCountsAsAnEdit)
{
    show({"A", "B"});
    list->UndoStateClear();
    list->AEditPaste();
    EXPECT_EQ(rowsOf(*list), (QStringList{"A", "B"}));
    EXPECT_EQ(list->changes, 1);
    EXPECT_EQ(list->UndoState.size(), 2u);
}

// Whatever program offered the data, only text that reads as iTunes
// tracks adds any; the list clipboard's copies go in either way, first.
TEST_F(ListClipboard, ITunesTracksOnTheSystemClipboardFollowTheCopiesInOneInsertion)
{
    struct Case {
        const char* what;
        QByteArray data;
        QStringList pasted;
    };
    QByteArray cutShort = itunesTracks();
    cutShort.truncate(cutShort.indexOf("\t\t<key>8</key>"));
    QByteArray badIndent = itunesTracks();
    badIndent.replace("\t<dict>\n\t\t<key>7", "<dict>\n<key>7");
    const std::vector<Case> cases = {
        {"iTunes tracks", itunesTracks(), {"P", "Eight", "Seven"}},
        {"another program's bytes", QByteArray("\x00\x01\xff garbage\n\n<dict>", 19), {"P"}},
        {"a property list cut off in its tracks", cutShort, {"P"}},
        {"a property list in another layout", badIndent, {"P"}},
        {"nothing", QByteArray(), {"P"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Globals::songlistCopy = {edittest::entry(QStringLiteral("P"))};
        show({"A", "B"});
        const int changes = list->changes;
        offerRawData(QStringLiteral("itun"), c.data);
        selectRows(*list, {0});
        list->AEditPaste();
        QStringList expected{"A"};
        expected << c.pasted << "B";
        EXPECT_EQ(rowsOf(*list), expected);
        EXPECT_EQ(selectedOf(*list), c.pasted);
        EXPECT_EQ(list->changes, changes + 1) << "one insertion";
    }
    // Text on the clipboard is not iTunes data.
    Globals::songlistCopy.clear();
    show({"A"});
    QGuiApplication::clipboard()->setText(QString::fromUtf8(itunesTracks()));
    list->AEditPaste();
    EXPECT_EQ(rowsOf(*list), QStringList{"A"});
}

TEST_F(ListClipboard, TheListAsTextIsOneLinePerRowWithArtistAndTitle)
{
    show({"U", "A", "Link"});
    playlist->itemvalue[1]->oso->artist(QStringLiteral("B"));
    playlist->itemvalue[2]->PlaylistLink = platform::New<plitlivie>(otherPlaylist);
    selectRows(*list, {0});
    list->CopyPlaylistAsText();
    EXPECT_EQ(clipboardText(), QStringLiteral("U\nB - A\n\u2022 Link\n")) << "every row, selected or not";

    // An empty list leaves the clipboard as it was.
    show({});
    list->CopyPlaylistAsText();
    EXPECT_EQ(clipboardText(), QStringLiteral("U\nB - A\n\u2022 Link\n"));
}

TEST_F(ListClipboard, ThePictureListsCopyFillsItsOwnSetOnly)
{
    show({"A", "B", "C"});
    Globals::songlistCopy = {edittest::entry(QStringLiteral("old"))};
    list->copieditems = {edittest::entry(QStringLiteral("before"))};
    selectRows(*list, {0, 2});
    list->Copy();
    EXPECT_EQ(edittest::titles(QList<Ref<plit>>(list->copieditems.begin(), list->copieditems.end())),
              (QStringList{"A", "C"}));
    EXPECT_NE(list->copieditems[0], playlist->itemvalue[0]);
    EXPECT_EQ(edittest::titles(Globals::songlistCopy), QStringList{"old"});
    // Remove Copied finds the rows by their files.
    list->RemoveCopied();
    EXPECT_EQ(rowsOf(*list), QStringList{"B"});
}

// The hand-over to iTunes names the shown playlist; a list that shows none,
// and a kind the menu does not send, hand nothing over.
TEST_F(ListClipboard, TheITunesHandOverNamesTheShownPlaylist)
{
    ScriptedWindows windows;
    DialogWindows* saved = SetWindows(&windows);
    show({"A", "B"});
    const std::int64_t requests = Globals::itunesSaveRequests;
    list->AFileSaveSelectedPlaylisttoiTunes(0);
    EXPECT_EQ(Globals::itunesSaveRequests, requests + 1);
    EXPECT_EQ(Globals::lastItunesSave.proposedName, QStringLiteral("Rock"));
    EXPECT_EQ(Globals::lastItunesSave.list.Get(), list);
    EXPECT_EQ(windows.nameWindows.size(), 1) << "the name of the new iTunes playlist is asked for";
    list->AFileSaveSelectedPlaylisttoiTunes(3);
    auto bare = platform::New<edittest::EditList>();
    bare->Construct();
    bare->AFileSaveSelectedPlaylisttoiTunes(0);
    EXPECT_EQ(Globals::itunesSaveRequests, requests + 1);
    Globals::lastItunesSave = {};
    SetWindows(saved);
}

} // namespace
