// The panels whose controls are knobs bound one to one to float parameters,
// and the empty slot.
#include "ui/effects/panels/typepanels.h"

#include "model/effects/effe.h"
#include "platform/text.h"
#include "ui/effects/panels/paramrows.h"
#include "ui/kit/buttons/fourmodebuttonra.h"
#include "ui/kit/skinmanager/skinlookup.h"
#include "ui/kit/values/buttons/modebuttonra.h"
#include "ui/kit/values/knobs/knob28ra.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string_view>

using platform::New;
using platform::Ref;
using platform::Variant;

namespace {

Ref<effe> unitOf(const effedisp& panel) { return panel.Effect.Get(); }

// ---- Reverb ----------------------------------------------------------------

struct PlacedRow {
    ParamRow row;
    std::int64_t left;
    std::int64_t combThree;
};

// The order matters: AddEffectControls adds the first four, then the freeze button, then the rest.
// That button spans 220 to 295, in the gap between "Predelay" at 179 and "Lo" at 304.
constexpr PlacedRow reverbRows[] = {
    {{"Size", 1}, 47, 0},  {{"Width", 2}, 91, 3}, {{"Damp", 3}, 135, 3}, {{"Predelay", 4}, 179, 0},
    {{"Lo", 5}, 304, 0},   {{"Mid", 6}, 336, 0},  {{"Hi", 7}, 368, 0},   {{"Eq", 8}, 400, 5},
};

// ---- Chorus and flanger, phaser, controls: one row of knobs ---------------

constexpr ParamRow flangerRows[] = {{"Time", 7},    {"Feedback", 1}, {"Rate", 2},
                                    {"Depth", 3},   {"Pan", 4},      {"Pan Rate", 5},
                                    {"High", 6, RowScale::Squared}};
// Parameter 7 is left out because the "Stages" knob keeps its position there and is answered apart
// from this table.
constexpr ParamRow phaserRows[] = {{"Feedback", 1}, {"Rate", 2}, {"Depth", 3}, {"Freq Low", 4}, {"Freq High", 5}};
constexpr ParamRow controlsRows[] = {{"Volume", 1}, {"Gain", 2}, {"Pan", 3}};
// One left for each entry of controlsRows, in the same order; a row added there needs a left added
// here.
constexpr std::int64_t controlsLefts[] = {42, 105, 166};

// ---- Distortion: knob name, face letter, parameter --------------------------

struct LetteredRow {
    ParamRow row;
    const char* letter;
};
// The knob's name is not its parameter number: "2" edits parameter 4 and "8" edits parameter 2.
// The face letter cannot serve as a key, since "2" stands on three knobs.
constexpr LetteredRow dist2Rows[] = {
    {{"1", 1}, "D"},  {{"Dr3", 3}, "3"}, {{"Filt Q", 7}, "Q"}, {{"2", 4}, "R"},   {{"3", 5}, "H"},
    {{"4", 6}, "L"},  {{"5", 8}, "F"},   {{"6", 9}, "2"},      {{"7", 10}, "W"},  {{"8", 2}, "2"},
    {{"9", 11}, "S"}, {{"10", 12}, "2"}, {{"11", 13}, "C"},    {{"12", 14}, ""},
};

// ---- Lo-fi: caption, face letter; knob p edits float p + 1 ----------------

constexpr LetteredRow lofiRows[] = {
    {{"Sample Rate", 1}, "S"}, {{"Int Depth", 2}, "I"}, {{"Same", 3}, "S"}, {{"Memory", 4}, "P"}, {{"Param", 5}, ""},
};

// The knob's index in the list, -1 when it is none of them.
std::int64_t knobIndex(const std::vector<Ref<knob28RA>>& knobs, const Ref<sc>& control)
{
    for (std::size_t i = 0; i < knobs.size(); ++i)
        if (knobs[i] == control)
            return std::int64_t(i);
    return -1;
}

} // namespace

// ---- Empty slot -------------------------------------------------------------

void NothingDisplayClass::AddEffectControls() { BD(imageModul::giffe(QStringLiteral("ef_nothingbk"))); }

// ---- Reverb -------------------------------------------------------------------

void ReverbDisplayClass::AddEffectControls()
{
    BD(AddEffectDisplay(imageModul::giffe(QStringLiteral("ef_reverbbk")), false));
    const auto add = [this](const PlacedRow& placed) {
        const Ref<knob28RA> knob = addKnob(*this, QLatin1String(placed.row.name), placed.left, 30);
        knob->CombThree = placed.combThree;
        knobs.push_back(knob);
    };
    for (std::size_t i = 0; i < 4; ++i)
        add(reverbRows[i]);
    const Ref<fourmodebuttonRA> freeze = New<fourmodebuttonRA>();
    freeze->s_name = QStringLiteral("freeze");
    freeze->wid = 75;
    freeze->hei = 49;
    freeze->picFromName(imageModul::picname(QStringLiteral("ef_reverbfreeze")));
    adder(0, freeze, 220, 24, false);
    for (std::size_t i = 4; i < std::size(reverbRows); ++i)
        add(reverbRows[i]);
    const Ref<modebuttonRA> room = New<modebuttonRA>();
    room->s_name = QStringLiteral("Room");
    room->wid = 27;
    room->hei = 19;
    room->picFromName(imageModul::picname(QStringLiteral("reverb_roomsize")));
    adder(0, room, 9, 36, false);
}

// A name found in the table is answered by answerRow for whatever kind is asked, so the tests
// below see only the freeze and room buttons. Effect has to hold a unit.
Variant ReverbDisplayClass::interfacEventsEvent(const QString& name, const Variant& value, std::int64_t kind,
                                                const Ref<sc>&, bool, bool)
{
    const Ref<effe> unit = unitOf(*this);
    for (const PlacedRow& placed : reverbRows)
        if (platform::TextEquals(name, QLatin1String(placed.row.name)))
            return answerRow(*unit, placed.row, value, kind);
    if (platform::TextEquals(name, QStringLiteral("freeze"))) {
        if (kind == 0)
            return Variant(unit->ReverbFreeze());
        // The value sent is not used; a set turns the present state round.
        if (kind == 2)
            unit->ReverbFreeze(!unit->ReverbFreeze());
        return {};
    }
    if (platform::TextEquals(name, QStringLiteral("Room"))) {
        const std::int64_t room = unit->IParam(0, 0);
        if (kind == 0)
            return Variant(room);
        // The room model goes from 0 to 1 to 2 and back to 0, whatever value is sent.
        if (kind == 2)
            unit->iParam(0, 0, room == 2 ? 0 : room + 1);
    }
    return {};
}

// ---- Chorus and flanger ---------------------------------------------------------

void FlangerDisplayClass::AddEffectControls()
{
    BD(AddEffectDisplay(imageModul::giffe(QStringLiteral("ef_flangerbk")), false));
    // Knobs stand 56 apart, so the seventh is at 42 + 6 * 56 = 378. A row added to the table takes
    // the next place by itself.
    std::int64_t left = 42;
    for (const ParamRow& row : flangerRows) {
        addKnob(*this, QLatin1String(row.name), left, 30);
        left += 56;
    }
}

Variant FlangerDisplayClass::interfacEventsEvent(const QString& name, const Variant& value, std::int64_t kind,
                                                 const Ref<sc>&, bool, bool)
{
    // A name outside the table gives a null row and an empty answer, and the unit is then not
    // touched.
    const ParamRow* row = findRow(flangerRows, name);
    return row ? answerRow(*unitOf(*this), *row, value, kind) : Variant();
}

// ---- Phaser ---------------------------------------------------------------------

void PhaserDisplayClass::AddEffectControls()
{
    BD(AddEffectDisplay(imageModul::giffe(QStringLiteral("ef_phaserbk")), false));
    addKnob(*this, QStringLiteral("Stages"), 42, 30);
    // One step of 56 after "Stages" at 42, so the table's knobs continue the same spacing; the
    // fifth stands at 98 + 4 * 56 = 322.
    std::int64_t left = 98;
    for (const ParamRow& row : phaserRows) {
        addKnob(*this, QLatin1String(row.name), left, 30);
        left += 56;
    }
}

Variant PhaserDisplayClass::interfacEventsEvent(const QString& name, const Variant& value, std::int64_t kind,
                                                const Ref<sc>&, bool, bool)
{
    const Ref<effe> unit = unitOf(*this);
    // Kept out of the table because a set writes two parameters, the whole stage count and the
    // knob's position.
    if (platform::TextEquals(name, QStringLiteral("Stages"))) {
        // The stage count, 1 to 14, goes to the engine; the knob's own
        // position is kept so that it shows again.
        if (kind == 0)
            return Variant(unit->fParam(7));
        if (kind == 2) {
            // The fraction is cut off: 0 gives 1 stage, 0.5 gives 7.5 and so 7, and 14 is reached
            // only at 1. Working the position back from 7 would give 6 / 13, about 0.46, and the
            // knob would jump, which is why the raw value is stored as well.
            unit->iParam(0, 0, std::int64_t(std::trunc(1 + 13 * value.DoubleValue())));
            unit->fParam(7, value.DoubleValue());
        }
        return {};
    }
    const ParamRow* row = findRow(phaserRows, name);
    return row ? answerRow(*unit, *row, value, kind) : Variant();
}

// ---- Controls ---------------------------------------------------------------------

void ControlsDisplayClass::AddEffectControls()
{
    BD(AddEffectDisplay(imageModul::giffe(QStringLiteral("ef_controlsbk")), false));
    // The index picks both the row and its left. It also picks out "Pan", the third row, for the
    // middle point, so a change in the table's order has to be followed in the test below.
    for (std::size_t i = 0; i < std::size(controlsRows); ++i) {
        const Ref<knob28RA> knob = addKnob(*this, QLatin1String(controlsRows[i].name), controlsLefts[i], 30);
        if (i == 2)
            knob->Middlepointset(true);
    }
}

Variant ControlsDisplayClass::interfacEventsEvent(const QString& name, const Variant& value, std::int64_t kind,
                                                  const Ref<sc>&, bool isGet, bool isSet)
{
    const Ref<effe> unit = unitOf(*this);
    // A value with no control, asked and set as text or value alike.
    if (platform::TextEquals(name, QStringLiteral("set1"))) {
        // This name goes by the two flags and not by kind, which is what lets text and value
        // requests share one path.
        if (isGet)
            return Variant(unit->fParam(4));
        if (isSet)
            unit->fParam(4, value.DoubleValue());
        return {};
    }
    const ParamRow* row = findRow(controlsRows, name);
    return row ? answerRow(*unit, *row, value, kind) : Variant();
}

// ---- Distortion ---------------------------------------------------------------------

void effDist2view::AddEffectControls()
{
    BD(AddEffectDisplay(imageModul::giffe(QStringLiteral("ef_dist2_bk")), false));
    // Emptied first because the loop at the end places what the list holds; knobs of an earlier
    // build would be added again.
    knobs.clear();
    for (const LetteredRow& spec : dist2Rows) {
        const Ref<knob28RA> knob = New<knob28RA>();
        knob->Constructor(QLatin1String(spec.row.name), QLatin1String(spec.letter), false);
        // The string_view makes this a comparison of characters; two plain char pointers would be
        // compared by address.
        if (spec.row.name == std::string_view("8")) {
            knob->CombThree = 5;
            knob->combthreerev = 1;
        }
        knobs.push_back(knob);
    }
    // The placement records of the class place them.
    for (const Ref<knob28RA>& knob : knobs)
        adder(0, knob, 0, 0, false);
}

Variant effDist2view::interfacEventsEvent(const QString& name, const Variant& value, std::int64_t kind,
                                          const Ref<sc>&, bool, bool)
{
    // Matched by the knob's name and not its letter, and the row then supplies the parameter:
    // "Dr3" leads to parameter 3, "3" to parameter 5.
    for (const LetteredRow& spec : dist2Rows)
        if (platform::TextEquals(name, QLatin1String(spec.row.name)))
            return answerRow(*unitOf(*this), spec.row, value, kind);
    return {};
}

// ---- Lo-fi -----------------------------------------------------------------------------

void efflofiview::AddEffectControls()
{
    usescontrollabels = 1;
    nodevplacement = 1;
    knobs.clear();
    // A whole-number division by the five knobs: a panel 573 wide gives 500 / 5 = 100, so the
    // knobs stand at 20, 120, 220, 320 and 420. The width has to be set before this.
    const std::int64_t step = (wid - 20 - 53) / std::int64_t(std::size(lofiRows));
    for (const LetteredRow& spec : lofiRows) {
        const Ref<knob28RA> knob = New<knob28RA>();
        knob->Constructor(QLatin1String(spec.row.name), QLatin1String(spec.letter), false);
        knob->labelforbk = QLatin1String(spec.row.name);
        knob->labelforbk_align = 1;
        // The list's size is the number of knobs placed so far, so the knob may join the list only
        // after this line; joined earlier, it would stand one step too far right.
        adder(0, knob, 20 + std::int64_t(knobs.size()) * step, 30, false);
        knobs.push_back(knob);
    }
}

Variant efflofiview::interfacEventsEvent(const QString&, const Variant& value, std::int64_t kind,
                                         const Ref<sc>& control, bool, bool)
{
    // Matched by the knob itself: two knobs share a face letter.
    const std::int64_t p = knobIndex(knobs, control);
    // Ends here for a control that is not one of the knobs, before p is used as an index.
    if (p < 0)
        return {};
    // knobs was filled in the order of lofiRows, so one index serves both: the fourth knob has p =
    // 3, finds "Memory" and edits parameter 4. The two orders have to stay the same.
    return answerRow(*unitOf(*this), lofiRows[std::size_t(p)].row, value, kind);
}
