// The transition effects panel on an offscreen host canvas: where it finds
// what it edits (the decks in manual mixing, the stored rows clamped to the
// chain), its controls by mode, its shape and effect-area menus chosen by
// clicks, removing all effects with its question and undo steps, copying and
// pasting envelopes, the first-point question of the hand-over to playback,
// and the point value entry of layer mode. Grabs to
// build/screens/ui-transition-effects/.
#include "tests/ui/transitions/transeditfixture.h"

#include "tests/support/vorta_standin.h"
#include "tests/ui/kit/menus/menurows.h"

#include "base/values/transeffvalues.h"
#include "composition/complayer.h"
#include "model/decks/mawradecks.h"
#include "model/decks/ppla.h"
#include "model/effects/effeparamdefinition.h"
#include "model/effects/effgrid.h"
#include "model/lists/playlistsaveopts.h"
#include "model/transitions/playbackoptions.h"
#include "ui/effects/panels/draglrsc.h"
#include "ui/kit/buttons/fourmodebuttonra.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/labels/labelscra.h"
#include "ui/kit/widgets/popupscra.h"

#include <optional>

using platform::New;
using platform::Ref;

namespace {

// Drives the transition effects panel, transEffDisp, by direct calls and by mouse clicks on the
// canvas. The panel gets its chain from the decks, from panel->chain when a test pins one, or in
// layer mode from a composition's effItem. Within the chain, the side and the stored effect row
// pick the effect, and the effect's selected parameter picks the envelope that is shown, copied or
// pasted. Side and row live in the current tab's transeffvaluesp, so tests move the selection by
// writing through rows(). Tests that use the popups set up the chain first and then call
// LoadSubPopup.
const QString kEffectScreens = QStringLiteral("ui-transition-effects");

// A deck whose playing state the test sets.
class PlayingDeck : public ppla {
public:
    // Replaces the engine's answer with a flag, so a test can pause or start the deck without any
    // sound.
    bool IsPlaying() override { return playing; }
    bool playing = true;
};

using transedit::RecordingComposition;

// Builds a chain of effects that all have type 1, the type SetUp registers a definition for. An
// empty list gives an empty chain, which serves as a side with no effects.
Ref<effChain> chainOf(std::initializer_list<const char*> names)
{
    auto made = New<effChain>(0);
    std::vector<Ref<effe>> effects;
    for (const char* name : names) {
        auto e = New<effe>(1, 0);
        e->name = QString::fromLatin1(name);
        effects.push_back(e);
    }
    made->UpdateEffects(effects);
    return made;
}

// x is a fraction of the envelope's length and not a time: with lenp 12, a point at x 0.5 lies at
// 6. y is the level.
void addPoints(const Ref<PointArr>& envelope, std::initializer_list<std::pair<double, double>> points)
{
    for (const auto& [x, y] : points)
        envelope->Add(x, y);
}

// Adds decks, a layer-mode panel and an effect definition to the shared transition fixture.
// Globals that the tests replace are saved in SetUp and put back in TearDown.
class TransEffPanel : public transedit::Fixture {
protected:
    void SetUp() override
    {
        engine.emplace();
        Fixture::SetUp();
        // Fresh stored values for each test: the side and effect rows chosen in one test would
        // otherwise select a different effect in the next.
        Globals::ctab->transeffvaluesp = New<transeffValues>();
        // The test effects' type names ten parameters.
        auto definition = New<effParamDefineItem>();
        definition->names = {effm::effName(1)};
        for (int i = 0; i < 10; ++i) {
            auto parameter = New<effparamDefineitemparam>();
            parameter->name = QStringLiteral("P%1").arg(i);
            definition->params.push_back(parameter);
        }
        effm::effparamdefinep->item.push_back(definition);
        savedDecks = mawra::pla;
        savedSafe = effm::transEffSafe;
        savedSaveOpts = playbackOptions::saveOpts;
        savedNowPlaying = Globals::NowPlaying;
    }
    void TearDown() override
    {
        mawra::pla = savedDecks;
        effm::transEffSafe = savedSafe;
        playbackOptions::saveOpts = savedSaveOpts;
        Globals::NowPlaying = savedNowPlaying;
        // The layer panel was built with a bare pointer to the composition, so its reference is
        // dropped before the composition's.
        layer = nullptr;
        composition = nullptr;
        Fixture::TearDown();
        engine.reset();
    }
    transeffValues& rows() { return *Globals::ctab->transeffvaluesp; }
    // Two decks whose states hold the chains the panel edits in manual
    // mixing: deck 0's end chain and deck 1's start chain.
    std::array<Ref<PlayingDeck>, 2> manualDecks(const Ref<effChain>& end, const Ref<effChain>& start)
    {
        // Manual mixing, where the panel looks for its chains on the decks.
        Globals::MixModeValue = 0;
        std::array<Ref<PlayingDeck>, 2> decks{New<PlayingDeck>(), New<PlayingDeck>()};
        mawra::pla = {decks[0], decks[1]};
        for (const Ref<PlayingDeck>& deck : decks)
            deck->DefaultPlayerState = New<pplastate>();
        // Index 1 of effc holds the end chain and index 0 the start chain, the same numbers af()
        // returns for the two sides.
        decks[0]->PlayerState()->effc[1] = end;
        decks[1]->PlayerState()->effc[0] = start;
        // A chain set on the panel would take the place of the decks' chains, so it is cleared
        // here. Tests that want a fixed chain set it again afterwards.
        panel->chain = nullptr;
        return decks;
    }
    // A layer-mode panel on the canvas, editing the composition's own chain.
    void makeLayerPanel(const Ref<effChain>& effects)
    {
        composition = New<RecordingComposition>();
        if (!composition->effItem)
            composition->effItemNew();
        composition->effItem->pstCreateIf()->effc[0] = effects;
        // Passing a composition is what puts the panel into layer mode. The pointer is bare, so
        // the composition member has to keep the object alive as long as the panel is used.
        layer = New<transEffDisp>(composition.get());
        layer->Construct();
        canvas->adder(0, layer, 0, 140, false, false);
        layer->LoadSubPopup(0);
    }
    // The panels lie where the transition view is drawn: the view is hidden
    // so that the mouse reaches them.
    void panelsOnTop()
    {
        view->s_visible(false, false);
        panel->wid = 1024;
    }
    void clickControl(const Ref<sc>& control, Qt::MouseButton button = Qt::LeftButton)
    {
        // Moves the test's clock on before each click, so that two clicks in a row do not carry
        // the same time.
        clock.advanceTicks(60);
        QTest::mouseClick(widget(), button, {}, roadPoint(control));
    }
    static QPoint roadPoint(const Ref<sc>& control)
    {
        // The centre of the control in canvas coordinates. RealLeft and RealTop are used because
        // lef and topp count from the parent panel.
        return QPoint(int(control->RealLeft() + control->wid / 2), int(control->RealTop() + control->hei / 2));
    }
    Ref<DMenu> openMenu() const { return canvas->CurrentMenu; }
    // The layer panel's point value label's text, as the label asks for it.
    QString shownValue() const
    {
        return layer->pointvalueinfodisp->interfaceEvents(QStringLiteral("pointvalueinfo"),
                                                          platform::Variant(std::int64_t(0)), 1)
            .StringValue();
    }

    Ref<RecordingComposition> composition;
    Ref<transEffDisp> layer;
    std::optional<transedit::StandinEngine> engine;

private:
    QList<Ref<ppla>> savedDecks;
    std::int64_t savedSafe = 0;
    Ref<playlistSaveOpts> savedSaveOpts;
    std::int64_t savedNowPlaying = 0;
};

TEST_F(TransEffPanel, CurrentEditsDeckZerosEndChainAndNextDeckOnesStartChain)
{
    const Ref<effChain> end = chainOf({"a", "b", "c"});
    const Ref<effChain> start = chainOf({"d"});
    manualDecks(end, start);
    panel->LoadSubPopup(0);
    EXPECT_EQ(panel->af(), 1);
    EXPECT_EQ(panel->CurChain(0, -1, -1), end);
    // Selecting row 1, "Next", moves the panel to deck 1's start chain: af() drops from 1 to 0 and
    // the effect popup lists the single effect "d".
    panel->prepopup->listn(1);
    EXPECT_EQ(rows().prepopup, 1) << "the side is kept in the current tab";
    EXPECT_EQ(panel->af(), 0);
    EXPECT_EQ(panel->CurChain(0, -1, -1), start);
    EXPECT_EQ(panel->popup->Item, QStringList{QStringLiteral("d")});

    // Stored effect rows read back clamped to the chain.
    panel->prepopup->listn(0);
    // The chain of three effects has rows 0 to 2, so a stored 5 reads as 2 and a stored -1 as 0,
    // while 1 passes unchanged.
    const struct {
        std::int64_t stored;
        std::int64_t reads;
    } clamps[] = {{5, 2}, {-1, 0}, {1, 1}};
    for (const auto& c : clamps) {
        // Written straight into the tab's values, past the popup, so the clamping has to happen
        // when the row is read.
        rows().prepopup_popup[0] = c.stored;
        EXPECT_EQ(panel->popup->listn(), c.reads) << "stored " << c.stored;
    }
    rows().prepopup_popup[0] = 2;
    EXPECT_EQ(panel->CurEff(), end->Eff[2]);
    EXPECT_FALSE(panel->CurEffP1()) << "nothing after the last effect";

    // The current envelope: none without the point set, unless created.
    const Ref<effe> third = end->Eff[2];
    // The argument decides about creation: with 0 a missing point set gives null and stays
    // missing, with 1 the whole set is made, each envelope present but empty.
    EXPECT_FALSE(panel->Curp(0));
    EXPECT_FALSE(third->pPoints[1]) << "Curp(0) creates nothing";
    ASSERT_TRUE(panel->Curp(1));
    ASSERT_TRUE(third->pPoints[1]);
    for (const Ref<PointArr>& envelope : third->pPoints[1]->params)
        ASSERT_TRUE(envelope && envelope->Count(false) == 0);
    // "Current" works on index 1 only. Creating index 0 as well would give the effect a start
    // point set that nobody asked for.
    EXPECT_FALSE(third->pPoints[0]) << "the other point set stays missing";
}

TEST_F(TransEffPanel, ControlsFollowTheModeAndTheBuiltSize)
{
    // Built without a composition, so the transition controls appear and the three layer controls
    // stay null.
    auto plain = New<transEffDisp>();
    plain->Construct();
    EXPECT_EQ(plain->Controls.size(), 12u);
    EXPECT_FALSE(plain->oncep || plain->pointvalueinfodisp || plain->valuedraglrp);
    // The play button sits 60 from the right edge: 1024 - 60 = 964 here, and 800 - 60 = 740 for
    // the narrow panel below.
    EXPECT_EQ(QPoint(int(plain->playb->lef), int(plain->playb->topp)), QPoint(964, 120));
    EXPECT_EQ(plain->pxydisp->wid, 1024);
    EXPECT_EQ(plain->prepopup->Item, (QStringList{QStringLiteral("Current"), QStringLiteral("Next")}));
    EXPECT_EQ(plain->prepopup->count2click, 2);
    const std::pair<Ref<sc>, std::int64_t> lefts[] = {{plain->prepopup, 20}, {plain->popup, 128},
                                                       {plain->subpopup, 292}, {plain->button[0], 456},
                                                       {plain->button[1], 517}, {plain->button[2], 563},
                                                       {plain->button[3], 609}, {plain->lenlabel, 670},
                                                       {plain->setbn, 759}, {plain->onbn, 951}};
    for (const auto& [control, x] : lefts)
        EXPECT_EQ(control->lef, x) << control->s_name.toStdString();
    EXPECT_EQ(plain->button[3]->s_name, QStringLiteral("menu"));

    auto narrow = New<transEffDisp>();
    // The width is set before Construct, since that is when the controls are placed.
    narrow->wid = 800;
    narrow->Construct();
    EXPECT_EQ(narrow->playb->lef, 740);
    EXPECT_EQ(narrow->onbn->lef, 951) << "the on/off button does not follow the width";

    makeLayerPanel(chainOf({"a"}));
    // Still twelve controls: the length label, the area button and the play button are gone, and
    // the once button, the value label and the dragger take their places.
    EXPECT_EQ(layer->Controls.size(), 12u);
    EXPECT_FALSE(layer->lenlabel || layer->setbn || layer->playb);
    EXPECT_EQ(layer->prepopup->Item.size(), 4);
    EXPECT_EQ(layer->prepopup->count2click, 0);
    EXPECT_EQ(QPoint(int(layer->oncep->lef), int(layer->oncep->topp)), QPoint(20, 90));
    EXPECT_EQ(layer->oncep->hei, 21);
}

TEST_F(TransEffPanel, ShapeAndAreaMenusAreChosenByClicks)
{
    show(30, 0.01);
    // The fade-out runs from 20 to 25. The area menu further down measures back from that end.
    view->transiv->fadeoutstartA = 20;
    view->transiv->fadeoutlength = 5;
    view->transiv->adjust = 0;
    panelsOnTop();
    canvas->adder(0, panel, 0, 140, false, false);
    panel->LoadSubPopup(0);
    // Asked for with 1 so that the envelope is created; the clicks below then work on this same
    // object.
    const Ref<PointArr> envelope = panel->Curp(1);
    envelope->lenp = 12;
    // A lone point that the chosen shape has to replace: the count afterwards is 4 and not 5.
    addPoints(envelope, {{0.2, 0.2}});

    // A primary click on "Reset" clears at once; a secondary one opens the menu.
    clickControl(panel->button[0], Qt::RightButton);
    ASSERT_TRUE(openMenu());
    EXPECT_EQ(openMenu()->name, QStringLiteral("ptranseff1"));
    guitest::saveScreen(kEffectScreens, QStringLiteral("shape-menu"), canvas->canvas()->grab().toImage());
    menurows::clickRow(widget(), clock, openMenu(), menurows::rowOf(openMenu(), QStringLiteral("Mid 2 Up")));
    ASSERT_EQ(envelope->Count(false), 4);
    // The shape's inner points lie at the rounded fractions 0.33333 and 0.66666, so a length of 12
    // gives 3.99996 and 7.99992 rather than 4 and 8.
    const double times[] = {0, 3.99996, 7.99992, 12};
    const double levels[] = {0, 1, 1, 0};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(envelope->points->point(i)->X() * envelope->lenp, times[i], 1e-9);
        EXPECT_DOUBLE_EQ(envelope->points->point(i)->y(), levels[i]);
    }

    // With the view shown a primary click on "Edit" switches the area
    // mode; a secondary click offers the lengths.
    clickControl(panel->setbn, Qt::RightButton);
    ASSERT_TRUE(openMenu());
    EXPECT_EQ(openMenu()->name, QStringLiteral("set area menu"));
    EXPECT_EQ(openMenu()->Items.front()->text, QStringLiteral("1 seconds"));
    menurows::clickRow(widget(), clock, openMenu(), menurows::rowOf(openMenu(), QStringLiteral("10 seconds")));
    EXPECT_DOUBLE_EQ(envelope->lenp, 10);
    // Fade-out end less the new length: 20 + 5 - 10 = 15.
    EXPECT_DOUBLE_EQ(envelope->start, 15) << "the area ends where the fade-out ends";

    clickControl(panel->button[0]);
    // Another menu may still be the current one, so the check is by name and not for the absence
    // of any menu.
    EXPECT_FALSE(openMenu() && openMenu()->name == QStringLiteral("ptranseff1"));
    EXPECT_EQ(envelope->Count(false), 0) << "a primary click clears the envelope";
}

TEST_F(TransEffPanel, RemovingAllAsksForTwoEffectsAndLayerModeLeavesTwoUndoSteps)
{
    // Turns the confirming questions on; without this setting the test could not tell a skipped
    // question from a disabled one.
    Globals::Prefs->SetInt(QStringLiteral("areyousures"), 1);
    const Ref<effChain> two = chainOf({"a", "b"});
    panel->chain = two;
    // The reply is queued before the call, because the question is asked and answered inside
    // Removealleffects. Escape counts as "No".
    scripted.Script(ScriptedWindows::PressEscape());
    panel->Removealleffects();
    ASSERT_EQ(scripted.questions.size(), 1);
    EXPECT_EQ(scripted.questions[0].message, QStringLiteral("Remove all effects?"));
    EXPECT_EQ(two->Count(), 2) << "\"No\" keeps both";

    const Ref<effChain> one = chainOf({"a"});
    panel->chain = one;
    // No reply is queued here, and the number of recorded questions must stay at 1.
    panel->Removealleffects();
    EXPECT_EQ(one->Count(), 0);
    EXPECT_EQ(scripted.questions.size(), 1) << "one effect goes without a question";

    makeLayerPanel(chainOf({"a", "b"}));
    scripted.Script(ScriptedWindows::PressReturn());
    layer->Removealleffects();
    EXPECT_EQ(layer->CurChain(0, -1, -1)->Count(), 0);
    // The labels are compared as a list, so both the number of undo steps and their order are
    // fixed.
    EXPECT_EQ(composition->labels,
              (QStringList{QStringLiteral("remove all effects"), QStringLiteral("edit effect chain")}));
}

TEST_F(TransEffPanel, CopiesArePastedAsDuplicatesOfWholeEnvelopes)
{
    show(30, 0.01);
    const Ref<effChain> two = chainOf({"a", "b"});
    panel->chain = two;
    panel->LoadSubPopup(0);
    const Ref<effe> first = two->Eff[0];
    const Ref<effe> second = two->Eff[1];
    first->pPoints[1] = New<pointarrc>();
    // One point in each envelope of the source makes the count after a paste tell which envelopes
    // arrived: 1 for pasted, 0 for untouched.
    for (std::size_t i = 0; i < 40; ++i)
        addPoints(first->pPoints[1]->params[i], {{0.5, 0.25}});
    // Length and start get values of their own on row 4, so the paste is seen to carry them along
    // with the points.
    first->pPoints[1]->params[4]->lenp = 6;
    first->pPoints[1]->params[4]->start = 3;

    // One parameter: row 4 onto row 7 of the other effect, whose point set
    // is missing and so is made.
    first->selparam(4);
    // Copy, Paste and HasCopy take 1 for the selected parameter and 0 for all parameters. The two
    // copies are kept apart, so HasCopy(0) is still false after this.
    panel->Copy(1);
    ASSERT_TRUE(panel->HasCopy(1));
    EXPECT_FALSE(panel->HasCopy(0));
    // Moves the panel to the second effect through the stored row; Paste works on whichever effect
    // is current when it is called.
    rows().prepopup_popup[0] = 1;
    second->selparam(7);
    panel->Paste(1);
    ASSERT_TRUE(second->pPoints[1]);
    EXPECT_TRUE(second->pPoints[1]->isOn);
    const Ref<PointArr> pasted = second->pPoints[1]->params[7];
    EXPECT_EQ(pasted->Count(false), 1);
    EXPECT_DOUBLE_EQ(pasted->lenp, 6);
    EXPECT_DOUBLE_EQ(pasted->start, 3);
    EXPECT_NE(pasted, first->pPoints[1]->params[4]) << "a duplicate";
    // Row 4 was the source, but the paste goes to the row selected in the target, so the target's
    // own row 4 stays empty.
    EXPECT_EQ(second->pPoints[1]->params[4]->Count(false), 0);

    // All parameters: only envelopes 0 to 30 are pasted.
    rows().prepopup_popup[0] = 0;
    panel->Copy(0);
    rows().prepopup_popup[0] = 1;
    panel->Paste(0);
    // Envelope 7 already had a point from the single paste and still counts 1, so pasting replaces
    // the envelope's points instead of adding to them. Envelopes 31 to 39 stay empty.
    for (std::size_t i = 0; i < 40; ++i)
        EXPECT_EQ(second->pPoints[1]->params[i]->Count(false), i <= 30 ? 1 : 0) << "envelope " << i;

    // The copy stays with the panel: a composition's panel has none.
    panelsOnTop();
    makeLayerPanel(chainOf({"a"}));
    EXPECT_FALSE(layer->HasCopy(0) || layer->HasCopy(1));
    // The menu opens even with nothing to paste; its rows are then disabled, separators aside.
    clickControl(layer->button[2], Qt::RightButton);
    ASSERT_TRUE(openMenu());
    for (const Ref<DMenuitem>& item : openMenu()->Items)
        if (!item->Separator)
            EXPECT_TRUE(item->Disabled) << item->text.toStdString();
}

TEST_F(TransEffPanel, AChangedFirstPointAsksOnceWhileItWouldPlayAtOnce)
{
    playbackOptions::saveOpts = New<playlistSaveOpts>();
    // Deck 0 is the one playing, and its end chain is the one being edited. That is the situation
    // in which a changed first point would be heard.
    Globals::NowPlaying = 0;
    Globals::Prefs->SetInt(QStringLiteral("areyousures"), 1);
    const Ref<effChain> edited = chainOf({"a"});
    const auto decks = manualDecks(edited, chainOf({}));
    const Ref<effe> e = edited->Eff[0];
    e->Construct(0);
    // Gives the effect its engine handle, without which there would be nothing to hand an envelope
    // to. The handle is released at the end of the test.
    e->Reconstruct(1, -1);
    ASSERT_TRUE(e->xh[0]) << "the effect has its engine effect";

    struct Case {
        const char* what;
        std::int64_t mixMode;
        bool enabled;
        bool playing;
        std::int64_t safe;
        bool asks;
        ScriptedWindows::Reply reply;
        double firstAfter;  // the first point's level after Updated
        bool handedOver;    // the engine got the envelope
    };
    // The question needs all four conditions: mix mode 2, effect enabled, deck playing and the
    // setting on. Each of the last four rows breaks exactly one of them, and the envelope is then
    // handed over unasked with its 0.9 kept.
    const Case cases[] = {
        {"apply", 2, true, true, 1, true, ScriptedWindows::PressButton(2), 0.9, true},
        {"restore to the parameter's value", 2, true, true, 1, true, ScriptedWindows::PressButton(0), 0.6, true},
        {"cancel", 2, true, true, 1, true, ScriptedWindows::PressButton(1), 0.9, false},
        {"effect off", 2, false, true, 1, false, ScriptedWindows::PressEscape(), 0.9, true},
        {"manual mixing", 0, true, true, 1, false, ScriptedWindows::PressEscape(), 0.9, true},
        {"deck paused", 2, true, false, 1, false, ScriptedWindows::PressEscape(), 0.9, true},
        {"setting off", 2, true, true, 0, false, ScriptedWindows::PressEscape(), 0.9, true},
    };
    // The chain is pinned so that automatic mixing edits the same one.
    panel->chain = edited;
    panel->LoadSubPopup(0);
    ASSERT_EQ(panel->CurEff(), e);
    ASSERT_EQ(panel->af(), 1) << "\"Current\"";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The start point set is null, so "restore" has no earlier envelope to take a level from
        // and falls back on the parameter's value, 0.6.
        e->pPoints = {nullptr, New<pointarrc>()};
        const Ref<PointArr> envelope = e->pPoints[1]->params[0];
        addPoints(envelope, {{0, 0.9}, {1, 0.5}});
        // The first point is now at 0.9 while the last level noted is 0.3; this difference is what
        // makes the first point count as changed.
        envelope->lastFirstPointy = 0.3;
        e->fParam(0, 0.6);
        e->EnabledVal = c.enabled;
        decks[0]->playing = c.playing;
        effm::transEffSafe = c.safe;
        Globals::MixModeValue = c.mixMode;
        const qsizetype asked = scripted.questions.size();
        // Rows that should not ask queue no reply; their reply field is just a filler.
        if (c.asks)
            scripted.Script(c.reply);
        // Forgets earlier engine calls, so that an eff_setPoint found below must come from this
        // call of Updated.
        VortaStandin::clear();
        panel->Updated();
        ASSERT_EQ(scripted.questions.size(), asked + (c.asks ? 1 : 0));
        if (c.asks)
            EXPECT_EQ(scripted.questions.back().message,
                      QStringLiteral("Adjusted first point affects playback immediately. Apply?"));
        EXPECT_DOUBLE_EQ(envelope->points->point(0)->y(), c.firstAfter);
        EXPECT_EQ(!VortaStandin::calls({"eff_setPoint"}).empty(), c.handedOver);
        // The noted level follows only what the engine received: 0.9 after "apply", 0.6 after
        // "restore", but still 0.3 after "cancel", although the point itself stays at 0.9.
        EXPECT_DOUBLE_EQ(envelope->lastFirstPointy, c.handedOver ? c.firstAfter : 0.3);
    }

    // Restoring takes the last level of the same parameter's start envelope
    // when that has points.
    e->pPoints = {New<pointarrc>(), New<pointarrc>()};
    // The start envelope ends at 0.35, and that is the level restored, neither the 0.1 it begins
    // with nor the parameter's own value.
    addPoints(e->pPoints[0]->params[0], {{0, 0.1}, {1, 0.35}});
    addPoints(e->pPoints[1]->params[0], {{0, 0.9}});
    Globals::MixModeValue = 2;
    effm::transEffSafe = 1;
    decks[0]->playing = true;
    e->EnabledVal = true;
    scripted.Script(ScriptedWindows::PressButton(0));
    panel->Updated();
    EXPECT_DOUBLE_EQ(e->pPoints[1]->params[0]->points->point(0)->y(), 0.35);
    e->releasehandle(-1);
}

TEST_F(TransEffPanel, LayerModeValuesAreTypedInTheParametersUnitsAndDragged)
{
    panelsOnTop();
    makeLayerPanel(chainOf({"a"}));
    const Ref<effe> e = layer->CurEff();
    ASSERT_TRUE(e);
    // Gives the effect's first two parameters units: "Pitch" from -12 to 12 with fractions, "Mix"
    // from 0 to 100 in whole numbers. Levels stay between 0 and 1 and are converted for display
    // and typing.
    auto scale = New<effeparamdefinition>(*e);
    scale->name = {QStringLiteral("Pitch"), QStringLiteral("Mix")};
    scale->minim = {-12, 0};
    scale->maxim = {12, 100};
    scale->float_ = {true, false};
    e->effeparamdefinitionp = scale;
    const Ref<PointArr> envelope = layer->Curp(1);
    addPoints(envelope, {{0.5, 0.75}});
    // Set by hand in place of a mouse edit: the value label and the typed value both refer to the
    // point edited last.
    layer->pxydisp->lastpoint_edited = envelope->points->point(0);

    struct Case {
        std::int64_t param;
        double level;
        const char* shown;
        const char* typed;
        double after;
        const char* shownAfter;
    };
    // Pitch level 0.75 shows -12 + 0.75 * 24 = +6, and typing -3 stores (-3 + 12) / 24 = 0.375.
    // Mix level 0.333 shows 33 without its fraction, and the typed 150 is held to the maximum,
    // 100, which is level 1.
    const Case cases[] = {{0, 0.75, "+6", "-3", 0.375, "-3"}, {1, 0.333, "33", "150", 1.0, "100"}};
    for (const Case& c : cases) {
        // Only the selected parameter changes, and with it the units; the point is the same object
        // in both cases.
        e->listn = c.param;
        layer->pxydisp->lastpoint_edited->sety(c.level);
        EXPECT_EQ(shownValue(), QString::fromLatin1(c.shown));
        layer->action(2, platform::Variant(QStringLiteral("point value")),
                      platform::Variant(QString::fromLatin1(c.typed)), platform::Variant(), platform::Variant());
        EXPECT_DOUBLE_EQ(layer->pxydisp->lastpoint_edited->y(), c.after);
        EXPECT_EQ(shownValue(), QString::fromLatin1(c.shownAfter));
    }
    guitest::saveScreen(kEffectScreens, QStringLiteral("layer-mode"), canvas->canvas()->grab().toImage());

    // A drag of 30 pixels on the 120-wide dragger steps a quarter of that.
    // The value label, placed first, covers the dragger for the canvas's
    // mouse, so the drag goes to the dragger itself.
    const Ref<dragLRsc> dragger = layer->valuedraglrp;
    ASSERT_EQ(dragger->wid, 120);
    for (const bool shift : {false, true}) {
        // Put back before each drag, since the drag before it has moved the point.
        envelope->points->point(0)->setX(0.5);
        keys.shift = shift;
        ASSERT_TRUE(dragger->MouseDown(10, 10, true));
        dragger->MouseDrag(40, 10);
        dragger->MouseUp(40, 10);
        keys.shift = false;
        // 30 of 120 pixels is a quarter, and a quarter of the full step 0.25 is 0.0625. With shift
        // held the drag is ten times finer, 0.00625.
        EXPECT_NEAR(envelope->points->point(0)->X(), 0.5 + (shift ? 0.00625 : 0.0625), 1e-12);
    }
}

} // namespace
