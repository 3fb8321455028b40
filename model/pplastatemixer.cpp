// The mixer values of a deck state: each setter stores the value unchanged,
// has each deck of ap send it to the engine, and refreshes the composition
// layer's stream information. A failure of a deck stops the setter; the field
// keeps its new value.
#include "model/pplastate.h"

#include "model/ppla.h"
#include "platform/checked.h"

void pplastate::FilterF(double x)
{
    filterfval = x;
    tellDecks([](ppla& deck) { deck.UpdateFilter(); });
    Clstreaminfo_update();
}

void pplastate::FilterQ(double x)
{
    filterqval = x;
    tellDecks([](ppla& deck) { deck.UpdateFilter(); });
    Clstreaminfo_update();
}

void pplastate::Filtertype(std::int64_t x)
{
    filtertypeval = x;
    tellDecks([](ppla& deck) { deck.UpdateFilter(); });
    Clstreaminfo_update();
}

void pplastate::gain(double x)
{
    gainval = x;
    tellDecks([](ppla& deck) { deck.UpdateGain(0); });
    Clstreaminfo_update();
}

// Each band operation of a deck sends all four bands.
void pplastate::hi(double x)
{
    hival = x;
    tellDecks([](ppla& deck) { deck.UpdateHigh(false); });
    Clstreaminfo_update();
}

void pplastate::mid(double x)
{
    midval = x;
    tellDecks([](ppla& deck) { deck.UpdateMiddle(false); });
    Clstreaminfo_update();
}

void pplastate::midhi(double x)
{
    midhival = x;
    tellDecks([](ppla& deck) { deck.UpdateEq(false); });
    Clstreaminfo_update();
}

void pplastate::low(double x)
{
    lowval = x;
    tellDecks([](ppla& deck) { deck.UpdateLow(false); });
    Clstreaminfo_update();
}

void pplastate::Pan(double x)
{
    panval = x;
    tellDecks([](ppla& deck) { deck.UpdatePan(false); });
    Clstreaminfo_update();
}

void pplastate::volume(double x)
{
    volumeval = x;
    tellDecks([](ppla& deck) { deck.Volume(); });
    Clstreaminfo_update();
}

void pplastate::setget_set(std::int64_t row, std::int64_t column, double value)
{
    platform::At(platform::At(setgetv, row == -1 ? viewmodev : row), column) = value;
}

double pplastate::setget_get(std::int64_t row, std::int64_t column) const
{
    return platform::At(platform::At(setgetv, row == -1 ? viewmodev : row), column);
}
