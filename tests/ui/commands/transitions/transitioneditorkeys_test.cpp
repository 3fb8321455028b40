// The transition editor's keys on the constructed main window: each stepping
// key moves the fields of the transition the editor shows by the shortcut's
// own direction and step, within the outgoing entry's length; the view keys
// scroll and centre; the navigation keys step along the main playlist (the
// previous and next ones only while mixing automatically); the solo, preview
// and wave-height keys; and nothing is edited while no transition is shown.
#include "tests/ui/commands/transitions/transitionkeystest.h"

#include "base/settings/prefmo.h"
#include "base/values/tabclass.h"

#include <array>
#include <string>

namespace {

using platform::New;
using platform::Ref;

// Each test sets known timings, sends a key name to the main window's handler and reads the fields
// back. The window, the playlist rows and the editor view come from the base fixture.
class TransitionEditorKeys : public transitionkeystest::Fixture {
protected:
    // The shown transition's timing set to known values.
    void knownTiming()
    {
        // The values leave room on both sides, so a step of a second or less meets no limit. Tests
        // that need a limit move single fields towards it afterwards.
        ttransi& t = shown();
        t.adjust = 2;
        t.fadeoutstartA = 90;
        t.OffsetA = 92;
        t.fadeinlength = 3;
        t.fadeoutlength = 3;
        t.PreviewStartA = 1;
    }
    // The fields the keys change, in one row.
    std::array<double, 5> timing() const
    {
        // The order is that of the expected arrays in the tests, so the index printed by a failing
        // comparison names the field.
        const ttransi& t = shown();
        return {t.fadeoutstartA, t.OffsetA, t.fadeinlength, t.fadeoutlength, t.PreviewStartA};
    }
    bool press(const QString& name, std::int64_t d = 0, double s = 0)
    {
        // The result tells whether the name belongs to the editor, not whether anything changed.
        // The direction and step travel in the shortcut; the group is passed as -1, so these keys
        // are recognised by name alone.
        return main->KeyTransitionEditor(name, shortcut(-1, d, s));
    }
};

TEST_F(TransitionEditorKeys, SteppingKeysMoveTheShownTransitionByTheShortcutsStep)
{
    struct Case {
        const char* name;
        std::int64_t d;
        double s;
        // fadeoutstartA, OffsetA, fadeinlength, fadeoutlength, PreviewStartA
        std::array<double, 5> expected;
    };
    // Shift Left by 0.2 takes 90 to 89.8 and 92 to 91.8, and the preview starts 2 s before the
    // smaller, at 87.8. Shift Offset Right leaves the fade-out start at 90, still the smaller, so
    // the preview goes to 88. Longer Fades by 0.25 starts the fade-out at 89.75 with length 3.25,
    // so it ends at 93 as before.
    const Case cases[] = {
        // A shift places the preview start "transprev auto start" (2 s)
        // before the earlier of the fade-out start and the offset.
        {"Transition: Shift Left", -1, 0.2, {89.8, 91.8, 3, 3, 87.8}},
        {"Transition: Shift Right _", 1, 1, {91, 93, 3, 3, 89}},
        // A step stored with the shortcut wins; capitals match all the same.
        {"TRANSITION: SHIFT LEFT", -1, 0.5, {89.5, 91.5, 3, 3, 87.5}},
        {"Transition: Shift Offset Right", 1, 0.5, {90, 92.5, 3, 3, 88}},
        {"Transition: Shift Out Left", -1, 0.5, {89.5, 92, 3, 3, 87.5}},
        // A longer fade-out starts earlier and ends where it ended.
        {"Transition: Longer Fades", 1, 0.25, {89.75, 92, 3.25, 3.25, 1}},
        {"Transition: Shorter Fades", -1, 0.25, {90.25, 92, 2.75, 2.75, 1}},
        {"Transition: Longer Fade In", 1, 0.25, {90, 92, 3.25, 3, 1}},
        {"Transition: Shorter Fade In", -1, 0.25, {90, 92, 2.75, 3, 1}},
        {"Transition: Longer Fade Out", 1, 0.25, {89.75, 92, 3, 3.25, 1}},
        {"Transition: Shorter Fade Out", -1, 0.25, {90.25, 92, 3, 2.75, 1}},
        {"Transition: Prelisten Move Right _", 1, 1, {90, 92, 3, 3, 2}},
        // The preview never starts before 0.
        {"Transition: Prelisten Move Left _", -1, 3, {90, 92, 3, 3, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Reset for each case, so every expected row is counted from the same starting values and
        // the order of the cases does not matter.
        knownTiming();
        const std::int64_t redraws = view().redraws;
        EXPECT_TRUE(press(QString::fromLatin1(c.name), c.d, c.s));
        const std::array<double, 5> got = timing();
        for (std::size_t k = 0; k < got.size(); ++k)
            EXPECT_NEAR(got[k], c.expected[k], 1e-9) << "field " << k;
        EXPECT_GT(view().redraws, redraws) << "the editor redraws";
    }
    // The view and the playlist row share one transition object, so an edit needs no copying back
    // to the entry.
    EXPECT_EQ(rows[0]->transiv, mawra::fadeview->transiv) << "the keys edit the first entry's own transition";
}

TEST_F(TransitionEditorKeys, ShiftingStopsTheFadeOutBeforeTheEndAndTheOffsetAtTheLength)
{
    knownTiming();
    shown().fadeoutstartA = 97;
    shown().OffsetA = 99;
    // Three steps of 1 would bring the fade-out start to 100 and the offset to 102, so both run
    // into their limits. The counter has a trailing underscore because a variable named press
    // would hide the method called in the loop.
    for (int press_ = 0; press_ < 3; ++press_)
        press(QStringLiteral("Transition: Shift Right"), 1, 1);
    // The 2 is the adjust value from knownTiming. The offset has no such margin and may reach the
    // full length.
    EXPECT_DOUBLE_EQ(shown().fadeoutstartA, transitionkeystest::kDuration - 2) << "the entry's length less adjust";
    EXPECT_DOUBLE_EQ(shown().OffsetA, transitionkeystest::kDuration);

    // The offset may be negative and is limited alike on that side: -99 less 5 would be -104, and
    // it stops at minus the length.
    shown().OffsetA = -99;
    press(QStringLiteral("Transition: Shift Offset Left"), -1, 5);
    EXPECT_DOUBLE_EQ(shown().OffsetA, -transitionkeystest::kDuration);
}

TEST_F(TransitionEditorKeys, ShorterFadesKeepZeroLengthsWhileTheFadeOutStartStillMoves)
{
    knownTiming();
    shown().fadeinlength = 0;
    shown().fadeoutlength = 0;
    press(QStringLiteral("Transition: Shorter Fades"), -1, 0.25);
    EXPECT_EQ(shown().fadeinlength, 0);
    EXPECT_EQ(shown().fadeoutlength, 0);
    // The start moves by the step itself, 90 to 90.25, and not by how much the length really
    // shrank, which is nothing here.
    EXPECT_DOUBLE_EQ(shown().fadeoutstartA, 90.25);
    EXPECT_GT(view().fadesvisible1, 0) << "the fades' values show";
}

TEST_F(TransitionEditorKeys, ViewKeysScrollAndCentreOnTheOffsetPoint)
{
    knownTiming();
    view().CreateWavePocture();
    // The steps below run 10 to 9, 9 to 13, and then 13 less 20, which would be -7 and is held at
    // 0.
    shown().ScrollPositionval = 10;
    press(QStringLiteral("Transition: View Scroll Left _"), -1, 1);
    EXPECT_DOUBLE_EQ(view().ScrollPosition(), 9);
    press(QStringLiteral("Transition: View Scroll Right _"), 1, 4);
    EXPECT_DOUBLE_EQ(view().ScrollPosition(), 13);
    press(QStringLiteral("Transition: View Scroll Left _"), -1, 20);
    EXPECT_DOUBLE_EQ(view().ScrollPosition(), 0) << "never before entry A's start";

    // Centring ignores the shortcut's direction and step: entry B's start
    // comes to the middle of the view.
    view().zoom(0, 0.5);
    // Set back after the zoom, so the centring key has to do the scrolling itself and starts from
    // a known place.
    shown().ScrollPositionval = 0;
    press(QStringLiteral("Transition: View Scroll Center _"), 1, 7);
    // One pixel of tolerance allows for rounding when a time is turned into a pixel and the width
    // is halved.
    EXPECT_NEAR(double(view().PositionToPixel(0, 1)), double(view().wid / 2), 1);
    EXPECT_DOUBLE_EQ(view().pzoom(), 0.5);
    EXPECT_DOUBLE_EQ(shown().zoomvalue, 0.5) << "the transition keeps the zoom";
    // Scrolling, zooming and centring touch only the view's own values, so all five timing fields
    // are still as knownTiming set them.
    EXPECT_EQ(timing(), (std::array<double, 5>{90, 92, 3, 3, 1}));
}

TEST_F(TransitionEditorKeys, WithNoTransitionShownTheEditingKeysDoNothing)
{
    knownTiming();
    // Keeps hold of the transition while the view lets go of it, so that it can be put back and
    // read at the end.
    const Ref<ttransi> first = rows[0]->transiv;
    const std::array<double, 5> before = timing();
    view().ClearTransition();
    ASSERT_FALSE(view().transiv);
    for (const char* name : {"Transition: Shift Left", "Transition: Shift Offset Right", "Transition: Shift Out Left",
                             "Transition: Longer Fades", "Transition: Shorter Fade Out",
                             "Transition: View Scroll Left _", "Transition: View Scroll Center _",
                             "Transition: Prelisten Move Right _"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(press(QString::fromLatin1(name), 1, 1)) << "the key is the editor's all the same";
    }
    EXPECT_DOUBLE_EQ(view().ScrollPosition(), 0);
    EXPECT_EQ(view().fadesvisible1, 0);
    // The transition goes back into the view before timing() is called, because that reads the
    // shown transition.
    mawra::fadeview->transiv = first;
    EXPECT_EQ(timing(), before);
}

TEST_F(TransitionEditorKeys, NavigationStepsAlongTheMainPlaylistAndOnlyFirstActsInManualMixing)
{
    ASSERT_EQ(list->audioNavi, 0);
    EXPECT_TRUE(press(QStringLiteral("Transition: Edit Next")));
    EXPECT_EQ(list->audioNavi, 1);
    EXPECT_EQ(view().transiv, rows[1]->transiv) << "the editor shows the next transition";
    press(QStringLiteral("Transition: Edit Next"));
    press(QStringLiteral("Transition: Edit Next"));
    // Two presses from entry 1 reach entry 2 and then stay there, so the navigation does not wrap
    // round to the start.
    EXPECT_EQ(list->audioNavi, 2) << "the navigation stops at the last entry";
    EXPECT_FALSE(view().item[1]) << "the last entry hands over to nothing";
    EXPECT_TRUE(press(QStringLiteral("transition: edit previous")));
    EXPECT_EQ(list->audioNavi, 1);
    EXPECT_EQ(view().transiv, rows[1]->transiv);

    // Value 0 is manual mixing. The two keys below are then ignored, while Edit First still moves
    // back to entry 0.
    Globals::MixModeValue = 0;
    press(QStringLiteral("Transition: Edit Next"));
    press(QStringLiteral("Transition: Edit Previous"));
    EXPECT_EQ(list->audioNavi, 1) << "manual mixing: the navigator's buttons do not move the editor";
    EXPECT_TRUE(press(QStringLiteral("Transition: Edit First / Main Decks")));
    EXPECT_EQ(list->audioNavi, 0);
}

TEST_F(TransitionEditorKeys, SoloKeysSetThePreviewsSoloModeAndThePreviewKeyStartsIt)
{
    transitioneditormaw& preview = *mawra::transitioneditormawp;
    // Solo A comes again after Solo Off, so the spelling in capitals has to change the mode from 0
    // to 1 and cannot pass on a value left over.
    const std::pair<const char*, std::int64_t> cases[] = {
        {"Transition: Solo A", 1}, {"Transition: Solo B", 2}, {"Transition: Solo Off", 0}, {"TRANSITION: SOLO A", 1}};
    for (const auto& [name, mode] : cases) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(press(QString::fromLatin1(name)));
        EXPECT_EQ(preview.TransitionSolo(), mode);
    }

    ASSERT_FALSE(preview.LastTransitionPreviewtransi);
    ASSERT_TRUE(view().transiv);
    view().ContentOKv = 0;
    // Solo names belong to KeyTransitionEditor; the preview handler takes only its own name and
    // reports the others as not handled, leaving the preview stopped.
    EXPECT_FALSE(main->KeyTransitionPreview(QStringLiteral("Transition: Solo A"), shortcut(-1)));
    EXPECT_FALSE(preview.LastTransitionPreviewtransi);
    EXPECT_TRUE(main->KeyTransitionPreview(QStringLiteral("transition: play/stop preview"), shortcut(-1)));
    EXPECT_TRUE(preview.LastTransitionPreviewtransi) << "the preview started with the shown transition";
    // Ends the preview inside the test, so it does not run on into the teardown.
    preview.StopTransitionPreview();
}

TEST_F(TransitionEditorKeys, WaveHeightKeyFlipsTheCurrentTabsFlag)
{
    const std::array<std::int64_t, 2> savedHeights = prefmo::transeditwaveheight;
    // Two different heights make the flag visible: the first is the normal height, the second the
    // alternative one.
    prefmo::transeditwaveheight = {40, 70};
    const Ref<TabClass> first = Globals::ctab;
    const std::int64_t passes = maw::UpdUICount;
    EXPECT_EQ(view().diKwaveHeight(), 40);
    EXPECT_TRUE(main->KeyTransitionWaveAlt(QStringLiteral("Transition: Editor wave height alt"), shortcut(-1)));
    EXPECT_EQ(view().diKwaveHeight(), 70);
    EXPECT_EQ(maw::UpdUICount, passes + 1) << "the window is laid out again";

    // The flag belongs to the tab.
    auto other = New<TabClass>();
    // The second tab has its flag unset, so the height falls back to 40 while the first tab's flag
    // is still on.
    other->Constructor(false);
    Globals::ctab = other;
    EXPECT_EQ(view().diKwaveHeight(), 40);
    // The second press has to act on the tab whose flag was set; on the other tab it would turn
    // the alternative height on.
    Globals::ctab = first;
    main->KeyTransitionWaveAlt(QStringLiteral("transition: editor wave height alt"), shortcut(-1));
    EXPECT_EQ(view().diKwaveHeight(), 40) << "a second press restores the normal height";
    // The setting is shared by the program. The checks above do not stop the test when they fail,
    // so this line is still reached.
    prefmo::transeditwaveheight = savedHeights;
}

TEST_F(TransitionEditorKeys, OtherNamesAreNotTheEditorsKeys)
{
    knownTiming();
    // Names match whole: an added " M", a missing direction and a trailing space are each refused.
    // Play/Stop Preview is a transition key too, but KeyTransitionPreview handles it.
    for (const char* name : {"Transition: Longer Fade Out M", "Transition: Shift", "Transition: Play/Stop Preview",
                             "Selected Deck l/r", "Transition: Shift Left "}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(press(QString::fromLatin1(name), 1, 1));
        EXPECT_FALSE(main->KeyTransitionWaveAlt(QString::fromLatin1(name), shortcut(-1)));
    }
    EXPECT_EQ(timing(), (std::array<double, 5>{90, 92, 3, 3, 1}));
}

} // namespace
