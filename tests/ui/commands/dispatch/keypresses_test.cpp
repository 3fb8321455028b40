// Keys pressed with QTest on the offscreen main window and polled on the
// manual clock reach the key-down dispatch: a held key gives one first event
// and then one held event per poll, which only the deck actions follow; the
// deck selection acts once per press in any letter case; the menu-open key
// opens and closes its menu; the gates of the poller hold the keys back.
#include "tests/ui/commands/dispatch/keystest.h"

#include "base/globals/globalsettings.h"
#include "model/decks/ppla.h"
#include "ui/decks/faders/crossfadersliderra.h"
#include "ui/kit/menus/dmenu.h"
#include "ui/kit/textfields/searchfieldsc.h"
#include "ui/kit/windows/windowm.h"
#include "ui/library/filebrowsermodule.h"
#include "ui/library/librarycontainer.h"
#include "ui/library/video/compvidwin.h"
#include "ui/mixer/cfmixersc.h"
#include "tests/support/mawrequests.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class KeyPresses : public keystest::Fixture {
protected:
    guitest::MawRequests requests;
};

// The key events the window received, as "down", "held" or "up".
std::vector<QString> events(const guitest::MawRequests& requests)
{
    std::vector<QString> seen;
    for (const guitest::MawRequests::KeyAction& record : requests.keyActions)
        seen.push_back(!record.down ? QStringLiteral("up") : record.held ? QStringLiteral("held")
                                                                          : QStringLiteral("down"));
    return seen;
}

} // namespace

TEST_F(KeyPresses, AKeyHeldThirtyPollsGivesOneFirstEventThenHeldEventsWhichOnlyTheDeckActionsFollow)
{
    assign(QStringLiteral("Deck Left: bendup"), QStringLiteral("b"));
    assign(QStringLiteral("Selected Deck l/r"), QStringLiteral("s"));
    const platform::Ref<ppla> left = mawra::GuiPlayer(0);
    ASSERT_TRUE(left);
    left->BendDirection = 1;

    press(Qt::Key_B);
    poll(30);
    std::vector<QString> expected{QStringLiteral("down")};
    expected.insert(expected.end(), 29, QStringLiteral("held"));
    EXPECT_EQ(events(requests), expected);
    EXPECT_EQ(left->BendDirection, 0) << "the held key bends the left deck up";
    release(Qt::Key_B);
    poll(3);
    EXPECT_EQ(events(requests).back(), QStringLiteral("up"));
    EXPECT_EQ(requests.keyActions.size(), 31u) << "one release";
    EXPECT_EQ(left->BendDirection, -1) << "the release ends the bend";

    // The deck selection acts once per press, held or not, and the
    // selected deck's actions follow it.
    requests.keyActions.clear();
    press(Qt::Key_S);
    poll(10);
    EXPECT_EQ(mawra::SwitchDeckKeysv, 1) << "ten polls of one press switch once";
    EXPECT_EQ(main->interf->boxText, QStringLiteral("Sel: Right Deck"));
    release(Qt::Key_S);
    poll();
    tap(Qt::Key_S);
    EXPECT_EQ(mawra::SwitchDeckKeysv, 0);
    tap(Qt::Key_S);
    EXPECT_EQ(mawra::SwitchDeckKeysv, 1);
    EXPECT_EQ(requests.keyActions.size(), 10u + 1 + 2 * 2);
}

TEST_F(KeyPresses, NamesInCapitalsAct)
{
    assign(QStringLiteral("SELECTED DECK RIGHT"), QStringLiteral("r"));
    assign(QStringLiteral("deck selected: CONTROLLER SCROLL 1X/2.5X"), QStringLiteral("p"));
    tap(Qt::Key_R);
    EXPECT_EQ(mawra::SwitchDeckKeysv, 1);
    tap(Qt::Key_P);
    EXPECT_EQ(mawra::GuiPlayer(1)->contscrollv, 25) << "on the right deck";
    EXPECT_EQ(mawra::GuiPlayer(0)->contscrollv, 10) << "the selected deck alone";
    mawra::GuiPlayer(1)->contscrollv = 10;
}

TEST_F(KeyPresses, TheMenuOpenKeyOpensItsMenuAndClosesItAgain)
{
    assign(QStringLiteral("Menu Open: File"), QStringLiteral("f"), 21);
    assign(QStringLiteral("Menu Open: Main List"), QStringLiteral("l"), 21);
    tap(Qt::Key_F);
    const platform::Ref<DMenu> menu = main->interf->CurrentMenu;
    ASSERT_TRUE(menu) << "the first press opens the File menu";
    EXPECT_EQ(menu->name, QStringLiteral("File"));
    EXPECT_TRUE(menu->largeb());
    ASSERT_GE(menu->SelectedItem(), 0) << "its first item highlighted for the keyboard";
    for (std::int64_t i = 0; i < menu->SelectedItem(); ++i)
        EXPECT_EQ(menu->Items[std::size_t(i)]->text, QStringLiteral("-")) << "only separators before it";
    guitest::saveScreen(keystest::label, QStringLiteral("menu-open-file"), main->interf->canvas()->grab().toImage());
    // Its highlighted first item asks for a new playlist: closing must not
    // choose it.
    const std::int64_t asked = requests.newPlaylistRequests + requests.newFolderRequests;
    tap(Qt::Key_F);
    EXPECT_FALSE(main->interf->CurrentMenu) << "the second press closes it without a choice";
    EXPECT_EQ(requests.newPlaylistRequests + requests.newFolderRequests, asked) << "no item of it runs";

    // The title keeps its inner blank.
    tap(Qt::Key_L);
    ASSERT_TRUE(main->interf->CurrentMenu);
    EXPECT_EQ(main->interf->CurrentMenu->name, QStringLiteral("Main List"));
    tap(Qt::Key_L);
    EXPECT_FALSE(main->interf->CurrentMenu);

    // Outside its key group the name is no menu-open key.
    assign(QStringLiteral("Menu Open: File"), QStringLiteral("f"), -1);
    tap(Qt::Key_F);
    EXPECT_FALSE(main->interf->CurrentMenu);
}

TEST_F(KeyPresses, TheGatesHoldTheMainWindowsKeysBack)
{
    assign(QStringLiteral("Selected Deck Deck C"), QStringLiteral("c"));
    auto outside = assign(QStringLiteral("Selected Deck Deck E"), QStringLiteral("e"));
    outside->notJustMaw = 1;
    const auto selectedAfter = [this](Qt::Key key) {
        mawra::SwitchDeckKeysv = 0;
        tap(key);
        return mawra::SwitchDeckKeysv;
    };
    EXPECT_EQ(selectedAfter(Qt::Key_C), 5);

    // An edit field holds the keys while the library's search field has the
    // focus; Caps Lock (with "caps lock allows" off) lets them through.
    const platform::Ref<LibraryContainer> library = mawra::libraryarea;
    ASSERT_TRUE(library && library->SearchField);
    library->SearchField->HasFocus = true;
    Globals::TextAreaHasFocus = 1;
    EXPECT_EQ(selectedAfter(Qt::Key_C), 0) << "an edit field has the keys";
    EXPECT_TRUE(main->KeyInput_AllowKeys2(main->KeyInput)) << "the list switch's gate ignores edit fields";
    press(Qt::Key_CapsLock);
    EXPECT_EQ(selectedAfter(Qt::Key_C), 5) << "Caps Lock lets the key through";
    release(Qt::Key_CapsLock);
    library->SearchField->HasFocus = false;
    EXPECT_EQ(selectedAfter(Qt::Key_C), 5) << "the count is cleared once the search field has no focus";
    EXPECT_EQ(Globals::TextAreaHasFocus, 0);

    // The shortcut editor active, another window in front, the program in
    // the back: only a shortcut that acts outside the main window passes,
    // and only while the program is in front.
    Globals::KeyboardShortcutEditMode = true;
    EXPECT_EQ(selectedAfter(Qt::Key_C), 0) << "the shortcut editor is active";
    EXPECT_EQ(selectedAfter(Qt::Key_E), 7);
    Globals::KeyboardShortcutEditMode = false;
    auto front = platform::New<windowm>(0);
    front->resize(200, 100);
    front->show();
    front->BringToFront();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(front.get()));
    canvas()->setFocus();
    EXPECT_EQ(selectedAfter(Qt::Key_C), 0) << "another window is in front";
    EXPECT_EQ(selectedAfter(Qt::Key_E), 7);
    app().AppLostFocus = true;
    EXPECT_EQ(selectedAfter(Qt::Key_E), 0) << "the program is in the back";
    app().AppLostFocus = false;
    front->hide();
    EXPECT_EQ(selectedAfter(Qt::Key_C), 5);

    // Before the window is assembled no main-window key acts.
    mawra::libraryarea = nullptr;
    EXPECT_FALSE(main->KeyInput_AllowKeys(main->KeyInput));
    EXPECT_TRUE(main->KeyInput_AllowKeys2(main->KeyInput));
    mawra::libraryarea = library;
}

TEST_F(KeyPresses, EveryKeyTypedStampsTheKeyDownTimeAndEscapeClosesTheVideo)
{
    app().NoFocus = true;
    clock->advanceTicks(60);
    const double at = platform::Microseconds();
    QTest::keyClick(canvas(), Qt::Key_X);
    EXPECT_EQ(main->bpmtap1, at);
    EXPECT_FALSE(app().NoFocus);

    const auto window = platform::New<compvidwin>();
    compvidwin& video = *window;
    video.show();
    FileBrowserModule::videowin = {window};
    QTest::keyClick(canvas(), Qt::Key_A);
    EXPECT_TRUE(video.isVisible()) << "only Escape closes it";
    EXPECT_FALSE(main->Event_keyDown(QString(QChar(27)))) << "the key is never taken";
    EXPECT_FALSE(video.isVisible());
    FileBrowserModule::videowin.clear();
}

TEST_F(KeyPresses, TheListSwitchGateIsAskedOnceAfterTheWalkOverBothGroups)
{
    keybmod::ksdi_user.append(platform::New<platform::Dictionary>());
    keybmod::curShGroup = 1;
    assign(QStringLiteral("Selected Deck right"), QStringLiteral("s"));
    const auto inGroup1 = [](const QString& name) {
        keybmod::ksdi_user[1]->SetValue(
            platform::Variant(name),
            platform::Variant(platform::New<KeyShortcutContainer>(MoreGlobals::CharToKeyCode(QStringLiteral("s")),
                                                                  false, false, false, false)));
    };
    inGroup1(QStringLiteral("Selected Deck Deck C"));
    inGroup1(QStringLiteral("Lists: Switch Between Lists"));
    // The window's own handlers, watched.
    QStringList seen;
    const auto down = main->KeyInput->DeckKeyDown;
    main->KeyInput->DeckKeyDown = [&](const QString& name, bool held, const ZembrioKeyCodeClass::Shortcut& key) {
        seen << name;
        down(name, held, key);
    };
    const auto allow2 = main->KeyInput->AllowKeys2;
    main->KeyInput->AllowKeys2 = [&] {
        seen << QStringLiteral("gate");
        return allow2();
    };
    main->KeyInput->ToggleBetweenLists = [&] { seen << QStringLiteral("switch"); };
    press(Qt::Key_S);
    poll();
    release(Qt::Key_S);
    EXPECT_EQ(seen, QStringList({"Selected Deck right", "Selected Deck Deck C", "gate", "switch"}));
    EXPECT_EQ(mawra::SwitchDeckKeysv, 5) << "both groups' shortcuts acted, in order";
}

TEST_F(KeyPresses, MidiButtonsArriveAsFreshPressesAndTheirReleaseEndsTheBend)
{
    const auto button = platform::New<KeyShortcutContainer>();
    for (const std::int64_t expected : {1, 0, 1}) {
        main->KeyInput->PressDown(QStringLiteral("Selected Deck l/r"), button, 1);
        EXPECT_EQ(mawra::SwitchDeckKeysv, expected) << "every button press is a first event";
    }
    const platform::Ref<ppla> right = mawra::GuiPlayer(1);
    ASSERT_TRUE(right);
    right->BendAmountValue = 0.1;
    main->KeyInput->PressDown(QStringLiteral("Deck Selected: benddown"), button, 1);
    EXPECT_EQ(right->BendDirection, 1) << "the selected right deck bends down";
    EXPECT_EQ(right->BendAmountValue, 0.0) << "a fresh press";
    main->KeyInput->PressUp(QStringLiteral("Deck Selected: benddown"), button);
    EXPECT_EQ(right->BendDirection, -1);
}

// A fast crossfader key held on the keyboard glides the window's crossfader
// one step per poll, held events included: from the left side it reaches the
// right side at its 29th event and stays there.
TEST_F(KeyPresses, AHeldFastCrossfaderKeyReachesTheRightSideAtItsTwentyNinthEvent)
{
    ASSERT_TRUE(platform::IsA<cfmixersc>(mawra::cfmixerp)) << "the Manual tab shows the crossfader mixer";
    const platform::Ref<crossfadersliderra> slider = platform::Cast<cfmixersc>(mawra::cfmixerp)->crossfaderslider;
    ASSERT_TRUE(slider);
    slider->ValueUser(0);
    assign(QStringLiteral("crossfadetorightfast"), QStringLiteral("r"), 10);
    press(Qt::Key_R);
    std::vector<double> positions;
    for (int event = 1; event <= 30; ++event) {
        poll();
        positions.push_back(slider->ValueUser());
    }
    release(Qt::Key_R);
    poll();
    for (int event = 1; event <= 28; ++event)
        EXPECT_LT(positions[std::size_t(event - 1)], 1.0) << "event " << event;
    EXPECT_EQ(positions[28], 1.0) << "the 29th event";
    EXPECT_EQ(positions[29], 1.0) << "the 30th event has nothing left to do";
    const std::vector<QString> seen = events(requests);
    ASSERT_GE(seen.size(), 31u);
    EXPECT_EQ(seen[seen.size() - 31], QStringLiteral("down"));
    EXPECT_EQ(seen[seen.size() - 30], QStringLiteral("held"));
}
