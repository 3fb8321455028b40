// The transition view on an offscreen host canvas with the generated skin:
// a new view's state, its geometry on the shown transition's scroll and the
// strips' wave factors, the content state and its ready sound, the fade
// highlight's deadline, the set-up in manual mixing and the drawing (filter
// label, fade-out end, progress bar); grabs to
// build/screens/ui-transition-view/.
#include "tests/ui/kit/dialogs/listdialogstest.h"

#include "tests/support/mainplaylist.h"

#include "app/prefmo/updatevalues.h"
#include "base/globals/globalaccessors.h"
#include "base/settings/prefmo.h"
#include "base/values/tabclass.h"
#include "model/bridge/decoderbounds.h"
#include "model/bridge/pconv.h"
#include "model/decks/pplastate.h"
#include "model/lists/plit.h"
#include "model/songs/song.h"
#include "model/transitions/mixsettings.h"
#include "model/transitions/ttransi.h"
#include "tests/support/guiapp.h"
#include "ui/decks/wavecpic.h"
#include "ui/kit/gfx/grophicscustom.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/kit/skin/picturecreation.h"
#include "base/globals/skincolors.h"
#include "platform/gui/picture.h"
#include "ui/kit/skinmanager/colormods.h"
#include "ui/transitions/transviewsc.h"

#include <cmath>

using platform::New;
using platform::Ref;

namespace {

const QString kScreens = QStringLiteral("ui-transition-view");
// The fixture installs these two as the skin's display colours, so a test can compare a drawn
// pixel with a known value instead of whatever the skin supplies.
const platform::Color displayColour{0x20, 0x30, 0x40};
const platform::Color selectColour{0xd0, 0xc0, 0x30};

// A decoder instance without an engine reader: done or still decoding, of
// a given length.
class FixedDecoder : public pconv {
public:
    // Both fields stay public and writable, so a test can turn a decoder from decoding to done
    // while the view already refers to it.
    FixedDecoder(bool done, double length) : pconv(nullptr, nullptr), done(done), length(length) { nodelet = 1; }
    bool Done() override { return done; }
    double Duration() override { return length; }
    bool done;
    double length;
};

// Only the three colour channels go over, so the result is fully opaque, as a pixel read from an
// opaque image is. Comparing a colour with pixelColor needs that, because QColor's equality
// includes alpha.
QColor qc(platform::Color c) { return QColor(c.red, c.green, c.blue); }

// Builds the least an entry needs here: a song with its own library id, and a player state whose
// speed comes from the tempo alone, since the rate stays 1. With tempos 1.0 and 1.1 the speed
// ratio between two entries is therefore 1.1.
Ref<plit> entryOfSong(std::int64_t id, double tempo)
{
    auto entry = New<plit>(New<Song>());
    entry->oso->LibraryUniqueID = id;
    entry->PlayerState = New<pplastate>();
    entry->PlayerState->tempov = tempo;
    entry->PlayerState->ratev = 1;
    return entry;
}

// Puts a single view on a 960 by 200 canvas under fixed zoom limits, strip heights, mixing mode
// and colours. Those settings are globals, so SetUp saves each one before changing it and TearDown
// puts it back; a global newly changed here needs both halves. Tests either give the view a
// transition through show() or fill its fields directly, then read its state or the picture from
// drawn().
class TransitionView : public listdialogs::Fixture {
protected:
    void SetUp() override
    {
        listdialogs::Fixture::SetUp();
        saved = {Globals::wavezoommin, Globals::wavezoommax};
        Globals::wavezoommin = 1;
        Globals::wavezoommax = 200;
        savedHeights = prefmo::transeditwaveheight;
        savedMode = Globals::MixModeValue;
        savedColours = {Colormods::getdisplaycolor, Colormods::getdisplaycolorselect};
        Colormods::getdisplaycolor = displayColour;
        Colormods::getdisplaycolorselect = selectColour;
        // Any mode but 0 would not do for the manual mixing test, which switches to 0 itself; the
        // other tests rely on this value being in place before the view is built.
        Globals::MixModeValue = 2;
        prefmo::transeditwaveheight = {62, 116};
        savedTab = Globals::ctab;
        // A fresh tab keeps the flag that the strip height test switches on from reaching the tab
        // that was current before.
        Globals::ctab = New<TabClass>();
        makeCanvas(960, 200);
        view = New<transViewsc>();
        view->s_name = QStringLiteral("fadeview");
        // The view is named and placed on the canvas before Construct runs, so its set-up already
        // finds both.
        canvas->adder(0, view, 0, 0, false, false);
        view->Construct();
    }
    void TearDown() override
    {
        // The fixture lets go of its view before the globals return to their old values, and the
        // base fixture is taken down last, the reverse of SetUp.
        view = nullptr;
        Globals::wavezoommin = saved[0];
        Globals::wavezoommax = saved[1];
        prefmo::transeditwaveheight = savedHeights;
        Globals::MixModeValue = savedMode;
        Globals::ctab = savedTab;
        Colormods::getdisplaycolor = savedColours[0];
        Colormods::getdisplaycolorselect = savedColours[1];
        listdialogs::Fixture::TearDown();
    }
    // A shown transition with entry B at A-time offset (adjust 0) and the
    // scroll position; the view's pictures made, their factors given as
    // seconds per pixel.
    void show(double offset, double scroll, double s0, double s1)
    {
        // The pictures must exist before their factors can be set, hence the order here. A factor
        // counts wave points per pixel, so seconds per pixel are multiplied by the points in a
        // second. Position and scroll are written straight into the transition, which bypasses the
        // limits of the view's own scroll setter.
        view->transiv = New<ttransi>();
        view->transiv->OffsetA = offset;
        view->transiv->ScrollPositionval = scroll;
        view->CreateWaveBackground();
        view->wavePocture[0]->nzoom(s0 * wavecpic::pointsPerSecond);
        view->wavePocture[1]->nzoom(s1 * wavecpic::pointsPerSecond);
    }
    // A full drawing pass into a picture of the view's size.
    QImage drawn()
    {
        // The target only gives the pass somewhere to draw; the result is read from the picture
        // the view holds. The deep copy keeps an earlier result unchanged when a later pass draws
        // again, which the tests comparing two drawings depend on. Without a held picture the
        // result is a null image.
        const Ref<Pocture> target = Globals::DNewPocture(view->wid, view->hei);
        view->DrawContent(New<GrophicsCustom>(target), false, 0);
        return view->holdPic ? view->holdPic->pv->image().copy() : QImage();
    }

    Ref<transViewsc> view;
    // Lower limit first, then upper, the order in which TearDown reads them back.
    std::array<std::int64_t, 2> saved{};
    std::array<std::int64_t, 2> savedHeights{};
    std::int64_t savedMode = 0;
    std::array<platform::Color, 2> savedColours{};
    Ref<TabClass> savedTab;
};

} // namespace

TEST_F(TransitionView, ANewViewIsWideEmptyAndAtTheWidestZoom)
{
    EXPECT_EQ(view->wid, 906);
    EXPECT_EQ(view->hei, 160);
    EXPECT_EQ(view->pzoom(), 1.0);
    EXPECT_EQ(view->FadeEditIndex, -1);
    EXPECT_EQ(view->ContentOKv, 1);
    EXPECT_EQ(view->helpWheret, QStringLiteral("Transition Editor"));
}

TEST_F(TransitionView, BothAxesTruncateTowardZeroAndEntryBFollowsItsOwnScale)
{
    // P = 10 s, S = 8 s, s0 = 0.01, s1 = 0.02.
    show(10, 8, 0.01, 0.02);
    // Entry B starts 10 - 8 = 2 s right of the view's left edge, and at 0.01 s a pixel that is
    // column 200. From there on B's own scale counts: column 250 is 50 pixels further, and 50 *
    // 0.02 = 1 s into B.
    EXPECT_EQ(view->PositionToPixel(0, 1), 200);
    EXPECT_NEAR(view->PixelToPosition(250, 1), 1.0, 1e-9);
    EXPECT_NEAR(view->PixelToPosition(150, 1), -1.0, 1e-9) << "left of B's start B's time is negative";
    // Half a pixel left of the edge gives -0.5, which truncation turns into 0 where rounding down
    // would give -1.
    EXPECT_EQ(view->PositionToPixel(8 - 0.5 * 0.01, 0), 0) << "not -1";
    EXPECT_EQ(view->PositionToPixel(view->ScrollPosition(), 0), 0);
    EXPECT_DOUBLE_EQ(view->PixelToPosition(0, 0), 8);

    // The setter limits the position at the lower end only: -3 becomes 0, while 10000 is stored as
    // it is.
    view->Scrollposition(-3);
    EXPECT_EQ(view->transiv->ScrollPositionval, 0) << "never before entry A's start";
    view->Scrollposition(10000);
    EXPECT_EQ(view->transiv->ScrollPositionval, 10000) << "but past its end";
}

TEST_F(TransitionView, StripsLieBetweenThePointRowsAndTheAlternativeHeightIsAtLeast62)
{
    // With strips 62 high, the first covers rows 9 to 70 and the second rows 90 to 151 of the
    // view's 160, leaving space above, between and below for the point rows.
    EXPECT_EQ(view->topwavetop(0), 9);
    EXPECT_EQ(view->topwavetop(0) + view->KwaveHeight(), 71);
    EXPECT_EQ(view->topwavetop(1), 90);
    EXPECT_EQ(view->topwavetop(1) + view->KwaveHeight(), 152);

    // The preference takes effect through UpdateValues, so each change needs that call before the
    // height is read. The tab's flag then selects the alternative height: 40 is raised to 62,
    // while 80 stands.
    Globals::Prefs->SetInt(QStringLiteral("trans edit wave height alt"), 40);
    prefmo::UpdateValues(0);
    Globals::ctab->boolv[2] = true;
    EXPECT_EQ(view->KwaveHeight(), 62);
    Globals::Prefs->SetInt(QStringLiteral("trans edit wave height alt"), 80);
    prefmo::UpdateValues(0);
    EXPECT_EQ(view->KwaveHeight(), 80);
}

TEST_F(TransitionView, EntryBsAxisFollowsTheSpeedRatio)
{
    // The ratio is B's speed over A's, 1.1 / 1.0; entry A is the reference and so stays at 1.
    view->item = {entryOfSong(1, 1.0), entryOfSong(2, 1.1)};
    EXPECT_NEAR(view->ResampleAmount(1), 1.1, 1e-12);
    EXPECT_EQ(view->ResampleAmount(0), 1.0);
    view->item[1] = nullptr;
    EXPECT_EQ(view->ResampleAmount(1), 1.0) << "without B, B plays as A";

    // Drawn, entry B's picture shows 1.1 times as many seconds a pixel.
    view->item = {entryOfSong(1, 1.0), entryOfSong(2, 1.1)};
    // Both pictures start with the same 0.01, so the 1.1 measured below can come only from the
    // drawing pass. The state is set to 0 first because while decoding the strips are not drawn.
    show(10, 0, 0.01, 0.01);
    view->ContentOKv = 0;
    drawn();
    EXPECT_NEAR(view->SecondsPerPixel(1) / view->SecondsPerPixel(0), 1.1, 1e-12);
}

TEST_F(TransitionView, AWaveFactorOfZeroOrBelowCountsAsOne)
{
    struct Case {
        std::int64_t zoommin;
        double zoom;
    };
    // The three cases reach a factor that is not positive in different ways: a lower limit of zero
    // at zoom zero, a negative zoom, and a negative lower limit.
    for (const Case& c : {Case{0, 0.0}, Case{1, -0.5}, Case{-20, 0.01}}) {
        SCOPED_TRACE(std::to_string(c.zoommin) + " " + std::to_string(c.zoom));
        Globals::wavezoommin = c.zoommin;
        Globals::wavezoommax = 200;
        view->transiv = New<ttransi>();
        view->transiv->OffsetA = 1;
        view->CreateWavePocture();
        view->zoom(0, c.zoom);
        // The replacement applies to the derived factor alone; the zoom itself is not corrected.
        EXPECT_EQ(view->pzoom(), c.zoom) << "the zoom is stored as given";
        EXPECT_DOUBLE_EQ(view->SecondsPerPixel(0), 1 / wavecpic::pointsPerSecond);
        // At a factor of 1 a pixel is one wave point, and 1102 of them come to a second within the
        // tolerance of 0.001.
        EXPECT_NEAR(view->PixelToPosition(1102, 0) - view->PixelToPosition(0, 0), 1.0, 0.001);
        EXPECT_TRUE(std::isfinite(view->PixelToPosition(100, 1)));
    }
}

TEST_F(TransitionView, TheContentStateFollowsTheDecodersAndEntryAsSameSongBecomingReadySoundsOnce)
{
    const auto decoding = New<FixedDecoder>(false, 100);
    const auto done = New<FixedDecoder>(true, 100);
    struct Case {
        Ref<pconv> a, b;
        std::int64_t state;
    };
    // A missing entry A gives 1, even with B done. Otherwise a decoder that is still working gives
    // 3, and 0 needs A done with B either done or absent. A missing B therefore never delays A,
    // but a B that is still decoding does.
    for (const Case& c : {Case{nullptr, done, 1}, Case{decoding, done, 3}, Case{decoding, nullptr, 3},
                          Case{done, nullptr, 0}, Case{done, decoding, 3}, Case{done, done, 0}}) {
        view->SetContentOKWithConverters(c.a, c.b);
        EXPECT_EQ(view->ContentOKv, c.state);
    }

    view->s_Visibleget(true);
    view->item[0] = entryOfSong(7, 1);
    // The state goes to 3 with entry A already in place, and the count is taken afterwards, so the
    // next step measures the change from 3 to 0 alone.
    view->ContentOK(true, 3);
    const std::int64_t sounds = view->readySounds;
    view->ContentOK(true, 0);
    EXPECT_EQ(view->readySounds, sounds + 1) << "3 to 0 for the same entry A";
    view->ContentOK(true, 0);
    EXPECT_EQ(view->readySounds, sounds + 1) << "0 to 0 never";
    view->ContentOK(true, 1);
    // The entry is exchanged while the state is 1, so the return to 0 belongs to a different entry
    // A and stays silent.
    view->item[0] = entryOfSong(8, 1);
    view->ContentOK(true, 0);
    EXPECT_EQ(view->readySounds, sounds + 1) << "another entry A";

    const std::int64_t redraws = view->redraws;
    view->ContentOK(false, 0);
    EXPECT_EQ(view->redraws, redraws + 1) << "a redraw even for the same value";
}

TEST_F(TransitionView, TheFadeHighlightEndsOneTickAfterItsDeadline)
{
    view->fadesvisible1 = 1;
    // The comparison is strict: 40 ticks on, the highlight still stands, and at 41 the timer
    // clears both the flag and the deadline.
    view->fadesvisible1ticks = platform::Ticks() + 40;
    clock.advanceTicks(40);
    view->timer();
    EXPECT_EQ(view->fadesvisible1, 1) << "at the deadline tick";
    clock.advanceTicks(1);
    view->timer();
    EXPECT_EQ(view->fadesvisible1, 0);
    EXPECT_EQ(view->fadesvisible1ticks, 0);
}

TEST_F(TransitionView, ManualMixingLeavesNothingToShow)
{
    Globals::MixModeValue = 0;
    // Starting from 0 makes the change to 1 visible, since a new view already has 1.
    view->ContentOKv = 0;
    const std::int64_t redraws = view->redraws;
    EXPECT_FALSE(view->Setview2(-1, nullptr));
    EXPECT_EQ(view->ContentOKv, 1);
    EXPECT_GT(view->redraws, redraws);
}

TEST_F(TransitionView, AZoomChangeShowsTheSpanAndKeepsTheZoomInTheTransition)
{
    show(60, 0, 0.01, 0.01);
    // Half the view at this zoom spans more than 30 s but less than 60 s. A start at 60 s can
    // therefore be centred, while one at 30 s would need a negative scroll and stops at 0.
    view->zoom(1, 0.5);
    EXPECT_EQ(view->CaptionViewMode[1], 6);
    EXPECT_EQ(view->showAreaDuration, platform::Ticks() + 90);
    EXPECT_EQ(view->transiv->zoomvalue, 0.5);
    EXPECT_EQ(view->wavePocture[0]->sca, 2.0) << "released";
    EXPECT_NEAR(double(view->PositionToPixel(60, 0)), double(view->wid / 2), 1) << "entry B's start centred";
    view->zoom(1, 0.5);
    view->transiv->OffsetA = 30;
    // The zoom value is the same as before, yet the call must centre again, because the offset has
    // changed in between.
    view->zoom(1, 0.5);
    EXPECT_EQ(view->ScrollPosition(), 0) << "30 s are less than half the view: no scroll before A's start";

    // The span caption ends with the first time update after its deadline.
    clock.advanceTicks(91);
    view->UpdateTime(false, false, false);
    EXPECT_EQ(view->CaptionViewMode[1], 0);
    EXPECT_EQ(view->showAreaDuration, 0);
}

TEST_F(TransitionView, TheUpperLabelNamesTheFadeOutFilterAndAFadeOutPastTheEndEndsAtIt)
{
    // A wave factor of 55: about 0.05 s a pixel.
    Globals::wavezoommin = Globals::wavezoommax = 55;
    // This length sets entry A's end at 20 s, while the fade-out below runs from 15 to 25 s.
    view->Converter[0] = New<FixedDecoder>(true, 20);
    show(19, 0, 0.05, 0.05);
    view->ContentOKv = 0;
    ttransi& t = *view->transiv;
    t.fadeoutstartA = 15;
    t.fadeoutlength = 10;
    view->fadesvisible1 = 1;
    const int labelY = int(view->KPoint()) + 2;
    // Each call draws the whole view anew and cuts out just the label's area under the upper point
    // row, so a difference elsewhere in the picture does not count.
    const auto labelOf = [&](std::int64_t kind) {
        t.fadeouttypeval = kind;
        return drawn().copy(0, labelY, 60, 14);
    };
    const QImage volume = labelOf(0);
    const QImage lowpass = labelOf(1);
    const QImage highpass = labelOf(2);
    EXPECT_NE(volume, lowpass);
    EXPECT_NE(lowpass, highpass);
    EXPECT_EQ(labelOf(1), lowpass) << "the same kind draws the same label";

    // The fade-out's curve and end point stop at A's end, column
    // 20 / 0.05 = 400, not at 25 / 0.05 = 500: the right-most column of
    // strip A's lower point row that is not the row's colour.
    const QImage full = drawn();
    guitest::saveScreen(kScreens, QStringLiteral("fades"), full);
    const QColor row = qc(Colormods::MixColors(MoreGlobals::ListColors[0], MoreGlobals::ListColors[1], 0.75, 0.25));
    const int top = int(view->KwaveHeight() + view->KPoint());
    int rightmost = -1;
    // Columns are visited from left to right, so the last hit is the right-most one; -1 would mean
    // that nothing was drawn in the row.
    for (int x = 0; x < full.width(); ++x)
        for (int y = top; y < top + int(view->KPoint()); ++y)
            if (full.pixelColor(x, y) != row)
                rightmost = x;
    // The end point is centred on its column, so its right edge lies half a point's width further;
    // two more pixels are allowed.
    EXPECT_NEAR(rightmost, 20 / view->SecondsPerPixel(0), double(view->Dppoint_width()) / 2 + 2);
}

TEST_F(TransitionView, WhileDecodingOnlyTheProgressBarShows)
{
    view->ContentOKv = 3;
    view->SetProgress(0.5);
    const QImage decoding = drawn();
    guitest::saveScreen(kScreens, QStringLiteral("decoding"), decoding);
    view->Progress = 0;
    const QImage empty = drawn();
    EXPECT_NE(decoding, empty) << "half the bar filled";
    Globals::Prefs->SetInt(QStringLiteral("hidprog"), 1);
    const QImage hidden = drawn();
    // The preference is reset before the checks, because a failing ASSERT leaves the test at once
    // and would otherwise leave the bar hidden for later tests.
    Globals::Prefs->SetInt(QStringLiteral("hidprog"), 0);
    const QColor background = qc(displayColour);
    for (int x = 0; x < hidden.width(); x += 7)
        for (int y = 0; y < hidden.height(); y += 5)
            ASSERT_EQ(hidden.pixelColor(x, y), background) << x << "," << y << ": the background alone";
}

// The set-up on a main playlist of three entries whose decoders the test
// hands out: entry A still decoding waits, A decoded without B shows, and a
// transition just recomputed keeps the view's zoom and is centred on its
// offset while another brings its own zoom.
TEST_F(TransitionView, TheSetUpTakesTheNavigatedPairOnceItsDecodersAreDone)
{
    std::vector<Ref<plit>> made;
    for (int i = 0; i < 3; ++i)
        made.push_back(entryOfSong(10 + i, 1));
    const Ref<songListsc> list = guitest::mainPlaylistOf(made);
    // The list's rows are the entries the view takes.
    std::vector<Ref<plit>> entries;
    QHash<const plit*, Ref<FixedDecoder>> decoders;
    for (int i = 0; i < 3; ++i) {
        // The decoder table is keyed by object address, so it has to use the rows read back from
        // the list and not the entries handed in.
        entries.push_back(list->AudioItemN(i, 0));
        decoders.insert(entries.back().get(), New<FixedDecoder>(true, 100));
    }
    // The table is captured by reference, so removing or inserting a decoder later changes what
    // the view gets on its next set-up. An entry that is not in the table yields a null decoder.
    // The source must be cleared before this test's locals go away.
    filemod::SetpconvSource(
        [&](const Ref<plit>& entry, bool) -> Ref<decoderBounds> { return decoders.value(entry.get()); });
    view->list = list;
    // The transitions of the first two rows get different zooms, 0.3 and 0.4, so the zoom the view
    // takes over shows which one it used.
    for (int i = 0; i < 2; ++i) {
        entries[std::size_t(i)]->transiv = New<ttransi>();
        entries[std::size_t(i)]->transiv->OffsetA = 95;
        entries[std::size_t(i)]->transiv->zoomvalue = 0.3 + 0.1 * i;
    }
    view->CreateWavePocture();
    ASSERT_EQ(list->ListCountAudio(), 3);
    ASSERT_EQ(list->AudioItemN(0, 0), entries[0]);

    decoders[entries[0].get()]->done = false;
    EXPECT_FALSE(view->Setview2(-1, nullptr));
    EXPECT_EQ(view->ContentOKv, 3) << "entry A still decoding";
    decoders[entries[0].get()]->done = true;
    decoders.remove(entries[1].get());
    EXPECT_TRUE(view->Setview2(-1, nullptr)) << "entry B without a decoder does not hold A back";
    EXPECT_EQ(view->ContentOKv, 0);
    EXPECT_EQ(view->transiv, entries[0]->transiv);
    EXPECT_EQ(view->tmode, 0);
    EXPECT_DOUBLE_EQ(view->pzoom(), 0.3) << "the transition's own zoom";
    decoders.insert(entries[1].get(), New<FixedDecoder>(true, 100));

    // Recomputed: the zoom stays, the view centres entry B's start.
    view->zoom(0, 0.5);
    // The mark is used up by the set-up, which puts it back to 0. The scroll is set to 0
    // beforehand so that the centring has to move it.
    entries[0]->transiv->resetScroll = 1;
    entries[0]->transiv->ScrollPositionval = 0;
    ASSERT_TRUE(view->Setview2(-1, nullptr));
    EXPECT_DOUBLE_EQ(view->pzoom(), 0.5);
    EXPECT_EQ(entries[0]->transiv->resetScroll, 0);
    EXPECT_NEAR(double(view->PositionToPixel(95, 0)), double(view->wid / 2), 1);

    // A position at or below the navigation offset only prepares the pair.
    view->ContentOK(true, 0);
    EXPECT_FALSE(view->Setview2(0, nullptr));
    EXPECT_EQ(view->ContentOKv, 3);
    EXPECT_FALSE(view->item[0]);
    filemod::SetpconvSource(nullptr);
}
