/*
 * Converts between seconds inside a sample and pixels of the view, and decides when the view must
 * be drawn again. The stored values are read from the bound entry's row, the sample itself from
 * the prelisten deck of the slot. axis() gathers scroll, scale and start from the transition view,
 * and the position methods build on it. Sind1() picks the slot for most lookups, so setting sind1v
 * for a moment points them at the other slot. Reset fetches the wave data of both slots, while
 * HasStartChanged and timer redraw only after a change.
 */
#include "ui/transitions/samples/smpplaywave.h"

#include "model/bridge/filemod.h"
#include "model/bridge/pconv.h"
#include "model/decks/ppla.h"
#include "model/decks/pplastate.h"
#include "model/lists/plit.h"
#include "model/transitions/playbackoptions.h"
#include "model/transitions/ttransi.h"
#include "ui/decks/deckaltview.h"
#include "ui/decks/wavecpic.h"
#include "ui/registry/mawra.h"
#include "ui/transitions/smpmod.h"
#include "ui/transitions/transviewsc.h"

#include <cmath>

using platform::Ref;

namespace smpmod {

smpPlayWavesc::smpPlayWavesc() { s_AcceptDragAndDrop = true; }

Ref<plit> smpPlayWavesc::entry() const
{
    const Ref<transViewsc> view = trv.Get();
    return view ? view->item[0] : nullptr;
}

// Follows Sind1(), so it gives the other slot's player while sind1v is set, and tem() with it.
Ref<ppla> smpPlayWavesc::templa() const
{
    const auto& decks = playbackOptions::deckaltview_transitionsampleprelisten;
    const std::int64_t s = Sind1();
    if (s < 0 || s >= std::int64_t(decks.size()) || !decks[std::size_t(s)])
        return nullptr;
    return decks[std::size_t(s)]->pla;
}

Ref<plit> smpPlayWavesc::tem() const
{
    const Ref<ppla> player = templa();
    return player ? player->TheItem : nullptr;
}

// Asks the panel, which goes by sind alone, so sind1v has no effect here, unlike in templa().
Ref<ppla> smpPlayWavesc::pla() const
{
    const Ref<smpPlayViewsc> panel = smpplayviewp.Get();
    return panel ? panel->pla() : nullptr;
}

double smpPlayWavesc::SecondsPerPixel() const
{
    // Before the first drawing made the picture, the transition view's own
    // scale stands in.
    if (wavePocture[0])
        return wavePocture[0]->uc_pixeltosec();
    const Ref<transViewsc> view = trv.Get();
    // With neither picture there is still a fixed scale above 0, which matters because
    // SamplepositionToX divides by the result.
    return view && view->wavePocture[0] ? view->wavePocture[0]->uc_pixeltosec() : 1.0 / 551.25;
}

// Gives the stored start as it is, so an unset one comes out as -1; only axis() replaces it.
double smpPlayWavesc::Sampleoffset() const
{
    const Ref<plit> e = entry();
    return e ? std::as_const(e->smpPlay)[std::size_t(Sind1())][0] : 0;
}

double smpPlayWavesc::Samplelength() const
{
    const Ref<plit> e = entry();
    return e ? std::as_const(e->smpPlay)[std::size_t(Sind1())][1] : 0;
}

void smpPlayWavesc::Samplelength(double value)
{
    if (const Ref<plit> e = entry())
        e->smpPlay[std::size_t(Sind1())][1] = value;
}

double smpPlayWavesc::Samplelengthwithfadeout() const
{
    const Ref<plit> e = entry();
    if (!e)
        return 0;
    const auto& row = std::as_const(e->smpPlay)[std::size_t(Sind1())];
    // The length is in seconds but the fade is stored as a knob value, so it has to be converted
    // before the two are added.
    return row[1] + fadeFromKnob(row[3]);
}

smpPlayWavesc::Axis smpPlayWavesc::axis() const
{
    Axis a;
    const Ref<transViewsc> view = trv.Get();
    const Ref<plit> e = entry();
    // Without a view or an entry the defaults stand: scroll 0, start 0 and a scale of 1, so
    // callers can still divide by it.
    if (!view || !e)
        return a;
    a.scroll = view->ScrollPosition();
    if (view->wavePocture[0])
        a.perPixel = view->wavePocture[0]->uc_pixeltosec();
    const double d = view->NowPlayingDuration();
    double n = std::as_const(e->smpPlay)[std::size_t(Sind1())][0];
    // An unset start shows where the transition starts the sample; with no
    // transition shown, at the end of the entry's audio.
    if (n == -1)
        n = view->transiv ? view->transiv->adjust - d + view->transiv->OffsetA : 0;
    a.start = d + n;
    return a;
}

double smpPlayWavesc::SamplepositionToX(double position) const
{
    if (!entry())
        return 0;
    const Axis a = axis();
    const double h = a.perPixel;
    const double s = SecondsPerPixel();
    const double m = double(Movedleft());
    // b is the pixel at which the sample begins; from there on the view's own scale applies. With
    // h 0.5, m 10, scroll 100 and start 192, b is (192 - 105) / 0.5 = 174. At 0.25 seconds a
    // pixel, position 3 lies 12 pixels further, at 186.
    const double b = (a.start - (h * m + a.scroll)) / h;
    return (b * s + position) / s;
}

// The inverse of SamplepositionToX. With the same numbers pixel 186 gives (93 + 105 - 192) / 0.5 *
// 0.25 = 3 seconds. A pixel left of the sample's start gives a negative position.
double smpPlayWavesc::XtoSampleposition(double x) const
{
    const Axis a = axis();
    const double h = a.perPixel;
    const double m = double(Movedleft());
    return ((h * x + (h * m + a.scroll)) - a.start) / h * SecondsPerPixel();
}

double smpPlayWavesc::PixelToPosition(std::int64_t x, std::int64_t mode) const
{
    if (mode != 1)
        return 0;
    const Axis a = axis();
    const double h = a.perPixel;
    // The same mapping as XtoSampleposition, for whole pixels; a mode other than 1 always gives 0.
    return ((h * double(x + Movedleft()) + a.scroll) - a.start) / h * SecondsPerPixel();
}

// The sample's tempo divided by the entry's, so 1.2 against 0.8 gives 1.5. Without a sample num
// stays equal to den and the ratio is 1; a missing PlayerState counts as tempo 1, and an entry
// tempo of 0 gives 1 instead of a division by zero.
double smpPlayWavesc::ResampleAmount(std::int64_t mode) const
{
    if (mode == 0)
        return 1;
    const Ref<plit> e = entry();
    const double den = e && e->PlayerState ? e->PlayerState->tempoOut() : 1.0;
    const Ref<plit> sample = tem();
    double num = den;
    if (sample)
        num = sample->PlayerState ? sample->PlayerState->tempoOut() : 1.0;
    return den != 0 ? num / den : 1.0;
}

void smpPlayWavesc::Reset()
{
    if (!tem()) {
        conv = nullptr;
    } else {
        conv = filemod::Getpconv(tem(), nullptr);
        // Makes tem() look up the other slot for the next line. It must go back to -1 afterwards,
        // or Sind1() would keep pointing at that slot.
        sind1v = 1 - sind;
        conv1 = tem() ? filemod::Getpconv(tem(), nullptr) : nullptr;
        sind1v = -1;
    }
    Draw(nullptr, false, false);
}

void smpPlayWavesc::HasStartChanged()
{
    const Ref<plit> sample = tem();
    const Ref<plit> e = entry();
    if (!sample || !e)
        return;
    const double l = sample->StartTime(0, false);
    const auto& row = std::as_const(e->smpPlay)[std::size_t(sind)];
    const double fo = row[3];
    const double fi = fadeFromKnob(row[2]);
    if (fo != lastcf1 || fi != lastinf1 || l != lasttime) {
        Draw(nullptr, false, false);
        // One redraw is enough, so the tempo comparison below is left for a later call.
        return;
    }
    const double r = ResampleAmount(1);
    if (r != lastresampleamount) {
        // Remembered before drawing, so an unchanged ratio does not cause another redraw at the
        // next check.
        lastresampleamount = r;
        Draw(nullptr, false, false);
    }
}

void smpPlayWavesc::timer()
{
    std::int64_t x = 0;
    const Ref<ppla>& preview = mawra::transitionpreview[0];
    const Ref<ppla> player = pla();
    // A playing transition preview comes before the slot's own player, and its pixel is shifted by
    // Movedleft() into this view. With neither playing, the last play line position is kept and
    // nothing is drawn.
    if (preview && preview->IsPlaying() && mawra::fadeview)
        x = mawra::fadeview->DrawNowPlayingPositionTime[0] - Movedleft();
    else if (player && player->IsPlaying())
        x = std::int64_t(SamplepositionToX(player->Position(0) - player->StartTime(0)));
    else
        return;
    // Compares whole pixels, so the view is redrawn only when the play line really moves.
    if (x != playpos) {
        playpos = x;
        Draw(nullptr, false, false);
    }
}

} // namespace smpmod
