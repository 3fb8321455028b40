// The master adjust panel on an offscreen canvas with the generated skin:
// its layout and pages, the equaliser arrangement, the compressor knobs'
// resets and read-outs, the level read-outs, the limiter switch, the tempo
// displays, the preset menu and the page switch.
#include "mastertest.h"

#include "ui/kit/buttons/fourmodebuttonra.h"
#include "ui/kit/dialogs/dialogfield.h"
#include "ui/kit/dialogs/valuewin.h"
#include "ui/kit/labels/labelsc.h"
#include "ui/kit/labels/labelscra.h"
#include "ui/kit/menus/dmenu.h"
#include "ui/kit/values/displays/digitdisplaynewra.h"
#include "ui/kit/values/knobs/knob28ra.h"
#include "ui/kit/values/knobs/knob38scexternalvalue.h"
#include "ui/kit/values/sliders/horizontalsliderra.h"
#include "ui/kit/widgets/bpmdisplaysc.h"
#include "ui/kit/widgets/knobs/knob38ra.h"
#include "ui/mixer/labelsline.h"
#include "ui/mixer/mainadjusteditswitch.h"

using platform::Ref;
using platform::Variant;

namespace {

// First argument of both saveScreen calls, so the two page images are stored under the same label.
const QString label = QStringLiteral("ui-deck-panels");

// Finds a direct child of the panel by its s_name and returns the first match. It doesn't search
// nested containers, and an unknown name gives a null Ref, so callers assert the result before
// they use it.
Ref<sc> child(const Ref<mainadjust>& panel, const QString& name)
{
    for (const Ref<sc>& control : panel->Controls)
        if (control->s_name == name)
            return control;
    return nullptr;
}

class MasterAdjust : public mastertest::Fixture {};

// Checks the built layout first, then the visibility of each page, then two rendered images, and
// last the teardown. The teardown has to stay at the end because it clears the panel and canvas
// the earlier steps use.
TEST_F(MasterAdjust, PlacesItsControlsAndShowsOnePageAtATime)
{
    // One expected control: its s_name and its rectangle as left, top, width and height.
    struct Place {
        const char* name;
        std::int64_t left, top, width, height;
    };
    // Both pages occupy the same strip. The compressor knobs start at 96 and step by 46, which
    // leaves 8 between 38-wide knobs, while the tempo displays run from 96 to 303 + 60 = 363. The
    // equaliser sets overlap too: masterbassknob covers 531 to 569 and mastereq0 covers 534 to
    // 562. Showing two sets at once would draw one over the other.
    const Place places[] = {
        {"masterDeckBPM0", 380, 11, 60, 19},     {"masterDeckBPM1", 446, 11, 60, 19},
        {"mastercontrolnamefield", 371, 32, 135, 15}, {"mastervaluefield", 371, 46, 135, 16},
        {"masterbassknob", 531, 23, 38, 38},     {"mastertrebleknob", 615, 23, 38, 38},
        {"mastereq0", 534, 29, 28, 28},          {"mastereq3", 630, 29, 28, 28},
        {"masterlimiterbutton", 806, 18, 37, 21}, {"mastercueslider", 679, 23, 38, 38},
        {"mastermixslider", 721, 23, 38, 38},    {"masterslider", 863, 19, 120, 23},
        {"masterminivu", 864, 47, 120, 10},      {"mainadjusteditswitch", 17, 0, 76, 72},
        {"comp_threshold", 96, 23, 38, 38},      {"comp_ratio", 142, 23, 38, 38},
        {"comp_attack", 188, 23, 38, 38},        {"comp_release", 234, 23, 38, 38},
        {"comp_gain", 280, 23, 38, 38},          {"comp_vu", 321, 32, 32, 8},
        {"tempo_preset", 96, 29, 75, 20},        {"tempo_tempo", 175, 29, 60, 20},
        {"tempo_rate", 239, 29, 60, 20},         {"tempo_pitch", 303, 29, 60, 20},
        {"labels", 93, 9, 290, 14},
    };
    EXPECT_EQ(panel->s_name, "mainadjust");
    EXPECT_EQ(panel->wid, 1024);
    EXPECT_EQ(panel->hei, 72);
    for (const Place& place : places) {
        // A missing control ends the test here with its name, since the lines below would
        // dereference a null Ref.
        const Ref<sc> control = child(panel, QLatin1String(place.name));
        ASSERT_TRUE(control) << place.name;
        EXPECT_EQ(control->lef, place.left) << place.name;
        EXPECT_EQ(control->topp, place.top) << place.name;
        EXPECT_EQ(control->wid, place.width) << place.name;
        EXPECT_EQ(control->hei, place.height) << place.name;
    }
    EXPECT_FALSE(panel->masterDeckBPM[0]->alignRight);
    EXPECT_TRUE(panel->masterDeckBPM[1]->alignRight);
    EXPECT_EQ(panel->masterslider->lefw, 0);
    // Six matches the comp_ names in the table, five knobs and comp_vu. The assertion also
    // protects the front() call in the teardown part further down.
    ASSERT_EQ(panel->compcontrols.size(), 6u);
    ASSERT_EQ(panel->tempocontrols.size(), 4u);
    // The display multiplies the stored factor by 100, so a tempo of 1.05 reads as 105. A typed
    // value goes through the same scale in the other direction.
    EXPECT_DOUBLE_EQ(panel->tempo_tempof->multiplyv, 100);
    EXPECT_DOUBLE_EQ(panel->tempo_pitchf->minimumv, -48);
    EXPECT_EQ(panel->tempo_pitchf->numdecimals, 1);

    // The page of the tab shows; any other page hides both. The captions
    // follow the page.
    struct Page {
        // The page index with the expected visibility of the two control groups and the captions
        // above them.
        std::int64_t index;
        bool comp, tempo;
        QStringList captions;
    };
    // Page 0 has five captions for six controls because comp_vu gets none. Index 2 stands for a
    // page that belongs to neither group, so the caption list has to be emptied and not left over
    // from page 1.
    const Page pages[] = {
        {0, true, false, {"Threshold", "Ratio", "Attack", "Release", "Gain"}},
        {1, false, true, {"Preset", "Tempo", "Rate", "Pitch"}},
        {2, false, false, {}},
    };
    for (const Page& page : pages) {
        showPage(page.index);
        for (const Ref<sc>& control : panel->compcontrols)
            EXPECT_EQ(control->s_Visibleget(), page.comp) << page.index << " " << control->s_name.toStdString();
        for (const Ref<sc>& control : panel->tempocontrols)
            EXPECT_EQ(control->s_Visibleget(), page.tempo) << page.index << " " << control->s_name.toStdString();
        EXPECT_EQ(panel->labelslinep->captions(), page.captions) << page.index;
    }

    // Some values, so the knobs' wedges and the read-outs show.
    amo::SystemCompValue = {0.83, 0.88, 0.14, 0.11, 0.137};
    amo::systemlowvalue = amo::systemmidvalue = 0.7;
    amo::systemmidhivalue = 0.3;
    amo::systemhighvalue = 0.6;
    AudioModule::HeadphoneLevel(0.6);
    AudioModule::SystemLevel(0.5);
    mainadjustmodule::tempov = 1.05;
    mainadjustmodule::pitchv = -2;
    panel->masterDeckBPM[0]->BPMf(true, 120.5);
    panel->masterDeckBPM[1]->BPMf(true, 98);
    // ViewValue leaves its caption and text in two mawra statics. The test copies them into the
    // panel's fields itself so that the image shows a read-out.
    mawra::ViewValue(QStringLiteral("Threshold"), QStringLiteral("125%"));
    panel->mastercontrolnamefield->Text(mawra::ViewValueLabel);
    panel->mastervaluefield->Text(mawra::ViewValueText);
    panel->DirtAll();

    showPage(0);
    const QImage compressor = grab();
    guitest::saveScreen(label, QStringLiteral("master_compressor"), compressor);
    showPage(1);
    const QImage tempo = grab();
    guitest::saveScreen(label, QStringLiteral("master_tempo"), tempo);
    EXPECT_EQ(compressor.size(), QSize(1024, 72));
    // The page area differs between the pages; the rest of the panel not.
    const auto differs = [&](int x0, int x1) {
        int n = 0;
        for (int y = 0; y < 72; ++y)
            for (int x = x0; x < x1; ++x)
                n += compressor.pixel(x, y) != tempo.pixel(x, y);
        return n;
    };
    // The range holds 269 columns by 72 rows, 19368 pixels, and reaches just past the last tempo
    // display at 363. The low bound of 200 proves that the pages draw different things without
    // depending on exact rendering. Columns 365 to 499 are in neither check.
    EXPECT_GT(differs(96, 365), 200);
    EXPECT_EQ(differs(500, 1024), 0);

    // Torn down with its canvas, the panel and its controls let go of each
    // other.
    const std::weak_ptr<sc> gone = Ref<sc>(panel).shared();
    const std::weak_ptr<sc> knob = panel->compcontrols.front().shared();
    // Destruct runs first, then each strong reference the test knows of is dropped: canvas, main
    // window, registry entry and the fixture's own panel. One reference left behind, or a cycle
    // between panel and controls, would make the expired checks fail.
    canvas->Destruct(0);
    canvas = nullptr;
    Globals::mainWindow = nullptr;
    mawra::mainadjustp = nullptr;
    panel = nullptr;
    EXPECT_TRUE(gone.expired());
    EXPECT_TRUE(knob.expired());
}

// updateequalizer compares the stored preference with previous_equalizercount and rearranges on a
// difference. An argument of 1 makes it rearrange even without one.
TEST_F(MasterAdjust, ArrangesTheEqualiserForTheBandCount)
{
    struct Case {
        std::int64_t count;
        bool three;
    };
    // Three bands use the bass, mid and treble knobs with backdrop bkA. Both 4 and 5 use the
    // mastereq knobs with bkB, so the choice depends on whether the count is three and not on the
    // exact number.
    for (const Case c : {Case{3, true}, Case{4, false}, Case{5, false}}) {
        Globals::Prefs->SetInt(QStringLiteral("equalizer count"), c.count);
        panel->updateequalizer(0);
        EXPECT_EQ(panel->previous_equalizercount, c.count);
        for (const Ref<knob38RA>& knob : {panel->masterbassknob, panel->mastermidknob, panel->mastertrebleknob})
            EXPECT_EQ(knob->s_Visibleget(), c.three) << c.count;
        for (const Ref<knob28RA>& knob : panel->mastereq)
            EXPECT_EQ(knob->s_Visibleget(), !c.three) << c.count;
        EXPECT_EQ(panel->BD(), c.three ? panel->bkA : panel->bkB) << c.count;
    }
    // An unchanged count leaves everything as it is unless forced.
    panel->BD(nullptr);
    panel->updateequalizer(0);
    // The cleared backdrop serves as a marker: had the arrangement run, it would have set bkB
    // again, as it does after the forced call below.
    EXPECT_FALSE(panel->BD());
    panel->updateequalizer(1);
    EXPECT_EQ(panel->BD(), panel->bkB);
}

// Follows a reset from the knob through the panel into amo::SystemCompValue, then checks the
// caption and text the panel publishes for that value.
TEST_F(MasterAdjust, CompressorKnobsResetAndShowTheirParameters)
{
    // The knob's name, the value its reset must store, and the caption and text expected for that
    // value.
    struct Case {
        const char* name;
        double reset;
        const char* caption;
        const char* shown;
    };
    // The order of the rows matters, because the row index is also the index into SystemCompValue.
    // The texts use different scales: 0.88 reads as 1:88, while 0.14 reads as 140 ms.
    const Case cases[] = {{"comp_threshold", 0.83, "Threshold", "125%"},
                          {"comp_ratio", 0.88, "Ratio", "1:88"},
                          {"comp_attack", 0.14, "Attack", "140 ms"},
                          {"comp_release", 0.11, "Release", "529 ms"},
                          {"comp_gain", 0.137, "Gain", "317%"}};
    // 0.2 differs from each reset value in the table, so a reset that stored nothing would be
    // noticed.
    amo::SystemCompValue = {0.2, 0.2, 0.2, 0.2, 0.2};
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        // child returns the base type, and Reset and ValueUser are called on the knob type. The
        // cast gives null if the control is of another type, which the assertion then reports.
        const Ref<Knob38ParentEvent> knob{std::dynamic_pointer_cast<Knob38ParentEvent>(child(panel, c.name).shared())};
        ASSERT_TRUE(knob) << c.name;
        knob->Reset();
        EXPECT_DOUBLE_EQ(amo::SystemCompValue[i], c.reset) << c.name;
        EXPECT_DOUBLE_EQ(knob->Value(), c.reset) << c.name;
        // Passes the knob its own value as if the user had set it. The value stays the same, but
        // the caption and the read-out text are published.
        knob->ValueUser(knob->Value());
        EXPECT_EQ(mawra::ViewValueLabel, c.caption);
        EXPECT_EQ(mawra::ViewValueText, c.shown) << c.name;
    }
    // The ratio never reads below 1:1.
    const Ref<sc> ratio = child(panel, "comp_ratio");
    // Sends the value 0 straight to the panel, past the knob. At the scale of the table it would
    // read 1:0, so the expected 1:1 shows the lower limit at work.
    panel->interfacEvents(ratio->s_name, Variant(0.0), 10, 0, ratio, false, false);
    panel->interfacEvents(ratio->s_name, Variant(0.0), 11, 0, ratio, false, false);
    EXPECT_EQ(mawra::ViewValueText, "1:1");
}

// A level of 0.5 reads as 100%, twice the stored value. With an external mixer the text is x
// whatever the level.
TEST_F(MasterAdjust, LevelReadOutsShowTwiceTheValueOrAnX)
{
    // The flag is global to the program, so its value is kept and put back after the loop.
    const bool savedExternal = amo::UseExternalMixer;
    struct Case {
        Ref<sc> control;
        bool external;
        const char* caption;
        const char* shown;
    };
    const Case cases[] = {{panel->mastercueslider, false, "Headphones", "100%"},
                          {panel->masterslider, false, "Main", "100%"},
                          {panel->masterslider, true, "Main", "x"},
                          {panel->mastermixknob, true, "To Headphones Mix", "x"}};
    for (const Case& c : cases) {
        amo::UseExternalMixer = c.external;
        // Message 41 makes the panel publish the caption and read-out for the control. The value
        // is passed along, so no stored level is needed.
        panel->interfacEvents(c.control->s_name, Variant(0.5), 41, 0, c.control, false, false);
        EXPECT_EQ(mawra::ViewValueLabel, c.caption);
        EXPECT_EQ(mawra::ViewValueText, c.shown) << c.caption << " external " << c.external;
    }
    amo::UseExternalMixer = savedExternal;

    // The levels live in the engine bridge, where the mixer reads them too.
    const double savedLevel = AudioModule::SystemLevel();
    const double savedCue = AudioModule::HeadphoneLevel();
    // Message 2 stores the value it carries, and message 0 with the sixth argument true reads it
    // back. The checks look at AudioModule directly as well, so a value kept just inside the panel
    // would fail.
    panel->interfacEvents("masterslider", Variant(0.3), 2, 0, panel->masterslider, false, true);
    panel->interfacEvents("mastercueslider", Variant(0.7), 2, 0, panel->mastercueslider, false, true);
    EXPECT_DOUBLE_EQ(AudioModule::SystemLevel(), 0.3);
    EXPECT_DOUBLE_EQ(AudioModule::HeadphoneLevel(), 0.7);
    EXPECT_DOUBLE_EQ(panel->interfacEvents("masterslider", {}, 0, 0, panel->masterslider, true, false).DoubleValue(),
                     0.3);
    // The headphone mix knob's reset asks the panel, which has no answer.
    EXPECT_TRUE(panel->interfacEvents("mastermixslider", {}, 13, 0, panel->mastermixknob, false, false).IsNull());
    AudioModule::SystemLevel(savedLevel);
    AudioModule::HeadphoneLevel(savedCue);

    // The four-band knobs and the three-band knobs share the low band.
    panel->interfacEvents("mastereq0", Variant(0.25), 2, 0, panel->mastereq[0], false, true);
    EXPECT_DOUBLE_EQ(amo::systemlowvalue, 0.25);
    const Variant bass = panel->interfacEvents("masterbassknob", {}, 0, 0, panel->masterbassknob, true, false);
    EXPECT_DOUBLE_EQ(bass.DoubleValue(), 0.25);
}

TEST_F(MasterAdjust, LimiterTogglesOnMouseUpOnly)
{
    // Puts the limiter into a known off state, from which the press, the release and the second
    // click must read off, on and off.
    Globals::SetLimiter(true, false);
    // The button is 37 by 21, so 18, 10 is its middle.
    const QPoint centre = at(panel->masterlimiterbutton, 18, 10);
    clock.advanceTicks(60);
    QTest::mousePress(canvas->canvas(), Qt::LeftButton, {}, centre);
    EXPECT_FALSE(Globals::Limiter()) << "pressed, not yet released";
    QTest::mouseRelease(canvas->canvas(), Qt::LeftButton, {}, centre);
    EXPECT_TRUE(Globals::Limiter());
    clock.advanceTicks(60);
    QTest::mouseClick(canvas->canvas(), Qt::LeftButton, {}, centre);
    EXPECT_FALSE(Globals::Limiter());
}

TEST_F(MasterAdjust, TempoDisplaysStoreResetAndTakeTypedValues)
{
    // A display with the module variable behind it, the value its reset must store, the identifier
    // for typed values, and a typed text with the number it must become.
    struct Case {
        Ref<DigitDisplaynewRA> display;
        double* store;
        double reset;
        const char* id;
        const char* typed;
        double stored;
    };
    const Case cases[] = {{panel->tempo_tempof, &mainadjustmodule::tempov, 1, "tempo", "105", 1.05},
                          {panel->tempo_ratef, &mainadjustmodule::ratev, 1, "rate", "80", 0.8},
                          {panel->tempo_pitchf, &mainadjustmodule::pitchv, 0, "pitch", "3", 3}};
    for (const Case& c : cases) {
        *c.store = 1.7;
        // The variable holds 1.7 beforehand, which is no display's reset value, so the check
        // proves that ResetValue wrote to it.
        c.display->ResetValue();
        EXPECT_DOUBLE_EQ(*c.store, c.reset) << c.id;
        // Delivers a typed text the way the value window does, with the identifier choosing the
        // variable. Tempo and rate are divided by 100, so 105 becomes 1.05 and 80 becomes 0.8,
        // while a pitch of 3 stays 3.
        panel->actione(2, Variant(QString::fromLatin1(c.id)), Variant(QString::fromLatin1(c.typed)), {}, {});
        EXPECT_NEAR(*c.store, c.stored, 1e-9) << c.id;
        EXPECT_NEAR(c.display->GetValue(), c.stored, 1e-9) << c.id;
    }
    // Another identifier changes nothing.
    panel->actione(2, Variant(QStringLiteral("gain")), Variant(QStringLiteral("50")), {}, {});
    EXPECT_NEAR(mainadjustmodule::tempov, 1.05, 1e-9);

    // A double click on a display asks for a typed value under its name,
    // starting from the text shown; the answer comes back to the panel.
    showPage(1);
    grab();
    panel->tempo_ratef->doubleClick(5, 5);
    ASSERT_TRUE(valuewin::exists());
    const Ref<valuewin> window = valuewin::instance();
    // The window carries the identifier, so its answer can find its way back to the same variable.
    // Saving 90 must turn the 0.8 left by the loop into 0.9.
    EXPECT_EQ(window->action1, "rate");
    EXPECT_EQ(window->NameField->Text(), panel->tempo_ratef->lastdisplayvaluestr());
    window->NameField->Text(QStringLiteral("90"));
    window->Save(true);
    EXPECT_NEAR(mainadjustmodule::ratev, 0.9, 1e-9);
}

TEST_F(MasterAdjust, PresetMenuChoosesATypeOrACopyOfAPreset)
{
    // The preset must be in Module2::tempoModePreset before the click, as the submenu is expected
    // to list it.
    auto stored = platform::New<tempoModeSetup>();
    stored->type_set(2);
    stored->name = QStringLiteral("Club");
    Module2::tempoModePreset = {stored};
    showPage(1);
    grab();

    clock.advanceTicks(60);
    QTest::mouseClick(canvas->canvas(), Qt::LeftButton, {}, at(panel->tempo_presetb, 20, 10));
    // This reference keeps the menu alive after ShowMenu with a null menu closes it below, so rows
    // can still be selected on it.
    const Ref<DMenu> menu = canvas->CurrentMenu;
    ASSERT_TRUE(menu) << "the label opened the preset menu";
    EXPECT_EQ(menu->name, "tempo preset");
    // The shortest valid menu is one type, a separator and the Presets entry. The accesses from
    // the end of the list rely on this.
    ASSERT_GE(menu->CoUNT(), 3);
    const Ref<DMenuitem> presetsItem = menu->Items.back();
    EXPECT_EQ(presetsItem->text, "Presets");
    EXPECT_TRUE(menu->Items[menu->Items.size() - 2]->Separator);
    ASSERT_TRUE(presetsItem->SubMenu);
    EXPECT_EQ(presetsItem->SubMenu->name, "presets");
    ASSERT_EQ(presetsItem->SubMenu->CoUNT(), 1);
    EXPECT_EQ(presetsItem->SubMenu->Items[0]->text, "Club");
    canvas->ShowMenu(nullptr, 0, 0);

    // A type by its name: the default set-up of that type, shown by name.
    const QString typeName = tempoModeSetup().typeStr(1);
    // Looks the row up by its text so that the test doesn't depend on the order of the types. If
    // nothing matches, typeRow ends at the size of the list and the assertion stops the test.
    std::size_t typeRow = 0;
    while (typeRow < menu->Items.size() && menu->Items[typeRow]->text != typeName)
        ++typeRow;
    ASSERT_LT(typeRow, menu->Items.size());
    // Selects the row and calls the panel's handler directly, in place of a mouse click on the
    // menu.
    menu->SelectedItem(std::int64_t(typeRow));
    panel->MenuSelectionev(menu);
    EXPECT_EQ(mainadjustmodule::tempo_preset->typeval, 1);
    EXPECT_EQ(mainadjustmodule::gettempopresetname(), typeName);

    // A stored preset: a copy becomes the master set-up.
    presetsItem->SubMenu->SelectedItem(0);
    // The handler gets the submenu itself here, where row 0 is the Club preset and not the first
    // type.
    panel->MenuSelectionev(presetsItem->SubMenu);
    ASSERT_TRUE(mainadjustmodule::tempo_preset);
    EXPECT_NE(mainadjustmodule::tempo_preset, stored);
    EXPECT_EQ(mainadjustmodule::tempo_preset->typeval, 2);
    EXPECT_EQ(mainadjustmodule::gettempopresetname(), "Club");
    // Changing both name and type of the original would show through at once if the master shared
    // the object.
    stored->name = QStringLiteral("Changed");
    stored->type_set(3);
    EXPECT_EQ(mainadjustmodule::gettempopresetname(), "Club") << "the master keeps its own copy";
    EXPECT_EQ(mainadjustmodule::tempo_preset->typeval, 2);
    EXPECT_EQ(panel->interfacEvents("tempo_preset", {}, 1, 0, panel->tempo_presetb, true, false).StringValue(),
              "Club");
}

// The switch has two parts: the upper one steps to the next page, the lower one turns the current
// page's function on or off. Each click checks the other function too, so that a mix-up between
// them shows.
TEST_F(MasterAdjust, PageSwitchStepsThePageAndSwitchesItsFunction)
{
    const Ref<sc> editswitch = panel->editswitchp;
    mainadjustmodule::tempo_enabled = 0;
    amo::SystemCompEnabled = false;
    // Clicks the 76 by 72 switch at x 30 and the given y: 10 hits the upper part and 50 the lower.
    // The test clock moves on before each click so that no two clicks share a time.
    const auto click = [&](int y) {
        clock.advanceTicks(60);
        QTest::mouseClick(canvas->canvas(), Qt::LeftButton, {}, at(editswitch, 30, y));
    };

    // Lower part on the compressor page: the compressor only.
    click(50);
    EXPECT_TRUE(amo::SystemCompEnabled);
    EXPECT_EQ(mainadjustmodule::tempo_enabled, 0);
    EXPECT_EQ(panel->Onoff_get(), 1);
    // Upper part: the next page, and the main window rebuilds.
    click(10);
    EXPECT_EQ(Globals::ctab->mainadjust_editindex, 1);
    EXPECT_EQ(maw::UpdUICount, 1);
    // Called by hand so that the panel takes up the new page index before the following clicks.
    panel->LoadEdit();
    // Lower part on the tempo page: the master tempo only.
    click(50);
    EXPECT_EQ(mainadjustmodule::tempo_enabled, 1);
    EXPECT_TRUE(amo::SystemCompEnabled);
    click(50);
    EXPECT_EQ(mainadjustmodule::tempo_enabled, 0);
    // From the last page back to the first.
    click(10);
    EXPECT_EQ(Globals::ctab->mainadjust_editindex, 0);
    // Another page has no function to switch.
    Globals::ctab->mainadjust_editindex = 5;
    EXPECT_EQ(panel->Onoff_get(), 0);
    // With the tempo off beforehand, a set that fell through to the tempo page would leave
    // tempo_enabled at 1.
    panel->Onoff_set(1);
    EXPECT_EQ(mainadjustmodule::tempo_enabled, 0);
    EXPECT_TRUE(amo::SystemCompEnabled);
}

} // namespace
