// The deck display's time fields, its change test and its painting: the
// cached title layer, the two digit read-outs and the timeline marker.
#include "ui/decks/display/wavedecknwtclasssc.h"

#include "base/globals/globalobjects.h"
#include "base/globals/globalsettings.h"
#include "base/settings/prefmo.h"
#include "model/decks/ppla.h"
#include "model/lists/plit.h"
#include "model/transitions/mixsettings.h"
#include "ui/kit/skinmanager/colormods.h"
#include "ui/kit/gfx/grophicscustom.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/kit/gfx/zoomrecords.h"
#include "ui/kit/skin/picturecreation.h"
#include "ui/kit/skinmanager/digitdrawing.h"
#include "ui/kit/skinmanager/timedigits.h"

#include <algorithm>
#include <cmath>

using platform::Ref;

namespace {

bool elapsedHidden() { return prefmo::decktimeshide[1] == 1; }
bool remainingHidden() { return prefmo::decktimeshide[2] == 1; }

// The number right-justified in two places with a leading blank.
QString twoPlaces(std::int64_t n)
{
    QString text = QString::number(n);
    if (text.size() < 2)
        text.prepend(QLatin1Char(' '));
    return text;
}

QString zeroPadded(std::int64_t n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

// The precision of the elapsed time: tenths at most from 100 minutes on.
std::int64_t precision(std::int64_t minutes)
{
    // 2 stands for hundredths, 1 for tenths, and other values show no fraction. Position and
    // elapsedText both ask here, so the fraction is computed and printed by the same rule.
    std::int64_t p = Globals::isLongTimeval;
    if (minutes > 99)
        p = std::min<std::int64_t>(1, p);
    return p;
}

// x / d x span, truncated; with no duration the marker stands at the start.
std::int64_t offsetFor(double position, double duration, std::int64_t span)
{
    // Written as a negation so that a duration that is not a number is caught along with zero and
    // negative ones.
    if (!(duration > 0))
        return 0;
    return std::int64_t(std::floor(position / duration * double(span)));
}

} // namespace

bool WaveDecknwtClasssc::repeatOne() const { return pla && pla->IsRepeatOne(); }

// Hiding the remaining time frees 64 pixels, which the timeline takes over; DrawTextData moves the
// repeat icon by the same 64 pixels.
std::int64_t WaveDecknwtClasssc::Ktimelinewidth() const { return remainingHidden() ? 174 : 110; }

// The 11 pixels taken off keep the marker inside the outline. With a width of 110 the span is 99,
// so 60 seconds of 240 give 24.75, cut to 24.
std::int64_t WaveDecknwtClasssc::markerOffset() { return offsetFor(positionvalue, Duration(), Ktimelinewidth() - 11); }

// Splits a position in seconds into the fields that the drawing reads, then asks for a redraw. A
// negative x is split by its magnitude, with the sign kept in negat: -75.5 gives 1 minute, 15
// seconds and, at precision 2, 50 hundredths.
void WaveDecknwtClasssc::Position(double x)
{
    const double f = x < 0 ? -x : x;
    negat = x < 0 ? 1 : 0;
    thistimeminutes = std::int64_t(std::clamp(f / 60, 0.0, 999.0));
    thistimeseconds = std::max<std::int64_t>(0, std::int64_t(f) % 60);
    const std::int64_t p = precision(thistimeminutes);
    if (p == 2)
        thistimems = std::int64_t(f * 100) % 100;
    else if (p == 1)
        thistimems = std::int64_t(f * 10) % 10;
    else
        thistimems = 0;
    thistimems = std::max<std::int64_t>(0, thistimems);
    if (SongItem && pla) {
        // Works on the signed x, so a position before the start lengthens the remaining time.
        // Rounding up keeps the read-out from reaching 0:00 while a part of a second is left.
        double r = std::ceil(Globals::RateAffectsRemaining(pla->Duration() - x, pla->OutputTempo()));
        if (!(r > 0))
            r = 0;
        // The cap keeps the conversion to a whole number within range even for an infinite value.
        const auto whole = std::int64_t(std::min(r, 1e12));
        thisremainingtimeminutes = whole / 60;
        thisremainingtimeseconds = whole % 60;
    }
    const double d = Duration();
    // Only the marker uses this limited value. The inner max keeps the upper bound from falling
    // below the lower one, which clamp does not allow.
    positionvalue = std::clamp(x, 0.0, std::max(0.0, d));
    Draw(nullptr, false, false);
}

QString WaveDecknwtClasssc::remainingText() const
{
    const std::int64_t m = std::clamp<std::int64_t>(thisremainingtimeminutes, 0, 99999);
    QString text = twoPlaces(m);
    // From 100 minutes on the seconds are dropped: 125 seconds read " 2:05", 6000 seconds read
    // "100".
    if (m < 100)
        text += QLatin1Char(':') + zeroPadded(std::clamp<std::int64_t>(thisremainingtimeseconds, 0, 99));
    return text;
}

QString WaveDecknwtClasssc::elapsedText() const
{
    const std::int64_t m = std::clamp<std::int64_t>(thistimeminutes, 0, 999);
    QString text = twoPlaces(m);
    if (negat == 1)
        text = QLatin1Char('-') + text.mid(1);
    text += QLatin1Char(':') + zeroPadded(std::clamp<std::int64_t>(thistimeseconds, 0, 99));
    const std::int64_t p = precision(m);
    if (p == 2)
        text += QLatin1Char('.') + zeroPadded(std::clamp<std::int64_t>(thistimems, 0, 99));
    else if (p == 1)
        text += QLatin1Char('.') + QString::number(std::clamp<std::int64_t>(thistimems % 10, 0, 9));
    return text;
}

void WaveDecknwtClasssc::DrawT(const Ref<GrophicsCustom>& g)
{
    if (!remainingHidden()) {
        // Right-aligned so that the text ends at drawn width - 10.
        const std::int64_t right = Diwid() - 10;
        imageModul::DrawDigits(g, remainingText(), 0, 3, 2, right);
    }
    if (!elapsedHidden())
        imageModul::DrawDigits(g, elapsedText(), 3, 3, 0, 0);
    // Hidden fields are recorded as well; TimeChanged leaves them out of its comparison.
    last[1] = thistimeminutes;
    last[2] = thistimeseconds;
    last[3] = thistimems;
    last[4] = thisremainingtimeminutes;
    last[5] = thisremainingtimeseconds;
}

void WaveDecknwtClasssc::DrawTLNW(const Ref<GrophicsCustom>& g)
{
    const std::int64_t w = Ktimelinewidth();
    g->ForeColor(Colormods::Mix2Colors(Colormods::getdisplaycolorselect, Colormods::getdisplaycolor, 0.5));
    g->PenWidth(1);
    g->PenHeight(1);
    g->DrawRoundRect(304, 7, w, 11, 6, 6);
    const std::int64_t c = markerOffset();
    // After the leading 0 come the x and y pairs of a diamond centred on c + 309 and 12. Its left
    // tip is at 305 for offset 0, and at offset 99 its right tip is at 412, inside the outline
    // that starts at 304 and is 110 wide.
    std::vector<std::int64_t> points{0, c + 305, 12, c + 309, 8, c + 313, 12, c + 309, 16};
    g->ForeColor(Colormods::getdisplaycolorselect);
    g->FillPolTC(points);
}

void WaveDecknwtClasssc::DrawContent(const Ref<GrophicsCustom>& g, bool, std::int64_t)
{
    // The title layer is rebuilt only on demand, since measuring and trimming the text at every
    // tick would be wasted work; the digits and the marker are drawn fresh on top of it.
    if (UpdateInfo || !midpic) {
        UpdateInfo = false;
        DrawMidPoctureContent();
        lastLocalTitleartist = LocalTitleArtist;
    }
    g->DrawPicturensc(midpic, 0, 0, midpic->width(), midpic->height(), 0, 0, midpic->width(), midpic->height());
    if (!OffMode) {
        DrawT(g);
        DrawTLNW(g);
    }
    // Must come after the drawing, because Changed compares the present state with what is
    // recorded here.
    SetLastFlags();
}

void WaveDecknwtClasssc::CreateWaveBackground()
{
    ++skinRebuilds;
    UpdateInfo = true;
    // The old layer contains the previous background, so it is dropped and made again at the next
    // drawing.
    midpic = nullptr;
    makeBackground();
    imageModul::CreateTimePics();
}

void WaveDecknwtClasssc::makeBackground()
{
    // A change of height alone keeps the old picture.
    if (!mainpic || mainpic->width() != wid)
        mainpic = Globals::DNewPocture(wid, hei);
    auto g = platform::New<GrophicsCustom>(mainpic);
    // The fill runs on a kept picture too, so a new display colour takes effect without a change
    // of size.
    g->ForeColor(Colormods::getdisplaycolor);
    g->FillRect(0, 0, mainpic->width(), mainpic->height());
}

void WaveDecknwtClasssc::DrawMidPoctureContent()
{
    // A display painted before any skin pass makes its plain background.
    if (!mainpic)
        makeBackground();
    if (!midpic || midpic->width() != wid || midpic->height() != hei)
        midpic = Globals::DNewPocture(wid, hei);
    auto g = platform::New<GrophicsCustom>(midpic);
    g->DrawPictureSamesize(mainpic, 0, 0, midpic->width(), midpic->height(), 0, 0, mainpic->width(),
                           mainpic->height());
    if (OffMode)
        return;
    DrawTextData();
}

void WaveDecknwtClasssc::DrawTextData()
{
    auto g = platform::New<GrophicsCustom>(midpic);
    if (originalsp)
        g->scale = originalsp->scale;
    g->ForeColor(Colormods::getdisplaycolorselect);
    g->Bold(true);
    g->TextSize(Globals::Grophicsize(12));
    g->TextFont(prefmo::devicefont);
    // The title starts right of the elapsed time, or near the edge when that is hidden. Its limit
    // of 204 pixels ends it at 298 at the latest, before the timeline at 304.
    const std::int64_t x = elapsedHidden() ? 6 : 94;
    QString text = LocalTitleArtist;
    while (!text.isEmpty() && g->strWid(text, 1) > 204)
        text.chop(1);
    const std::int64_t y = g->TextHYC(Dihei(), false, 1.0);
    g->DrawStrTC(text, 1, x, y);
    if (repeatOne() && Globals::dprepeatoneicon) {
        const Ref<Pocture>& icon = Globals::dprepeatoneicon;
        const std::int64_t ix = Diwid() - (remainingHidden() ? 23 : 87);
        g->DrawPicturensc(icon, ix, 4, icon->width(), icon->height(), 0, 0, icon->width(), icon->height());
    }
}

bool WaveDecknwtClasssc::TimeChanged() const
{
    if (!elapsedHidden() && (last[1] != thistimeminutes || last[2] != thistimeseconds || last[3] != thistimems))
        return true;
    if (!remainingHidden())
        return last[4] != thisremainingtimeminutes || last[5] != thisremainingtimeseconds;
    return false;
}

// Tells whether a redraw is needed and also how much of it: differences that affect the title
// layer set UpdateInfo, while a moved marker or a new time only answers true, so the layer is
// reused.
bool WaveDecknwtClasssc::Changed()
{
    if (!midpic || midpic->width() != wid || midpic->height() != hei || OffMode != lastoffmode ||
        (OffMode && OffTextindex != lastofftextindex)) {
        UpdateInfo = true;
        return true;
    }
    if (lastLocalTitleartist != LocalTitleArtist) {
        UpdateInfo = true;
        return true;
    }
    // Without an entry the marker and the times are not compared, so they cause no redraw.
    if (!SongItem)
        return false;
    if (repeatOne() != lastrepeatone) {
        UpdateInfo = true;
        return true;
    }
    if (markerOffset() != LastTimlinePosition)
        return true;
    return TimeChanged();
}

void WaveDecknwtClasssc::SetLastFlags()
{
    lastoffmode = OffMode;
    lastofftextindex = OffTextindex;
    lastrepeatone = repeatOne();
    LastTimlinePosition = markerOffset();
    lastLocalTitleartist = LocalTitleArtist;
}

void WaveDecknwtClasssc::SetLocalTitleArtist(const Ref<plit>& entry)
{
    // No entry leaves the previous text standing. A new text needs no redraw call here, as Changed
    // notices it and has the title layer rebuilt.
    if (!entry)
        return;
    const QString title = entry->Title(0);
    const QString artist = entry->Artist();
    LocalTitleArtist = artist.isEmpty() ? title : artist + QStringLiteral(" - ") + title;
}

void WaveDecknwtClasssc::SetOff(bool off, std::int64_t textindex)
{
    OffMode = off;
    OffTextindex = textindex;
    UpdateInfo = true;
    Draw(nullptr, false, false);
}
