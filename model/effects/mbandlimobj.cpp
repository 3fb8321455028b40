/*
 * Holds the settings of a multiband limiter and passes them to the engine limiters bound to it, at
 * most two. Setters store a value and then send it, so settings made before a limiter is bound are
 * kept and update can send them all later. Each of the three bands also has two effect chains:
 * Createeff builds and attaches them, effinit initializes their effects, and recreateeff rebuilds
 * and attaches them again.
 */
#include "model/effects/mbandlimobj.h"

#include "model/effects/effchain.h"
#include "model/effects/effe.h"
#include "model/effects/efftypes.h"
#include "model/effects/effectpanels.h"
#include "platform/checked.h"
#include "platform/softlib.h"
#include "vorta.h"

#include <algorithm>

using platform::Ref;

namespace {

// The first index is the chain position within a band, the second the order of the effects in that
// chain; all three bands get the same sets.
constexpr const char* mbandChainEffects[2][3] = {{"Chorus/Flanger", "Distort", "Eq Big Param"},
                                               {"Eq Big Param", "Reverb", "Delay"}};

// The defaults of parameters 0 to 21: the crossovers, then per band pre-gain,
// threshold, attack, release, ratio and gain, then post gain and averaging.
constexpr double mbandFloatDefaults[22] = {0.2,  0.35, 0.33, 0.5, 0.03, 0.16, 1.0, 0.5, 0.33, 0.5, 0.03,
                                           0.16, 1.0,  0.5,  0.33, 0.5, 0.03, 0.16, 1.0, 0.5, 0.2, 0.16};

std::size_t mbandCheckedIndex(std::int64_t index, std::size_t size)
{
    if (index < 0 || std::size_t(index) >= size)
        platform::throwOutOfRange(index, std::int64_t(size));
    return std::size_t(index);
}

// The bound engine limiters, 0 to xhc; a slot not bound yet (the sound
// system did not start) receives nothing.
template <class F> void mbandEachLimiter(const std::array<mbandlim*, 2>& xh, std::int64_t xhc, F&& send)
{
    // xhc is the highest bound index, not a count: 0 reaches one limiter, 1 reaches both.
    for (std::int64_t j = 0; j <= xhc && j < std::int64_t(xh.size()); ++j)
        if (mbandlim* handle = xh[std::size_t(j)])
            send(handle, j);
}

} // namespace

void mbandlimobj::setptr(std::int64_t index, void* handle)
{
    // The index is checked before xhc changes. Bind in ascending order, because xhc takes the
    // index bound last and slots above it receive nothing.
    xh[mbandCheckedIndex(index, xh.size())] = static_cast<mbandlim*>(handle);
    xhc = index;
}

void mbandlimobj::Cp_setparami(std::int64_t type, std::int64_t position, std::int64_t value)
{
    // The type number selects the setting in the engine, so the numbers used by the setters below
    // must stay as they are.
    mbandEachLimiter(xh, xhc, [&](mbandlim* handle, std::int64_t) {
        VORTA(mbandlim_parami)(handle, int(type), int(position), int(value));
    });
}

double mbandlimobj::paramf(std::int64_t index) const { return paramfv[mbandCheckedIndex(index, paramfv.size())]; }

void mbandlimobj::paramf(std::int64_t index, double value)
{
    // The full double is stored and only the engine gets a float, so reading the parameter back
    // returns exactly what was set.
    paramfv[mbandCheckedIndex(index, paramfv.size())] = value;
    mbandEachLimiter(xh, xhc,
                     [&](mbandlim* handle, std::int64_t) { VORTA(mbandlim_paramf)(handle, int(index), float(value)); });
}

void mbandlimobj::enabled(std::int64_t value)
{
    enabledv = value;
    Cp_setparami(1, 0, enabledv);
}

void mbandlimobj::solo(std::int64_t band, std::int64_t value)
{
    // A solo call on any band, also one with value 0, clears the show-effects values of all three
    // bands.
    showfxv = {0, 0, 0};
    solov[mbandCheckedIndex(band, solov.size())] = value;
    Cp_setparami(0, band, value);
}

void mbandlimobj::unsolo(std::int64_t band)
{
    for (std::int64_t i = 0; i < 3; ++i) {
        if (i != band)
            showfxv[std::size_t(i)] = 0;
        solo(i, 0);
    }
}

void mbandlimobj::dynamicsmode(std::int64_t value)
{
    dynamicsmodev = value;
    Cp_setparami(2, 0, value);
}

void mbandlimobj::bypassmic(std::int64_t value)
{
    bypassmicv = value;
    Cp_setparami(3, 0, value);
}

void mbandlimobj::lookahead(std::int64_t band, std::int64_t value)
{
    lookaheadv[mbandCheckedIndex(band, lookaheadv.size())] = value;
    // The band is part of the type number here, 7 to 9 for bands 0 to 2, while solo passes the
    // band as the position. The checked store above stops a bad band before it could reach another
    // setting's number.
    Cp_setparami(7 + band, 0, value);
}

void mbandlimobj::reducebelow(std::int64_t value)
{
    reducebelowv = value;
    Cp_setparami(5, 0, value);
}

void mbandlimobj::autogain(std::int64_t value)
{
    autogainv = value;
    Cp_setparami(6, 0, value);
}

double mbandlimobj::getLevel(std::int64_t band) const
{
    // A disabled limiter reports 0 without asking the engine.
    if (enabledv == 0)
        return 0.0;
    double level = 0.0;
    mbandEachLimiter(xh, xhc, [&](mbandlim* handle, std::int64_t) {
        // The louder limiter counts: levels of 0.2 and 0.6 give 0.6. Starting from 0 keeps the
        // result from going negative.
        level = std::max(level, double(VORTA(mbandlim_getf)(handle, int(band))));
    });
    return level;
}

void mbandlimobj::init()
{
    // The defaults go through the setters, so they are stored and also reach limiters that are
    // already bound. The enabled and solo values are left alone.
    for (std::size_t i = 0; i < std::size(mbandFloatDefaults); ++i)
        paramf(std::int64_t(i), mbandFloatDefaults[i]);
    autogain(0);
    bypassmic(1);
    dynamicsmode(0);
    for (std::int64_t band = 0; band < 3; ++band)
        lookahead(band, 1);
    reducebelow(0);
}

void mbandlimobj::attachBandChain(const effChain& chain, std::size_t band, std::size_t position)
{
    mbandEachLimiter(xh, xhc, [&](mbandlim* handle, std::int64_t j) {
        // Limiter j gets the chain's handle j. The engine call takes the position before the band,
        // the reverse of the index order of eff.
        VORTA(mbandlim_setptr)(handle, int(position), int(band), chain.han[std::size_t(j)]);
    });
}

void mbandlimobj::Createeff()
{
    for (std::size_t position = 0; position < 2; ++position) {
        for (std::size_t band = 0; band < 3; ++band) {
            // The chain is made for the current xhc, and attaching reads its handles up to that
            // index, so the limiters should be bound before this runs.
            auto chain = platform::New<effChain>(xhc);
            std::vector<Ref<effe>> effects;
            // Effects are made from the parameter definitions, which start-up
            // loads before the main window; without them the chains stay empty.
            if (effm::effparamdefinep)
                for (const char* name : mbandChainEffects[position])
                    effects.push_back(effm::NewByName(QString::fromLatin1(name)));
            chain->UpdateEffects(effects);
            // A second call replaces the chains held here with new ones.
            eff[band][position] = chain;
            attachBandChain(*chain, band, position);
        }
    }
}

void mbandlimobj::effinit()
{
    for (std::size_t position = 0; position < 2; ++position)
        for (std::size_t band = 0; band < 3; ++band) {
            const Ref<effChain>& chain = eff[band][position];
            if (!chain)
                continue;
            for (const Ref<effe>& effect : chain->Eff) {
                if (!effect)
                    continue;
                effect->Initialize(0, 0);
                // Only effects that have a display are drawn; initializing does not depend on one.
                if (effect->Displayp)
                    effectPanels().drawAll(*effect);
            }
        }
}

void mbandlimobj::recreateeff()
{
    for (std::size_t position = 0; position < 2; ++position)
        for (std::size_t band = 0; band < 3; ++band)
            if (const Ref<effChain>& chain = eff[band][position])
                chain->reconstruct(0, 0);
    // Attaching waits until the chains have been rebuilt, so the limiters are given the handles
    // the chains hold afterwards, not the earlier ones.
    for (std::size_t position = 0; position < 2; ++position)
        for (std::size_t band = 0; band < 3; ++band) {
            const Ref<effChain>& chain = eff[band][position];
            if (!chain)
                continue;
            attachBandChain(*chain, band, position);
        }
}

void mbandlimobj::update()
{
    // Each setter is called with its own stored value: the settings stay the same and only the
    // sending matters, which brings a newly bound limiter up to date.
    for (std::int64_t i = 0; i < floatCount; ++i)
        paramf(i, paramfv[std::size_t(i)]);
    enabled(enabledv);
    for (std::int64_t band = 0; band < 3; ++band)
        solo(band, solov[std::size_t(band)]);
    dynamicsmode(dynamicsmodev);
    reducebelow(reducebelowv);
    bypassmic(bypassmicv);
    for (std::int64_t band = 0; band < 3; ++band)
        lookahead(band, lookaheadv[std::size_t(band)]);
    autogain(autogainv);
    // The chains come last, after the limiter's own settings have been sent.
    recreateeff();
}
