// The "ZA Rovore" panel: its top row (pitch mode, modulation, LFO and solo
// labels, the stereo and quality buttons) placed leftwards from the right
// edge, the knob rows that the parameter definition names, the band level
// display, and what each control asks and does.
#include "ui/effects/panels/typepanels.h"

#include "model/effects/effe.h"
#include "model/effects/effparamdefine.h"
#include "model/effects/efftypes.h"
#include "model/effects/reverbp.h"
#include "platform/format.h"
#include "platform/softlib.h"
#include "platform/text.h"
#include "ui/effects/panels/eightweightodddisp.h"
#include "ui/kit/buttons/fourmodebuttonra.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/labels/labelscra.h"
#include "ui/kit/menus/dmenu.h"
#include "ui/kit/values/knobs/knob28ra.h"
#include "ui/kit/windows/mainwindowview.h"
#include "vorta.h"

#include <array>

using platform::New;
using platform::Ref;
using platform::Variant;

namespace {

constexpr std::array<const char*, 5> eightPitchTexts = {"Pitch 2X", "Pitch 4X", "Pitch 1Oct", "Pitch 2Oct", "----"};
constexpr std::array<const char*, 3> eightStereoTexts = {"Stereo", "Wide", "Mono"};
constexpr std::array<const char*, 5> eightQualityTexts = {"Qual B", "Qual C", "Qual D", "Qual E", "Qual F"};

template <std::size_t N> Variant eightTextAt(const std::array<const char*, N>& texts, std::int64_t value)
{
    if (value < 0 || value >= std::int64_t(N))
        return {};
    return Variant(QString::fromLatin1(texts[std::size_t(value)]));
}

Ref<labelscRA> eightTopLabel(const QString& name)
{
    auto label = New<labelscRA>();
    label->s_name = name;
    label->wid = 62;
    label->hei = 21;
    label->TextSize = 11;
    label->DefaultColor = true;
    label->addBK = true;
    return label;
}

} // namespace

void eightweightdisplayclass::beforeConstruct()
{
    const Ref<effe> unit = Effect.Get();
    if (unit && unit->prev && unit->prev->showDisp == 1)
        efhei = 224;
}

void eightweightdisplayclass::AddEffectControls()
{
    usescontrollabels = 1;
    std::int64_t cursor = wid - 5;
    const auto place = [this, &cursor](const Ref<sc>& control, std::int64_t top) {
        adder(0, control, cursor - control->wid, top, false);
        cursor -= control->wid + 5;
    };
    place(eightTopLabel(QStringLiteral("moden")), 3);
    modulateclicklabel = eightTopLabel(QStringLiteral("Modulate"));
    place(modulateclicklabel, 3);
    LFOclicklabel = eightTopLabel(QStringLiteral("LFOtype"));
    place(LFOclicklabel, 3);
    soloclicklabel = eightTopLabel(QStringLiteral("Solo"));
    place(soloclicklabel, 3);
    const char* const buttonLabels[2] = {"Ster Wid", "Qual"};
    const char* const buttonNames[2] = {"btn1", "btn2"};
    for (std::size_t i = 0; i < 2; ++i) {
        btn[i] = New<fourmodebuttonRA>(QLatin1String(buttonLabels[i]), QString(), true, 0);
        btn[i]->s_name = QLatin1String(buttonNames[i]);
        btn[i]->labelChanges = true;
        btn[i]->wid = 70;
        place(btn[i], 2);
    }

    const Ref<effParamDefineItem> definition =
        effm::effparamdefinep ? effm::effparamdefinep->effectbyname(QStringLiteral("ZA Rovore")) : nullptr;
    const std::int64_t n = definition ? definition->paramCount() : 0;
    knobs.clear();
    std::int64_t x = 9;
    std::int64_t y = 30;
    for (std::int64_t i = 0; i <= n - 2; ++i) {
        const Ref<effparamDefineitemparam> p = definition->parambyidx(i + 1);
        const Ref<knob28RA> knob = New<knob28RA>();
        knob->labelforbk = p->label;
        knob->resetval_ = p->default_;
        if (p->knobtype == 1)
            knob->Middlepointset(true);
        knob->Constructor(platform::Format(double(i), QStringLiteral("#")));
        knobs.push_back(knob);
        adder(0, knob, x, y, false);
        const std::int64_t t = p->UIspace > 0 ? p->UIspace + 1 : 1;
        x += t * (28 + 2);
        if (x + 28 >= drywetknobleft - 2 || p->nextrowafterthis) {
            x = 9;
            y += 28 + 24;
        }
    }
    odd_disp = New<eightweightodddisp>();
    odd_disp->Constructor();
    odd_disp->wid = 1024;
    odd_disp->hei = 150;
    adder(0, odd_disp, 0, 74, false);
    const Ref<effe> unit = Effect.Get();
    odd_disp->s_visible(false, unit && unit->prev && unit->prev->showDisp == 1);
}

QString eightweightdisplayclass::soloText() const
{
    const Ref<effe> unit = Effect.Get();
    const std::int64_t a = unit->IParam(0, 41);
    const std::int64_t b = unit->IParam(0, 42);
    if (a == 0 && b == 0)
        return QStringLiteral("Solo -");
    const std::int64_t low = std::min(a, b);
    const std::int64_t high = std::max(a, b);
    QString text = QStringLiteral("Solo");
    if (low > 0)
        text += QLatin1Char(' ') + QString::number(low);
    if (low < high)
        text += QLatin1Char(' ') + QString::number(high);
    return text;
}

Variant eightweightdisplayclass::interfacEventsEvent(const QString& name, const Variant& value, std::int64_t kind,
                                                     const Ref<sc>& control, bool, bool)
{
    const Ref<effe> unit = Effect.Get();
    if (!control)
        return {};
    if (control == btn[0]) {
        if (kind == 0)
            return Variant(unit->IParam(0, 2) > 0);
        if (kind == 2)
            showStereoMenu(control);
        if (kind == 30)
            return eightTextAt(eightStereoTexts, unit->IParam(0, 2));
        return {};
    }
    if (control == btn[1]) {
        if (kind == 0)
            return Variant(unit->IParam(0, 3) > 0);
        if (kind == 2)
            unit->iParam(0, 3, (unit->IParam(0, 3) + 1) % 5);
        if (kind == 30)
            return eightTextAt(eightQualityTexts, unit->IParam(0, 3));
        return {};
    }
    for (std::size_t j = 0; j < knobs.size(); ++j) {
        if (control != knobs[j])
            continue;
        if (kind == 0)
            return Variant(unit->fParam(std::int64_t(j) + 1));
        if (kind != 2)
            return {};
        // A right click on the first knob shows or hides the level display.
        if (j == 0 && control->RightClick()) {
            if (unit->prev) {
                unit->prev->showDisp = 1 - unit->prev->showDisp;
                const bool shown = unit->prev->showDisp != 0;
                hei = efhei = shown ? 224 : 182;
                odd_disp->s_visible(false, shown);
            }
            Globals::mainView().UpdUI(false);
            return Variant(std::int64_t(0));
        }
        unit->fParam(std::int64_t(j) + 1, value.DoubleValue());
        return {};
    }
    if (control == modulateclicklabel) {
        if (kind == 1)
            return Variant(QStringLiteral("Modulate"));
        if (kind == 8)
            Showmodulatemenu(control);
        return {};
    }
    if (control == soloclicklabel) {
        if (kind == 1)
            return Variant(soloText());
        if (kind == 8)
            showSoloMenu(control);
        return {};
    }
    if (control == LFOclicklabel) {
        if (kind == 1)
            return Variant(QStringLiteral("LFO"));
        if (kind == 8)
            ShowLFOmenu(control);
        return {};
    }
    if (platform::TextEquals(name, QStringLiteral("moden"))) {
        if (kind == 1)
            return eightTextAt(eightPitchTexts, unit->IParam(0, 1));
        if (kind == 8) {
            unit->iParam(0, 1, (unit->IParam(0, 1) + 1) % 5);
            DrawAllControls2();
        }
    }
    return {};
}

void eightweightdisplayclass::updDisp()
{
    const Ref<effe> unit = Effect.Get();
    if (!unit || !odd_disp)
        return;
    odd_disp->initd = {unit->fParam(16), unit->fParam(20), unit->fParam(17),
                       unit->fParam(18), (unit->fParam(5) + unit->fParam(7)) * 0.5,
                       unit->fParam(9),  unit->fParam(19), unit->fParam(21)};
    // Without an engine instance there are no band levels to read.
    if (!unit->xh[0])
        return;
    void* const object = VORTA(eff_getptr)(unit->xh[0], 0);
    if (!object)
        return;
    for (std::size_t b = 0; b < odd_disp->val.size(); ++b)
        odd_disp->val[b] = double(odd_disp->hei - 1) * double(VORTA(ew_dispValue)(object, int(b)));
    odd_disp->Draw(nullptr, false, false);
}
