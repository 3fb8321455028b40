// The mixer values of a deck state: each setter stores the value unchanged,
// has each deck of ap send it to the engine, and refreshes the composition
// layer's stream information. A failure of a deck stops the setter; the field
// keeps its new value.
#include "model/decks/pplastate.h"

#include "model/decks/ppla.h"
#include "platform/checked.h"

void pplastate::FilterF(double x) { setMixerValue(filterfval, x, [](ppla& deck) { deck.UpdateFilter(); }); }

void pplastate::FilterQ(double x) { setMixerValue(filterqval, x, [](ppla& deck) { deck.UpdateFilter(); }); }

void pplastate::Filtertype(std::int64_t x) { setMixerValue(filtertypeval, x, [](ppla& deck) { deck.UpdateFilter(); }); }

void pplastate::gain(double x) { setMixerValue(gainval, x, [](ppla& deck) { deck.UpdateGain(0); }); }

// Each band operation of a deck sends all four bands.
void pplastate::hi(double x) { setMixerValue(hival, x, [](ppla& deck) { deck.UpdateHigh(false); }); }

void pplastate::mid(double x) { setMixerValue(midval, x, [](ppla& deck) { deck.UpdateMiddle(false); }); }

void pplastate::midhi(double x) { setMixerValue(midhival, x, [](ppla& deck) { deck.UpdateEq(false); }); }

void pplastate::low(double x) { setMixerValue(lowval, x, [](ppla& deck) { deck.UpdateLow(false); }); }

void pplastate::Pan(double x) { setMixerValue(panval, x, [](ppla& deck) { deck.UpdatePan(false); }); }

void pplastate::volume(double x) { setMixerValue(volumeval, x, [](ppla& deck) { deck.Volume(); }); }

void pplastate::setget_set(std::int64_t row, std::int64_t column, double value)
{
    platform::At(platform::At(setgetv, row == -1 ? viewmodev : row), column) = value;
}

double pplastate::setget_get(std::int64_t row, std::int64_t column) const
{
    return platform::At(platform::At(setgetv, row == -1 ? viewmodev : row), column);
}
