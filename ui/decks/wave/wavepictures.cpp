// The waveform view's picture cache: per wave band one wave picture and one
// texture picture of the view's size, plus a white picture; rebuilt when the
// view's size, its band layout or its whole-wave state changes.
#include "ui/decks/wave/wavec.h"

#include "platform/doevents.h"
#include "ui/decks/wave/wavecmultiple.h"
#include "ui/decks/wavecpic.h"
#include "ui/kit/gfx/giffext.h"
#include "ui/kit/gfx/grophics.h"
#include "ui/kit/skin/picturecreation.h"
#include "ui/kit/skin/picturesets.h"

#include <cmath>

using platform::Ref;

namespace {

// Wave pictures are this much wider than any view, so scrolling within the
// covered stretch is a copy.
constexpr std::int64_t pictureWidth = 4530;
// The texture is tiled in steps of this many pixels whatever its width.
constexpr std::int64_t textureStep = 512;

// Shape, baseline and full scale of a band's wave in a picture j high.
void shapeBand(wavecpic& picture, std::int64_t band, std::int64_t j)
{
    switch (band) {
    case 1: // upper half only, on the bottom edge
        picture.pointsmode = 1;
        picture.heightmiddlepoint = j;
        picture.heighthalf = j;
        break;
    case 3: // lower half only, from the top edge
        picture.pointsmode = 2;
        picture.heightmiddlepoint = 0;
        picture.heighthalf = j;
        break;
    default: // mirrored about the middle
        picture.pointsmode = 0;
        picture.heightmiddlepoint = j / 2;
        picture.heighthalf = j / 2;
        break;
    }
}

} // namespace

void wavec::CheckCreateWavePocture()
{
    if (widout() != createdwidth || heiout() != createdheight || istriplewave() != createdtripplewave)
        CreateWavePocture();
}

void wavec::CreateWaveBackground() {}

void wavec::CreateWavePocture()
{
    if (cr1 == 1)
        return;
    cr1 = 1;
    const std::int64_t outWidth = widout();
    const std::int64_t outHeight = heiout();
    for (std::int64_t i = thiswavestart(); i <= thiswaveend(); ++i) {
        const std::int64_t j = waveheight(i);
        const Ref<wavecpic> picture = platform::New<wavecpic>(pictureWidth, j, 32, 1.0);
        shapeBand(*picture, i, j);
        picture->pla = pla;
        picture->dispbuf_idx = i;
        picture->outw = outWidth - 4;
        picture->Grophics()->ForeColor(platform::Color{0, 0, 0});
        picture->Grophics()->FillRect(0, 0, picture->width(), picture->height());
        WavePocture[std::size_t(i)] = picture;
        wholewavemsk = nullptr;

        const Ref<Pocture> texture = Globals::DNewPocture(outWidth, j);
        const Ref<giffext>& tile = ProGrophics::DPWavep;
        const std::int64_t tileWidth = tile ? tile->width() : 0;
        if (tileWidth > 0) {
            const auto n = std::int64_t(std::ceil(double(texture->width()) / double(tileWidth)));
            for (std::int64_t t = 0; t <= n; ++t)
                texture->Grophics()->DrawPicture(tile, textureStep * t, 0, tileWidth, outHeight, 0, 0, -10000,
                                                 -10000);
        }
        wavePocture2nd[std::size_t(i)] = texture;
        platform::DoEvents();
    }
    pastpicture = nullptr;
    wholewavemsk = nullptr;
    shadepicwhite = Globals::DNewPocture(outWidth, outHeight);
    shadepicwhite->Grophics()->ForeColor(platform::Color{255, 255, 255});
    shadepicwhite->Grophics()->FillRect(0, 0, outWidth, outHeight);
    Zoom(0, true, Zoom());
    createdheight = outHeight;
    createdwidth = outWidth;
    createdtripplewave = istriplewave();
    // The whole-song picture exists once a song's wave was read.
    if (Entirev() == 1 && wavePoctureall) {
        wavePoctureall->setwhole(wid - 4);
        lastwholewave = 1;
    }
    cr1 = 0;
}

Ref<wavecpic> wavec::wavePocturemain()
{
    CheckCreateWavePocture();
    return istriplewave() ? WavePocture[1] : WavePocture[0];
}

Ref<Pocture> wavec::wavePocture2ndmain()
{
    return wavePocture2nd[0];
}
