// The point editor on an offscreen host canvas, hosted by the least effects
// panel: its geometry with a 9-pixel marker, grabbing and placing points by
// their boxes, Option-click deletion, Shift's level, a full envelope, the
// display list with the pending point, the content check and the stepping
// between points. In a composition: the undo step of every press, the deck
// waveform's marker while dragging, the lead-in band and the guides, the
// envelope following the deck waveform, and the play position and fade
// indicator by target row.
#include "tests/ui/transitions/transeditfixture.h"

#include "tests/support/vorta_standin.h"

#include "base/globals/skincolors.h"
#include "model/bridge/amo.h"
#include "model/decks/ppla.h"
#include "ui/composition/view/complayerview.h"
#include "ui/decks/deckaltview.h"
#include "ui/decks/wave/wavec.h"
#include "ui/kit/gfx/grophicscustom.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/kit/skin/picturecreation.h"
#include "ui/kit/skinmanager/colormods.h"
#include "ui/kit/widgets/popupscra.h"

#include <optional>

using platform::New;
using platform::Ref;
using transedit::Fixture;

namespace {

class PointEditor : public Fixture {
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        show(30, 0.01);
        editor = panel->pxydisp;
        editor->wid = 400;
        editor->hei = 74;
        canvas->adder(0, editor, 0, kTop, false, false);
        editor->init();
        envelope = panel->Curp(1);
    }
    void TearDown() override
    {
        editor = nullptr;
        envelope = nullptr;
        Fixture::TearDown();
    }
    // A click on the editor at its own (x, y).
    void clickAt(int x, int y, QPoint moveBy = {})
    {
        press({x, kTop + y});
        if (!moveBy.isNull())
            moveTo(QPoint(x, kTop + y) + moveBy);
        release(QPoint(x, kTop + y) + moveBy);
    }

    static constexpr int kTop = 180;
    Ref<xydisp> editor;
    Ref<PointArr> envelope;
};

TEST_F(PointEditor, ANinePixelMarkerGivesAnInsetOfFour)
{
    EXPECT_EQ(editor->Filth(), 4);
    EXPECT_EQ(editor->Aw(), 392);
    EXPECT_EQ(editor->Ah(), 66);
    EXPECT_EQ(editor->awpfilthm1(), 395);
    EXPECT_EQ(editor->PosToX(0), 4);
    EXPECT_EQ(editor->PosToX(1), 396);
    EXPECT_EQ(editor->PosToX(-0.01), -1);
    EXPECT_EQ(editor->wtox(4, 392), 0);
    EXPECT_EQ(editor->wtox(396, 392), 1);
    EXPECT_EQ(editor->Htoy(4, 66), 1);
    EXPECT_EQ(editor->Htoy(70, 66), 0);
    ProGrophics::guizoom2 = 2.0;
    EXPECT_EQ(editor->Filth(), 9);
    ProGrophics::guizoom2 = 1.0;
}

TEST_F(PointEditor, APressOnABoxEdgeGrabsThePointAndOnePixelFurtherPlacesANewOne)
{
    // The point (0.5, 0.5): its box spans x 194..206 and y 31..43.
    envelope->Add(0.5, 0.5);
    press({194, kTop + 31});
    EXPECT_EQ(envelope->Count(false), 0) << "grabbed: out of the list while dragged";
    EXPECT_TRUE(envelope->moving);
    release({194, kTop + 31});
    EXPECT_EQ(envelope->Count(false), 1);
    EXPECT_FALSE(envelope->moving);
    EXPECT_EQ(panel->updates, 1);

    envelope->points->Clear();
    envelope->Add(0.5, 0.5);
    clickAt(193, 31);
    EXPECT_EQ(envelope->Count(false), 2) << "a new point";
    EXPECT_EQ(panel->updates, 2);
}

TEST_F(PointEditor, OptionClickDeletesAndTellsThePanelOnce)
{
    envelope->Add(0.25, 0.5);
    envelope->Add(0.75, 0.5);
    keys.option = true;
    clickAt(100, 37);
    keys = {};
    ASSERT_EQ(envelope->Count(false), 1);
    EXPECT_EQ(envelope->points->point(0)->X(), 0.75);
    EXPECT_EQ(panel->updates, 1);
}

TEST_F(PointEditor, ShiftHoldsTheLevelAtOneHalf)
{
    keys.shift = true;
    clickAt(100, 10, {30, 20});
    keys = {};
    ASSERT_EQ(envelope->Count(false), 1);
    EXPECT_EQ(envelope->points->point(0)->y(), 0.5);
    EXPECT_NEAR(envelope->points->point(0)->X(), (130.0 - 4) / 392, 1e-9);
}

TEST_F(PointEditor, AFullEnvelopeRefusesANewPointAndStillTellsThePanel)
{
    for (int i = 0; i < 1000; ++i)
        envelope->points->append(New<PointXY>(0.999, 0.0));
    clickAt(100, 37);
    EXPECT_EQ(envelope->Count(false), 1000);
    EXPECT_EQ(panel->updates, 1);
    EXPECT_FALSE(editor->lastpoint_edited);
}

TEST_F(PointEditor, ThePendingPointTakesItsPlaceInTheDisplayListBetweenEdgePoints)
{
    EXPECT_TRUE(editor->DispArrCreate(-1, -1, 0));
    EXPECT_TRUE(editor->tp->p.empty()) << "no points, no edge points";
    envelope->Add(0.5, 0.2);
    editor->down = true;
    editor->temp = New<PointXY>(0.8, 0.6);
    ASSERT_TRUE(editor->DispArrCreate(-1, -1, 0));
    ASSERT_EQ(editor->tp->p.size(), 4u);
    EXPECT_EQ(editor->tp->point(2), editor->temp);
    EXPECT_TRUE(editor->down_islast);
    EXPECT_FALSE(editor->tp->point(0)->pointvisible);
    EXPECT_EQ(editor->tp->point(0)->y(), 0.2);
    EXPECT_EQ(editor->tp->point(3)->y(), 0.6);
    ASSERT_TRUE(editor->DispArrCreate(-1, -1, 1));
    EXPECT_EQ(editor->tp->p.size(), 3u) << "display only: no pending point";
    editor->down = false;

    view->transiv = nullptr;
    EXPECT_FALSE(editor->Points(-1, -1, 0)) << "no transition shown, no envelope";
}

TEST_F(PointEditor, TheContentCheckSeesEditsAndEndsTheMarkingAfter91Ticks)
{
    envelope->Add(0.5, 0.2);
    effect->fParamVal[0] = 0;
    editor->DrawContent(New<GrophicsCustom>(Globals::DNewPocture(400, 74)), false, 0);
    EXPECT_FALSE(editor->ContentChanged());
    envelope->modified = true;
    EXPECT_TRUE(editor->ContentChanged());
    editor->previous_set();
    EXPECT_FALSE(editor->ContentChanged());

    editor->navigate(1);
    EXPECT_EQ(editor->lastpoint_edited, envelope->points->point(0)) << "nothing selected: the first point";
    // The step's redraw recorded the marking; it ends 91 ticks later.
    editor->previous_set();
    clock.advanceTicks(90);
    EXPECT_FALSE(editor->ContentChanged());
    clock.advanceTicks(1);
    EXPECT_TRUE(editor->ContentChanged());
    EXPECT_EQ(editor->showselectedpoint_timer, 0);
}

TEST_F(PointEditor, NavigationStopsAtBothEnds)
{
    envelope->Add(0.2, 0.2);
    envelope->Add(0.6, 0.2);
    editor->navigate(-1);
    EXPECT_EQ(editor->lastpoint_edited, envelope->points->point(0));
    editor->navigate(-1);
    EXPECT_EQ(editor->lastpoint_edited, envelope->points->point(0));
    editor->navigate(1);
    editor->navigate(1);
    EXPECT_EQ(editor->lastpoint_edited, envelope->points->point(1));
}

// A deck waveform at a fixed scale.
class ScaledWave : public wavec {
public:
    double Sectopixel_another() override { return pixelsPerSecond; }
    double pixelsPerSecond = 100;
};

// A deck at a tempo the test sets.
class TempoDeck : public ppla {
public:
    double OutputTempo() override { return tempo; }
    double tempo = 1;
};

// The point editor of a layer-mode panel: a composition with one selected
// part, its own chain of one effect, an editor view whose deck waveform
// the drags mark, on the recording stand-in engine.
class CompositionPointEditor : public Fixture {
protected:
    void SetUp() override
    {
        engine.emplace();
        Fixture::SetUp();
        savedRate = amo::OutputSampleRate;
        amo::OutputSampleRate = 44100;
        savedShowPast = prefmo::wsp1;
        prefmo::wsp1 = 48;
        savedColours = {Colormods::getdisplaycolor, Colormods::getdisplaycolorselect, Colormods::gettextcolor,
                        MoreGlobals::ListColors[0]};
        Colormods::getdisplaycolor = platform::Color{0, 0, 0};
        Colormods::getdisplaycolorselect = platform::Color{200, 100, 0};
        Colormods::gettextcolor = platform::Color{0, 0, 200};
        MoreGlobals::ListColors[0] = platform::Color{100, 200, 0};

        composition = New<transedit::RecordingComposition>();
        if (!composition->xh)
            composition->Cp_new();
        auto part = New<compLayerPart>();
        part->selected = true;
        composition->CurFold()->part.push_back(part);
        composition->view = New<complayerview>();
        composition->view->clp = composition.get();
        deckView = New<deckaltviewsc>();
        wave = New<ScaledWave>();
        deckView->wave = wave;
        composition->view->plaview = deckView;

        layer = New<transEffDisp>(composition.get());
        layer->wid = 400;
        layer->Construct();
        // The chain stays the same whatever the target row.
        layer->chain = chain;
        layer->LoadSubPopup(0);
        editor = layer->pxydisp;
        editor->wid = 400;
        editor->hei = 74;
        canvas->adder(0, editor, 0, kTop, false, false);
        editor->init();
        envelope = editor->Points(-1, -1, 1);
    }
    void TearDown() override
    {
        editor = nullptr;
        envelope = nullptr;
        layer = nullptr;
        deckView = nullptr;
        wave = nullptr;
        composition = nullptr;
        amo::OutputSampleRate = savedRate;
        prefmo::wsp1 = savedShowPast;
        Colormods::getdisplaycolor = savedColours[0];
        Colormods::getdisplaycolorselect = savedColours[1];
        Colormods::gettextcolor = savedColours[2];
        MoreGlobals::ListColors[0] = savedColours[3];
        Fixture::TearDown();
        engine.reset();
    }
    // Binds a deck at the tempo to the editor and to the composition's main
    // player, with the envelope's area lasting the seconds.
    Ref<TempoDeck> followWave(double tempo, double seconds)
    {
        composition->clextp->wavepoints_modev = 1;
        auto deck = New<TempoDeck>();
        deck->tempo = tempo;
        deck->wave = wave;
        editor->pla = deck;
        composition->clextp->plav = deck;
        VortaStandin::resultAt("compLayer_getf", 5, seconds * 44100);
        return deck;
    }
    Ref<Pocture> drawn()
    {
        const Ref<Pocture> picture = Globals::DNewPocture(400, 74);
        editor->DrawContent(New<GrophicsCustom>(picture), false, 0);
        return picture;
    }
    static platform::Color at(const Ref<Pocture>& picture, int x, int y) { return picture->Grophics()->Pixel(x, y); }
    void clickAt(int x, int y)
    {
        press({x, kTop + y});
        release({x, kTop + y});
    }

    static constexpr int kTop = 180;
    Ref<transedit::RecordingComposition> composition;
    Ref<deckaltviewsc> deckView;
    Ref<ScaledWave> wave;
    Ref<transEffDisp> layer;
    Ref<xydisp> editor;
    Ref<PointArr> envelope;
    std::optional<transedit::StandinEngine> engine;

private:
    std::int64_t savedRate = 0;
    std::int64_t savedShowPast = 0;
    std::array<platform::Color, 4> savedColours{};
};

TEST_F(CompositionPointEditor, EveryPressStoresAnUndoStepAndTheDragMarksTheDeckWave)
{
    ASSERT_EQ(editor->clmode, 1);
    ASSERT_TRUE(envelope);
    // Half a second for every point of the area the engine is asked about.
    VortaStandin::resultAt("compLayer_getf", 5, 22050);
    press({100, kTop + 37});
    EXPECT_EQ(composition->labels, QStringList{QStringLiteral("effect points")}) << "a press on empty space";
    moveTo({120, kTop + 37});
    EXPECT_DOUBLE_EQ(wave->tempPosition, 0.5) << "the dragged point's time on the deck waveform";
    release({120, kTop + 37});
    EXPECT_EQ(wave->tempPosition, -1) << "no marker after the release";
    ASSERT_EQ(envelope->Count(false), 1);

    // A press on the point, and an Option-click deleting it: a step each.
    const int x = int(envelope->points->point(0)->X() * 392) + 4;
    clickAt(x, 37);
    EXPECT_EQ(composition->labels.size(), 2);
    keys.option = true;
    clickAt(x, 37);
    keys = {};
    EXPECT_EQ(composition->labels.size(), 3);
    EXPECT_EQ(envelope->Count(false), 0) << "deleted";
    EXPECT_EQ(composition->labels, QStringList(3, QStringLiteral("effect points")));
}

TEST_F(CompositionPointEditor, TheLeadInBandShowsOverTheWaveAndTheGuidesDivideTheArea)
{
    const platform::Color leadIn = Colormods::Mix2Colors(MoreGlobals::ListColors[0], Colormods::gettextcolor, 0.73);
    const platform::Color middle = Colormods::JoinColors(Colormods::getdisplaycolorselect, Colormods::getdisplaycolor);
    // The columns of a row, or the rows of a column, drawn in the colour.
    const auto drawnIn = [](const Ref<Pocture>& p, bool alongRow, int fixed, platform::Color c) {
        std::vector<int> found;
        for (int k = 0; k < (alongRow ? 400 : 74); ++k)
            if ((alongRow ? at(p, k, fixed) : at(p, fixed, k)) == c)
                found.push_back(k);
        return found;
    };
    const auto columnsOf = [&](const Ref<Pocture>& p, int y, platform::Color c) { return drawnIn(p, true, y, c); };
    const auto rowsOf = [&](const Ref<Pocture>& p, int x, platform::Color c) { return drawnIn(p, false, x, c); };
    EXPECT_TRUE(columnsOf(drawn(), 30, leadIn).empty()) << "no band while the wave points are off";
    composition->clextp->wavepoints_modev = 1;
    const std::vector<int> band = columnsOf(drawn(), 30, leadIn);
    ASSERT_EQ(band.size(), 48u) << "as wide as the wave shows before its now line";
    EXPECT_EQ(band.front(), 2);
    effect->pPoints[0] = nullptr;
    EXPECT_EQ(columnsOf(drawn(), 30, leadIn).size(), 48u) << "also without an envelope";
    envelope = editor->Points(-1, -1, 1);
    composition->clextp->wavepoints_modev = 0;

    // Each way: the lines n for the setting, n + 1 equal bands of the area.
    const struct {
        std::int64_t setting;
        std::vector<int> rows;
        std::vector<int> columns;
    } guides[] = {
        {0, {}, {}},
        {1, {37}, {200}},
        {3, {20, 37, 53}, {102, 200, 298}},
        {4, {12, 20, 28, 37, 45, 53, 61}, {53, 102, 151, 200, 249, 298, 347}},
        {6, {}, {}},
        {-1, {}, {}},
    };
    for (const auto& g : guides) {
        SCOPED_TRACE(g.setting);
        composition->showeffPointEditguides = g.setting;
        const Ref<Pocture> picture = drawn();
        EXPECT_EQ(rowsOf(picture, 1, middle), g.rows) << "dashes from the left edge";
        EXPECT_EQ(columnsOf(picture, 1, middle), g.columns) << "dashes from the top edge";
    }
    composition->showeffPointEditguides = 3;
    composition->clextp->wavepoints_modev = 1;
    editor->Draw(nullptr, true, false);
    guitest::saveScreen(transedit::kScreens, QStringLiteral("point-editor-composition"),
                        widget()->grab().toImage().copy(0, kTop, 400, 74));
}

TEST_F(CompositionPointEditor, TheEnvelopeFollowsTheDeckWaveAtItsTempo)
{
    // 100 pixels a second, an area of 10 s: 1000 pixels of wave across
    // 392 - 4 of the editor; the area's start at the now line, 48 - 4
    // pixels right of the inset.
    const Ref<TempoDeck> deck = followWave(1, 10);
    editor->Coeffs_make();
    EXPECT_DOUBLE_EQ(editor->xyduration_seconds, 10);
    EXPECT_NEAR(editor->coeffs_rate, 1000.0 / 388, 1e-9);
    EXPECT_EQ(editor->wavestart_notzeropixels_Pixels, 44);
    EXPECT_NEAR(editor->Resize_pointx(0), 44.0 / 388, 1e-9);
    deck->tempo = 2;
    editor->Coeffs_make();
    EXPECT_NEAR(editor->coeffs_rate, 2000.0 / 388, 1e-9) << "twice the wave at twice the tempo";
    EXPECT_NEAR(editor->Resize_pointx(0), 44.0 / 388, 1e-9) << "the start stays at the now line";

    // The display list is handed to the drawing as new visible points.
    envelope->Add(0.05, 0.5);
    ASSERT_TRUE(editor->DispArrCreate(-1, -1, 0));
    editor->Resizearr(editor->tpr, editor->tp);
    ASSERT_EQ(editor->tpr->p.size(), 3u);
    EXPECT_NE(editor->tpr->point(0), editor->tp->point(0));
    EXPECT_TRUE(editor->tpr->point(0)->pointvisible) << "the edge point too";

    // A click places its point under the pointer on the wave's scale.
    envelope->points->Clear();
    clickAt(250, 37);
    ASSERT_EQ(envelope->Count(false), 1);
    EXPECT_NEAR(editor->Resize_pointx(envelope->points->point(0)->X()) * 392 + 4, 250, 1.0);

    // Without a current part or with an area of no length the mapping is
    // the identity, as outside the mode.
    const struct {
        const char* what;
        bool part;
        double seconds;
    } identities[] = {{"no current part", false, 10}, {"no length", true, 0}};
    for (const auto& c : identities) {
        SCOPED_TRACE(c.what);
        if (!c.part)
            composition->CurFold()->part.clear();
        VortaStandin::resultAt("compLayer_getf", 5, c.seconds * 44100);
        editor->Coeffs_make();
        EXPECT_EQ(editor->coeffs_rate, 1);
        EXPECT_EQ(editor->offset_xy01, 0);
        EXPECT_EQ(editor->Resize_pointx(0.3), 0.3);
        EXPECT_EQ(editor->PosToX(0), 4);
    }
}

TEST_F(CompositionPointEditor, ThePlayPositionAndFadeIndicatorFollowTheTargetRow)
{
    // The engine: total position 5 s of 10, an effect position of a
    // quarter, a fade mark at three quarters of the frame. The part's or
    // the layer's frame is the engine call's second number.
    const struct {
        std::int64_t row;
        std::int64_t position;
        std::int64_t indicator;
        const char* asked;
    } rows[] = {
        {0, 200, 4, nullptr},
        {1, 102, 298, ", 2, 0, 0, 0)"},
        {2, 102, 298, ", 2, 1, 0, 0)"},
        {3, 102, 298, ", 2, 0, 0, 0)"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.row);
        layer->prepopup->listn(r.row);
        VortaStandin::clear();
        VortaStandin::resultAt("compLayer_getf", 0, 5);
        VortaStandin::resultAt("compLayer_getf", 1, 10);
        VortaStandin::resultAt("compLayer_getf", 2, 0.25);
        VortaStandin::resultAt("compLayer_getf", 4, 0.75);
        editor->position = -5;
        editor->positionTimerNoParams(0);
        EXPECT_EQ(editor->position, r.position);
        EXPECT_EQ(editor->AreaOutp, r.indicator);
        if (r.asked) {
            const std::vector<std::string> calls = VortaStandin::calls({"compLayer_getf"});
            EXPECT_TRUE(std::any_of(calls.begin(), calls.end(), [&](const std::string& c) { return c.ends_with(r.asked); }))
                << "position asked as " << r.asked;
        }
    }
    // A fade mark at exactly the frame's end is no mark.
    layer->prepopup->listn(1);
    VortaStandin::resultAt("compLayer_getf", 4, 1.0);
    editor->positionTimerNoParams(0);
    EXPECT_EQ(editor->AreaOutp, -1);
}

} // namespace
