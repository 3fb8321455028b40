// The tempo-mode control driven by QTest presses through the host canvas:
// which zone steps the view mode, shows the modifier editor or opens which
// menu; what it draws in each mode and unbound; the range menu's items and
// check marks and its choice. Grabs to build/screens/ui-deck-widgets/.
#include "tempotest.h"

#include "composition/complayer.h"
#include "ui/composition/view/complayerview.h"
#include "ui/decks/deckaltview.h"
#include "ui/decks/tempomodifiersc.h"
#include "ui/kit/skinmanager/colormods.h"
#include "ui/kit/values/sliders/pitchslidersc.h"

using platform::New;
using platform::Ref;

namespace {

// A pitch slider that counts its redraw requests.
class CountingPitch : public pitchslidersc {
public:
    void Draw(const Ref<GrophicsCustom>&, bool, bool) override { ++draws; }
    int draws = 0;
};

// A tempo-modifier editor that writes down its refreshes.
class CountingEditor : public tempoModifiersc {
public:
    void viewrefresh(std::int64_t mode) override { modes.push_back(mode); }
    std::vector<std::int64_t> modes;
};

// A container that answers every question with 75.
class RangePanel : public scContainer {
public:
    platform::Variant interfacEvents(const QString& name, const platform::Variant&, std::int64_t code, std::int64_t,
                                     const Ref<sc>&, bool, bool) override
    {
        asked << name + ":" + QString::number(code);
        return platform::Variant(std::int64_t(75));
    }
    QStringList asked;
};

const platform::Color face{0x18, 0x30, 0x48};
const platform::Color ink{0xF0, 0xD0, 0x10};

class TempoControl : public tempotest::Fixture {
protected:
    void SetUp() override
    {
        savedFace = Colormods::getdisplaycolor;
        savedInk = Colormods::getdisplaycolorselect;
        Colormods::getdisplaycolor = face;
        Colormods::getdisplaycolorselect = ink;
        tempotest::Fixture::SetUp();
    }
    void TearDown() override
    {
        tempotest::Fixture::TearDown();
        Colormods::getdisplaycolor = savedFace;
        Colormods::getdisplaycolorselect = savedInk;
    }
    platform::Color savedFace, savedInk;
};

// The box of the text pixels (tinted towards the ink) within columns
// [from, to) of the grab.
QRect inkBox(const QImage& image, int from, int to)
{
    return buttontest::boxOfTint(image.copy(from, 0, to - from, image.height()), ink).translated(from, 0);
}

} // namespace

TEST_F(TempoControl, PressZonesStepTheModeOrOpenTheirMenu)
{
    auto pitch = New<CountingPitch>();
    deckA->cont_pitch = pitch;
    control->ind = 1;
    struct Case {
        const char* name;
        int x;
        Qt::MouseButton button;
        bool shift;
        std::int64_t modeAfter; // from Tempo (0)
        const char* menu;       // nullptr: none opens
        std::int64_t layouts;   // layout passes asked for
        bool editorFlag;        // the player panel's "show parameters" flag after the press
    };
    const std::vector<Case> cases{
        {"plain at 0", 0, Qt::LeftButton, false, 1, nullptr, 0, false},
        {"plain at 55", 55, Qt::LeftButton, false, 1, nullptr, 0, false},
        {"plain at 56", 56, Qt::LeftButton, false, 0, "TempoControlDisplayMenu", 0, false},
        {"plain at 89", 89, Qt::LeftButton, false, 0, "TempoControlDisplayMenu", 0, false},
        {"shift at 55", 55, Qt::LeftButton, true, 0, nullptr, 2, true},
        {"right at 55", 55, Qt::RightButton, false, 0, "", 0, false},
        {"shift at 60", 60, Qt::LeftButton, true, 0, "TempoControlDisplayMenu", 0, false},
        {"right at 60", 60, Qt::RightButton, false, 0, "TempoControlDisplayMenu", 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        deckA->pst()->viewmodev = 0;
        Globals::ctab->boolv[6] = false;
        maw::UpdUICount = 0;
        pitch->draws = 0;
        closeMenu();
        keys.shift = c.shift;
        press(c.x, c.button);
        keys.shift = false;
        EXPECT_EQ(deckA->pst()->viewmodev, c.modeAfter);
        EXPECT_EQ(pitch->draws, c.modeAfter == 1 ? 1 : 0) << "the pitch slider is redrawn after a step";
        EXPECT_EQ(maw::UpdUICount, c.layouts);
        EXPECT_EQ(Globals::ctab->boolv[6], c.editorFlag);
        const Ref<DMenu> menu = openMenu();
        if (!c.menu) {
            EXPECT_FALSE(menu);
            continue;
        }
        ASSERT_TRUE(menu);
        EXPECT_EQ(menu->name, QString::fromLatin1(c.menu));
        EXPECT_EQ(menu->returnto(), Ref<sc>(control));
        if (menu->name == QLatin1String("TempoControlDisplayMenu")) {
            EXPECT_EQ(menu->extra.IntegerValue(), 1) << "the interface deck index";
            EXPECT_EQ(menu->extra2.IntegerValue(), 50) << "the current range";
        }
    }
    closeMenu();

    // Three plain presses bring the label back round: Tempo, Rate, Pitch.
    deckA->pst()->viewmodev = 0;
    std::vector<std::int64_t> seen;
    for (int i = 0; i < 3; ++i) {
        press(55);
        seen.push_back(deckA->pst()->viewmodev);
    }
    EXPECT_EQ(seen, (std::vector<std::int64_t>{1, 2, 0}));
    EXPECT_EQ(pitch->draws, 3);
}

TEST_F(TempoControl, ShiftPressTogglesTheEditorFlagOfItsHost)
{
    // Player panel: entry 6; composition layer: its own flag, on and off.
    keys.shift = true;
    press(10);
    EXPECT_TRUE(Globals::ctab->boolv[6]);
    press(10);
    EXPECT_FALSE(Globals::ctab->boolv[6]);

    // An alternative deck view of the main window toggles entry ind + 9;
    // a view with another label toggles nothing but is still laid out.
    auto view = New<deckaltviewsc>();
    view->deckalt_label = QStringLiteral("deckalt");
    view->ind = 2;
    deckA->cont_bkalt = view;
    control->type = {1, 2};
    maw::UpdUICount = 0;
    press(10);
    EXPECT_TRUE(Globals::ctab->boolv[11]);
    view->deckalt_label = QStringLiteral("other");
    press(10);
    EXPECT_TRUE(Globals::ctab->boolv[11]);
    EXPECT_EQ(maw::UpdUICount, 4);

    // A composition layer's control toggles the layer's own flag, 0 and 1;
    // the deck's editor remembers its height without a layout.
    auto editor = New<CountingEditor>();
    deckA->cont_tempoModifiers = editor;
    auto layer = New<compLayer>();
    control->clp = layer;
    press(10);
    EXPECT_EQ(layer->showTempoModifiers, 1);
    press(10);
    EXPECT_EQ(layer->showTempoModifiers, 0);
    EXPECT_EQ(editor->modes, (std::vector<std::int64_t>{1, 1}));
    EXPECT_TRUE(Globals::ctab->boolv[11]);
    keys.shift = false;
}

TEST_F(TempoControl, RefreshesTheEditorOfItsHostAndAsksItsContainer)
{
    auto main = New<CountingEditor>();
    auto third = New<CountingEditor>();
    auto composed = New<CountingEditor>();
    const Ref<tempoModifiersc> savedMain = Module2::tempoModifierView;
    const Ref<tempoModifiersc> savedThird = Module2::tempoModifierViewA[2];
    Module2::tempoModifierView = main;
    Module2::tempoModifierViewA[2] = third;
    auto layer = New<compLayer>();
    // The editor view holds its deck view weakly; the decks' list would hold it.
    const auto deckView = New<deckaltviewsc>();
    layer->view->plaview = deckView;
    deckView->tempoModifierView = composed;

    control->viewRefresh();
    control->type = {1, 2};
    control->viewRefresh();
    control->clp = layer;
    control->viewRefresh();
    EXPECT_EQ(main->modes, (std::vector<std::int64_t>{0}));
    EXPECT_EQ(third->modes, (std::vector<std::int64_t>{0}));
    EXPECT_EQ(composed->modes, (std::vector<std::int64_t>{0}));
    Module2::tempoModifierView = savedMain;
    Module2::tempoModifierViewA[2] = savedThird;

    // The tempo range comes from the container, asked under the name.
    auto panel = New<RangePanel>();
    auto asking = New<TempoControlModeClasssc>();
    asking->s_name = QStringLiteral("tempomode");
    panel->adder(0, asking, 0, 0, false);
    EXPECT_EQ(asking->AskTempoRange(), 75);
    EXPECT_EQ(panel->asked, QStringList{"tempomode:0"});
    EXPECT_FALSE(asking->Editorp()) << "unbound";
}

TEST_F(TempoControl, DrawsModeAtLeftAndRangeAtRight)
{
    pplastate& state = *deckA->pst();
    const QImage tempo = grab();
    EXPECT_TRUE(guitest::saveScreen("ui-deck-widgets", "tempocontrol-tempo-50", tempo));
    // The face fills the box with rounded corners (arc 5): the corner pixel
    // is the canvas, the middle of the edges the face.
    EXPECT_NE(tempo.pixel(0, 0) & 0xFFFFFF, buttontest::rgb(face) & 0xFFFFFF);
    EXPECT_EQ(tempo.pixel(45, 0) & 0xFFFFFF, buttontest::rgb(face) & 0xFFFFFF);
    EXPECT_EQ(tempo.pixel(0, 10) & 0xFFFFFF, buttontest::rgb(face) & 0xFFFFFF);
    const QRect label = inkBox(tempo, 0, 50);
    const QRect range = inkBox(tempo, 56, 90);
    ASSERT_FALSE(label.isEmpty());
    ASSERT_FALSE(range.isEmpty());
    EXPECT_GE(label.left(), 4);
    EXPECT_LE(label.left(), 6);
    EXPECT_LE(range.right(), 86) << "right-aligned 4 pixels in";
    EXPECT_GE(range.right(), 83);
    EXPECT_NEAR(label.center().y(), 10, 3) << "one line centred vertically";

    // A wider range reaches further left; the label stays.
    state.temporangev = 400;
    const QImage wide = grab();
    EXPECT_EQ(inkBox(wide, 0, 50), label);
    EXPECT_EQ(inkBox(wide, 56, 90).right(), range.right());
    state.temporangev = 0;

    // Rate and Pitch change the label and (pitch: 120) the range text.
    state.viewmodev = 1;
    const QImage rate = grab();
    EXPECT_TRUE(guitest::saveScreen("ui-deck-widgets", "tempocontrol-rate-50", rate));
    EXPECT_NE(rate.copy(0, 0, 50, 21), tempo.copy(0, 0, 50, 21));
    EXPECT_EQ(rate.copy(56, 0, 34, 21), tempo.copy(56, 0, 34, 21)) << "both ranges read 50";
    state.viewmodev = 2;
    state.pitchrangev = 120;
    const QImage pitch = grab();
    EXPECT_TRUE(guitest::saveScreen("ui-deck-widgets", "tempocontrol-pitch-120", pitch));
    EXPECT_LT(inkBox(pitch, 50, 90).left(), range.left()) << "three digits";

    // Unbound: the rounded face alone.
    control->p = nullptr;
    const QImage unbound = grab();
    EXPECT_TRUE(guitest::saveScreen("ui-deck-widgets", "tempocontrol-unbound", unbound));
    EXPECT_TRUE(inkBox(unbound, 0, 90).isEmpty());
    EXPECT_EQ(unbound.pixel(45, 10) & 0xFFFFFF, buttontest::rgb(face) & 0xFFFFFF);
}

TEST_F(TempoControl, RangeMenuChecksTheCurrentRangeAndSetsTheChosenOne)
{
    struct Case {
        const char* name;
        std::int64_t mode, tempoRange, rateRange, pitchRange, asRate;
        QStringList checked;
    };
    const std::vector<Case> cases{
        {"tempo unset", 0, 0, 0, 0, 0, {"50 %"}},
        {"tempo 75", 0, 75, 0, 0, 0, {"75 %"}},
        {"rate 200", 1, 0, 200, 0, 0, {"200 %"}},
        {"tempo not in list", 0, 40, 0, 0, 0, {}},
        {"pitch 12", 2, 0, 0, 120, 0, {"12 sem"}},
        {"pitch unset", 2, 0, 0, 0, 0, {}},
        {"pitch as rate", 2, 0, 0, 170, 1, {"12+5 sem", "as Rate"}},
    };
    const QStringList percents{"15 %", "30 %", "50 %", "75 %", "100 %", "200 %", "300 %", "400 %"};
    const QStringList semitones{"1 sem",  "5 sem",  "7 sem",  "12 sem", "12+5 sem",
                                "12+7 sem", "24 sem", "48 sem", "-",      "as Rate"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pplastate& state = *deckA->pst();
        state.viewmodev = c.mode;
        state.temporangev = c.tempoRange;
        state.raterangev = c.rateRange;
        state.pitchrangev = c.pitchRange;
        state.pitchasRate = c.asRate;
        closeMenu();
        press(70);
        const Ref<DMenu> menu = openMenu();
        ASSERT_TRUE(menu);
        EXPECT_EQ(tempotest::texts(menu), c.mode == 2 ? semitones : percents);
        QStringList checked;
        for (const Ref<DMenuitem>& entry : menu->Items)
            if (entry->Checked)
                checked << entry->text;
        EXPECT_EQ(checked, c.checked);
        if (c.mode == 0 && c.tempoRange == 0) {
            canvas->DrawAll(nullptr, false, 0);
            EXPECT_TRUE(guitest::saveScreen("ui-deck-widgets", "tempocontrol-rangemenu",
                                            canvas->canvas()->grab().toImage()));
        }
    }
    closeMenu();

    // The chosen index goes to the deck: 100 % in the tempo view, shown at
    // once; "as Rate" toggles in the pitch view.
    pplastate& state = *deckA->pst();
    state.viewmodev = 0;
    state.temporangev = 0;
    press(70);
    choose(openMenu(), 4);
    EXPECT_EQ(state.temporangev, 100);
    EXPECT_EQ(deckA->tempoRateRange(), 100);
    closeMenu();
    state.viewmodev = 2;
    state.pitchasRate = 0;
    press(70);
    choose(openMenu(), 9);
    EXPECT_EQ(state.pitchasRate, 1);
    closeMenu();
}
