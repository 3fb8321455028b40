// The transition sample waveform view's drawing: everything but the play
// line, the zero-length diamond and the length-drag arrows is composed in
// the off-screen picture holdpic and copied to the screen in one piece. The
// sample face shows both samples through the wave picture, the curve kind
// and the sample's name; the empty face (no sample, the manual mix mode, the
// transition's audio not ready) the background and, while the transition
// view is hidden and still decoding, its progress.
#include "ui/transitions/samples/smpplaywave.h"

#include "base/common/module1.h"
#include "base/globals/globalaccessors.h"
#include "base/globals/globalobjects.h"
#include "base/globals/skincolors.h"
#include "base/settings/prefs.h"
#include "model/bridge/pconv.h"
#include "model/decks/ppla.h"
#include "model/lists/plit.h"
#include "model/songs/smallservices.h"
#include "model/transitions/mixsettings.h"
#include "platform/text.h"
#include "ui/decks/wavecpic.h"
#include "ui/kit/gfx/giffext.h"
#include "ui/kit/gfx/grophics.h"
#include "ui/kit/gfx/grophicscustom.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/kit/gfx/texthyc.h"
#include "ui/kit/skin/fills.h"
#include "ui/kit/skin/picturecreation.h"
#include "ui/kit/skin/picturesets.h"
#include "ui/kit/skin/progrophics.h"
#include "ui/kit/skin/textdrawing.h"
#include "ui/kit/skinmanager/colormods.h"
#include "ui/lists/songlistsc.h"
#include "ui/registry/mawra.h"
#include "ui/transitions/smpmod.h"
#include "ui/transitions/transviewsc.h"

#include <algorithm>
#include <cmath>

using platform::Ref;

namespace smpmod {

namespace {

// Passed by the picture calls below in the size places for which they have no size of their own to
// give.
constexpr std::int64_t kOwn = -10000;

// The decoding progress bar, centred for a bar 156 pixels wide.
void drawWaveProgress(Grophics& g, std::int64_t width, const transViewsc& view)
{
    const std::int64_t x0 = (width - 156) / 2;
    const Ref<giffext>& bar = ProGrophics::DPProgress;
    g.DrawPicture(ProGrophics::DPProgressOff, x0, 22, kOwn, kOwn, 0, 0, kOwn, kOwn);
    if (!bar)
        return;
    const double p = view.Progress / 100;
    const auto w = double(bar->width());
    const std::int64_t h = bar->height();
    // The picture grows to full width over the first half, then its source part shrinks, so what
    // is left stretches. With factor 0.8, p = 0.25 squeezes the whole picture into half the width;
    // p = 0.75 spreads the first 72 percent of it over the full width, and p = 1 the first 20
    // percent.
    const auto squeezed = [&](const Ref<giffext>& picture, double factor) {
        g.DrawPicture(picture, x0, 22, std::int64_t(w * std::min(0.5, p) * 2), h, 0, 0,
                      std::int64_t(w - w * std::pow(2 * std::max(0.0, p - 0.5), 1.5) * factor), h);
    };
    const platform::Date& now = prefmo::pdateNow;
    if (!(now.Month() == 1 && now.Day() == 17 && now.Hour() <= 4)) {
        squeezed(bar, 0.8);
        return;
    }
    const Ref<plit>& a = view.item[0];
    const Ref<plit> b = mawra::sublist ? mawra::sublist->AudioItemN(1, 0) : nullptr;
    const auto same = [](const QString& x, const QString& y) { return platform::TextEquals(x, y); };
    // The variant needs both entries: albums that differ but begin with the same letter, and
    // titles that differ but end with the same one. Otherwise the last call below draws the whole
    // picture squeezed into the share p of the width.
    if (a && b && same(a->Album().left(1), b->Album().left(1)) && same(a->Title().right(1), b->Title().right(1)) &&
        !same(a->Album(), b->Album()) && !same(a->Title(), b->Title())) {
        squeezed(ProGrophics::DPProgressa, 0.92);
        return;
    }
    g.DrawPicture(ProGrophics::DPProgressa, x0, 22, std::int64_t(w * p), h, 0, 0, std::int64_t(w), h);
}

} // namespace

// The factor stays 1 up to a view width of 2234 and grows from there: at 4499 it is 4530 / 2265 =
// 2.
void smpPlayWavesc::CreateWavePocture()
{
    // The picture's column buffer is sized from the view's width, so that a
    // wide view never asks for more columns than it holds.
    const double factor = std::max(1.0, double(wid + 31) / 2265.0);
    const std::int64_t h = std::max<std::int64_t>(1, KwaveHeight());
    const Ref<wavecpic> picture = platform::New<wavecpic>(std::max<std::int64_t>(1, wid + 31), h, 32, factor);
    wavePocture[0] = picture;
    picture->Grophics()->ForeColor(Colormods::getdisplaycolorselect);
    picture->Grophics()->FillRect(0, 0, picture->width(), picture->height());
    // DrawWC copies this same width, wid - 4, out of the picture, which leaves two pixels free on
    // either side of the view.
    picture->outw = wid - 4;
    picture->heighthalf = KwaveHeight() / 2;
    picture->heightmiddlepoint = KwaveHeight() / 2;
    // DrawContent compares these two with the current size and builds the pictures again when
    // either differs, so they must be set on each rebuild.
    creathei = KwaveHeight();
    creatwid = wid;
    if (const Ref<transViewsc> view = trv.Get())
        picture->nzoom(Globals::WaveZoomInRange(view->pzoom()));
}

void smpPlayWavesc::CreateWaveBackground()
{
    CreateWavePocture();
    // The picture is kept while the width stays the same, but it is filled again each time, so a
    // changed skin colour reaches it too.
    if (!mainpic || mainpic->width() != wid)
        mainpic = Globals::DNewPocture(std::max<std::int64_t>(1, wid), std::max<std::int64_t>(1, hei));
    Globals::FillEntire(mainpic->Grophics(), Colormods::getdisplaycolor);
}

// Draws one sample's wave into the off-screen picture, so DrawContent must set HoldGrophics and
// sind1v first. With sind1v at -1 the shown sample is drawn from conv, otherwise the other one
// from conv1. The index only picks the picture that gets the zoom; the wave itself is drawn
// through wavePocture[0].
void smpPlayWavesc::DrawWC(std::int64_t index)
{
    const Ref<transViewsc> view = trv.Get();
    const Ref<wavecpic>& picture = wavePocture[0];
    const Ref<plit> e = view ? view->item[0] : nullptr;
    const Ref<plit> sample = tem();
    if (!view || !picture || !e || !sample || !HoldGrophics)
        return;
    const std::size_t s = std::size_t(Sind1());
    const double r = ResampleAmount(1);
    if (const Ref<wavecpic>& target = wavePocture[std::size_t(std::clamp<std::int64_t>(index, 0, 1))]) {
        target->nzoom(Globals::WaveZoomInRange(view->pzoom()) * r);
        target->kbuffersize = wid - 3;
        target->clearb = true;
    }
    const double st = sample->StartTime(0, false);
    const double p0 = PixelToPosition(0, 1);
    const auto& row = std::as_const(e->smpPlay)[s];
    // The strength tells the cases apart: 0.15 for the other sample behind, 0.26 for the shown one
    // while it has no length or no start (-1), and full strength once it has both.
    if (sind1v != -1 && sind1v != sind)
        picture->Visibility = 0.15;
    else if (row[1] == 0 || row[0] == -1)
        picture->Visibility = 0.26;
    else
        picture->Visibility = 1.0;
    const Ref<pconv>& d = sind1v == -1 ? conv : conv1;
    double length = Samplelength();
    // A sample without a start and shorter than half a second is drawn as if it lasted five, so
    // that there is a wave to see. Only this local value changes; the entry keeps its own length.
    if (row[0] == -1 && length < 0.5)
        length = 5;
    lastcf1 = row[3];
    const double fi = fadeFromKnob(row[2]);
    lastinf1 = fi;
    const double fo = fadeFromKnob(row[3]);
    // DrawContent checks conv but not conv1, so this is where a missing decoder for the other
    // sample ends the pass without drawing it.
    if (!d)
        return;
    picture->addit(d, length, fo, fi);
    picture->Draw(st, d, 0);
    // The source column that belongs at the view's left edge, read after Draw so that it fits the
    // picture just drawn. With st 10, p0 2, a picture position of 11 and 50 pixels a second it is
    // (10 + 2 - 11) * 50 = 50.
    const double x = (st + p0 - picture->position) * picture->uc_sectopixel();
    HoldGrophics->DrawPicture(Ref<Pocture>(picture), 2, 0, wid - 4, KwaveHeight(), std::int64_t(x), 0, wid - 4,
                              KwaveHeight(), 1.0, false, false);
}

void smpPlayWavesc::drawTrackThumbnails()
{
    // While the transition view is hidden, its two tracks show faintly
    // behind the sample: the outgoing one in the top quarter, the incoming
    // one in the bottom quarter, at about a third of their strength.
    const Ref<transViewsc>& main = mawra::fadeview;
    if (!main || main->s_Visibleget() || !main->Curt())
        return;
    const std::int64_t band = hei / 4;
    const auto bottom = std::int64_t(double(hei) - double(hei) / 4.0);
    for (std::int64_t i = 0; i < 2; ++i) {
        // The picture is fetched after each DrawWC and copied out before the next one, because
        // both tracks pass through the same ext_alt.
        main->DrawWC(i, 1);
        const Ref<Pocture>& aside = main->ext_alt;
        if (!aside)
            return;
        const Ref<Pocture> mask = aside->mask();
        // A lighter mask lets less of the picture through: 0xAA is 170 of 255, which leaves 85 of
        // 255, one third.
        mask->Grophics()->ForeColor(platform::Color{0xAA, 0xAA, 0xAA});
        mask->Grophics()->FillRect(0, 0, mask->width(), mask->height());
        HoldGrophics->DrawPicture(aside, 0, i == 0 ? 0 : bottom, wid, band, 0, 0, wid, aside->height(), 1.0,
                                  false, false);
    }
}

// Composes the face in holdpic, copies it to g, and then draws the moving marks straight onto g.
void smpPlayWavesc::DrawContent(const Ref<GrophicsCustom>& g, bool, std::int64_t)
{
    if (KwaveHeight() != creathei || creatwid != wid)
        CreateWaveBackground();
    if (const Ref<plit> sample = tem())
        lasttime = sample->StartTime(0, false);
    lastresampleamount = ResampleAmount(1);
    if (!mainpic)
        CreateWaveBackground();
    // The off-screen picture is reused while its size fits; the sides are kept at one pixel or
    // more for a view that has no size yet.
    if (!holdpic || holdpic->width() != wid || holdpic->height() != hei)
        holdpic = Globals::DNewPocture(std::max<std::int64_t>(1, wid), std::max<std::int64_t>(1, hei));
    // Has to come before the thumbnails and DrawWC, which both draw through this member. The fill
    // then wipes the previous frame, and the thumbnails go in first so that the waves lie over
    // them.
    HoldGrophics = holdpic->Grophics();
    Globals::FillEntire(HoldGrophics, Colormods::getdisplaycolor);
    drawTrackThumbnails();

    const Ref<transViewsc> view = trv.Get();
    const bool empty = !view || view->ContentOKv != 0 || Globals::mmoMan() || !tem() || !conv;
    if (empty) {
        HoldGrophics->ForeColor(MoreGlobals::ListColors[1]);
        HoldGrophics->TextFont(QStringLiteral("Geneva"));
        HoldGrophics->TextSize(18);
        const bool hidprog = Globals::Prefs && Globals::Prefs->Int(QStringLiteral("hidprog"), 0) != 0;
        // Without a settings object hidprog counts as off, so the progress is still drawn.
        if (view && !view->s_Visibleget() && view->ContentOKv == 3 && !hidprog)
            drawWaveProgress(*HoldGrophics, wid, *view);
    } else {
        const Ref<plit>& e = view->item[0];
        // The other sample goes first, so that the shown one is painted over it, and only when it
        // has both a length and a start.
        sind1v = 1 - sind;
        const auto& other = std::as_const(e->smpPlay)[std::size_t(sind1v)];
        if (tem() && other[1] != 0 && other[0] != -1)
            DrawWC(0);
        // Must return to -1 before the second pass, or DrawWC would take conv1 and the faint
        // strength again.
        sind1v = -1;
        if (tem())
            DrawWC(0);
        sind1v = -1;
        static const char* const kinds[] = {"Volume", "Lowpass", "Highpass"};
        const auto k = std::int64_t(e->smpFilterType(sind));
        // A filter type outside 0 to 2 gives an empty caption instead of reading past the table.
        const QString caption = k >= 0 && k <= 2 ? QString::fromLatin1(kinds[k]) : QString();
        HoldGrophics->DrawPicture_GZSc(ProGrophics::DPTransitionFilterBackground, 0, 0, kOwn, kOwn, 0, 0, kOwn, kOwn);
        // The face sets its own font; the empty face's would otherwise stay.
        HoldGrophics->TextFont(QStringLiteral("System"));
        HoldGrophics->ForeColor(MoreGlobals::ListColors[1]);
        HoldGrophics->TextSize(std::int64_t(9 * ProGrophics::GUIzoom));
        // Measured only after font and size are set, since the vertical placing of the caption
        // depends on it.
        std::int64_t h = HoldGrophics->TextHeight();
        Globals::DrawStrTC_GZ(HoldGrophics, caption, 0, 6, textHYCmodule::TextHYC(HoldGrophics, h));
        h = HoldGrophics->TextHeight();
        if (const Ref<plit> sample = tem())
            Globals::DrawStrTC_GZ(HoldGrophics, Module1::namex(sample->Title(0)), 0, 6,
                                  Dihei() - h + textHYCmodule::TextHYC(HoldGrophics, h));
    }
    // The line, diamond and arrows below are drawn on g after this copy; drawn earlier, they would
    // be covered by it.
    g->DrawPicture(holdpic, 0, 0, kOwn, kOwn, 1.0, 0, 0, kOwn, kOwn, false, false);

    const Ref<ppla>& preview = mawra::transitionpreview[0];
    const Ref<ppla> player = pla();
    // The line appears only while the preview or the view's own player is playing and the position
    // lies within the view's width.
    if (playpos >= 0 && playpos < wid && ((preview && preview->IsPlaying()) || (player && player->IsPlaying())))
        g->DrawLineInverted(playpos, 0, playpos, hei - 1);
    if (Samplelength() == 0 && ProGrophics::DPFilterDiamond)
        g->DrawPicture(ProGrophics::DPFilterDiamond, std::int64_t(SamplepositionToX(0)),
                       (hei - ProGrophics::DPFilterDiamond->height()) / 2, kOwn, kOwn, 1.0, 0, 0, kOwn, kOwn, false);
    if (Sampleoffset() != -1 && arrows_appearat_enabled == 1 && ProGrophics::lrarrows)
        g->DrawPicture_GZSc(ProGrophics::lrarrows, arrows_appearat_x,
                            std::int64_t((Dihei() - ProGrophics::lrarrows->height() - 2) * ProGrophics::guizoom2),
                            kOwn, kOwn, 0, 0, kOwn, kOwn);
}

} // namespace smpmod
