// The transition view's wave pictures: one off-screen picture per entry,
// all in the display-select colour, whose mask holds the waveform (grey is
// opacity: white clear, black opaque), and the caption plate. DrawWC renders
// an entry's visible stretch and copies it into the held picture.
#include "ui/transitions/transviewsc.h"

#include "base/globals/globalaccessors.h"
#include "base/globals/skincolors.h"
#include "model/bridge/pconv.h"
#include "ui/decks/wavecpic.h"
#include "ui/kit/gfx/grophics.h"
#include "ui/kit/gfx/grophicscustom.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/kit/skin/fills.h"
#include "ui/kit/skin/picturecreation.h"
#include "ui/kit/skin/progrophics.h"
#include "ui/kit/skinmanager/colormods.h"

#include <algorithm>

using platform::New;
using platform::Ref;

namespace {

constexpr std::int64_t kPlateWidth = 138;
constexpr std::int64_t kPlateHeight = 20;

} // namespace

void transViewsc::CreateWavePocture()
{
    ++skinRebuilds;
    const std::int64_t h = std::max<std::int64_t>(1, KwaveHeight());
    for (Ref<wavecpic>& picture : wavePocture) {
        picture = New<wavecpic>(std::max<std::int64_t>(1, wid + 31), h, 32, 1.0);
        picture->Grophics()->ForeColor(Colormods::getdisplaycolorselect);
        picture->Grophics()->FillRect(0, 0, picture->width(), picture->height());
        picture->dispbuf_idx = 0;
        picture->heightmiddlepoint = std::int64_t(double(KwaveHeight()) / 2.0);
        picture->heighthalf = std::int64_t(double(KwaveHeight()) / 2.0);
    }
    creathei = KwaveHeight();
    creatwid = wid;
    // Entry B's picture takes its zoom, with the speed ratio, when drawn.
    wavePocture[0]->nzoom(Globals::WaveZoomInRange(pzoomval));
}

void transViewsc::CreateWaveBackground()
{
    CreateWavePocture();
    CaptionBackground = Globals::DNewPocture(kPlateWidth, kPlateHeight);
    const Ref<Pocture> mask = CaptionBackground->mask();
    mask->Grophics()->ForeColor(platform::Color{255, 255, 255});
    mask->Grophics()->FillRect(0, 0, kPlateWidth, kPlateHeight);
    // Grey 0x33 leaves the plate about 80 % opaque.
    mask->Grophics()->ForeColor(platform::Color{0x33, 0x33, 0x33});
    ProGrophics::FillRoundRectTC(mask->Grophics(), 0, 0, kPlateWidth, kPlateHeight, 5, 5, 0);
    CaptionBackground->Grophics()->ForeColor(MoreGlobals::ListColors[0]);
    CaptionBackground->Grophics()->FillRect(0, 0, kPlateWidth, kPlateHeight);
    midpic = nullptr;
    // Only its presence matters: it tells the drawing the pictures exist.
    if (!mainpic || mainpic->width() != wid)
        mainpic = Globals::DNewPocture(std::max<std::int64_t>(1, wid), std::max<std::int64_t>(1, hei));
}

void transViewsc::DrawWC(std::int64_t index, std::int64_t mode)
{
    if (mode == 1) {
        drawWaveAside(index);
        return;
    }
    if (!HoldGrophics || index < 0 || index > 1 || !wavePocture[std::size_t(index)])
        return;
    const auto context = New<GrophicsCustom>(HoldGrophics);
    const Ref<wavecpic>& picture = wavePocture[std::size_t(index)];
    const double t = index == 0 ? 1.0 : ResampleAmount(1);
    picture->nzoom(Globals::WaveZoomInRange(pzoomval) * t);
    picture->kbuffersize = wid - 3;
    picture->clearb = true;
    double u = 0;
    double v = 0;
    if (index == 0) {
        u = ScrollPosition();
    } else {
        u = ComingNextStartTime ? ComingNextStartTime() : 0;
        v = PixelToPosition(0, 1);
    }
    if (FXEdit()) {
        if (FxIndex(false) != -1)
            picture->Visibility = 0.2;
    } else if (FadeModeval) {
        picture->Visibility = 0.33;
    } else if (fadesvisible1 == 1) {
        picture->Visibility = 0.44;
    } else {
        picture->Visibility = 1.0;
    }
    dwt4 = topwavetop(index);
    didwt4 = ditopwavetop(index);
    if (FXEdit_noneditable())
        Drawwc_effectarea_andpoints(index, context, 1);
    // A decoder without an engine reader has no display values to draw.
    if (const Ref<pconv>& decoder = Converter[std::size_t(index)]; decoder && decoder->handle) {
        picture->Draw(u, decoder, 1);
        const auto x = std::int64_t(picture->uc_sectopixel() * (u + v - picture->position));
        HoldGrophics->DrawPicture(Ref<Pocture>(picture), 2, dwt4, wid - 4, KwaveHeight(), x, 0, wid - 4,
                                  KwaveHeight(), 1.0, false, false);
    }
    if (FXEdit())
        Drawwc_effectarea_andpoints(index, context, 0);
}

void transViewsc::drawWaveAside(std::int64_t index)
{
    const std::int64_t w = std::max<std::int64_t>(1, wid);
    const std::int64_t h = std::max<std::int64_t>(1, hei);
    if (!ext_alt || ext_alt->width() != w || ext_alt->height() != h)
        ext_alt = Globals::DNewPocture(w, h);
    Globals::FillEntire(ext_alt->Grophics(), Colormods::getdisplaycolor);
    // A view that was never drawn (hidden since the start) has no wave
    // pictures yet.
    if (!wavePocture[0] || creatwid != wid || creathei != KwaveHeight())
        CreateWavePocture();
    const Ref<::Grophics> own = HoldGrophics;
    HoldGrophics = ext_alt->Grophics();
    DrawWC(index, 0);
    HoldGrophics = own;
}
