// The delay panel and the delay-distortion panel: tempo divisions, tap tempo
// and the delay knobs; the second adds a row of distortion knobs.
#include "ui/effects/panels/typepanels.h"

#include "base/common/numbertext.h"
#include "base/dialogs/valueask.h"
#include "model/effects/effe.h"
#include "platform/clock.h"
#include "platform/format.h"
#include "platform/text.h"
#include "ui/effects/panels/paramrows.h"
#include "ui/kit/buttons/fourmodebuttonra.h"
#include "ui/kit/buttons/twomodebuttonra.h"
#include "ui/kit/labels/labelscra.h"
#include "ui/kit/skinmanager/skinlookup.h"
#include "ui/kit/values/knobs/knob28ra.h"

#include <algorithm>
#include <cmath>

using platform::New;
using platform::Ref;
using platform::Variant;

namespace {

// Builds the two delay panels and answers their controls from tables that tie a knob's name to its
// parameter number. Both panels keep their tempo state in the effect: integer 0 of row 0 is the
// chosen division, 0 to 5, or 6 for none, and float 7 is the length of a beat in seconds, 0 while
// none is set. Tapping writes float 7 and redraws the text field. The delay panel can also show
// the material's tempo, which timere watches for changes.
constexpr ParamRow delayRows[] = {{"Time", 5}, {"Mod", 6},  {"Decay", 1}, {"Pan", 3},
                                  {"Rate", 2}, {"High", 4, RowScale::Squared}, {"Q", 9}};
// The delay-distortion panel's delay section, then its distortion row.
constexpr ParamRow dist1DelayRows[] = {{"Time", 5}, {"Mod", 6},  {"Decay", 1},
                                       {"Pan", 3},  {"Rate", 2}, {"High", 4, RowScale::Squared}};
// The letter is the second text handed to the knob's constructor; the row part is what answerRow
// needs when the knob reports.
struct DistRow {
    ParamRow row;
    const char* letter;
};
// The numbers are parameter indexes, not positions, and 15 is left out. "Rate" is 12 here but 2 in
// the delay section, so a name alone does not settle which knob is meant.
constexpr DistRow dist1DistRows[] = {{{"Comp", 8}, "e"},  {{"Drive", 9}, "D"},   {{"Thresh", 10}, "T"},
                                     {{"Polar", 11}, "P"}, {{"Rate", 12}, "R"},   {{"P1", 13}, "1"},
                                     {{"P2", 14}, "2"},   {{"Fold 1", 16}, "F"}, {{"Fold 2", 17}, ""},
                                     {{"Mod2", 18}, "M"}};

// The tap button, the text field under it and the six division buttons.
void addTempoControls(scContainer& panel)
{
    // Adds the tap button alone; the callers add the text field and the division buttons through
    // the two helpers below.
    const Ref<twomodebuttonRA> tap = New<twomodebuttonRA>();
    tap->s_name = QStringLiteral("tap");
    tap->wid = 42;
    tap->hei = 19;
    tap->picFromName(QStringLiteral("delay_tapbutton"));
    panel.adder(0, tap, 108, 28, false);
}

// Two rows of three: button 5 stands at 3 + 34 x 1 = 37 in the lower row, at 49.
void addDivisionButtons(scContainer& panel)
{
    for (std::int64_t k = 1; k <= 6; ++k) {
        const Ref<twomodebuttonRA> button = New<twomodebuttonRA>();
        // The number in the name runs from 1 to 6, while the stored division is one less; the
        // event handlers compare with k - 1.
        button->s_name = QStringLiteral("bpm%1").arg(k);
        button->wid = 34;
        button->hei = 21;
        button->valuemb = true;
        button->picFromName(QStringLiteral("delay_bpm%1").arg(k));
        panel.adder(0, button, 3 + 34 * ((k - 1) % 3), k <= 3 ? 28 : 49, false);
    }
}

Ref<labelscRA> addTextField(scContainer& panel, bool sized)
{
    const Ref<labelscRA> label = New<labelscRA>();
    label->s_name = QStringLiteral("label1");
    label->wid = 64;
    label->hei = 21;
    // Only the delay panel asks for the fixed text size; the other keeps the label's own.
    if (sized)
        label->TextSize = 11;
    label->addBK = true;
    label->DefaultColor = true;
    panel.adder(0, label, 108, 49, false);
    return label;
}

// Presses of the division button K: again on the chosen one leaves none.
void pressDivision(effe& unit, std::int64_t k)
{
    // Button 3 stores 2, and pressed once more it stores 6, the value notBPMsynced tests for.
    unit.iParam(0, 0, unit.IParam(0, 0) == k - 1 ? 6 : k - 1);
}

} // namespace

// ---- Delay ---------------------------------------------------------------------

void DelayDisplayClass::AddEffectControls()
{
    BD(imageModul::giffe(QStringLiteral("ef_delaybk")));
    addTempoControls(*this);
    extb = New<fourmodebuttonRA>();
    extb->s_name = QStringLiteral("extended");
    extb->wid = 20;
    extb->hei = 21;
    extb->label = QStringLiteral("ext");
    adder(0, extb, 108 + 42 + 4, 28, false);
    label = addTextField(*this, true);
    addDivisionButtons(*this);
    std::int64_t left = 191;
    // The knobs follow the table's order at steps of 42 from 191, so a new row in the table adds
    // its knob at the right end.
    for (const ParamRow& row : delayRows) {
        const Ref<knob28RA> knob = addKnob(*this, QLatin1String(row.name), left, 30);
        // The Time knob's middle, 0.5, reads as 1 second in the free-running mode (time x 2).
        if (row.index == 5) {
            knob->resetval_ = 0.5;
            knob->MiddlePoint = true;
            timeknob = knob;
        } else if (row.index == 3) {
            // Whether Pan has a middle point depends on another parameter, so it is not fixed
            // here; the handler answers it under kind 54.
            knob->ask_if_middlepoint = true;
        }
        left += 42;
    }
}

bool DelayDisplayClass::notBPMsynced() { return Effect.Get()->IParam(0, 0) == 6; }

// The order of the tests decides what the field shows: the extended time first, then the
// free-running time, then a tempo. A time of 0.5 reads 45 seconds when extended (0.25 x 180) and 1
// second when free.
QString DelayDisplayClass::labelText()
{
    const Ref<effe> unit = Effect.Get();
    const double time = unit->fParam(5);
    if (unit->IParam(0, 3) == 1)
        return platform::Format(time * time * 180, QStringLiteral("#.#")) + QLatin1Char('s');
    if (notBPMsynced())
        return platform::Format(time * 2, QStringLiteral("#.##")) + QLatin1Char('s');
    // With no beat length set, the material's tempo is shown and also remembered, so that timere
    // redraws only when it differs.
    if (unit->fParam(7) == 0) {
        // Parentheses mark the tempo of the material.
        cpp_lastbpm = unit->GetBPM();
        if (cpp_lastbpm == 0)
            return QStringLiteral("- -");
        return QLatin1Char('(') + Globals::FormatBPM(cpp_lastbpm, 1) + QLatin1Char(')');
    }
    // Turns the beat length back into a tempo: 0.5 seconds gives 120.
    return Globals::FormatBPM(60 / unit->fParam(7), 1);
}

void DelayDisplayClass::tapTime()
{
    // TimeArray belongs to the panel and so lasts from one press to the next; tapInto needs the
    // earlier taps to give a beat length.
    Effect.Get()->fParam(7, tapInto(TimeArray, platform::Microseconds()));
    label->Draw(nullptr, false, false);
}

Variant DelayDisplayClass::interfacEventsEvent(const QString& name, const Variant& value, std::int64_t kind,
                                               const Ref<sc>& control, bool, bool)
{
    const Ref<effe> unit = Effect.Get();
    if (const ParamRow* row = findRow(delayRows, name)) {
        // Pan has its middle point only while parameter 2, Rate, is exactly 0.
        if (row->index == 3 && kind == 54)
            return Variant(std::int64_t(unit->fParam(2) == 0 ? 1 : 0));
        const Variant answer = answerRow(*unit, *row, value, kind);
        // The field shows the time only in these two modes; when synced it shows a tempo, which
        // turning Time does not change.
        if (kind == 2 && row->index == 5 && (unit->IParam(0, 3) == 1 || notBPMsynced()))
            label->Draw(nullptr, false, false);
        // Pan's middle point hangs on Rate, so a Rate near 0 redraws all controls. Truncation
        // makes 0.4 count as 0 as well.
        if (kind == 2 && row->index == 2 && std::trunc(value.DoubleValue()) == 0)
            DrawAllControls2();
        return answer;
    }
    if (platform::TextEquals(name, QStringLiteral("extended"))) {
        if (kind == 0)
            return Variant(unit->IParam(0, 3) == 1);
        if (kind == 2) {
            unit->iParam(0, 3, 1 - unit->IParam(0, 3));
            if (control)
                control->Draw(nullptr, false, false);
            // Switching the extended range changes how the same Time value reads, so the field is
            // redrawn along with the button.
            label->Draw(nullptr, false, false);
        }
        return {};
    }
    if (const std::int64_t k = divisionButton(name)) {
        if (kind == 17)
            return Variant(unit->IParam(0, 0) == k - 1);
        if (kind == 2) {
            pressDivision(*unit, k);
            // A press can light one button, clear another and change the text field between time
            // and tempo, so everything is redrawn.
            DrawAllControls2();
        }
        return {};
    }
    if (platform::TextEquals(name, QStringLiteral("tap"))) {
        if (kind != 2)
            return {};
        // A plain click counts as a tap; a right click goes on to ask for the tempo in figures.
        if (!RightClick()) {
            tapTime();
            return {};
        }
        // A typed tempo, 2 to 1000 beats per minute.
        const double period = unit->fParam(7);
        // The question opens with the present tempo, or with 0 when no beat length is set; the
        // test also avoids dividing by 0.
        const QString start = platform::Format(period > 0 ? 60 / period : 0, QStringLiteral("#.##"));
        // Clamping before the division keeps the beat length between 0.06 and 30 seconds: an entry
        // of 0 becomes 2 and stores 30.
        const double bpm = std::clamp(platform::Val(prefmo::valueAsk(start)), 2.0, 1000.0);
        unit->fParam(7, 60 / bpm);
        label->Draw(nullptr, false, false);
        return {};
    }
    if (platform::TextEquals(name, QStringLiteral("label1")) && kind == 1)
        return Variant(labelText());
    return {};
}

// Does nothing once a beat length is set, because the field then no longer depends on the
// material.
void DelayDisplayClass::timere()
{
    const Ref<effe> unit = Effect.Get();
    if (!unit || unit->fParam(7) != 0)
        return;
    const double bpm = unit->GetBPM();
    if (bpm != cpp_lastbpm) {
        label->Draw(nullptr, false, false);
        // Set here as well as in labelText, which skips it while the field shows a time; otherwise
        // each later call would redraw again.
        cpp_lastbpm = bpm;
    }
}

// ---- Delay-distortion ------------------------------------------------------------

void dist1view::beforeConstruct()
{
    efwid = 512;
    efhei = 115;
}

void dist1view::AddEffectControls()
{
    BD(AddEffectDisplay(imageModul::giffe(QStringLiteral("ef_delaybk")), false));
    addTempoControls(*this);
    label = addTextField(*this, false);
    addDivisionButtons(*this);
    std::int64_t left = 191;
    for (const ParamRow& row : dist1DelayRows) {
        const Ref<knob28RA> knob = addKnob(*this, QLatin1String(row.name), left, 30);
        if (row.index == 5)
            timeknob = knob;
        left += 42;
    }
    // The event handler takes a knob found in distk for one of the distortion row, so knobs of an
    // earlier build must not stay in it.
    distk.clear();
    left = 23;
    for (const DistRow& spec : dist1DistRows) {
        const Ref<knob28RA> knob = New<knob28RA>();
        knob->Constructor(QLatin1String(spec.row.name), QLatin1String(spec.letter), false);
        if (spec.row.index == 18)
            knob->CombThree = 5;
        adder(0, knob, left, 72, false);
        distk.push_back(knob);
        left += 42;
    }
    // After ten knobs at steps of 42 from 23, the mode button stands at 443.
    const Ref<fourmodebuttonRA> mode =
        New<fourmodebuttonRA>(QStringLiteral("Mode B"), QStringLiteral("Mode B"), true, 0);
    mode->labelChanges = true;
    adder(0, mode, left, 76, false);
}

// Redraws the field at once, because this panel's text comes from the beat length just stored.
void dist1view::tapTime()
{
    Effect.Get()->fParam(7, tapInto(TimeArray, platform::Microseconds()));
    label->Draw(nullptr, false, false);
}

Variant dist1view::interfacEventsEvent(const QString& name, const Variant& value, std::int64_t kind,
                                       const Ref<sc>& control, bool isGet, bool)
{
    const Ref<effe> unit = Effect.Get();
    // Two knobs are named "Rate": the distortion row's is told by itself.
    if (std::find(distk.begin(), distk.end(), control) != distk.end()) {
        // Searches the distortion table only, so "Rate" from this row reaches parameter 12; the
        // same name from the delay section falls to the lookup below and reaches 2.
        for (const DistRow& spec : dist1DistRows)
            if (platform::TextEquals(name, QLatin1String(spec.row.name)))
                return answerRow(*unit, spec.row, value, kind);
        return {};
    }
    if (const ParamRow* row = findRow(dist1DelayRows, name))
        return answerRow(*unit, *row, value, kind);
    // Answers on isGet rather than on a kind, and from the beat length alone; unlike the delay
    // panel it does not ask for the material's tempo here.
    if (platform::TextEquals(name, QStringLiteral("label1")))
        return isGet ? Variant(beatTempoText(unit->fParam(7))) : Variant();
    if (platform::TextEquals(name, QStringLiteral("tap"))) {
        if (kind == 2)
            tapTime();
        return {};
    }
    if (const std::int64_t k = divisionButton(name)) {
        if (kind == 17)
            return Variant(unit->IParam(0, 0) == k - 1);
        if (kind == 2) {
            // Has to be read before pressDivision changes the choice. A press on the division
            // already chosen skips the full redraw.
            const bool lit = unit->IParam(0, 0) == k - 1;
            pressDivision(*unit, k);
            if (!lit)
                DrawAllControls2();
        }
        return {};
    }
    if (platform::TextEquals(name, QStringLiteral("Mode B"))) {
        // A press switches between 0 and 1. Kind 30 asks for the caption, which only these two
        // modes have; any other stored value gives an empty answer.
        const std::int64_t mode = unit->IParam(0, 1);
        if (kind == 2)
            unit->iParam(0, 1, (mode + 1) % 2);
        else if (kind == 30 && (mode == 0 || mode == 1))
            return Variant(mode == 0 ? QStringLiteral("Swit") : QStringLiteral("Multi"));
        return {};
    }
    return {};
}
