// The clock of the now-playing panel and the menu bar, shown anew more than
// 300 ticks after it was last shown and hidden in the panel by "hide clock";
// the automix buttons' start and stop icons.
#include "displaystest.h"

#include "base/common/timetext.h"
#include "base/settings/prefs.h"
#include "ui/decks/readouts/timedisplayra.h"
#include "ui/kit/menus/dmenubar.h"
#include "ui/kit/skinmanager/skinlookup.h"
#include "ui/mixer/playingsonginfosc.h"

#include <QRegularExpression>

using platform::Ref;

namespace {

// Drives slow passes by hand and checks what they leave in the panel clock, the menu bar clock and
// the two automix buttons. Each test sets a preference, the mix mode or the engine's answer, moves
// the tick clock on with passAfter and then reads the widgets. The clock tests first overwrite
// both texts with x, because a refresh within the same minute would otherwise look like no
// refresh. The icon tests depend on state carried from one pass to the next, so the order of their
// rows matters.
class Clock : public displaystest::Fixture {
protected:
    void TearDown() override
    {
        // The preference is global, so it goes back to 0 here; left at 1 it would blank the panel
        // clock for whichever test runs next.
        Globals::Prefs->SetInt(QStringLiteral("hide clock"), 0);
        displaystest::Fixture::TearDown();
    }
    static Ref<timedisplayra> panelClock() { return mawra::playingsonginfo->clock; }
    Ref<DMenuBar> bar() const { return main->mawMenuBar; }
    // Both places marked, so that a refresh shows.
    void mark()
    {
        panelClock()->Digits(QStringLiteral("x"));
        bar()->Clock(QStringLiteral("x"));
    }
};

TEST_F(Clock, ShowsTheTimeInBothPlacesMoreThan300TicksAfterTheLastShow)
{
    const QRegularExpression time(QStringLiteral("^\\d\\d:\\d\\d$"));
    passAfter(1);
    EXPECT_TRUE(time.match(panelClock()->digits).hasMatch()) << panelClock()->digits.toStdString();
    EXPECT_EQ(bar()->Clock(), panelClock()->digits) << "the same text in both places";

    mark();
    // The gate is strict: at 300 ticks the marks stay and the stamp does not move, so the single
    // tick that follows makes 301 and refreshes.
    passAfter(300);
    EXPECT_EQ(panelClock()->digits, QStringLiteral("x")) << "300 ticks later";
    EXPECT_EQ(bar()->Clock(), QStringLiteral("x"));
    passAfter(1);
    EXPECT_TRUE(time.match(panelClock()->digits).hasMatch()) << "301 ticks later";
    EXPECT_EQ(bar()->Clock(), panelClock()->digits);
}

TEST_F(Clock, HideClockOneEmptiesOnlyThePanelsClock)
{
    struct Case {
        std::int64_t hide;
        bool hidden;
    };
    // Exactly 1 hides the clock; 2 and -1 act like 0, so the preference is not a plain nonzero
    // test.
    for (const Case c : {Case{1, true}, Case{0, false}, Case{2, false}, Case{-1, false}}) {
        SCOPED_TRACE(testing::Message() << "hide clock " << c.hide);
        Globals::Prefs->SetInt(QStringLiteral("hide clock"), c.hide);
        mark();
        passAfter(301);
        if (c.hidden) {
            EXPECT_EQ(panelClock()->digits, QString());
            EXPECT_EQ(bar()->Clock(), QStringLiteral("x")) << "the menu bar keeps its text";
        } else {
            EXPECT_EQ(panelClock()->digits, Globals::GetCurrentClock());
            EXPECT_EQ(bar()->Clock(), panelClock()->digits);
        }
    }

    // A hidden clock does not count as shown: the pass right after it is
    // shown again shows the time at once.
    Globals::Prefs->SetInt(QStringLiteral("hide clock"), 1);
    passAfter(301);
    Globals::Prefs->SetInt(QStringLiteral("hide clock"), 0);
    passAfter(1);
    EXPECT_EQ(panelClock()->digits, Globals::GetCurrentClock());
}

class AutomixIcon : public displaystest::Fixture {
protected:
    static Ref<Pocture> start() { return imageModul::giff(QStringLiteral("starticonmask")); }
    static Ref<Pocture> stop() { return imageModul::giff(QStringLiteral("stopiconmask")); }
    static const std::array<Ref<genbutra>, 2>& buttons() { return controls()->automixb; }
};

TEST_F(AutomixIcon, TheStopIconWhileTheProgramMixesAndADeckPlays)
{
    loadDeck(1);
    struct Case {
        std::int64_t mode;
        bool plays;
        bool stopIcon;
    };
    // The expected icon alternates from row to row, so every row needs a real change and a pass
    // that did nothing would fail. Mode 0 gives the start icon even though the deck plays.
    const Case cases[] = {
        {2, true, true}, {2, false, false}, {1, true, true}, {0, true, false}, {1, true, true}, {1, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mix mode " << c.mode << (c.plays ? ", deck B plays" : ""));
        Globals::MixModeValue = c.mode;
        playing(c.plays);
        passAfter(1);
        for (const Ref<genbutra>& button : buttons())
            EXPECT_EQ(button->Icon, c.stopIcon ? stop() : start());
        // The flag runs opposite to the picture: it is false once the stop icon is set and true
        // once the start icon is.
        EXPECT_EQ(main->lastsetstopicon, !c.stopIcon);
    }

    // In the same state again the icons are not set again.
    buttons()[0]->Icon = nullptr;
    // Mode 1 with nothing playing still holds from the last row, so the cleared icon shows whether
    // the pass wrote to the button.
    passAfter(1);
    EXPECT_EQ(buttons()[0]->Icon, nullptr);
}

TEST_F(AutomixIcon, AutomaticMixingAlreadyRunningShowsTheStopIconAtTheFirstPass)
{
    for (const Ref<genbutra>& button : buttons())
        ASSERT_EQ(button->ikoni, QStringLiteral("starticonmask")) << "the panel builds them with the start icon";
    Globals::MixModeValue = 2;
    loadDeck(0);
    playing(true);
    // Mode and play are both in place before this pass, so one pass must replace the icon the
    // panel was built with.
    passAfter(1);
    for (const Ref<genbutra>& button : buttons())
        EXPECT_EQ(button->Icon, stop());
}

} // namespace
