// The dynamics panel, the eight-band weighting panel and the multiband
// limiter panel: knobs found by the control that asks, switches and the
// engine's live meters.
#include "ui/effects/panels/typepanels.h"

#include "model/effects/effe.h"
#include "model/effects/effparamdefine.h"
#include "model/effects/efftypes.h"
#include "model/effects/reverbp.h"
#include "platform/format.h"
#include "platform/softlib.h"
#include "vorta.h"
#include "platform/text.h"
#include "ui/effects/panels/eightweightodddisp.h"
#include "ui/effects/panels/paramrows.h"
#include "ui/kit/buttons/fourmodebuttonra.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/menus/dmenu.h"
#include "ui/kit/skinmanager/skinlookup.h"
#include "ui/kit/values/knobs/knob28ra.h"
#include "ui/kit/values/meters/limiterminivumetersc.h"
#include "ui/kit/values/sliders/horizontalsliderra.h"
#include "ui/kit/windows/mainwindowview.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <span>
#include <string_view>

using platform::New;
using platform::Ref;
using platform::Variant;

namespace {

// Linear search that gives -1 when the control is not in the list. Callers turn the position into
// a parameter number, so the order of the knob lists matters.
std::int64_t indexIn(const auto& controls, const Ref<sc>& control)
{
    for (std::size_t i = 0; i < controls.size(); ++i)
        if (controls[i] == control)
            return std::int64_t(i);
    return -1;
}

// Prefers the main view's canvas and falls back to the panel's own host. The result can still be
// null, so the caller tests it before showing a menu.
Ref<pgui> menuCanvas(sc& panel)
{
    if (const Ref<pgui> canvas = Globals::mainView().canvas())
        return canvas;
    return panel.parentPGUi();
}

// ---- Dynamics: knob p edits float p + 1 --------------------------------------

struct CaptionedKnob {
    const char* name;
    const char* letter;
    const char* caption;
};
// The order binds the knobs to the parameters: entry 0, "Pregain", edits float 1 and entry 7,
// "Postgain", edits float 8. Moving an entry would make its knob edit another parameter.
constexpr CaptionedKnob dynamKnobs[] = {
    {"Pregain", "P", "Pre Gain"},   {"Filt", "", "Lo \u2022 Hi"},   {"Aver", "", "Averages"},
    {"Attack", "A", "Attack"},      {"Release", "R", "Release"},    {"Threshold", "T", "Threshold"},
    {"Ratio", "", "Ratio"},         {"Postgain", "P", "Post Gain"},
};

// The switches of the mode menu: integer (0, column), toggled unless the
// entry sets a mode.
struct DynamSwitch {
    // Has to equal the text the mode menu adds, because the choice is looked up by its text.
    const char* item;
    std::int64_t column;
};
constexpr DynamSwitch dynamSwitches[] = {{"Lookahead", 1}, {"Autogain", 3}, {"Reduce to Below Threshold", 2}};

// ---- Multiband limiter: the knobs and their float parameters, by group --------

constexpr ParamRow mbandCrossovers[] = {{"low_cutoff", 1}, {"high_cutoff", 2}};
// Array order is the order from left to right on the panel, while the number is the float
// parameter, so a row can move without changing what it edits.
constexpr ParamRow mbandLow[] = {{"low_att", 3}, {"low_rel", 4}, {"low_thresh", 5}, {"low_ratio", 6}, {"L_Gain", 7}};
constexpr ParamRow mbandMid[] = {{"mid_att", 8}, {"mid_rel", 9}, {"mid_thresh", 10}, {"mid_ratio", 11}};
constexpr ParamRow mbandHigh[] = {{"H_pre", 12},       {"high_att", 13},   {"high_rel", 14},
                                  {"high_thresh", 15}, {"high_ratio", 16}, {"M_gain", 17}};
// Float 18 is left out of these tables because the pregain slider handles it on its own.
constexpr ParamRow mbandPost[] = {{"post_gain", 19}};
struct BandButton {
    const char* label;
    const char* name;
};
// The position is also the integer column of the band's solo state: Low is (0, 0), Mid (0, 1) and
// Hi (0, 2).
constexpr BandButton mbandButtons[] = {{"Low", "L S"}, {"Mid", "M S"}, {"Hi", "H S"}};
// Same band order as the groups and as the index the timer passes to the engine.
constexpr const char* mbandMeters[] = {"lolim", "mlim", "hilim"};

} // namespace

// ---- Dynamics -------------------------------------------------------------------

void effDynamView::AddEffectControls()
{
    vu = New<limiterminivumetersc>();
    vu->Constructor();
    vu->wid = 32;
    vu->hei = 8;
    adder(0, vu, 8, 30, false);
    setupb = New<fourmodebuttonRA>(QStringLiteral("Mode"), QString(), false, 0);
    adder(0, setupb, 4, 42, false);
    // The knobs start to the right of the Mode button, so its width has to be known here.
    const std::int64_t x0 = setupb->wid + 10;
    usescontrollabels = 1;
    nodevplacement = 1;
    knobs.clear();
    // The 8 is the number of entries in dynamKnobs and has to change with it. With wid 1024 and x0
    // 79, for instance, the step is 940 / 8 = 117 pixels.
    const std::int64_t step = (wid - x0 - 5) / 8;
    for (const CaptionedKnob& spec : dynamKnobs) {
        const Ref<knob28RA> knob = New<knob28RA>();
        // Comparing through string_view compares the characters; two plain char pointers would
        // compare addresses.
        if (spec.name == std::string_view("Ratio"))
            knob->Constructor(QLatin1String(spec.name));
        else
            knob->Constructor(QLatin1String(spec.name), QString::fromUtf8(spec.letter), false);
        knob->labelforbk = QString::fromUtf8(spec.caption);
        knob->labelforbk_align = 1;
        if (spec.name == std::string_view("Filt")) {
            // This knob runs between two sides, Lo and Hi, so it gets a middle point and resets to
            // 0.5.
            knob->Middlepointset(true);
            knob->resetval_ = 0.5;
        }
        // The list size is this knob's index only until it is pushed, so the push has to come
        // after the placing: the first knob lands at x0, the second at x0 + step.
        adder(0, knob, x0 + std::int64_t(knobs.size()) * step, 30, false);
        knobs.push_back(knob);
    }
}

// Finds the source by control and not by name. A knob at position p is answered as float p + 1
// through answerRow, the Mode button opens its menu on kind 2, and other events get an empty
// Variant.
Variant effDynamView::interfacEventsEvent(const QString&, const Variant& value, std::int64_t kind,
                                          const Ref<sc>& control, bool, bool)
{
    const Ref<effe> unit = Effect.Get();
    const std::int64_t p = indexIn(knobs, control);
    if (p >= 0)
        return answerRow(*unit, ParamRow{"", p + 1}, value, kind);
    if (control && control == setupb && kind == 2) {
        const Ref<DMenu> menu = New<DMenu>();
        menu->name = QStringLiteral("dyn mode menu");
        // The check marks are read from the effect each time the menu opens, so the panel keeps no
        // copy that could fall out of step.
        const std::int64_t mode = unit->IParam(0, 0);
        menu->AddItem(QStringLiteral("Compressor Mode"), QString());
        menu->LastChecked(mode == 0);
        menu->AddItem(QStringLiteral("Expander Mode"), QString());
        menu->LastChecked(mode == 1);
        menu->addsep();
        menu->AddItem(QStringLiteral("Lookahead"), QString());
        menu->LastChecked(unit->IParam(0, 1) == 1);
        menu->AddItem(QStringLiteral("Autogain"), QString());
        menu->LastChecked(unit->IParam(0, 3) == 1);
        menu->AddItem(QStringLiteral("Reduce to Below Threshold"), QString());
        // Below the threshold only compresses.
        if (mode == 1)
            menu->LastDisabled(true);
        else
            menu->LastChecked(unit->IParam(0, 2) == 1);
        // Makes this panel the receiver of the choice, which MenuSelectionevEvent then handles by
        // the menu's name.
        menu->returnto(platform::Self(this));
        if (const Ref<pgui> canvas = menuCanvas(*this))
            canvas->ShowMenu(menu, setupb);
    }
    return {};
}

void effDynamView::MenuSelectionevEvent(const Ref<DMenu>& menu)
{
    if (menu->name != QLatin1String("dyn mode menu"))
        return;
    const Ref<effe> unit = Effect.Get();
    const QString item = menu->text();
    if (platform::TextEquals(item, QStringLiteral("Compressor Mode")))
        unit->iParam(0, 0, 0);
    else if (platform::TextEquals(item, QStringLiteral("Expander Mode")))
        unit->iParam(0, 0, 1);
    // The two mode texts match no entry here, so a mode choice passes through without a toggle.
    // For a switch, 1 - value turns 0 into 1 and 1 into 0.
    for (const DynamSwitch& spec : dynamSwitches)
        if (platform::TextEquals(item, QLatin1String(spec.item)))
            unit->iParam(0, spec.column, 1 - unit->IParam(0, spec.column));
}

void effDynamView::timere()
{
    // Needs the meter made by AddEffectControls, so the timer may run only after that call.
    if (const Ref<effe> unit = Effect.Get())
        vu->Value(unit->GetLevel(1));
}

// ---- Eight-band weighting ------------------------------------------------------------

void dumbeddydisp::beforeConstruct()
{
    // The shown state lives in the effect's prev object, so a panel built again starts at the
    // height the right click on the first knob left. In the other cases efhei keeps its value.
    const Ref<effe> unit = Effect.Get();
    if (unit && unit->prev && unit->prev->showDisp == 1)
        efhei = 224;
}

void dumbeddydisp::AddEffectControls()
{
    nodevplacement = 1;
    usescontrollabels = 1;
    bandcountbutton = New<fourmodebuttonRA>(QStringLiteral("Bands"), QStringLiteral("Ster Wid"), true, 0);
    bandcountbutton->s_name = QStringLiteral("moden");
    bandcountbutton->labelChanges = true;
    bandcountbutton->wid = 70;
    // Right-aligned with a margin of 5: at wid 1024 the button starts at 949.
    adder(0, bandcountbutton, wid - 70 - 5, 3, false);
    stereobutton = New<fourmodebuttonRA>(QStringLiteral("Ster Wid"), QStringLiteral("Ster Wid"), true, 0);
    stereobutton->s_name = QStringLiteral("btn1");
    stereobutton->labelChanges = true;
    stereobutton->wid = 70;
    // Placed relative to the band button's left edge, so that button has to be added first.
    adder(0, stereobutton, bandcountbutton->lef - 70 - 5, 2, false);

    const Ref<effParamDefineItem> definition =
        effm::effparamdefinep ? effm::effparamdefinep->effectbyname(QStringLiteral("Vo Rezezu")) : nullptr;
    // Without a definition the count is 0 and the panel gets no knobs. Parameter 0 is skipped,
    // which is why the knobs number one less than the parameters.
    const std::int64_t n = definition ? definition->paramCount() : 0;
    knobs.clear();
    if (n > 1) {
        // The knobs share the space left of the dry/wet knob. With drywetknobleft 900 and n 11 the
        // step is 891 / 10, cut to 89. The test for n > 1 also keeps the divisor from being zero.
        const std::int64_t step = std::int64_t(std::trunc(double(drywetknobleft - 9) / double(n - 1)));
        for (std::int64_t i = 0; i <= n - 2; ++i) {
            const Ref<effparamDefineitemparam> param = definition->parambyidx(i + 1);
            const Ref<knob28RA> knob = New<knob28RA>();
            knob->labelforbk = param->label;
            if (param->knobtype == 1)
                knob->Middlepointset(true);
            knob->resetval_ = param->default_;
            // The name is just the position as text; the event handler finds the knob by its place
            // in the list, where knob i edits float i + 1.
            knob->Constructor(platform::Format(double(i), QStringLiteral("#")));
            knobs.push_back(knob);
            adder(0, knob, 9 + i * step, 31, false);
        }
    }
    odd_disp = New<eightweightodddisp>();
    odd_disp->wid = 1024;
    // Placed at y 74, the display ends at 74 + 150 = 224, the panel height used while it is shown.
    // The height of 73 used while it is hidden ends just above it.
    odd_disp->hei = 150;
    adder(0, odd_disp, 0, 74, false);
}

Variant dumbeddydisp::interfacEventsEvent(const QString&, const Variant& value, std::int64_t kind,
                                          const Ref<sc>& control, bool, bool)
{
    const Ref<effe> unit = Effect.Get();
    if (!control)
        return {};
    if (control == stereobutton || control == bandcountbutton) {
        const bool stereo = control == stereobutton;
        const std::int64_t column = stereo ? 1 : 0;
        const std::int64_t state = unit->IParam(0, column);
        if (kind == 0)
            return Variant(state > 0);
        // Steps to the next state and wraps: the band count runs 0, 1, 2, 0 and the stereo state
        // 0, 1, 0.
        if (kind == 2)
            unit->iParam(0, column, (state + 1) % (stereo ? 2 : 3));
        // Gives the label of the current state, so band state 1 reads "6B". A state outside the
        // list falls through to the empty answer.
        if (kind == 30) {
            static const QStringList stereoLabels{QStringLiteral("Stereo"), QStringLiteral("Mono")};
            static const QStringList bandLabels{QStringLiteral("8B"), QStringLiteral("6B"), QStringLiteral("4B")};
            const QStringList& labels = stereo ? stereoLabels : bandLabels;
            if (state >= 0 && state < labels.size())
                return Variant(labels.at(state));
        }
        return {};
    }
    const std::int64_t i = indexIn(knobs, control);
    if (i < 0)
        return {};
    if (kind == 0)
        return Variant(unit->fParam(i + 1));
    if (kind != 2)
        return {};
    // A right click on the first knob shows or hides the band display.
    if (i == 0 && control->RightClick()) {
        // The flag is kept on prev, where beforeConstruct looks for it. Without a prev the height
        // stays as it is.
        if (unit->prev) {
            unit->prev->showDisp = 1 - unit->prev->showDisp;
            const bool shown = unit->prev->showDisp != 0;
            hei = efhei = shown ? 224 : 73;
            odd_disp->s_visible(false, shown);
        }
        Globals::mainView().UpdUI(false);
        // Leaves before the write below, so a right click does not change the first knob's
        // parameter.
        return Variant(std::int64_t(0));
    }
    unit->fParam(i + 1, value.DoubleValue());
    return {};
}

void dumbeddydisp::updDisp()
{
    const Ref<effe> unit = Effect.Get();
    if (!unit)
        return;
    // Two parameters share one entry of the display and are averaged: 0.4 and 0.8 give 0.6.
    const double p = 0.5 * (unit->fParam(5) + unit->fParam(7));
    // Filled before the engine is asked, so these values are current even when no level can be
    // read. The early returns below also skip the redraw.
    odd_disp->initd = {unit->fParam(16), unit->fParam(20), unit->fParam(17), unit->fParam(18),
                       p,                unit->fParam(9),  unit->fParam(19), unit->fParam(21)};
    // Without an engine effect there is no band level to read yet.
    if (!unit->xh[0])
        return;
    void* inner = VORTA(eff_getptr)(unit->xh[0], 0);
    if (!inner)
        return;
    // Scales a level to display rows: at a height of 150, a level of 1 becomes 149 and 0.5 becomes
    // 74.5.
    for (std::size_t b = 0; b < odd_disp->val.size(); ++b)
        odd_disp->val[b] = double(odd_disp->hei - 1) * double(VORTA(du_DispValue)(inner, int(b)));
    odd_disp->Draw(nullptr, false, false);
}

void dumbeddydisp::updx()
{
    if (const Ref<effe> unit = Effect.Get())
        updx_l = unit->IParam(0, 1);
}

// ---- Multiband limiter ---------------------------------------------------------------------

mbandlimeffsc::mbandlimeffsc() : effedisp(QStringLiteral("mbandlimeffsc"))
{
    wid = 1024;
    hei = 60;
    efwid = 1024;
    efhei = 60;
    s_name = QStringLiteral("mblimit");
}

void mbandlimeffsc::Openc() { BD(imageModul::giffe(QStringLiteral("mbandbk"))); }

void mbandlimeffsc::AddEffectControls()
{
    for (const BandButton& spec : mbandButtons)
        buttonsa.push_back(New<fourmodebuttonRA>(QLatin1String(spec.label), QLatin1String(spec.name), false, 0));
    BD(imageModul::giffe(QStringLiteral("mbandbk")));
    // A running left edge that the steps below move to the right, so their order is the layout.
    std::int64_t x = 5;
    for (const Ref<fourmodebuttonRA>& button : buttonsa) {
        adder(0, button, x, 5, false);
        x += button->wid + 2;
    }
    // Only creates the knobs and queues them in the member list; placeGroup gives them their
    // positions. The split lets a meter go in front of its band's knobs.
    const auto placeKnobs = [&](std::span<const ParamRow> rows) {
        for (const ParamRow& row : rows) {
            const Ref<knob28RA> knob = New<knob28RA>();
            knob->Constructor(QLatin1String(row.name));
            knobs.push_back(knob);
        }
    };
    const auto placeGroup = [&]() {
        for (const Ref<knob28RA>& knob : knobs) {
            adder(0, knob, x, 5, false);
            x += 28 + 2;
        }
        // Without this the next group would place the earlier knobs a second time.
        knobs.clear();
    };
    x += 8;
    placeKnobs(mbandCrossovers);
    placeGroup();
    x += 20;
    const std::span<const ParamRow> groups[] = {mbandLow, mbandMid, mbandHigh};
    for (std::size_t band = 0; band < 3; ++band) {
        placeKnobs(groups[band]);
        meterx[band] = New<limiterminivumetersc>();
        meterx[band]->Constructor();
        meterx[band]->wid = 32;
        meterx[band]->hei = 8;
        meterx[band]->s_name = QLatin1String(mbandMeters[band]);
        adder(0, meterx[band], x, 12, false);
        // The meter takes 32 + 15 = 47 pixels and each knob 30, so the low band with its five
        // knobs moves x by 197.
        x += meterx[band]->wid + 15;
        placeGroup();
    }
    x += 18;
    placeKnobs(mbandPost);
    // The list was emptied by the last placeGroup, so the front is the post gain knob. It is
    // placed by hand and stays in the list.
    adder(0, knobs.front(), x, 5, false);
    const Ref<HorizontalSliderRA> slider = New<HorizontalSliderRA>();
    slider->Constructor();
    // The event handler recognises the slider as the front of this list, so it has to stay the
    // first entry.
    hs.push_back(slider);
    slider->wid = 198;
    slider->hei = 22;
    slider->s_name = QStringLiteral("pregain");
    adder(0, slider, 5, 32, false);
}

// Tries the slider by control first, then the knobs by name through the parameter tables, then the
// solo buttons by name. The first match answers, so a name may appear in just one table.
Variant mbandlimeffsc::interfacEventsEvent(const QString& name, const Variant& value, std::int64_t kind,
                                           const Ref<sc>& control, bool, bool)
{
    const Ref<effe> unit = Effect.Get();
    if (!hs.empty() && control && control == hs.front()) {
        if (kind == 0)
            return Variant(unit->fParam(18));
        if (kind == 2) {
            unit->fParam(18, value.DoubleValue());
            // A pregain change also sets float 0 to 1.0, as a post gain change does further down.
            unit->fParam(0, 1.0);
        } else if (kind == 31) {
            // The text is the plain name until mentered is 1, then the value in percent, where
            // 0.25 reads as 100%.
            if (control->mentered != 1)
                return Variant(QStringLiteral("pregain"));
            return Variant(platform::Format(unit->fParam(18) * 400, QStringLiteral("#.#")) + QLatin1Char('%'));
        }
        return {};
    }
    for (const std::span<const ParamRow> rows :
         {std::span<const ParamRow>(mbandCrossovers), std::span<const ParamRow>(mbandLow),
          std::span<const ParamRow>(mbandMid), std::span<const ParamRow>(mbandHigh),
          std::span<const ParamRow>(mbandPost)}) {
        if (const ParamRow* row = findRow(rows, name)) {
            const Variant answer = answerRow(*unit, *row, value, kind);
            if (kind == 2 && row->index == 19)
                unit->fParam(0, 1.0);
            return answer;
        }
    }
    for (std::size_t band = 0; band < std::size(mbandButtons); ++band) {
        if (!platform::TextEquals(name, QLatin1String(mbandButtons[band].name)))
            continue;
        // Each band has its own integer, so several bands can be on at once. A right click falls
        // through and changes nothing.
        const std::int64_t solo = unit->IParam(0, std::int64_t(band));
        if (kind == 0)
            return Variant(solo == 1);
        if (kind == 2 && !(control && control->RightClick())) {
            unit->iParam(0, std::int64_t(band), 1 - solo);
            Globals::mainView().UpdUI(false);
        }
        return {};
    }
    return {};
}

void mbandlimeffsc::timer()
{
    const Ref<effe> unit = Effect.Get();
    if (!unit || !unit->xh[0])
        return;
    // The pointer is fetched again on each tick and not stored, so the panel holds no pointer to
    // an engine object that has since been replaced.
    auto* limiter = static_cast<mbandlim*>(VORTA(eff_getptr)(unit->xh[0], 0));
    if (!limiter)
        return;
    // The band index goes to the engine unchanged. Meters not yet built are skipped, so a tick
    // before AddEffectControls does no harm.
    for (std::size_t band = 0; band < meterx.size(); ++band)
        if (meterx[band])
            meterx[band]->Value(double(VORTA(mbandlim_getf)(limiter, int(band))));
}
