// Renaming a playlist from the main window: the name window at the pointer
// preset with the name, the confirmed text applied as typed (empty and
// taken names too) with the modified stamp, Esc and Cancel changing
// nothing, only the current library's own playlists, and a second request
// replacing the first.
#include "playliststest.h"

#include <functional>

using platform::New;
using platform::Ref;
using playliststest::ownFolder;
using playliststest::playlist;

namespace {

// Each test builds playlists, puts them into the current library with library(), then calls
// maw::RenamePlaylist with a view and answers the name window through its canvas. The window is a
// single shared instance, so the helpers reach it through namewinSkin::instance() and work only
// while it is open. Results are read from the playlist objects themselves, since the tests hold
// the same references as the library. A window left open at the end of a test is closed by the
// fixture's TearDown.
class RenamePlaylist : public playliststest::Fixture {
protected:
    static Ref<plitlivie> viewOf(const Ref<plitli>& p) { return New<plitlivie>(p); }
};

TEST_F(RenamePlaylist, TheWindowOpensAtThePointerWithTheNameAndTheConfirmedTextIsApplied)
{
    const Ref<plitli> rock = playlist("Rock");
    const Ref<plitli> jazz = playlist("Jazz");
    // Jazz is selected while Rock is renamed, so the later selection check can tell a kept
    // selection from one that jumps to the renamed row.
    library({rock, jazz}, jazz);
    maw::RenamePlaylist(viewOf(rock), 99);
    const Ref<namewinSkin> dialog = nameWindow();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->NameField->Text(), "Rock");
    // The selection covers all four letters of "Rock", which is why the typed "Roll" replaces the
    // name instead of being added to it.
    EXPECT_EQ(dialog->NameField->SelStart(), 0);
    EXPECT_EQ(dialog->NameField->SelLength(), 4);
    EXPECT_EQ(dialog->window()->pos(), pointer);
    EXPECT_EQ(dialog->action, "renameplaylist");
    EXPECT_EQ(dialog->actionval.ObjectValue().get(), rock.get());
    EXPECT_TRUE(guitest::saveScreen(QStringLiteral("ui-library-import"), QStringLiteral("rename-playlist"),
                                    nameWindowImage()));
    typeAndConfirm(QStringLiteral("Roll"));
    EXPECT_FALSE(namewinSkin::exists());
    EXPECT_EQ(rock->Name(), "Roll");
    EXPECT_TRUE(rock->lastmodified) << "stamped as modified";
    EXPECT_TRUE(sources->Cell.contains(QStringLiteral("Roll"))) << "the source list was rebuilt";
    EXPECT_EQ(selectedName(), "Jazz") << "the selection stays";

    // At the screen's right edge the window is kept on the screen.
    pointer = QPoint(1900, 1070);
    // The pointer is now 20 pixels from the right edge and 10 from the bottom of the 1920 by 1080
    // screen, so the position is limited on both axes.
    maw::RenamePlaylist(viewOf(jazz), 0);
    ASSERT_TRUE(nameWindow());
    EXPECT_EQ(nameWindow()->window()->pos(), QPoint(1920 - namewinSkin::windowWidth, 1080 - namewinSkin::windowHeight));
}

TEST_F(RenamePlaylist, EnteredTextIsAppliedAsItStands)
{
    const Ref<plitli> rock = playlist("Rock");
    const Ref<plitli> jazz = playlist("Jazz");
    struct Case {
        const char* what;
        std::function<void()> answer;
        const char* name;
    };
    // The answers are stored as callables because nameWindow() and nameCanvas() need an open
    // window, which exists only once the loop has made the request.
    const std::vector<Case> cases{
        {"unchanged, done button", [this] { clickButton(nameWindow()->donebutton); }, "Rock"},
        {"a name another playlist has", [] { typeAndConfirm(QStringLiteral("jazz")); }, "jazz"},
        {"blanks kept", [] { typeAndConfirm(QStringLiteral(" Rock ")); }, " Rock "},
        {"empty", [] {
             // One Backspace empties the field because the whole preset is selected.
             QTest::keyClick(nameCanvas(), Qt::Key_Backspace);
             QTest::keyClick(nameCanvas(), Qt::Key_Return);
         }, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one playlist, so the name and stamp left by the previous case are reset
        // first; otherwise the stamp check could pass on an old value.
        rock->Name(QStringLiteral("Rock"));
        rock->lastmodified.reset();
        library({rock, jazz});
        maw::RenamePlaylist(viewOf(rock), 0);
        c.answer();
        EXPECT_EQ(rock->Name(), QString::fromUtf8(c.name));
        EXPECT_TRUE(rock->lastmodified);
        EXPECT_EQ(jazz->Name(), "Jazz");
    }
}

TEST_F(RenamePlaylist, EscAndCancelLeaveTheNameAndTheStamp)
{
    const Ref<plitli> rock = playlist("Rock");
    library({rock});
    struct Case {
        const char* what;
        std::function<void()> end;
    };
    for (const Case& c : {Case{"Esc", [] { QTest::keyClick(nameCanvas(), Qt::Key_Escape); }},
                          Case{"Cancel", [this] { clickButton(nameWindow()->cancelbutton); }}}) {
        SCOPED_TRACE(c.what);
        maw::RenamePlaylist(viewOf(rock), 0);
        // Text is typed before the window is dismissed, so an edit that leaked through would show
        // up as a changed name.
        QTest::keyClicks(nameCanvas(), QStringLiteral("Never"));
        c.end();
        EXPECT_FALSE(namewinSkin::exists());
        EXPECT_EQ(rock->Name(), "Rock");
        EXPECT_FALSE(rock->lastmodified);
    }
}

TEST_F(RenamePlaylist, OnlyTheCurrentLibrarysOwnPlaylistsAndFoldersAreRenamed)
{
    const Ref<plitli> folder = ownFolder("Gigs");
    auto locked = playlist("Locked");
    // AllowEdit is off, yet the table expects the window to open: belonging to the current library
    // decides, not this flag.
    locked->AllowEdit = false;
    library({folder, locked});
    const Ref<plitli> elsewhere = playlist("Elsewhere");
    struct Case {
        const char* what;
        Ref<plitli> target;
        bool opens;
    };
    for (const Case& c : {Case{"the library playlist", tabmodule::libraryPlaylist(), false},
                          Case{"a playlist of no library", elsewhere, false},
                          Case{"a playlist of no one", nullptr, false}, Case{"a folder", folder, true},
                          Case{"a locked playlist of the library", locked, true}}) {
        SCOPED_TRACE(c.what);
        maw::RenamePlaylist(viewOf(c.target), 0);
        EXPECT_EQ(namewinSkin::exists(), c.opens);
        // Closing the window here keeps the next case's exists() check from seeing this one's
        // window.
        if (namewinSkin::exists())
            namewinSkin::instance()->Closer();
    }
    // One of another library equal in name is no playlist of this one.
    tabmodule::libraries().append(New<plitLibrary>());
    // Index 1 is the library just appended, which relies on exactly one being there before.
    tabmodule::libraries()[1]->playlist = {elsewhere};
    maw::RenamePlaylist(viewOf(elsewhere), 0);
    EXPECT_FALSE(namewinSkin::exists());
}

TEST_F(RenamePlaylist, ASecondRequestReplacesTheFirstBeforeItIsAnswered)
{
    const Ref<plitli> a = playlist("A");
    const Ref<plitli> b = playlist("B");
    library({a, b});
    maw::RenamePlaylist(viewOf(a), 0);
    maw::RenamePlaylist(viewOf(b), 0);
    EXPECT_EQ(nameWindow()->NameField->Text(), "B");
    // The keys go to whichever window is current, so "C" must reach B alone, while A keeps both
    // its name and its empty stamp.
    typeAndConfirm(QStringLiteral("C"));
    EXPECT_EQ(a->Name(), "A");
    EXPECT_FALSE(a->lastmodified);
    EXPECT_EQ(b->Name(), "C");
}

} // namespace
