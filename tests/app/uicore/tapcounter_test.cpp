// The tap panel on the first window through QTest: tap sequences clicked at
// scripted times and the same taps through the key action, the counter's
// text, drags and saves into the decks, the hover label, and the tap
// meter's bar read from the canvas; grabs of the panel.
#include "tests/support/deckslots.h"
#include "tapcountertest.h"

#include "base/system/keyboardstate.h"
#include "composition/complayer.h"
#include "composition/complayermod.h"
#include "model/decks/ppla.h"
#include "model/transitions/playbackoptions.h"
#include "ui/decks/deckaltview.h"
#include "model/lists/plit.h"
#include "model/songs/song.h"
#include "ui/kit/values/displays/digitdisplayscra.h"
#include "ui/kit/labels/labelsc.h"
#include "ui/kit/buttons/fourmodebuttonra.h"
#include "ui/kit/lists/plistertsyd.h"
#include "ui/lists/songlistsc.h"
#include "tests/support/showncomposition.h"

#include <cmath>

using platform::New;
using platform::Ref;
using platform::Variant;

namespace {

// A list host that counts the redraws its list asks for.
class CountingHost : public plistertsyd {
public:
    // Nothing is painted, so a count of 1 means the list asked its host for exactly one redraw
    // since the count was last set to 0.
    void Draw(const platform::Ref<GrophicsCustom>&, bool, bool) override { ++redraws; }
    int redraws = 0;
};

// Adds the reading of pixels to the shared fixture and undoes the registry changes that the save
// tests make.
class TapPanel : public taptest::Fixture {
protected:
    void TearDown() override
    {
        // The decks and the song list live in static registry members, so entries left here would
        // reach the next test.
        mawra::pla.clear();
        mawra::tlist = nullptr;
        taptest::Fixture::TearDown();
    }
    // The panel's grab, the panel's rows of the canvas only.
    QImage panelGrab() const { return screen().copy(0, top, 1024, 35); }
    // The first and one-past-last column of the meter's row that show the
    // bar colour, -1 and -1 for none.
    std::pair<int, int> meterBar() const
    {
        // One grab serves all 170 columns, so they come from the same picture and the canvas image
        // is not fetched for each pixel.
        const QImage image = screen();
        int first = -1, end = -1;
        for (int x = 0; x < 170; ++x) {
            if (hosttest::at(image, 769 + x, top + 3 + 11) == taptest::meterBar) {
                if (first < 0)
                    first = x;
                // The end moves on with each match while first stays, so the pair spans from the
                // leftmost to the rightmost bar pixel; a gap between them would not show.
                end = x + 1;
            }
        }
        return {first, end};
    }
};

// A deck whose playing the test decides.
class PlayingDeck : public ppla {
public:
    // Replaces the real playing state, so a test can switch it between cases without an engine or
    // a loaded track.
    bool IsPlaying() override { return playing; }
    bool playing = false;
};

// Entries for the decks of slots A and B.
Ref<ppla> deckWith(const QString& artist, const QString& title)
{
    // The song gets no BPM here; the save tests rely on an entry reading 0 until something is
    // stored in it.
    auto song = New<Song>();
    song->artist(artist);
    song->titlevalue = title;
    // The deck is not constructed; its entry is all that the saves and the hover label are given
    // to work with.
    auto deck = New<ppla>();
    deck->TheItem = New<plit>(song);
    return deck;
}

} // namespace

// Each case clicks a whole sequence and then checks the estimate, the number of taps kept and the
// last stamp.
TEST_F(TapPanel, ClickedTapSequencesGiveTheirBPM)
{
    struct Case {
        const char* what;
        // Seconds from the case's own base, not from the clock's start.
        std::vector<double> at;
        double bpm;
        std::size_t taps;
    };
    // In the first case the intervals are 0.5, 0.5, 0.5 and 1.1 s. Their plain mean of 0.65 s
    // would give about 92.3 BPM; without the 1.1 they give 120, though all 5 taps stay stored. In
    // the third case 0.5 and 0.6 both count, so the mean is 0.55 s. A gap of 1.6 s drops the
    // earlier taps and sets the BPM to 0 until a second tap follows.
    const Case cases[] = {
        {"an outlier interval is left out", {0, 0.5, 1.0, 1.5, 2.6}, 120, 5},
        {"two taps", {0, 0.5}, 120, 2},
        {"a deviation at the threshold stays", {0, 0.5, 1.1}, 60 / 0.55, 3},
        {"a pause over 1.5 s starts anew", {0, 0.5, 2.1}, 0, 1},
        {"the first tap after a pause computes nothing", {0, 0.5, 1.0, 2.6, 3.1}, 120, 2},
    };
    double base = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        base += 20; // far from the last case: no pause check, no double click
        panel->Reset();
        for (double t : c.at)
            tapAt(base + t);
        EXPECT_NEAR(panel->bpm, c.bpm, 1e-9);
        EXPECT_EQ(panel->taps.size(), c.taps);
        EXPECT_DOUBLE_EQ(panel->taps.back(), start + (base + c.at.back()) * 1e6)
            << "a tap is stamped with its mouse-down's time";
    }
    // A BPM set by hand stays over the first tap of an empty sequence.
    panel->Reset();
    // Contrast with the pause cases above: there a late tap follows stored taps and the BPM drops
    // to 0, here Reset has left no tap to measure a pause from.
    panel->bpm = 99;
    tapAt(base + 100);
    EXPECT_EQ(panel->bpm, 99);
}

// The clicked run is recorded first, then the panel is reset and the same rhythm is sent through
// the key action.
TEST_F(TapPanel, TheKeyActionTapsTheSameSequenceAsTheButton)
{
    const std::vector<double> at = {0, 0.5, 1.1, 1.6};
    for (double t : at)
        tapAt(t);
    const std::vector<double> clicked = panel->taps;
    const double clickedBpm = panel->bpm;

    panel->Reset();
    for (double t : at) {
        // The second run is moved 30 s on, past the last click at 1.6 s, so the clock does not run
        // backwards.
        clock.set(start + (t + 30) * 1e6);
        // The key action takes its tap time from this member, so it has to be set before each
        // call. The differing capitals here and below show that the action's name is matched
        // without regard to case.
        main->bpmtap1 = platform::Microseconds();
        EXPECT_TRUE(main->TapCounterKeyAction(QStringLiteral("bpm TAP")));
    }
    ASSERT_EQ(panel->taps.size(), clicked.size());
    // The two runs lie 30 s apart, so the stamps are compared relative to each run's first tap.
    for (std::size_t i = 0; i < clicked.size(); ++i)
        EXPECT_DOUBLE_EQ(panel->taps[i] - panel->taps[0], clicked[i] - clicked[0]);
    EXPECT_DOUBLE_EQ(panel->bpm, clickedBpm);

    // A key time more than 6 s old is taken as now.
    main->bpmtap1 = platform::Microseconds() - 6000001;
    // Moves the present away from the last key tap, so that a fresh stamp cannot be mistaken for
    // that one.
    clock.advance(1000000);
    main->TapCounterKeyAction(QStringLiteral("BPM tap"));
    EXPECT_DOUBLE_EQ(panel->taps.back(), platform::Microseconds());
    EXPECT_FALSE(main->TapCounterKeyAction(QStringLiteral("BPM nothing")));
}

TEST_F(TapPanel, TheSlowPassClearsTheMeterAfterAPauseButKeepsTheBPM)
{
    tapAt(0);
    tapAt(0.5);
    tapAt(1.0);
    ASSERT_EQ(panel->bpm, 120);
    // The last tap was at 1.0 s, so this pass comes 1.4 s after it and the next one 1.6 s after
    // it, on either side of the 1.5 s limit.
    clock.set(start + 2.4e6);
    main->SlowTimer_Action();
    EXPECT_EQ(panel->meter->bpo, 120) << "within 1.5 s nothing changes";
    clock.set(start + 2.6e6);
    main->SlowTimer_Action();
    EXPECT_EQ(panel->meter->bpo, 0) << "the meter cleared";
    EXPECT_EQ(panel->bpm, 120);
    // The slow pass leaves the stored taps alone; in the click cases it is the next tap after a
    // pause that drops them.
    EXPECT_EQ(panel->taps.size(), 3u);
}

// The counter reads the panel's BPM when asked for its text, so setting the field is enough and no
// update call is needed.
TEST_F(TapPanel, TheCounterShowsTheBPMByTheDecimalsSetting)
{
    struct Case {
        double bpm;
        std::int64_t decimals;
        const char* text;
    };
    // Rounding comes first: 128.96 becomes 129.0 with one decimal. Zeros at the end of the
    // decimals then turn into blanks while the point stays, and leading zeros turn into blanks
    // too, but without decimals 7 keeps one zero as "07". A value that rounds to 0.0 leaves just
    // the point.
    const Case cases[] = {
        {128.34, 1, "128.3"}, {98, 1, " 98. "},  {98.4, 2, " 98.4 "}, {7.2, 0, " 07"},
        {128.96, 1, "129. "}, {0.04, 1, "   . "}, {100.05, 2, "100.05"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bpm);
        // The fixture restores this setting in its tear-down, so the cases may change it freely.
        Globals::BPMDetectionDecimal = c.decimals;
        panel->bpm = c.bpm;
        EXPECT_EQ(panel->counter->GetValue(), QString::fromLatin1(c.text));
    }
}

TEST_F(TapPanel, DraggingTheCounterStepsFromTheCutStartValue)
{
    struct Case {
        std::int64_t drag;
        bool shift;
        double bpm;
    };
    // The start 120.37 is cut to 120.3, not rounded to 120.4, as the drag of 4 shows: it is too
    // short for a step and still leaves 120.3. A drag of 12 adds two steps of 0.1 and one of -7
    // takes one away. With shift the drag of 12 adds 1.0 instead of 0.2.
    const Case cases[] = {{12, false, 120.5}, {12, true, 121.3}, {4, false, 120.3}, {-7, false, 120.2}};
    Keyboard::Modifiers keys;
    // The keyboard state keeps this address, so changing keys.shift in the loop takes effect at
    // once; the pointer is taken back before keys goes out of scope.
    Keyboard::SetInjectedModifiers(&keys);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.drag);
        // Set anew for each case, as the drag before has already changed it.
        panel->bpm = 120.37;
        keys.shift = c.shift;
        // What the display asks at the press, then reports at a drag step.
        ASSERT_TRUE(panel->counter->interfaceEvents(QStringLiteral("count"), Variant(std::int64_t(0)), 8).BooleanValue());
        panel->counter->interfaceEvents(QStringLiteral("count"), Variant(c.drag), 2);
        EXPECT_NEAR(panel->bpm, c.bpm, 1e-9);
    }
    Keyboard::SetInjectedModifiers(nullptr);
}

// The same steps as above, but through real mouse events, so the display's own conversion from
// pixels to drag steps is covered as well.
TEST_F(TapPanel, AMouseDragOnTheCounterStepsTheBPM)
{
    // The display reports a drag downward as a positive step.
    struct Case {
        int down;
        bool shift;
        double bpm;
    };
    Keyboard::Modifiers keys;
    Keyboard::SetInjectedModifiers(&keys);
    for (const Case& c : {Case{12, false, 120.5}, Case{12, true, 121.3}, Case{-12, false, 120.1}}) {
        SCOPED_TRACE(c.down);
        keys.shift = c.shift;
        panel->bpm = 120.37;
        const QPoint at(184 + 20, top + 7 + 8);
        clock.advanceTicks(100); // no double click with the last press
        QTest::mousePress(view(), Qt::LeftButton, {}, at);
        const int step = c.down > 0 ? 1 : -1;
        // Moves one pixel at a time and includes the end point: for 12 the offsets run from 1 to
        // 12, for -12 from -1 to -12.
        for (int i = step; i != c.down + step; i += step)
            QTest::mouseMove(view(), at + QPoint(0, i));
        QTest::mouseRelease(view(), Qt::LeftButton, {}, at + QPoint(0, c.down));
        EXPECT_NEAR(panel->bpm, c.bpm, 1e-9);
    }
    Keyboard::SetInjectedModifiers(nullptr);
}

TEST_F(TapPanel, SaveButtonsStoreTheRoundedBPMAndTheHoverLabelNamesTheEntry)
{
    mawra::pla = {deckWith(QStringLiteral("Ann"), QStringLiteral("One")),
                  deckWith(QStringLiteral("Bob"), QStringLiteral("Two"))};
    guitest::showDecks(0, 1);
    mawra::tlist = New<songListsc>();
    mawra::tlist->Construct();
    auto host = New<CountingHost>();
    host->SetItem(mawra::tlist);
    // Attaching the list may already have asked for a redraw, so the count starts after it.
    host->redraws = 0;
    Globals::BPMDetectionDecimal = 1;
    panel->bpm = 128.96;
    // "Left" is save button 0 at 325, "Right" button 1 at 380.
    clickAt(1, 325 + 20, 12);
    EXPECT_DOUBLE_EQ(mawra::pla[0]->TheItem->BPM(), 129.0);
    EXPECT_EQ(mawra::pla[1]->TheItem->BPM(), 0) << "only the target deck";
    EXPECT_EQ(host->redraws, 1);

    struct Nothing {
        double bpm;
        std::int64_t decimals;
    };
    // 0.4 without decimals rounds to 0, so both cases amount to having no BPM to save.
    for (const Nothing& n : {Nothing{0, 1}, Nothing{0.4, 0}}) {
        SCOPED_TRACE(n.bpm);
        panel->bpm = n.bpm;
        Globals::BPMDetectionDecimal = n.decimals;
        clickAt(5 + n.bpm, 380 + 20, 12);
        EXPECT_EQ(mawra::pla[1]->TheItem->BPM(), 0);
        // This is the telling check: the deck's BPM was 0 before, so a stored 0 would look the
        // same as no save at all.
        EXPECT_EQ(host->redraws, 1) << "nothing is redrawn";
    }

    // Hovering: the label names the entry of the deck, "Part" none.
    QTest::mouseMove(view(), QPoint(380 + 20, top + 12));
    EXPECT_EQ(panel->savetohoverlb->TextValue, QStringLiteral("Bob - Two"));
    const QImage hover = panelGrab();
    EXPECT_TRUE(guitest::saveScreen(QStringLiteral("app-uicore"), QStringLiteral("tap-panel-hover"), hover));
    QTest::mouseMove(view(), QPoint(600 + 20, top + 12));
    EXPECT_EQ(panel->savetohoverlb->TextValue, QString()) << "\"Part\" changes no entry";
    // The label is already empty after "Part", so the pointer goes back to a deck button first;
    // otherwise the check after leaving would prove nothing.
    QTest::mouseMove(view(), QPoint(380 + 20, top + 12));
    QTest::mouseMove(view(), QPoint(380 + 20, top + 31));
    EXPECT_EQ(panel->savetohoverlb->TextValue, QString()) << "leaving the button clears it";
}

// For each target the test checks both the entry that is looked up and the entry that the save
// really changes.
TEST_F(TapPanel, EachSaveTargetChangesItsOwnDeckOrComposition)
{
    auto editor = New<PlayingDeck>();
    editor->TheItem = New<plit>(New<Song>());
    mawra::editorplayer = editor;
    maw::PreviewPlayer = deckWith(QStringLiteral("Pre"), QStringLiteral("Listen"));
    auto deckC = New<deckaltviewsc>();
    deckC->pla = deckWith(QStringLiteral("C"), QStringLiteral("Deck"));
    // Index 0 serves deck C, target 3. No view is set for deck D, so target 4 has to find no
    // entry.
    playbackOptions::deckaltview[0] = deckC;
    auto composition = New<compLayer>();
    auto visiblePart = New<compLayerPart>();
    visiblePart->clp = composition.get();
    composition->fold[0]->part = {visiblePart};
    composition->listN(0);
    const ShownComposition shown(composition);
    struct Case {
        const char* what;
        std::int64_t target;
        bool fromSubList, editorPlays;
        Ref<plit> changed; // nothing: no entry changes
    };
    // Target 2 stands for two players: after a preview from the sub list it means the editor
    // player, and then just while that one plays; otherwise it means the prelisten player.
    const Case cases[] = {
        {"the prelisten player", 2, false, false, maw::PreviewPlayer->TheItem},
        {"the editor player while it plays", 2, true, true, editor->TheItem},
        {"the editor player when it does not play", 2, true, false, nullptr},
        {"deck C", 3, false, false, deckC->pla->TheItem},
        {"deck D without a view", 4, false, false, nullptr},
        {"the composition editor's player without one", 7, false, false, nullptr},
    };
    double bpm = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new value for each case, 101, 102 and so on, so a BPM stored by an earlier case cannot
        // pass for this one's.
        bpm += 1;
        mawra::LastPreviewWasSubValue = c.fromSubList;
        editor->playing = c.editorPlays;
        panel->bpm = bpm;
        EXPECT_EQ(panel->Save_getplit(c.target), c.changed);
        panel->ASave(c.target);
        // Each entry must hold the new BPM exactly when it is the expected one; with a null
        // expectation none of the three may hold it.
        for (const Ref<plit>& e : {maw::PreviewPlayer->TheItem, editor->TheItem, deckC->pla->TheItem})
            EXPECT_EQ(e->BPM() == bpm, e == c.changed);
    }
    // 87.25 is exact in binary, so this is a true half, and with one decimal it is expected to
    // round up to 87.3.
    panel->bpm = 87.25;
    panel->ASave(6);
    EXPECT_EQ(composition->getBPM(), 87.3) << "the visible composition's part";
    // The panel's tear-down does not reset these statics, so they are cleared here to keep this
    // test's decks out of the next one.
    mawra::editorplayer = nullptr;
    maw::PreviewPlayer = nullptr;
    playbackOptions::deckaltview[0] = nullptr;
    mawra::LastPreviewWasSubValue = false;
}

TEST_F(TapPanel, TheMeterDrawsTheSmoothedChangeFromTheMiddle)
{
    struct Step {
        double bpm;
        // Counted from the meter's left edge; the middle lies at column 85 of 170.
        int first, end; // bar columns; -1, -1 for none
    };
    struct Case {
        const char* what;
        std::vector<Step> steps;
    };
    // Taken as a level from -1 to 1, the columns fit a smoothing that keeps 0.8 of the old level
    // and adds 0.2 of the new. A full 1 followed by no change gives 0.8, or 68 columns. In the
    // last case a full -1 meets a rise of 0.75, which counts as 0.5: -0.8 + 0.1 = -0.7, about 59
    // columns, from 25 to 84.
    const Case cases[] = {
        {"a rise of 3 fills the right half, then falls back to 0.8",
         {{120, -1, -1}, {123, 85, 170}, {123, 85, 85 + 68}}},
        {"a first fall of 0.75 is half the left half", {{120, -1, -1}, {119.25, 42, 84}}},
        {"after an estimate of 0 the next one is only the reference",
         {{120, -1, -1}, {0, 0, 85}, {130, 0, 85}, {130.75, 25, 84}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Drops the reference and the smoothed level, so the first step of each case draws no bar.
        panel->meter->Clr();
        EXPECT_EQ(meterBar(), (std::pair<int, int>{-1, -1})) << "cleared";
        for (const Step& s : c.steps) {
            panel->meter->upd(s.bpm);
            if (s.first < 0)
                EXPECT_EQ(meterBar(), (std::pair<int, int>{-1, -1})) << s.bpm;
            else
                EXPECT_EQ(meterBar(), (std::pair<int, int>{s.first, s.end})) << s.bpm;
        }
    }
    // The taps drive it: after 0.5 s a shorter interval raises the tempo.
    panel->Reset();
    tapAt(0);
    tapAt(0.5);
    EXPECT_EQ(meterBar(), (std::pair<int, int>{-1, -1})) << "the first estimate is the reference";
    // The intervals 0.5 and 0.45 s average 0.475 s, about 126.3 BPM. That is over 6 above the
    // reference of 120, more than the rise of 3 that already fills the right half.
    tapAt(0.95);
    EXPECT_EQ(meterBar(), (std::pair<int, int>{85, 170}));
    EXPECT_TRUE(guitest::saveScreen(QStringLiteral("app-uicore"), QStringLiteral("tap-panel-meter"), panelGrab()));
}

TEST_F(TapPanel, TheValueWindowSetsTheBPM)
{
    // The window hands its value over as text, so this also covers turning "131.5" into a number.
    panel->action(2, Variant(QString()), Variant(QStringLiteral("131.5")), Variant(), Variant());
    EXPECT_EQ(panel->bpm, 131.5);
    EXPECT_EQ(panel->counter->GetValue(), QStringLiteral("131.5"));
}

