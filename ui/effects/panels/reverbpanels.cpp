// The panels of the two large reverbs: "Reverb Fade" (twelve knobs, the
// room button, the quality menu, the detune and wide labels, freeze on a
// right click on "Size") and "Reverb HC" (24 knobs, the modulation set-up
// label, the limit switch and the comb display).
#include "ui/effects/panels/typepanels.h"

#include "model/effects/effe.h"
#include "model/effects/reverbp.h"
#include "platform/text.h"
#include "ui/effects/panels/reverbtodddisp.h"
#include "ui/kit/buttons/fourmodebuttonra.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/labels/labelscra.h"
#include "ui/kit/menus/dmenu.h"
#include "ui/kit/skinmanager/skinlookup.h"
#include "ui/kit/values/buttons/modebuttonra.h"
#include "ui/kit/values/knobs/knob28ra.h"
#include "ui/kit/windows/mainwindowview.h"

#include <array>

using platform::New;
using platform::Ref;
using platform::Variant;

namespace {

// ---- Reverb Fade ---------------------------------------------------------

// A knob: name, float parameter, left (-1: the panel's width less 80), the
// inner ring's sweeps and direction, a middle point.
struct FadeKnob {
    // Doubles as the knob's caption and as the key that interfacEventsEvent compares, so both
    // follow a rename made in the table.
    const char* name;
    std::int64_t param;
    std::int64_t left;
    std::int64_t combThree;
    std::int64_t reversed;
    bool middle;
};
// The rows stand in parameter order, 1 to 12, and knobs is filled in the same order, so knobs[0]
// belongs to parameter 1. Parameter 1 is also singled out by number below for the freeze.
constexpr FadeKnob fadeKnobs[12] = {
    {"Size", 1, 47, 0, 0, false},     {"Width", 2, 91, 3, 1, false},   {"Filt", 3, 135, 5, 0, false},
    {"Predelay", 4, 179, 0, 0, false}, {"Mod", 5, 304, 5, 0, false},    {"Lowfilt", 6, 315, 5, 0, false},
    {"Hifilt", 7, 326, 5, 0, false},  {"Hp", 8, 337, 0, 0, true},      {"Gain", 9, 348, 0, 0, false},
    {"Treble", 10, 359, 0, 0, true},  {"Tune", 11, 370, 5, 0, false},  {"Iteration", 12, -1, 5, 0, false}};

// Indexed by the stored quality, as is fadeQualityItems: a stored 2 shows "Qu D" on the label and
// marks "Quality D" in the menu. Both lists have to keep the same length and order.
constexpr std::array<const char*, 5> fadeQualityTexts = {"Qu B", "Qu C", "Qu D", "Qu E", "Qu F"};
constexpr std::array<const char*, 5> fadeQualityItems = {"Quality B (Highest)", "Quality C", "Quality D", "Quality E",
                                                         "Quality F"};
constexpr std::array<const char*, 5> fadeDetuneTexts = {"Main", "Fain", "Wain", "Vain", "Bain"};
constexpr std::array<const char*, 2> fadeWideTexts = {"---", "Wide"};

// Gives an empty string for a value outside the list: with the five quality texts, 4 gives "Qu F",
// while 5 and -1 give nothing.
template <std::size_t N> QString reverbTextAt(const std::array<const char*, N>& texts, std::int64_t value)
{
    return value >= 0 && value < std::int64_t(N) ? QLatin1String(texts[std::size_t(value)]) : QString();
}

// Prefers the main view's canvas and falls back on the panel's own parent; the caller tests the
// result before it shows the menu.
Ref<pgui> reverbMenuCanvas(sc& panel)
{
    if (const Ref<pgui> canvas = Globals::mainView().canvas())
        return canvas;
    return panel.parentPGUi();
}

// ---- Reverb HC -----------------------------------------------------------

constexpr std::array<const char*, 24> hcKnobNames = {
    "Size",         "Width",         "Damp",          "Predelay",      "Lo",          "Lo Mid Cut",
    "Mid",          "Mid Hi Cut",    "Hi",            "detune amount", "detune freq", "detune wait",
    "precomb",      "precomp freq",  "precomp wait",  "comb freq",     "postcomb",    "postcomb freq",
    "postcomb wait", "allpass freq", "stereo amount", "stereo freq",   "stereo wait", "shift"};

} // namespace

// ---- Reverb Fade ---------------------------------------------------------

void ReverbFadeDisplayClass::AddEffectControls()
{
    BD(AddEffectDisplay(imageModul::giffe(QStringLiteral("ef_reverbfadebk")), false));
    knobs.clear();
    for (const FadeKnob& spec : fadeKnobs) {
        const Ref<knob28RA> knob = New<knob28RA>();
        knob->Constructor(QLatin1String(spec.name));
        knob->CombThree = spec.combThree;
        knob->combthreerev = spec.reversed;
        if (spec.middle)
            knob->Middlepointset(true);
        // A right click on "Size" freezes the reverb instead of resetting.
        if (spec.param == 1)
            knob->norightclick = 1;
        knobs.push_back(knob);
        // A negative left is worked out from the panel's width, so wid has to be set by now: at a
        // width of 600 the "Iteration" knob stands at 520.
        adder(0, knob, spec.left < 0 ? wid - 80 : spec.left, 30, false);
    }
    const Ref<modebuttonRA> room = New<modebuttonRA>();
    room->s_name = QStringLiteral("Room");
    room->wid = 27;
    room->hei = 19;
    room->picFromName(QStringLiteral("reverb_roomsize"));
    adder(0, room, 9, 36, false);
    for (const char* name : {"quality", "detune mode", "wide"}) {
        const Ref<labelscRA> label = New<labelscRA>();
        label->s_name = QLatin1String(name);
        label->IconColorb = true;
        label->wid = 60;
        label->TextSize = 10;
        label->hei = 19;
        adder(0, label, wid - 70, 12, false);
    }
}

// Tries the knob table first, then the button and the labels; the branch whose name matches
// returns, even for a kind it has no use for. Knobs and button are read with kind 0 and set with
// kind 2, while the labels give their text for kind 1 and act on kind 8. Effect has to hold a
// unit.
Variant ReverbFadeDisplayClass::interfacEventsEvent(const QString& name, const Variant& value, std::int64_t kind,
                                                    const Ref<sc>& control, bool, bool)
{
    const Ref<effe> unit = Effect.Get();
    const auto is = [&name](const char* text) { return platform::TextEquals(name, QLatin1String(text)); };
    for (const FadeKnob& spec : fadeKnobs) {
        if (!is(spec.name))
            continue;
        if (kind == 0)
            return Variant(unit->fParam(spec.param));
        if (kind == 2)
            unit->fParam(spec.param, value.DoubleValue());
        if (spec.param == 1 && kind == 7)
            return Variant(std::int64_t(unit->ReverbFreeze() ? 1 : 0));
        // The state is flipped before the drawing, so that a query made meanwhile already gets the
        // new one.
        if (spec.param == 1 && kind == 8 && control && control->RightClick()) {
            unit->ReverbFreeze(!unit->ReverbFreeze());
            control->Draw(nullptr, false, false);
        }
        return {};
    }
    if (is("Room")) {
        if (kind == 0)
            return Variant(unit->IParam(0, 0));
        // The value sent is not used: a set moves the room model one on, from 0 to 1 to 2 and then
        // back to 0.
        if (kind == 2)
            unit->iParam(0, 0, unit->IParam(0, 0) == 2 ? 0 : unit->IParam(0, 0) + 1);
        return {};
    }
    if (is("quality")) {
        // The prefix tells that the filters are disabled: quality 0 with integer parameter 4 at 1
        // reads "NF Qu B".
        if (kind == 1)
            return Variant((unit->IParam(0, 4) == 1 ? QStringLiteral("NF ") : QString()) +
                           reverbTextAt(fadeQualityTexts, unit->IParam(0, 1)));
        if (kind == 8) {
            // Built afresh from the stored values at each click. MenuSelectionevEvent goes by the
            // menu's name and compares the item texts, so these have to agree with what it
            // expects.
            const Ref<DMenu> menu = New<DMenu>();
            menu->name = QStringLiteral("reverb fade quality");
            for (const char* item : fadeQualityItems)
                menu->AddItem(QLatin1String(item), QString());
            // A stored quality outside 0 to 4 marks no row.
            const std::int64_t quality = unit->IParam(0, 1);
            // The quality rows are added first, so a row's place equals the quality it stands for;
            // a row put above them would shift the mark.
            if (quality >= 0 && quality < std::int64_t(fadeQualityItems.size()))
                menu->Items[std::size_t(quality)]->Checked = true;
            menu->addsep();
            menu->AddItem(QStringLiteral("Disable BP Filters"), QString());
            menu->LastChecked(unit->IParam(0, 4) == 1);
            menu->returnto(platform::Self(this));
            if (const Ref<pgui> canvas = reverbMenuCanvas(*this))
                canvas->ShowMenu(menu, Ref<sc>(platform::Self(this)));
        }
        return {};
    }
    if (is("detune mode")) {
        if (kind == 1)
            return Variant(reverbTextAt(fadeDetuneTexts, unit->IParam(0, 2)));
        if (kind == 8) {
            // Steps through the five modes, 3 to 4 and 4 back to 0, so a sixth text in
            // fadeDetuneTexts would need the 4 changed here.
            unit->iParam(0, 2, unit->IParam(0, 2) == 4 ? 0 : unit->IParam(0, 2) + 1);
            if (control)
                control->Draw(nullptr, false, false);
        }
        return {};
    }
    if (is("wide")) {
        if (kind == 1)
            return Variant(reverbTextAt(fadeWideTexts, unit->IParam(0, 3)));
        if (kind == 8) {
            unit->iParam(0, 3, unit->IParam(0, 3) == 1 ? 0 : unit->IParam(0, 3) + 1);
            if (control)
                control->Draw(nullptr, false, false);
        }
        return {};
    }
    return {};
}

// Turns the chosen item's text back into a number by its place in the list that filled the menu:
// "Quality D" is at place 2 and stores 2. A null menu or one of another name changes nothing.
void ReverbFadeDisplayClass::MenuSelectionevEvent(const Ref<DMenu>& menu)
{
    if (!menu || !platform::TextEquals(menu->name, QStringLiteral("reverb fade quality")))
        return;
    const Ref<effe> unit = Effect.Get();
    const QString item = menu->text();
    for (std::size_t q = 0; q < fadeQualityItems.size(); ++q)
        if (platform::TextEquals(item, QLatin1String(fadeQualityItems[q])))
            unit->iParam(0, 1, std::int64_t(q));
    // One item serves both directions: 1 less the stored value turns 0 into 1 and 1 into 0.
    if (platform::TextEquals(item, QStringLiteral("Disable BP Filters")))
        unit->iParam(0, 4, 1 - unit->IParam(0, 4));
    DrawAllControls2();
}

// ---- Reverb HC -----------------------------------------------------------

void ReverbTDisplayClass::beforeConstruct()
{
    // The set-up object keeps the open state of the comb display, so a panel made anew for the
    // same unit gets the tall height again. The 224 is the display's top, 74, plus its height,
    // 150. Without a unit or a set-up object the height stays as it was.
    const Ref<effe> unit = Effect.Get();
    if (unit && unit->prev && unit->prev->showDisp == 1)
        efhei = 224;
}

void ReverbTDisplayClass::AddEffectControls()
{
    BD(AddEffectDisplay(imageModul::giffe(QStringLiteral("ef_reverbtbk")), false));
    const Ref<labelscRA> setup = New<labelscRA>();
    setup->s_name = QStringLiteral("presetn");
    setup->wid = 82;
    setup->hei = 21;
    setup->DefaultColor = true;
    setup->addBK = true;
    adder(0, setup, 9, 36, false);
    knobs.clear();
    // Knob i edits float parameter i + 1, so the order of the names is the binding; a name put in
    // the middle moves those after it to other parameters. The lefts run from 96 to 96 + 33 * 23 =
    // 855, short of the limit button at 888.
    for (std::size_t i = 0; i < hcKnobNames.size(); ++i) {
        const Ref<knob28RA> knob = New<knob28RA>();
        knob->Constructor(QLatin1String(hcKnobNames[i]));
        knobs.push_back(knob);
        adder(0, knob, 96 + 33 * std::int64_t(i), 30, false);
    }
    const Ref<fourmodebuttonRA> limit = New<fourmodebuttonRA>(QStringLiteral("Limit"), QStringLiteral("limit"), false, 0);
    limit->wid = 64;
    limit->hei = 21;
    adder(0, limit, 888, 37, false);
    odd_disp = New<ReverbTodddisp>();
    odd_disp->Constructor();
    odd_disp->wid = 1024;
    odd_disp->hei = 150;
    adder(0, odd_disp, 0, 74, false);
    const Ref<effe> unit = Effect.Get();
    odd_disp->s_visible(false, unit && unit->prev && unit->prev->showDisp == 1);
}

Variant ReverbTDisplayClass::interfacEventsEvent(const QString& name, const Variant& value, std::int64_t kind,
                                                 const Ref<sc>& control, bool, bool)
{
    const Ref<effe> unit = Effect.Get();
    for (std::size_t i = 0; i < knobs.size(); ++i) {
        // Identity decides here, not the name; a null control goes on to the name tests below.
        if (!control || control != knobs[i])
            continue;
        if (kind == 0)
            return Variant(unit->fParam(std::int64_t(i) + 1));
        if (kind == 2)
            unit->fParam(std::int64_t(i) + 1, value.DoubleValue());
        return {};
    }
    if (platform::TextEquals(name, QStringLiteral("presetn"))) {
        const Ref<reverbp>& setup = unit->prev;
        if (!setup || setup->preset.empty())
            return {};
        const std::int64_t last = std::int64_t(setup->preset.size()) - 1;
        // The stored number is held to the list for the name: with four presets, 9 shows the last
        // one and -1 the first.
        if (kind == 1)
            return Variant(setup->preset[std::size_t(std::min(last, std::max<std::int64_t>(0, unit->IParam(0, 0))))]->name);
        // This test has to come before the plain kind 8 below, which would otherwise take a right
        // click as a step to the next preset.
        if (kind == 8 && control && control->RightClick()) {
            setup->showDisp = 1 - setup->showDisp;
            const bool shown = setup->showDisp != 0;
            hei = efhei = shown ? 224 : 73;
            odd_disp->s_visible(false, shown);
            Globals::mainView().UpdUI(false);
            return Variant(std::int64_t(0));
        }
        if (kind == 8) {
            // The list is not empty here, so the divisor is at least 1; with four presets, 3 goes
            // to (3 + 1) % 4 = 0.
            unit->iParam(0, 0, (unit->IParam(0, 0) + 1) % (last + 1));
            DrawAllControls2();
        }
        return {};
    }
    if (platform::TextEquals(name, QStringLiteral("limit"))) {
        if (kind == 0)
            return Variant(unit->IParam(0, 1) == 1);
        if (kind == 2) {
            if (control && control->RightClick())
                EditTxt();
            else
                unit->iParam(0, 1, 1 - unit->IParam(0, 1));
        }
        return {};
    }
    return {};
}

// Fills the settings first, because updatedisp ends by drawing with them. Does nothing while the
// unit, its set-up object or the display is absent.
void ReverbTDisplayClass::updDisp()
{
    const Ref<effe> unit = Effect.Get();
    if (!unit || !unit->prev || !odd_disp)
        return;
    // DrawContent reads these by place, so their order matters. The fifth, the saturation, is the
    // mean of the "Lo" and "Mid" knobs: 0.4 and 0.8 give 0.6.
    odd_disp->initd = {unit->fParam(16), unit->fParam(20), unit->fParam(17),
                       unit->fParam(18), (unit->fParam(5) + unit->fParam(7)) * 0.5,
                       unit->fParam(9),  unit->fParam(19), unit->fParam(21)};
    unit->prev->updatedisp(*odd_disp);
}
