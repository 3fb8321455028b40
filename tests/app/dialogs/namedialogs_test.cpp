// The name, two-field and confirmation dialogs and how they answer.
#include "ui/kit/dialogs/namedialogs.h"

#include "base/dialogs/dialogwindows.h"
#include "base/dialogs/scriptedwindows.h"
#include "base/settings/prefs.h"
#include "apptest.h"
#include "ui/kit/controls/sc.h"

using platform::New;
using platform::Ref;
using platform::Variant;

namespace {

// A control that keeps what dialogs deliver to it.
class ReceivingControl : public sc {
public:
    // The code and all four values are flattened into one line, so a single list comparison checks
    // content and order of delivery. Code 1 with the tag "save preset", the text "Warm Hall", an
    // empty third value and 0 becomes "action 1 save preset|Warm Hall||0".
    void action(int code, const Variant& v1, const Variant& v2, const Variant& v3, const Variant& v4) override
    {
        // The four texts go in through one arg call, so a text that itself contains a percent
        // marker is not filled in a second time.
        calls.append(QStringLiteral("action %1 %2|%3|%4|%5")
                         .arg(code)
                         .arg(v1.StringValue(), v2.StringValue(), v3.StringValue(), v4.StringValue()));
    }
    // Writes to the same list as action, which lets a test see which of the two calls came first.
    void asknameeventact(const QString& tag, const QString& name) override
    {
        calls.append(QStringLiteral("askname %1|%2").arg(tag, name));
    }
    QStringList calls;
};

// Each test queues an answer with Script, calls a dialog function of Globals and then reads what
// reached the control, the list of main window actions or the settings. With an answer queued, the
// result is there when the call returns. Without one, a name or two-field window stays open and
// the test answers it by hand.
class Dialogs : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetWindows(&windows);
        freshSettings();
    }
    // SetWindows was given the address of a member of this fixture, so it has to be taken back
    // before the fixture is destroyed. The settings global is dropped as well, so that no test
    // starts with the values of the one before.
    void TearDown() override
    {
        SetWindows(nullptr);
        Globals::Prefs = nullptr;
    }
    ScriptedWindows windows;
    Ref<ReceivingControl> control = New<ReceivingControl>();
};

} // namespace

TEST_F(Dialogs, ANameForTheControlThatAsked)
{
    windows.Script(ScriptedWindows::Type(QStringLiteral("Warm Hall")));
    // The control is the receiver of the answer; the empty third argument leaves the field blank
    // and the null parent makes the window non-modal.
    Globals::AskForName(QStringLiteral("save preset"), control, QString(), nullptr);
    ASSERT_EQ(windows.nameWindows.size(), 1);
    const Ref<NameWindow> window = windows.nameWindows[0];
    EXPECT_EQ(window->kind, NameWindow::Large);
    EXPECT_EQ(window->placement, WindowPlacement::NearPointer);
    EXPECT_FALSE(window->modal);
    // The order counts: the general action call comes first, the specific name call second, both
    // carrying the same tag and text.
    EXPECT_EQ(control->calls, (QStringList{QStringLiteral("action 1 save preset|Warm Hall||0"),
                                           QStringLiteral("askname save preset|Warm Hall")}));
    EXPECT_TRUE(windows.actions.isEmpty());
}

TEST_F(Dialogs, ANameWithoutAControlGoesToTheMainWindow)
{
    windows.Script(ScriptedWindows::Type(QStringLiteral("Intro")));
    Globals::AskForName(QStringLiteral("insert text"), nullptr, QStringLiteral("Old"), nullptr);
    // The first window was closed by its answer, so this second request runs separately and is
    // cancelled.
    windows.Script(ScriptedWindows::Cancel());
    Globals::AskForName(QStringLiteral("insert text"), nullptr, QStringLiteral("Old"), nullptr);
    ASSERT_EQ(windows.actions.size(), 2);
    EXPECT_EQ(windows.actions[0].Action, QStringLiteral("insert text"));
    // The three values are whether the name was confirmed, a 0, and the text. The main window
    // hears of a cancel too, with false in front and the prefilled "Old" as text, so a receiver
    // must look at the first value before it uses the third.
    EXPECT_EQ(windows.actions[0].Value[0], Variant(true));
    EXPECT_EQ(windows.actions[0].Value[1], Variant(0));
    EXPECT_EQ(windows.actions[0].Value[2], Variant("Intro"));
    EXPECT_EQ(windows.actions[1].Value[0], Variant(false));
    EXPECT_EQ(windows.actions[1].Value[2], Variant("Old"));

    // Cancelled with a control: the control hears nothing, the main window does.
    windows.Script(ScriptedWindows::Cancel());
    Globals::AskForName(QStringLiteral("rename lib"), control, QStringLiteral("Lib"), nullptr);
    EXPECT_TRUE(control->calls.isEmpty());
    // Two actions came from the requests above; the cancelled rename adds the third.
    EXPECT_EQ(windows.actions.size(), 3);
}

TEST_F(Dialogs, ARequestWhileTheNameWindowIsOpenSetsItUpAnew)
{
    // Nothing is scripted here, so the window stays open after the call and its state can be
    // inspected.
    Globals::AskForName(QStringLiteral("first"), control, QStringLiteral("Preset"), nullptr);
    ASSERT_EQ(windows.nameWindows.size(), 1);
    const Ref<NameWindow> window = windows.nameWindows[0];
    EXPECT_TRUE(window->IsOpen());
    EXPECT_EQ(window->text, QStringLiteral("Preset"));
    EXPECT_EQ(window->selStart, 0);
    // The whole prefilled text is selected, so typing replaces it: "Preset" has six characters.
    EXPECT_EQ(window->selLength, 6);

    // The open window is reused, and the new request replaces tag, text and receiver. The first
    // request is dropped unanswered: its control hears nothing when the window is confirmed below.
    Globals::AskForName(QStringLiteral("second"), nullptr, QStringLiteral("Other"), nullptr);
    EXPECT_EQ(windows.nameWindows.size(), 1);
    EXPECT_EQ(window->action, QStringLiteral("second"));
    window->text = QStringLiteral("Typed");
    window->Answer(true);
    EXPECT_TRUE(control->calls.isEmpty());
    ASSERT_EQ(windows.actions.size(), 1);
    EXPECT_EQ(windows.actions[0].Action, QStringLiteral("second"));

    // Closed, the next request gets a new window; modal within a parent.
    const auto parent = New<platform::Object>();
    // A parent that is not null is what makes the window modal.
    Globals::AskForName(QStringLiteral("third"), nullptr, QString(), parent);
    ASSERT_EQ(windows.nameWindows.size(), 2);
    EXPECT_TRUE(windows.nameWindows[1]->modal);
    EXPECT_EQ(windows.nameWindows[1]->parent, parent);
}

TEST_F(Dialogs, RenamingWaitsForTheName)
{
    // renameThis returns the name itself, so the answer must be queued before the call.
    windows.Script(ScriptedWindows::Type(QStringLiteral("New Name")));
    EXPECT_EQ(Globals::renameThis(QStringLiteral("Old Name")), QStringLiteral("New Name"));
    const Ref<NameWindow> window = windows.nameWindows.last();
    EXPECT_EQ(window->kind, NameWindow::Small);
    EXPECT_EQ(window->placement, WindowPlacement::AtPointer);
    EXPECT_TRUE(window->justHide);
    // "Old Name" is eight characters long, all of them selected.
    EXPECT_EQ(window->selLength, 8);

    // Return without typing confirms the prefilled text, so the old name comes back unchanged. A
    // cancel gives an empty string instead, which is how a caller tells the two apart.
    windows.Script(ScriptedWindows::PressReturn());
    EXPECT_EQ(Globals::renameThis(QStringLiteral("Kept")), QStringLiteral("Kept"));
    windows.Script(ScriptedWindows::Cancel());
    EXPECT_EQ(Globals::renameThis(QStringLiteral("Kept")), QString());
    // With no answer queued the call still returns, and gives the same empty string as a cancel.
    EXPECT_EQ(Globals::renameThis(QStringLiteral("Unanswered")), QString());
}

TEST_F(Dialogs, TwoTextsAndACheckBox)
{
    // The script fills both texts and leaves the check box off.
    windows.Script(ScriptedWindows::Type(QStringLiteral("Long fade"), QStringLiteral("Club"), false));
    Globals::twoFieldsWinShow(QStringLiteral("save"), control, QString(), QString());
    ASSERT_EQ(windows.twoFieldsWindows.size(), 1);
    // The fallback passed here is 1, so reading 0 proves that the unticked box was really stored
    // and not just missing.
    EXPECT_EQ(Globals::Prefs->Int(QStringLiteral("save transition editor preset reset fade out start"), 1), 0);
    // Both texts and the box travel in one action call; the box arrives as a truth value, hence
    // "False" in the fourth place.
    EXPECT_EQ(control->calls, QStringList{QStringLiteral("action 1 save|Long fade|Club|False")});

    // The check box starts as the setting left it; a cancel delivers nothing.
    Globals::twoFieldsWinShow(QStringLiteral("save"), control, QStringLiteral("a"), QStringLiteral("b"));
    const Ref<TwoFieldsWindow> window = windows.twoFieldsWindows.last();
    EXPECT_FALSE(window->selectbool);
    EXPECT_EQ(window->text1, QStringLiteral("a"));
    // The box is ticked and the window then cancelled. The call count stays at one and the setting
    // at 0, so the box is stored only on confirmation.
    window->selectbool = true;
    window->Answer(false);
    EXPECT_EQ(control->calls.size(), 1);
    EXPECT_EQ(Globals::Prefs->Int(QStringLiteral("save transition editor preset reset fade out start"), 1), 0);

    windows.Script(ScriptedWindows::Type(QStringLiteral("x"), QStringLiteral("y"), true));
    Globals::twoFieldsWinShow(QStringLiteral("save"), nullptr, QString(), QString());
    EXPECT_EQ(Globals::Prefs->Int(QStringLiteral("save transition editor preset reset fade out start"), 1), 0)
        << "without a control nothing is delivered or stored";
}

TEST_F(Dialogs, Confirmations)
{
    struct Case {
        ScriptedWindows::Reply reply;
        bool confirmed;
    };
    // Button 2 is the confirming one and button 1 the refusing one. Enter and Return are separate
    // replies and both confirm; Escape counts as a refusal.
    const Case cases[] = {
        {ScriptedWindows::PressEnter(), true},
        {ScriptedWindows::PressReturn(), true},
        {ScriptedWindows::PressButton(2), true},
        {ScriptedWindows::PressButton(1), false},
        {ScriptedWindows::PressEscape(), false},
    };
    for (const Case& c : cases) {
        windows.Script(c.reply);
        EXPECT_EQ(Globals::ConfirmModal(QStringLiteral("Shuffle the list?"), QStringLiteral("No"), QStringLiteral("Yes")),
                  c.confirmed);
    }
    // The captions are passed with the refusing one first, so this also guards against the two
    // being swapped.
    EXPECT_EQ(windows.confirmations.last().message, QStringLiteral("Shuffle the list?"));
    EXPECT_EQ(windows.confirmations.last().yesCaption, QStringLiteral("Yes"));
}
