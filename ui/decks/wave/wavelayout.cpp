// The waveform view's coordinates (pixels against seconds of its main wave
// picture) and its layout: the single wave or three stacked band waves.
#include "ui/decks/wave/wavec.h"

#include "base/settings/prefmo.h"
#include "model/decks/ppla.h"
#include "ui/decks/wavecpic.h"

#include <cmath>

using platform::Ref;

double wavec::posToPixel(double pos, double ref)
{
    const Ref<wavecpic> main = wavePocturemain();
    if (!main)
        return 0;
    const double spp = main->uc_pixeltosec(1.0);
    const double pps = main->uc_sectopixel();
    // The reference moves down to the start of its picture pixel, so every
    // mark of one drawing shares the picture's pixel grid.
    return std::round(pps * (pos - spp * std::floor(ref / spp)));
}

double wavec::Sectopixel_another()
{
    const Ref<wavecpic> main = wavePocturemain();
    return main ? main->uc_sectopixel_another() : 0;
}

double wavec::WidAsSeconds()
{
    const Ref<wavecpic> main = wavePocturemain();
    return main ? main->uc_pixeltosec() * double(wid) : 0;
}

std::int64_t wavec::Wavemodebottomline()
{
    return hei - 20;
}

std::int64_t wavec::waveareaheight()
{
    std::int64_t h = heiout() - 2;
    if (clp && entirec == 0)
        h -= 8;
    return h;
}

std::int64_t wavec::waveheight(std::int64_t band)
{
    if (band == 0)
        return waveareaheight();
    if (band >= 1 && band <= 3)
        return waveareaheight() / 3;
    return 0;
}

std::int64_t wavec::wavetop(std::int64_t band)
{
    // Band 3 lies at the top, band 2 below it and band 1 at the bottom.
    if (band == 1)
        return WavePocture[1] ? heiout() - WavePocture[1]->hei() : 0;
    if (band == 2)
        return WavePocture[3] ? WavePocture[3]->hei() : 0;
    return 0;
}

std::int64_t wavec::thiswavestart()
{
    return istriplewave() ? 1 : 0;
}

std::int64_t wavec::thiswaveend()
{
    return istriplewave() ? 3 : 0;
}

bool wavec::istriplewave()
{
    if (clp)
        return false;
    if (!pla || pla->connector.compare(QLatin1String("main"), Qt::CaseInsensitive) != 0)
        return false;
    if (entirec == 1)
        return prefmo::triplewaveentiresetting();
    if (notriplewave())
        return false;
    return prefmo::triplewavesubsetting();
}

bool wavec::triplewavesub()
{
    return pla && pla->connector.compare(QLatin1String("Main"), Qt::CaseInsensitive) == 0;
}

bool wavec::notriplewave()
{
    // The recording review gives its player the number 7.
    return pla && pla->indd == 7;
}
