// The transition editor panel on the constructed main window: the preview
// start placed and moved, the navigation offset and the navigator's
// caption, the panel's toggles and its solo switch.
#include "tests/ui/commands/transitions/transitionkeystest.h"

#include "tests/support/guiapp.h"

#include "base/globals/globalobjects.h"
#include "base/settings/prefs.h"
#include "base/values/tabclass.h"
#include "base/globals/globalsettings.h"
#include "model/lists/plit.h"
#include "model/transitions/mixsettings.h"
#include "model/transitions/playbackoptions.h"
#include "model/transitions/ttransi.h"
#include "model/transitions/ttransiresetlist.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/windows/windowm.h"
#include "ui/kit/labels/labelsc.h"
#include "ui/kit/values/knobs/knob28ra.h"
#include "ui/registry/mawra.h"
#include "ui/transitions/transitionnavigatorsc.h"
#include "ui/transitions/transitionswitchsc.h"

#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using platform::New;
using platform::Ref;
using platform::Variant;

// Drives the transition view, its navigator strip and its panel by direct calls and reads back
// what they leave behind: positions on the shown transition, the offset in the playlist, the
// caption, and the shared notice label and text. Navi() is the hinge, since it picks the pair of
// entries that the caption and the trim knobs then go by. Handlers and playback defaults outlive a
// test, so a test that replaces them puts them back at its end, while the mixing mode is restored
// by the base fixture.
class TransitionPanel : public transitionkeystest::Fixture {
protected:
    // A main playlist of that many entries, "track 1" and on, each with
    // its decoder; the transitions worked out.
    void playlistOf(int count)
    {
        // The map of decoders is not cleared along with the rows. It is keyed by the address of
        // the entry, and insert() replaces the value of a key already there, so leftovers of
        // earlier entries do no harm.
        rows.clear();
        for (int i = 0; i < count; ++i) {
            const Ref<plit> row = entry(QStringLiteral("track %1").arg(i + 1), QStringLiteral("/music/%1.wav").arg(i + 1));
            row->oso->LibraryUniqueID = i + 1;
            auto decoder = New<FakeDecoder>();
            decoder->duration = transitionkeystest::kDuration;
            decoder->end = transitionkeystest::kDuration;
            decoder->hardEnd = transitionkeystest::kDuration;
            // The fixture's decoder source looks an entry up by this raw pointer and answers null
            // for one it does not find, so the entry has to be registered before the transitions
            // are worked out below.
            decoders.insert(row.get(), decoder);
            rows.append(row);
        }
        auto playlist = New<plitli>();
        playlist->itemvalue = rows;
        list->Current = New<plitlivie>(playlist);
        list->Load(0);
        // Comes last because the full reset works on the list just loaded and needs the decoders
        // of its entries.
        list->transiResetList->update(ttransiResetList::kFull, nullptr);
    }
    // Reads the label without a null check, so a test that depends on it asserts the label first.
    QString caption() const { return main->TransitionNavigator->textarea->TextValue; }
    // The control as drawn on the shown canvas.
    QImage drawn(const Ref<sc>& control)
    {
        // Only a control without a parent is put on the canvas; one that already has a place is
        // drawn where it is.
        if (!control->parent.Get())
            main->interf->adder(0, control, 0, 40, false, false);
        // The window must be exposed before the drawing pass. The pass paints the whole canvas,
        // and the control's rectangle is then cut out of it, with fractions of a pixel dropped.
        main->window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(main->window.get()));
        control->s_visible(true, true);
        main->interf->unlock();
        main->interf->DrawAll(nullptr, false, 0);
        return main->interf->dbpv->pv->image().copy(
            QRect(int(control->RealLeft()), int(control->RealTop()), int(control->wid), int(control->hei)));
    }
    transitioneditormaw& panel() const { return *mawra::transitioneditormawp; }
};

TEST_F(TransitionPanel, ThePreviewStartIsPlacedBeforeTheHandOverAndMovedNeverBelowZero)
{
    // shown() dereferences the transition, so its presence has to be certain before the next line.
    ASSERT_TRUE(view().transiv);
    ttransi& t = shown();
    t.fadeoutstartA = 30;
    t.OffsetA = 32;
    view().AutoPreviewStart();
    // The result lies 2 s before the earlier of the two positions: 30 - 2 = 28, not 32 - 2 = 30.
    EXPECT_EQ(t.PreviewStartA, 28);

    Globals::Prefs->SetFloat(QStringLiteral("transprev auto start"), 0);
    t.PreviewStartA = 7;
    view().AutoPreviewStart();
    EXPECT_EQ(t.PreviewStartA, 7) << "a lead-in of 0 places nothing";
    // The setting is shared with other tests, so the lead-in goes back to 2 here.
    Globals::Prefs->SetFloat(QStringLiteral("transprev auto start"), 2.0);

    // Each move reports a change of kind 2 to the host, which starts the
    // preview from there when none runs; a navigation step tells the host
    // once it is done, so that the navigator is drawn again.
    const auto host = view().Changed;
    const auto hostNavigated = view().NaviChanged2;
    std::vector<std::int64_t> kinds;
    int navigated = 0;
    // The recorder stands in for the host's handler, so the moves below are only noted down. It
    // captures locals of this test by reference, which is why the saved handlers must be back in
    // place before the test returns.
    view().Changed = [&](const Ref<ttransi>&, std::int64_t kind) { kinds.push_back(kind); };
    view().NaviChanged2 = [&] { ++navigated; };
    t.PreviewStartA = 4.5;
    view().Moveprelisten(-3, 2.0);
    // Three steps back of 2 s from 4.5 would give -1.5, which is held at 0. The next move starts
    // from that 0, not from -1.5: 0 + 2 * 0.25 = 0.5.
    EXPECT_EQ(t.PreviewStartA, 0);
    view().Moveprelisten(2, 0.25);
    EXPECT_EQ(t.PreviewStartA, 0.5);
    // Compared before the navigation below, so that only the two moves count. The move that was
    // cut off at 0 reports like the other.
    EXPECT_EQ(kinds, (std::vector<std::int64_t>{2, 2}));
    view().Navi(0, 0);
    EXPECT_EQ(navigated, 1);
    view().Changed = host;
    view().NaviChanged2 = hostNavigated;
}

TEST_F(TransitionPanel, NavigationKeepsTheOffsetInRangeAndTheCaptionNamesThePair)
{
    ASSERT_TRUE(main->TransitionNavigator->textarea);
    view().Navi(0, 0);
    EXPECT_EQ(caption(), QStringLiteral("1 - 2 : track 1 - track 2"));
    // The first argument is a relative step and the second an absolute offset, where -1 means that
    // the step decides.
    view().Navi(1, -1);
    EXPECT_EQ(list->audioNavi, 1);
    EXPECT_EQ(caption(), QStringLiteral("2 - 3 : track 2 - track 3"));
    const QImage strip = drawn(main->TransitionNavigator);
    ASSERT_FALSE(strip.isNull());
    EXPECT_TRUE(guitest::saveScreen(QStringLiteral("ui-transition-view"), QStringLiteral("navigator"), strip));
    ASSERT_TRUE(view().transiv);
    EXPECT_EQ(view().item[0], rows[1]);

    playlistOf(10);
    // The list now starts at its third entry, so offsets count from there: the highest one is 9 -
    // 2 = 7, and the caption's number is 2 + 7 + 1 = 10.
    list->rTopRow = 2;
    view().Navi(0, 20);
    EXPECT_EQ(list->audioNavi, 7) << "the last playable entry as entry A";
    EXPECT_EQ(caption(), QStringLiteral("10 - End : track 10"));
    view().Navi(1, -1);
    EXPECT_EQ(list->audioNavi, 7);
    // Unlike -1, a position of -5 is taken as an absolute offset and raised to 0, so the caption
    // goes back to entry 2 + 0 + 1 = 3.
    view().Navi(0, -5);
    EXPECT_EQ(list->audioNavi, 0);
    EXPECT_EQ(caption(), QStringLiteral("3 - 4 : track 3 - track 4"));
    // Back from the first transition of an idle playlist: its start moves.
    view().Navi(-1, -1);
    EXPECT_EQ(list->rTopRow, 1);
    EXPECT_EQ(list->audioNavi, 0);

    Globals::MixModeValue = 0;
    view().Navi(1, -1);
    EXPECT_EQ(list->audioNavi, 0) << "manual mixing holds the offset";
    EXPECT_EQ(caption(), QString());
}

TEST_F(TransitionPanel, TheSoloSwitchPicksByHeightAndTheHostKeepsTheValue)
{
    const Ref<transitionswitchsc> solo = panel().transitionsolobutton;
    ASSERT_TRUE(solo);
    EXPECT_EQ(solo->s_name, QStringLiteral("solo button"));
    // The heights sit on both sides of each border: up to 19 gives mode 2, 20 to 33 gives 1, and
    // from 34 on gives 0. The last two lie far outside the borders and still get the mode of the
    // nearest end.
    const std::pair<std::int64_t, std::int64_t> presses[] = {{19, 2}, {20, 1}, {33, 1}, {34, 0}, {-4, 2}, {80, 0}};
    for (const auto& [y, mode] : presses) {
        SCOPED_TRACE(y);
        // Kept before each press, since the notice text is shared and may hold anything from
        // earlier steps.
        const QString notice = mawra::ViewValueText;
        solo->MouseDown(30, y, true);
        solo->MouseUp(30, y);
        EXPECT_EQ(panel().TransitionSolo(), mode);
        EXPECT_EQ(solo->Mode(), mode);
        EXPECT_EQ(mawra::ViewValueText, notice) << "the switch shows no notice";
    }
    // With false as the first argument the setter also writes the notice; with true it changes the
    // value silently, so the text below still reads "Bottom" although the mode is 2.
    panel().TransitionSolo(false, 1);
    EXPECT_EQ(mawra::ViewValueLabel, QStringLiteral("Preview Solo"));
    EXPECT_EQ(mawra::ViewValueText, QStringLiteral("Bottom"));
    EXPECT_TRUE(solo->ContentChanged()) << "the switch shows the new value at the next pass";
    panel().TransitionSolo(true, 2);
    EXPECT_EQ(mawra::ViewValueText, QStringLiteral("Bottom"));
    EXPECT_EQ(panel().TransitionSolo(), 2);
    panel().TransitionSolo(true, 0);

    // A switch without a host shows mode 0 and changes nothing.
    auto loose = New<transitionswitchsc>();
    // A height of 5 would pick mode 2 on the switch with a host, so a mode of 0 afterwards shows
    // that the press was ignored.
    loose->MouseDown(0, 5, true);
    EXPECT_EQ(loose->Mode(), 0);
}

TEST_F(TransitionPanel, TheSampleAndEffectsTogglesFlipTheirSwitches)
{
    const QString key = QStringLiteral("transition sample");
    Globals::Prefs->SetInt(key, 0);
    // Both helpers use the panel's one event entry: kind 0 asks for the state of a toggle and kind
    // 2 presses it.
    const auto ask = [&](const char* name) { return panel().interfaceEventsB(QString::fromLatin1(name), 0); };
    const auto press = [&](const char* name) { panel().interfaceEventsB(QString::fromLatin1(name), 2); };
    EXPECT_FALSE(ask("Sm").BooleanValue());
    press("Sm");
    EXPECT_EQ(Globals::Prefs->Int(key, 0), 1);
    EXPECT_TRUE(ask("Sm").BooleanValue());
    press("Sm");
    EXPECT_EQ(Globals::Prefs->Int(key, 0), 0);
    Globals::Prefs->SetInt(key, 2);
    EXPECT_FALSE(ask("Sm").BooleanValue()) << "only 1 is on";
    Globals::Prefs->SetInt(key, 0);

    // The starting state is read rather than assumed, and the checks compare with it or its
    // opposite. Two presses bring the switch back to where it was.
    const bool effects = Globals::IsTransitionEffects();
    const std::int64_t passes = maw::UpdUICount;
    press("Fx");
    EXPECT_EQ(Globals::ctab->boolv[0], !effects);
    EXPECT_EQ(ask("Fx").BooleanValue(), !effects);
    press("Fx");
    EXPECT_EQ(Globals::ctab->boolv[0], effects);
    // The counter is shared and can grow for other reasons, hence a lower bound and not an exact
    // number.
    EXPECT_GE(maw::UpdUICount - passes, 2) << "each press lays the window out again";
}

TEST_F(TransitionPanel, AStepAnnouncesAMovedOffsetBeforeTheNewPairAndEveryStepAfterIt)
{
    std::vector<QString> heard;
    const auto hostMoved = view().NaviChanged;
    const auto hostDone = view().NaviChanged2;
    view().NaviChanged = [&] { heard.push_back(QStringLiteral("moved %1").arg(list->audioNavi)); };
    view().NaviChanged2 = [&] { heard.push_back(QStringLiteral("done ") + caption()); };
    // Settles the offset at 0 with the recorders already in place; what this first step reports is
    // then dropped.
    view().Navi(0, 0);
    heard.clear();
    struct Case {
        const char* what;
        std::int64_t mode, step, position;
        std::vector<QString> heard;
    };
    // The cases build on each other and must keep their order. The offset runs 0, 1, 2, then stays
    // at 2 for two steps that cannot move it, and falls to 0 once mixing is manual. A step that
    // leaves the offset alone reports only "done", and manual mixing leaves the caption empty.
    const Case cases[] = {
        {"a step on", 2, 1, -1, {"moved 1", "done 2 - 3 : track 2 - track 3"}},
        {"to the last entry", 2, 1, -1, {"moved 2", "done 3 - End : track 3"}},
        {"past it", 2, 1, -1, {"done 3 - End : track 3"}},
        {"to the same offset", 2, 0, 2, {"done 3 - End : track 3"}},
        {"manual mixing from a later one", 0, 1, -1, {"moved 0", "done "}},
        {"manual mixing at the first", 0, 1, -1, {"done "}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Globals::MixModeValue = c.mode;
        heard.clear();
        view().Navi(c.step, c.position);
        EXPECT_EQ(heard, c.heard);
    }
    Globals::MixModeValue = 2;
    // The recorders refer to locals of this test. The fixture's teardown replaces only
    // NaviChanged, so NaviChanged2 in particular must be put back here.
    view().NaviChanged = hostMoved;
    view().NaviChanged2 = hostDone;
}

TEST_F(TransitionPanel, TheTrimKnobsShowAndSetTheThresholdsOfTheShownPair)
{
    TransitionNavigatorSC& navigator = *main->TransitionNavigator;
    ASSERT_TRUE(navigator.trimlabel && navigator.sknob && navigator.eknob);
    EXPECT_EQ(navigator.trimlabel->TextValue, QStringLiteral("Trim"));
    EXPECT_EQ(navigator.sknob->char_, QStringLiteral("S"));
    EXPECT_EQ(navigator.eknob->char_, QStringLiteral("E"));
    const auto savedDefaults = playbackOptions::param;
    const bool savedSearch = Globals::SearchTransitionOffsetvalue;
    // Three different defaults, so that the value on a knob tells which one it came from: 0.1 for
    // the start, 0.2 for the end and 0.3 for the end of a gapped pair.
    playbackOptions::param[2] = 0.1;
    playbackOptions::param[4] = 0.2;
    playbackOptions::param[8] = 0.3;
    view().Navi(0, 0);
    plit& a = *view().item[0];
    plit& b = *view().item[1];
    ttransiResetList& recompute = *list->transiResetList;

    // Entries without their own thresholds show the defaults.
    EXPECT_DOUBLE_EQ(navigator.sknob->getvaluet(), 0.1);
    EXPECT_DOUBLE_EQ(navigator.eknob->getvaluet(), shown().Gapped() ? 0.3 : 0.2);
    // The fade-out ends 2 s after its start while the offset lies 5 s after it, which leaves a gap
    // of 3 s.
    shown().fadeoutlength = 2;
    shown().OffsetA = shown().fadeoutstartA + 5;
    ASSERT_TRUE(shown().Gapped());
    EXPECT_DOUBLE_EQ(navigator.eknob->getvaluet(), 0.3) << "a gapped hand-over has its own default";

    struct Case {
        const char* what;
        const char* knob;
        std::int64_t mode;
        bool search;
        double turned, stored;
        bool recomputed;
        const char* shownText;
    };
    // Turning the end knob asks for a recompute in either mixing mode, the start knob only with
    // automatic mixing and the offset search both on. The last case also shows the upper limit:
    // 1.7 is stored as 1.
    const Case cases[] = {
        {"end, automatic", "eknob", 2, false, 0.25, 0.25, true, "25%"},
        {"end, manual", "eknob", 0, false, 0.125, 0.125, true, "12.5%"},
        {"start, manual", "sknob", 0, true, 0.5, 0.5, false, "50%"},
        {"start, automatic without the offset search", "sknob", 2, false, 0.4, 0.4, false, "40%"},
        {"start, automatic with it", "sknob", 2, true, 1.7, 1, true, "100%"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Globals::MixModeValue = c.mode;
        Globals::SearchTransitionOffsetvalue = c.search;
        // Zeroed before each turn, so that a value other than 0 afterwards can only mean that this
        // turn asked for a recompute.
        recompute.timed[0] = 0;
        const bool start = QLatin1String(c.knob) == QLatin1String("sknob");
        (start ? navigator.sknob : navigator.eknob)->setvaluet(c.turned);
        // The knobs write to different entries: the start threshold belongs to entry B, the end
        // threshold to entry A.
        EXPECT_DOUBLE_EQ(start ? b.startThreshold : a.EndThreshold, c.stored);
        EXPECT_DOUBLE_EQ((start ? navigator.sknob : navigator.eknob)->getvaluet(), c.stored);
        EXPECT_EQ(recompute.timed[0] != 0, c.recomputed);
        EXPECT_EQ(mawra::ViewValueLabel, start ? QStringLiteral("Start Threshold") : QStringLiteral("End Threshold"));
        EXPECT_EQ(mawra::ViewValueText, QString::fromLatin1(c.shownText));
    }
    Globals::MixModeValue = 2;

    // A press or a reset question changes nothing.
    const double kept = b.startThreshold;
    // The threshold stands at 1 from the last case above, so a stored 0.9 would be noticed.
    for (const std::int64_t kind : {8, 13, 7}) {
        EXPECT_TRUE(navigator.interfacEvents(QStringLiteral("sknob"), Variant(0.9), kind, 0, navigator.sknob, false,
                                             false)
                        .IsNull());
        EXPECT_EQ(b.startThreshold, kept);
    }

    // The next pair shows its own thresholds; without an entry B the knob
    // shows 0 and stores nothing.
    view().Navi(1, -1);
    EXPECT_DOUBLE_EQ(navigator.sknob->getvaluet(), 0.1);
    mawra::fadeview->item[1] = nullptr;
    EXPECT_DOUBLE_EQ(navigator.sknob->getvaluet(), 0);
    navigator.sknob->setvaluet(0.6);
    // The notice follows the turn even though there is no entry to store it in.
    EXPECT_EQ(mawra::ViewValueText, QStringLiteral("60%"));
    const QImage strip = drawn(main->TransitionNavigator);
    EXPECT_TRUE(guitest::saveScreen(QStringLiteral("ui-transition-view"), QStringLiteral("navigator-trim"), strip));
    // Picks the first pair anew after entry B was removed by hand.
    view().Navi(0, 0);
    playbackOptions::param = savedDefaults;
    Globals::SearchTransitionOffsetvalue = savedSearch;
}

} // namespace
