// The wide name window and the preset name and group window as the name
// requests open them, typed into and answered by synthetic keys and clicks:
// where the answer goes, and a receiver that fails leaving the window open.
#include "tests/ui/kit/dialogs/smallwinstest.h"

#include "platform/variant.h"
#include "ui/kit/dialogs/askforname.h"
#include "ui/kit/dialogs/dialogbuttons.h"
#include "ui/kit/dialogs/dialogfield.h"
#include "ui/kit/dialogs/namedialogs.h"
#include "ui/kit/dialogs/namewinskin.h"
#include "ui/kit/dialogs/namewinskinlarge.h"
#include "ui/kit/dialogs/twofieldswin.h"
#include "ui/kit/widgets/checks/checkboxsc.h"
#include "base/system/screens.h"
#include "ui/kit/windowmod.h"

#include <QStringList>

#include <stdexcept>

using platform::New;
using platform::Ref;

namespace {

using NameWindows = smallwinstest::Fixture;

// Writes down what reaches it; fails the first `failures` answers.
class Receiver : public sc {
public:
    // A failing call throws before anything is appended, so heard holds only the answers that were
    // delivered.
    void actione(std::int64_t kind, const platform::Variant& a, const platform::Variant& b,
                 const platform::Variant& c, const platform::Variant& d) override
    {
        if (failures > 0) {
            --failures;
            throw std::runtime_error("the receiver failed");
        }
        // The kind goes in first and the four texts then in a single arg call, so a percent sign
        // and digit inside one text is not taken for a place marker. An empty text still keeps its
        // separating space: texts labelre, Loop A, empty and 0 give "actione 1 labelre Loop A  0"
        // with two spaces.
        heard.append(QStringLiteral("actione %1 %2 %3 %4 %5")
                         .arg(kind)
                         .arg(a.StringValue(), b.StringValue(), c.StringValue(), d.StringValue()));
    }
    // Leaves failures alone, so a throw from this receiver can only come from actione.
    void asknameevent(const QString& tag, const QString& text) override
    {
        heard.append(QStringLiteral("asknameevent %1 %2").arg(tag, text));
    }
    // Counts down per actione call: with 1, the first call throws and the second is recorded.
    int failures = 0;
    QStringList heard;
};

// Each row opens the window with the preset "Old", types over it and answers by key. Only a
// confirmed answer with a receiver reaches the receiver, as actione followed by asknameevent;
// cancelling, or having no receiver, ends in one posted action instead.
TEST_F(NameWindows, TheWideNameWindowAnswersTheReceiverOrTheMainWindow)
{
    struct Case {
        bool withReceiver;
        bool confirm;
        QStringList heard;
        bool posted;
    };
    const Case cases[] = {
        {true, true, {"actione 1 labelre Loop A  0", "asknameevent labelre Loop A"}, false},
        {true, false, {}, true},
        {false, true, {}, true},
    };
    for (const Case& c : cases) {
        // The trace number tells the rows apart: 3, 2 and 1 in table order.
        SCOPED_TRACE(c.withReceiver * 2 + c.confirm);
        // Emptied per row, so that the size check below counts this row's actions alone.
        posted.clear();
        // Made even for the row that does not pass it on, so that its empty list can be compared
        // there too.
        auto receiver = New<Receiver>();
        Globals::AskForName(QStringLiteral("labelre"), c.withReceiver ? receiver : nullptr, QStringLiteral("Old"),
                            nullptr);
        ASSERT_TRUE(namewinSkinLarge::exists());
        const Ref<namewinSkinLarge> window = namewinSkinLarge::instance();
        exposed(*window);
        EXPECT_EQ(window->NameField->Text(), QStringLiteral("Old"));
        // The preset is selected whole: typing replaces it.
        QTest::keyClicks(window->Main->canvas(), QStringLiteral("Loop A"));
        EXPECT_EQ(window->NameField->Text(), QStringLiteral("Loop A"));
        if (c.withReceiver && c.confirm)
            smallwinstest::Fixture::grab(*window, QStringLiteral("namewindow"));
        QTest::keyClick(window->Main->canvas(), c.confirm ? Qt::Key_Return : Qt::Key_Escape);
        EXPECT_FALSE(namewinSkinLarge::exists());
        EXPECT_EQ(receiver->heard, c.heard);
        ASSERT_EQ(posted.size(), c.posted ? 1 : 0);
        if (c.posted) {
            EXPECT_EQ(posted[0].Action, QStringLiteral("labelre"));
            // Value[0] carries confirm or cancel and Value[2] the typed text. The text comes along
            // after Escape as well, so a reader of the action has to look at the flag first.
            EXPECT_EQ(posted[0].Value[0].BooleanValue(), c.confirm);
            EXPECT_EQ(posted[0].Value[2].StringValue(), QStringLiteral("Loop A"));
        }
    }
}

TEST_F(NameWindows, AFailingReceiverLeavesTheWideNameWindowOpenAndUsable)
{
    auto receiver = New<Receiver>();
    receiver->failures = 1;
    Globals::AskForName(QStringLiteral("save"), receiver, QStringLiteral("Untitled"), nullptr);
    const Ref<namewinSkinLarge> window = namewinSkinLarge::instance();
    exposed(*window);
    // Save is called directly because the exception has to reach EXPECT_THROW; Qt does not support
    // exceptions leaving an event handler, which a key or click would run through.
    EXPECT_THROW(window->Save(true), std::runtime_error);
    ASSERT_TRUE(namewinSkinLarge::exists());
    EXPECT_TRUE(window->IsVisible());
    EXPECT_TRUE(window->Main->Constructed) << "the canvas is kept";
    // Still usable: typing (over the selected text) and OK deliver once
    // and close.
    QTest::keyClicks(window->Main->canvas(), QStringLiteral("X"));
    click(*window, window->donebutton);
    EXPECT_FALSE(namewinSkinLarge::exists());
    EXPECT_FALSE(window->Main->Constructed);
    // One pair of calls shows that the failed attempt left no record, and X instead of UntitledX
    // that the preset was still selected after the failure.
    EXPECT_EQ(receiver->heard, (QStringList{"actione 1 save X  0", "asknameevent save X"}));
    // A request after the close gets a fresh window.
    Globals::AskForName(QStringLiteral("save"), nullptr, QString(), nullptr);
    // The old window is still held in the local Ref, so the two can be compared after the close.
    EXPECT_NE(namewinSkinLarge::instance(), window);
    namewinSkinLarge::instance()->Save(false);
}

TEST_F(NameWindows, ThePresetWindowSendsNameGroupAndOptionAndRemembersTheOption)
{
    auto receiver = New<Receiver>();
    // Starting from 0 makes the single click below turn the option on, so the 1 read at the end
    // must come from the confirmed window.
    Globals::Prefs->SetInt(QStringLiteral("save transition editor preset reset fade out start"), 0);
    Globals::twoFieldsWinShow(QStringLiteral("save"), receiver, QStringLiteral("Fade"), QString());
    ASSERT_TRUE(twofieldswin::exists());
    const Ref<twofieldswin> window = twofieldswin::instance();
    exposed(*window);
    EXPECT_FALSE(window->selectbool->Value()) << "a stored 0 shows it off";
    QTest::keyClicks(window->Main->canvas(), QStringLiteral("Swell"));
    QTest::keyClick(window->Main->canvas(), Qt::Key_Tab);
    QTest::keyClicks(window->Main->canvas(), QStringLiteral("Long"));
    click(*window, window->selectbool);
    smallwinstest::Fixture::grab(*window, QStringLiteral("presetname"));
    // Return in the group field confirms.
    QTest::keyClick(window->Main->canvas(), Qt::Key_Return);
    EXPECT_FALSE(twofieldswin::exists());
    // Unlike the wide name window, this one sends actione alone, with name, group and option in
    // one call.
    EXPECT_EQ(receiver->heard, QStringList{"actione 1 save Swell Long True"});
    EXPECT_EQ(Globals::Prefs->Int(QStringLiteral("save transition editor preset reset fade out start"), -1), 1);

    // Toggled and cancelled: the setting stays, nothing is sent.
    Globals::twoFieldsWinShow(QStringLiteral("save"), receiver, QString(), QString());
    const Ref<twofieldswin> again = twofieldswin::instance();
    exposed(*again);
    EXPECT_TRUE(again->selectbool->Value());
    // Switches the option from on to off. Were it stored at the click and not on confirming, the
    // last check would read 0.
    click(*again, again->selectbool);
    QTest::keyClick(again->Main->canvas(), Qt::Key_Escape);
    EXPECT_FALSE(twofieldswin::exists());
    EXPECT_EQ(receiver->heard.size(), 1);
    EXPECT_EQ(Globals::Prefs->Int(QStringLiteral("save transition editor preset reset fade out start"), -1), 1);
}

TEST_F(NameWindows, AFailingReceiverLeavesThePresetWindowOpenAndUsable)
{
    auto receiver = New<Receiver>();
    receiver->failures = 1;
    Globals::twoFieldsWinShow(QStringLiteral("save"), receiver, QStringLiteral("A"), QStringLiteral("B"));
    const Ref<twofieldswin> window = twofieldswin::instance();
    exposed(*window);
    // Constructed must stay true after the throw and turn false only once the second answer closes
    // the window.
    EXPECT_THROW(window->Save(true), std::runtime_error);
    ASSERT_TRUE(twofieldswin::exists());
    EXPECT_TRUE(window->IsVisible());
    EXPECT_TRUE(window->Main->Constructed);
    click(*window, window->donebutton);
    EXPECT_FALSE(twofieldswin::exists());
    EXPECT_FALSE(window->Main->Constructed);
    // Both presets arrive as given because nothing is typed, and the option is True without a
    // click on it.
    EXPECT_EQ(receiver->heard, QStringList{"actione 1 save A B True"});
}

// On a 1000 x 700 screen, a window placed at 900, 690 would stick out if wider than 100 or higher
// than 10. The expected place is pulled back to x = 1000 - width and y = 700 - height.
TEST_F(NameWindows, ANameRequestWithOptionsStaysOnTheScreen)
{
    windowmod::SetScreenSource([] { return std::vector<windowmod::Screen>{{0, 0, 1000, 700, 0, 0, 1000, 700}}; });
    auto receiver = New<Receiver>();
    Module1::askforname_opts(nullptr, QStringLiteral("New Top Folder"), QStringLiteral("newtopfolder"), receiver,
                             900, 690);
    const Ref<namewinSkin> window = namewinSkin::instance();
    exposed(*window);
    EXPECT_EQ(window->window()->x() + window->window()->width(), 1000) << "flush with the right edge";
    EXPECT_EQ(window->window()->y() + window->window()->height(), 700) << "flush with the bottom edge";
    QTest::keyClick(window->Main->canvas(), Qt::Key_Return);
    // This request answers with kind 54 where the other windows send 1, and without asknameevent;
    // Return alone sends the preset text back.
    EXPECT_EQ(receiver->heard, QStringList{"actione 54 newtopfolder New Top Folder  0"});
    // Removes the smaller screen so that it does not carry over into later tests.
    windowmod::SetScreenSource({});
}

} // namespace
