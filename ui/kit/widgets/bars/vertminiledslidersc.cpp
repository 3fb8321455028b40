/*
 * Smooths target levels into column heights and paints each column as a slice of one LED strip.
 * ProcessSpectrum has the targets written and asks for a redraw; the redraw test advances the
 * smoothing, and DrawContent records the heights it painted for the next comparison.
 */
#include "ui/kit/widgets/bars/vertminiledslidersc.h"

#include "platform/numbers.h"
#include "ui/kit/gfx/giffext.h"
#include "ui/kit/gfx/grophicscustom.h"
#include "ui/kit/skin/picturesets.h"

#include <algorithm>

using platform::Ref;

void VertMiniLedSlidersc::AnimateValues()
{
    // The owner may have resized the arrays; a band without an entry stays dark.
    Values.resize(Bands, 0.0);
    NewValues.resize(Bands, 0.0);
    ValuePixel.resize(Bands, 0);
    for (int i = 0; i < Bands; ++i) {
        // From 0 towards a target of 1 the level runs 0.5, 0.75, 0.875, giving heights 21, 31 and
        // 36.
        Values[i] = NewValues[i] * 0.5 + Values[i] * 0.5;
        // max first: a NaN level gives 0.
        const double h = std::min(double(Height), std::max(0.0, Values[i] * double(Height)));
        ValuePixel[i] = platform::Trunc(h);
    }
}

bool VertMiniLedSlidersc::ContentChanged()
{
    AnimateValues();
    LastValuePixel.resize(Bands, 0);
    for (int i = 0; i < Bands; ++i)
        if (ValuePixel[i] != LastValuePixel[i])
            return true;
    return false;
}

void VertMiniLedSlidersc::ProcessSpectrum()
{
    GetSpectrum(NewValues);
    Draw(nullptr, false, false);
}

void VertMiniLedSlidersc::DrawContent(const Ref<GrophicsCustom>& g, bool, std::int64_t)
{
    ValuePixel.resize(Bands, 0);
    LastValuePixel.resize(Bands, 0);
    for (int i = 0; i < Bands; ++i) {
        const std::int64_t h = std::clamp<std::int64_t>(ValuePixel[i], 0, Height);
        // Source and destination use the same top: a height of 10 copies strip rows 32 to 41 to
        // the same rows.
        if (h > 0 && ProGrophics::dpSpectrumBar)
            g->DrawPicturensc(ProGrophics::dpSpectrumBar->p(), 26 * i, Height - h, 16, h, 0, Height - h, 16, h);
        LastValuePixel[i] = h;
    }
}
