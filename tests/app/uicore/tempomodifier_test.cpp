// The tempo-modifier panel on an offscreen canvas with the generated skin:
// the placement of its buttons and sliders at several widths, "Houg MB" with
// only the set selector and solo, the set selector and choice buttons
// stepped by QTest clicks, a slider drag that stores and pushes the value,
// the master set-up taking the edits, and the deck button switching decks;
// grabs of the panels.
#include "tests/support/deckslots.h"
#include "tests/support/vorta_standin.h"
#include "tests/ui/kit/buttons/buttontest.h"

#include "base/settings/prefs.h"
#include "model/decks/ppla.h"
#include "model/decks/pplastate.h"
#include "model/tempomodes/tempomodedefine.h"
#include "model/tempomodes/tempomodedefineitem.h"
#include "model/tempomodes/tempomodedefineparams.h"
#include "model/tempomodes/tempomodesetup.h"
#include "model/decks/mainadjustmodule.h"
#include "ui/decks/tempomodifiersc.h"
#include "ui/kit/buttons/fourmodebuttonra.h"
#include "ui/kit/values/sliders/horizontalsliderra.h"
#include "ui/main/maw.h"
#include "ui/registry/mawra.h"

#include <filesystem>
#include <optional>

using platform::New;
using platform::Ref;

namespace {

// A deck that counts the pushes of its tempo-mode parameters.
class Deck : public ppla {
public:
    void tempoModeUpdate() override { ++pushes; }
    int pushes = 0;
};

// A set-up of the type "AU" (no parameters of its own) with the given
// choice parameters (labels A, B, C) and value parameters.
Ref<tempoModeSetup> custom(int choices, int values)
{
    auto setup = New<tempoModeSetup>();
    for (int i = 0; i < choices; ++i) {
        auto item = New<tempomodedefineitem>(1);
        item->name = QStringLiteral("Choice %1").arg(i + 1);
        item->ivlist = {"A", "B", "C"};
        setup->paramsp->additem(item);
    }
    for (int j = 0; j < values; ++j) {
        auto item = New<tempomodedefineitem>(0);
        item->name = QStringLiteral("Value %1").arg(j + 1);
        item->fval = 0.25;
        setup->paramsp->additem(item);
    }
    setup->paramsp->params0()->CreateParams_Itemlists_separately();
    return setup;
}

QRect box(const Ref<sc>& c) { return QRect(int(c->lef), int(c->topp), int(c->wid), int(c->hei)); }

class TempoPanel : public buttontest::Fixture {
protected:
    void SetUp() override
    {
        buttontest::Fixture::SetUp();
        savedPrefs = Globals::Prefs;
        if (!Globals::Prefs) {
            Globals::Prefs = New<pprefs>();
            Globals::Prefs->InitPrefs();
        }
        savedDecks = mawra::pla;
        deckA = New<Deck>();
        deckB = New<Deck>();
        // The decks' engine blocks load the stand-in; the skin is then found
        // in the bundle again.
        bundle = platform::executableDirectory();
        engine.emplace();
        deckA->Construct(QStringLiteral("A"), 0);
        deckB->Construct(QStringLiteral("B"), 1);
        platform::SetExecutableDirectory(bundle);
        mawra::pla = {deckA, deckB};
        guitest::showDecks(0, 1);
        savedEnabled = mainadjustmodule::tempo_enabled;
        savedMaster = mainadjustmodule::tempo_preset;
        mainadjustmodule::tempo_enabled = 0;
        maw::UpdUICount = 0;
        savedWindow = Globals::mainWindow;
    }
    void TearDown() override
    {
        mawra::pla = savedDecks;
        mainadjustmodule::tempo_enabled = savedEnabled;
        mainadjustmodule::tempo_preset = savedMaster;
        Globals::Prefs = savedPrefs;
        Globals::mainWindow = savedWindow;
        deckA = deckB = nullptr;
        engine.reset();
        platform::SetExecutableDirectory(bundle);
        buttontest::Fixture::TearDown();
    }
    // A panel of that width and kind (0 main, 1 per deck) on a new canvas,
    // bound and built as the layout pass first does it.
    Ref<tempoModifiersc> panel(std::int64_t width, std::int64_t kind, const Ref<Deck>& deck)
    {
        makeCanvas(int(width) + 6, 80);
        auto p = New<tempoModifiersc>();
        p->wid = width;
        p->type[0] = kind;
        p->Construct();
        canvas->adder(0, p, 0, 0, false, false);
        if (kind == 1)
            p->SetPla(deck);
        else
            p->SetPlaMain();
        p->updatewidthheightife();
        canvas->DrawAll(nullptr, false, 0);
        return p;
    }
    void click(const Ref<sc>& control, Qt::MouseButton button = Qt::LeftButton)
    {
        clock.advanceTicks(60);
        QTest::mouseClick(canvas->canvas(), button, {},
                          QPoint(int(control->lef + control->wid / 2), int(control->topp + control->hei / 2)));
    }
    QImage grab() const { return canvas->dbpv->pv->image(); }

    std::optional<VortaStandin> engine;
    std::filesystem::path bundle;
    Ref<Deck> deckA, deckB;
    QList<Ref<ppla>> savedDecks;
    std::int64_t savedEnabled = 0;
    Ref<tempoModeSetup> savedMaster;
    Ref<pprefs> savedPrefs;
    Ref<maw> savedWindow;
};

} // namespace

TEST_F(TempoPanel, PlacesButtonsAndSlidersRowByRow)
{
    struct Case {
        const char* name;
        std::int64_t width, kind;
        int choices, values;
        std::vector<QRect> buttons, sliders;
        std::int64_t height;
    };
    const std::vector<Case> cases{
        {"w1024", 1024, 1, 0, 1, {}, {{4, 2, 336, 22}}, 26},
        {"w1000", 1000, 1, 0, 1, {}, {{4, 2, 328, 22}}, 26},
        {"w1001", 1001, 1, 0, 1, {}, {{4, 2, 328, 22}}, 26},
        {"empty", 1024, 1, 0, 0, {}, {}, 26},
        // 192 left (more than 180): the slider fills the row.
        {"fill-rest", 1024, 1, 2, 4, {{4, 2, 70, 21}, {78, 2, 70, 21}},
         {{152, 2, 336, 22}, {492, 2, 336, 22}, {832, 2, 192, 22}, {4, 26, 336, 22}}, 50},
        // 44 left: the slider starts the next row, the one after it at 344.
        {"next-row", 1024, 1, 4, 4, {{4, 2, 70, 21}, {78, 2, 70, 21}, {152, 2, 70, 21}, {226, 2, 70, 21}},
         {{300, 2, 336, 22}, {640, 2, 336, 22}, {4, 26, 336, 22}, {344, 26, 336, 22}}, 50},
        // Exactly 180 left moves to the next row; 181 is filled.
        {"left-180", 766, 1, 1, 3, {{4, 2, 70, 21}}, {{78, 2, 250, 22}, {332, 2, 250, 22}, {4, 26, 250, 22}}, 50},
        {"left-181", 767, 1, 1, 3, {{4, 2, 70, 21}}, {{78, 2, 250, 22}, {332, 2, 250, 22}, {586, 2, 181, 22}}, 50},
        // Buttons wrap too; the main panel starts right of its deck button.
        {"buttons-wrap", 300, 1, 5, 0,
         {{4, 2, 70, 21}, {78, 2, 70, 21}, {152, 2, 70, 21}, {226, 2, 70, 21}, {4, 26, 70, 21}}, {}, 50},
        {"main", 1024, 0, 1, 0, {{78, 2, 70, 21}}, {}, 26},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        deckA->pst()->tempomodecc(-1, custom(c.choices, c.values));
        const Ref<tempoModifiersc> p = panel(c.width, c.kind, deckA);
        ASSERT_EQ(p->buttons.size(), c.buttons.size());
        ASSERT_EQ(p->sliders.size(), c.sliders.size());
        for (std::size_t i = 0; i < c.buttons.size(); ++i)
            EXPECT_EQ(box(p->buttons[i]), c.buttons[i]) << "button " << i;
        for (std::size_t j = 0; j < c.sliders.size(); ++j) {
            EXPECT_EQ(box(p->sliders[j]), c.sliders[j]) << "slider " << j;
            EXPECT_EQ(p->sliders[j]->s_name, QString::number(j + 1));
        }
        EXPECT_EQ(p->hei, c.height);
        EXPECT_EQ(p->normalheight, c.height);
        EXPECT_EQ(bool(p->deckbut), c.kind == 0);
        if (c.kind == 0)
            EXPECT_EQ(box(p->deckbut), QRect(4, 2, 70, 21));
        EXPECT_TRUE(guitest::saveScreen("app-uicore", QStringLiteral("tempo-panel-") + c.name, grab()));
        canvas->Destruct(0);
        canvas = nullptr;
    }
}

TEST_F(TempoPanel, HougMbSetsAreSelectedAndSoloedByClicks)
{
    auto setup = New<tempoModeSetup>();
    setup->type_set(1);
    ASSERT_EQ(setup->paramsp->typeStr(-1), "Houg MB");
    deckA->pst()->tempomodecc(-1, setup);
    const Ref<tempoModifiersc> p = panel(1024, 0, deckA);
    EXPECT_TRUE(p->buttons.empty()) << "its choices are private";
    EXPECT_TRUE(p->sliders.empty()) << "its values are private";
    ASSERT_TRUE(p->subparambutton && p->subparamsolobutton);
    EXPECT_EQ(box(p->subparambutton), QRect(78, 2, 70, 21));
    EXPECT_EQ(box(p->subparamsolobutton), QRect(158, 2, 70, 21));
    EXPECT_EQ(p->hei, 26);
    EXPECT_TRUE(guitest::saveScreen("app-uicore", "tempo-panel-hougmb", grab()));

    const auto caption = [&](const Ref<sc>& c) { return p->interfaceEventsA(c->s_name, {}, 30, c).StringValue(); };
    EXPECT_EQ(p->subparamindex(), -1);
    EXPECT_EQ(caption(p->subparambutton), "All");
    const std::vector<std::pair<std::int64_t, QString>> steps{{0, "1"}, {1, "2"}, {2, "3"}, {-1, "All"}};
    for (const auto& [index, text] : steps) {
        click(p->subparambutton);
        EXPECT_EQ(p->subparamindex(), index);
        EXPECT_EQ(caption(p->subparambutton), text);
    }
    click(p->subparambutton, Qt::RightButton);
    EXPECT_EQ(p->subparamindex(), 2) << "a right click at All goes to the last set";
    EXPECT_EQ(maw::UpdUICount, 0) << "the height never changed";

    // Solo with set 2 selected inverts set 2 only, and is pushed.
    const int before = deckA->pushes;
    click(p->subparamsolobutton);
    const auto& sets = setup->paramsp->params;
    EXPECT_FALSE(sets[0]->solo);
    EXPECT_FALSE(sets[1]->solo);
    EXPECT_TRUE(sets[2]->solo);
    EXPECT_EQ(deckA->pushes, before + 1);
    // With "All" the edit goes to set 0.
    click(p->subparambutton);
    ASSERT_EQ(p->subparamindex(), -1);
    click(p->subparamsolobutton);
    EXPECT_TRUE(sets[0]->solo);
    EXPECT_TRUE(sets[2]->solo);
    EXPECT_TRUE(guitest::saveScreen("app-uicore", "tempo-panel-hougmb-solo", grab()));
}

TEST_F(TempoPanel, ChoicesStepAndSlidersStoreAndPush)
{
    const Ref<tempoModeSetup> setup = custom(1, 2);
    setup->paramsp->params0()->itemlist_int[0]->ival = 1;
    deckA->pst()->tempomodecc(-1, setup);
    const Ref<tempoModifiersc> p = panel(1024, 1, deckA);
    ASSERT_EQ(p->buttons.size(), 1u);
    const Ref<tempomodedefineitem> choice = setup->paramsp->params0()->itemlist_int[0];
    struct Step {
        Qt::MouseButton button;
        const char* label;
    };
    int pushes = deckA->pushes;
    for (const Step& s : {Step{Qt::LeftButton, "C"}, Step{Qt::LeftButton, "A"}, Step{Qt::RightButton, "C"}}) {
        click(p->buttons[0], s.button);
        EXPECT_EQ(choice->ivlist_current(), s.label);
        EXPECT_EQ(p->interfaceEventsA(p->buttons[0]->s_name, {}, 30, p->buttons[0]).StringValue(), s.label);
        EXPECT_EQ(deckA->pushes, ++pushes) << "each step is pushed to the deck";
    }
    // A key action naming a choice the panel has no button for does nothing.
    p->ButtonPress(2);
    EXPECT_EQ(deckA->pushes, pushes);

    // Dragging slider 2's handle to the right stores a larger value in set 0
    // and pushes it.
    const Ref<HorizontalSliderRA> slider = p->sliders[1];
    const Ref<tempomodedefineitem> value = setup->paramsp->params0()->itemlist_float[1];
    const double start = value->fval;
    const QPoint grabAt(int(slider->lef + slider->lefw + slider->ValueToPixel() + 10), int(slider->topp + 11));
    clock.advanceTicks(60);
    QTest::mousePress(canvas->canvas(), Qt::LeftButton, {}, grabAt);
    for (int dx = 20; dx <= 120; dx += 20) {
        clock.advanceTicks(3);
        QTest::mouseMove(canvas->canvas(), grabAt + QPoint(dx, 0));
    }
    QTest::mouseRelease(canvas->canvas(), Qt::LeftButton, {}, grabAt + QPoint(120, 0));
    EXPECT_GT(value->fval, start + 0.2);
    EXPECT_GT(deckA->pushes, pushes);
    EXPECT_DOUBLE_EQ(p->interfaceEventsA(slider->s_name, {}, 0, slider).DoubleValue(), value->fval);
    slider->mentered = 0;
    EXPECT_EQ(p->interfaceEventsA(slider->s_name, {}, 31, slider).StringValue(), "Value 2");
    slider->mentered = 1;
    value->fval = 0.125;
    EXPECT_EQ(p->interfaceEventsA(slider->s_name, {}, 31, slider).StringValue(), "12.5");
    canvas->DrawAll(nullptr, false, 0);
    EXPECT_TRUE(guitest::saveScreen("app-uicore", "tempo-panel-edited", grab()));

    // With the master tempo control on, edits go to the master set-up.
    const Ref<tempoModeSetup> master = custom(1, 2);
    mainadjustmodule::tempo_enabled = 1;
    mainadjustmodule::tempo_preset = master;
    pushes = deckA->pushes;
    const int pushesB = deckB->pushes;
    click(p->buttons[0]);
    EXPECT_EQ(master->paramsp->params0()->itemlist_int[0]->ival, 1);
    EXPECT_EQ(choice->ival, 2) << "the deck's own set-up is unchanged";
    EXPECT_EQ(deckA->pushes, pushes + 1) << "the master path re-sends every player once";
    EXPECT_EQ(deckB->pushes, pushesB + 1) << "the other deck too, not only the panel's";
    EXPECT_EQ(deckA->updtempomodifier, 1) << "each player is asked to refresh";
}

TEST_F(TempoPanel, DeckButtonSwitchesTheEditedDeck)
{
    deckA->pst()->tempomodecc(-1, custom(0, 0));
    deckB->pst()->tempomodecc(-1, custom(0, 5));
    Globals::mainWindow = New<maw>();
    const Ref<tempoModifiersc> p = panel(1024, 0, deckA);
    EXPECT_EQ(p->plap, Ref<ppla>(deckA));
    EXPECT_EQ(p->hei, 26);
    const auto caption = [&] { return p->interfaceEventsA(p->deckbut->s_name, {}, 30, p->deckbut).StringValue(); };
    EXPECT_EQ(caption(), "Left");
    click(p->deckbut);
    EXPECT_EQ(p->ind, 1);
    EXPECT_EQ(p->plap, Ref<ppla>(deckB));
    EXPECT_EQ(caption(), "Right");
    EXPECT_EQ(p->sliders.size(), 5u);
    EXPECT_EQ(p->hei, 50);
    EXPECT_EQ(maw::UpdUICount, 1) << "a new height runs the layout pass";
    canvas->DrawAll(nullptr, false, 0);
    EXPECT_TRUE(guitest::saveScreen("app-uicore", "tempo-panel-right-deck", grab()));
    click(p->deckbut);
    EXPECT_EQ(p->plap, Ref<ppla>(deckA));
    EXPECT_EQ(p->hei, 26);
    EXPECT_EQ(maw::UpdUICount, 2);
}
