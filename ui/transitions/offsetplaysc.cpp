/*
 * Keeps the time model behind the view: the pair of entries shown, the offset between them, the
 * scroll position and the preview start. Reset takes the entries from the decks and starts a new
 * pair at offset 0; mouse drags then turn pixels into seconds and change the offset or the scroll.
 * The result leaves through UpdateChange, which gives the host the coming deck and the trigger
 * time. Most steps depend on the content state, so it is refreshed before the host is told.
 */
#include "ui/transitions/offsetplaysc.h"

#include "model/bridge/filemod.h"
#include "model/bridge/pconv.h"
#include "model/decks/ppla.h"
#include "model/decks/pplastate.h"
#include "model/lists/plit.h"
#include "model/transitions/mixsettings.h"
#include "base/globals/globalaccessors.h"
#include "ui/decks/wavecpic.h"
#include "ui/kit/gfx/pocture.h"

#include <algorithm>
#include <cmath>

using platform::Ref;

OffsetPlaysc::OffsetPlaysc() = default;
OffsetPlaysc::~OffsetPlaysc() = default;

void OffsetPlaysc::redraw() { Draw(nullptr, false, false); }

bool OffsetPlaysc::manual() const { return ManualMode ? ManualMode() : Globals::mmoMan(); }

double OffsetPlaysc::duration(std::int64_t deck) { return NowPlayingDuration ? NowPlayingDuration(deck) : 0; }

// An entry of 200 s with an offset of -5 gives 195: the coming entry starts 5 s before the current
// one ends.
double OffsetPlaysc::triggerTime() { return Offset(0) + duration(GetOffset0()); }

double OffsetPlaysc::SecondsPerPixel(std::int64_t, std::int64_t side) const
{
    if (side < 0 || side > 1 || !wavePocture[std::size_t(side)])
        return 0;
    return wavePocture[std::size_t(side)]->uc_pixeltosec();
}

// The hand-over point in the middle of the view. Without a wave picture the
// scale is unknown and the scroll position stays.
void OffsetPlaysc::centreHandover()
{
    if (!wavePocture[0])
        return;
    // Half the view's width in seconds is taken off to get the left edge. At 600 pixels, 0.05 s
    // per pixel and a trigger at 195, the view starts at 195 - 15 = 180.
    Scrollposition(0, triggerTime() - double(wid) * SecondsPerPixel(0, 0) * 0.5);
}

// ---- Indices -----------------------------------------------------------------

std::int64_t OffsetPlaysc::GetOffset0() { return Offset0 ? Offset0() : 0; }
std::int64_t OffsetPlaysc::GetOffset1() { return Offset1 ? Offset1() : 0; }

// Maps a side of the view to the host's deck index, which duration needs; sides and decks differ
// once the decks change roles.
std::int64_t OffsetPlaysc::InternalIndex(std::int64_t i)
{
    if (i == 0)
        return GetOffset0();
    if (i == 1)
        return GetOffset1();
    return 0;
}

// ---- Offset, scroll and zoom --------------------------------------------------

void OffsetPlaysc::Offset(bool noUpdate, std::int64_t i, double value)
{
    if (i < 0 || i > 1)
        return;
    // Bounded by the duration of the current entry, whose end the offset
    // counts from.
    const double d = duration(InternalIndex(i));
    // With a duration of 200 a value of -230 becomes -200. A duration of 0, as without a
    // NowPlayingDuration handler, forces the offset to 0.
    Offsetval[std::size_t(i)] = std::max(-d, std::min(d, value));
    if (!noUpdate)
        UpdateChange();
    // Sets the scroll position to its present value, for the redraw that comes with it.
    Scrollposition(i, ScrollPosition(i));
}

double OffsetPlaysc::OffsetPositive(std::int64_t i) { return Offset(i) + duration(InternalIndex(i)); }

void OffsetPlaysc::Scrollposition(std::int64_t i, double value)
{
    if (i < 0 || i > 1)
        return;
    ScrollPositionval[std::size_t(i)] = std::max(0.0, value);
    redraw();
}

void OffsetPlaysc::zoom(double f)
{
    pzoom = f;
    if (!wavePocture[0])
        return;
    wavePocture[0]->nzoom(Globals::WaveZoomInRange(f));
    OnlyTimeIndicator = false;
    centreHandover();
}

void OffsetPlaysc::SetZoom(double direction, bool extreme)
{
    // Steps of the zoom value: from 24 a negative direction goes to 48, any other to 12, and
    // extreme jumps to 96 or 1. At either end the value stays, and a value outside the table is
    // left alone, such as the 0 it holds before Construct sets 24.
    static constexpr std::array<std::int64_t, 7> scale{1, 3, 6, 12, 24, 48, 96};
    std::int64_t& z = zoomvalue[0];
    const auto at = std::find(scale.begin(), scale.end(), z);
    if (at != scale.end()) {
        if (direction < 0)
            z = extreme ? 96 : (at + 1 != scale.end() ? *(at + 1) : z);
        else
            z = extreme ? 1 : (at != scale.begin() ? *(at - 1) : z);
    }
    centreHandover();
}

double OffsetPlaysc::FindClosest(const std::vector<double>& values, double x)
{
    if (values.empty())
        return x;
    double best = 5000;
    double result = 0;
    // The strict comparison lets the earlier value win a tie: for 10 and 20 with x at 15 the
    // result is 10.
    for (const double v : values)
        if (std::abs(v - x) < best) {
            best = std::abs(v - x);
            result = v;
        }
    return result;
}

// ---- Time axis ----------------------------------------------------------------

double OffsetPlaysc::ResampleAmount(std::int64_t i)
{
    if (i < 0 || i > 1)
        return 1;
    // A missing entry or player state counts as tempo 1, so the ratio can be taken before both
    // sides are loaded.
    const auto tempo = [](const Ref<plit>& entry) {
        return entry && entry->PlayerState ? entry->PlayerState->tempoOut() : 1.0;
    };
    const double t0 = tempo(item[std::size_t(i)][0]);
    const double t1 = tempo(item[std::size_t(i)][1]);
    return t0 != 0 ? t1 / t0 : 1;
}

double OffsetPlaysc::PixelToPosition(std::int64_t x, std::int64_t side)
{
    const double s0 = SecondsPerPixel(0, 0);
    const double at = ScrollPosition(0) + double(x) * s0;
    if (side == 0)
        return at;
    if (side == 1) {
        if (s0 == 0)
            return 0;
        // The distance from the trigger is turned into pixels on side 0's scale, then into seconds
        // of side 1. With the trigger at 195, a position of 200, 0.05 s per pixel on both sides
        // and a tempo ratio of 1.1, that is 100 pixels and 5.5 s. Pixels left of the trigger give
        // negative times.
        return (at - triggerTime()) / s0 * SecondsPerPixel(0, 1) * ResampleAmount(0);
    }
    return 0;
}

// ---- Entries and arming -------------------------------------------------------

void OffsetPlaysc::Reset()
{
    if (lockresets)
        return;
    const Ref<ppla> deck0 = GetDeck ? GetDeck(0) : nullptr;
    const Ref<ppla> deck1 = GetDeck ? GetDeck(1) : nullptr;
    // The current entry on side 0 and the coming one on side 1, whichever
    // deck plays it.
    std::array<Ref<plit>, 2> bySide;
    const auto entryOf = [](const Ref<ppla>& d) { return d ? d->TheItem : nullptr; };
    const std::int64_t o0 = GetOffset0();
    const std::int64_t o1 = GetOffset1();
    // When the current deck is 1 its entry goes to side 0 and deck 0's to side 1; any other index
    // keeps deck 0 on side 0.
    bySide[std::size_t(o0 == 1 ? 1 : 0)] = entryOf(deck0);
    bySide[std::size_t(o0 == 1 ? 0 : 1)] = entryOf(deck1);
    if (o0 == o1)
        bySide[0] = entryOf(o0 == 1 ? deck1 : deck0);
    SetContentOKWithDecks(deck0, deck1);
    if (contentOKv != 0) {
        // An empty converter makes the next ready Reset treat the pair as new, even if the entries
        // are the same, so its offset starts at 0 again.
        converter[0][0] = nullptr;
        converter[0][1] = nullptr;
        lastoffset0 = -1;
        redraw();
        return;
    }
    // Side 0 shows the deck that plays the current entry and side 1 the other
    // one, so that the time axis, the tempo ratio and the trigger agree. The
    // same two entries with the decks' roles swapped are no new pair: they
    // change sides and keep the offset.
    const bool same = item[0][0] == bySide[0] && item[0][1] == bySide[1];
    const bool swapped = item[0][0] == bySide[1] && item[0][1] == bySide[0];
    const bool changed = !converter[0][0] || (!same && !swapped);
    if (!changed && swapped && !same) {
        std::swap(item[0][0], item[0][1]);
        std::swap(converter[0][0], converter[0][1]);
    }
    if (changed) {
        item[0][0] = bySide[0];
        item[0][1] = bySide[1];
        for (std::size_t s = 0; s < 2; ++s)
            converter[0][s] = item[0][s] ? (GetPconv ? GetPconv(item[0][s]) : filemod::Getpconv(item[0][s], nullptr))
                                         : nullptr;
        // The preview starts 2 s before the end of the current entry, at 198 for one of 200 s.
        PreviewStart[0] = duration(GetOffset0()) - 2;
        // Must come before the centring, which reads the trigger time and so the offset.
        Offsetval[0] = 0;
        centreHandover();
        lastpreviewposition = 0;
        LastDrawNowPlayingPositionTime = 0;
        redraw();
        lastoffset0 = GetOffset0();
        lastoffset1 = GetOffset1();
        LastcontentOKv = contentOKv;
        UpdateChange();
        uPreview();
        return;
    }
    // The pair is known but the current deck or the content state has changed. The offset stays,
    // and the host is told again because the deck index or the trigger it holds may be out of
    // date.
    if (GetOffset0() != lastoffset0 || contentOKv != LastcontentOKv) {
        LastcontentOKv = contentOKv;
        lastoffset0 = GetOffset0();
        lastoffset1 = GetOffset1();
        lastpreviewposition = 0;
        LastDrawNowPlayingPositionTime = 0;
        redraw();
        UpdateChange();
        uPreview();
    }
}

void OffsetPlaysc::SetContentOKWithDecks(const Ref<ppla>& deck0, const Ref<ppla>& deck1)
{
    if (ContentState)
        contentOKv = ContentState(deck0, deck1);
}

void OffsetPlaysc::Update()
{
    const Ref<ppla> deck0 = GetDeck ? GetDeck(0) : nullptr;
    const Ref<ppla> deck1 = GetDeck ? GetDeck(1) : nullptr;
    SetContentOKWithDecks(deck0, deck1);
    UpdateChange();
}

void OffsetPlaysc::UpdateChange()
{
    // A time of -1 means no trigger: the host gets it while the view is not ready or not armed.
    // Armed, with 200 s and an offset of -5, it gets 195.
    if (Changed)
        Changed(GetOffset1(), contentOKv == 0 && enabledval ? triggerTime() : -1);
    UpdateChangePreview();
}

void OffsetPlaysc::UpdateChangePreview()
{
    // Ignores the arming, so a preview has its trigger time while the view is switched off.
    if (ChangedPreview)
        ChangedPreview(GetOffset1(), contentOKv != 0 ? -1 : triggerTime());
}

void OffsetPlaysc::Enabled(bool b)
{
    // Set before the calls below, as UpdateChange reads it to choose between the trigger time and
    // -1.
    enabledval = b;
    if (EnabledE)
        EnabledE(b);
    UpdateChange();
}

void OffsetPlaysc::Construct()
{
    zoomvalue = {24, 24};
    // Not ready until the host reports state 0; MouseDown refuses presses until then.
    contentOKv = 1;
}

void OffsetPlaysc::SetProgress(double fraction)
{
    // Compares whole percents, so going from 0.424 to 0.427 stays at 42 and costs no redraw.
    const auto p = std::int64_t(fraction * 100);
    if (p != progress) {
        progress = p;
        redraw();
    }
}

void OffsetPlaysc::uPreview()
{
    if (UpdatePreviewPosition)
        UpdatePreviewPosition(0, 0, PreviewStart[0]);
}

// ---- Periodic checks ----------------------------------------------------------

void OffsetPlaysc::UpdateResample()
{
    const double r = ResampleAmount(0);
    // The stored ratio starts at 0, so the first check with a normal ratio redraws.
    if (r != lastresampleamount[0]) {
        lastresampleamount[0] = r;
        redraw();
    }
}

void OffsetPlaysc::IsComingNextStartTimeChanged()
{
    const Ref<ppla> deck = GetDeck ? GetDeck(GetOffset1()) : nullptr;
    if (!deck)
        return;
    const double t = deck->StartTime(0);
    if (t != laststarttime) {
        laststarttime = t;
        redraw();
    }
}

// The preview runs on for 6 s after the hand-over: with a trigger at 195 it is finished past 201.
bool OffsetPlaysc::CheckTransitionPreviewFinished(double t) { return t > triggerTime() + 6.0; }

// ---- Mouse --------------------------------------------------------------------

bool OffsetPlaysc::MouseDown(std::int64_t x, std::int64_t y, bool)
{
    isdown = true;
    if (contentOKv != 0) {
        isdown = false;
        return false;
    }
    startx = x;
    // Tested before the strips, since the bar's rows, 133 to 142, also lie below strip1Top and
    // would otherwise start an offset drag.
    if (y >= barTop && y <= barTop + 9) {
        PreviewStart[0] = std::max(0.0, PixelToPosition(x, 0));
        uPreview();
        redraw();
        fadeeditindex = 3;
        return true;
    }
    fadeeditindex = -1;
    // Rows above 71, the gap between the strips included, scroll; the rest move the offset. The
    // value at the press is kept so that a drag counts from it and not from the last move.
    if (y < strip1Top) {
        CaptionViewMode = 0;
        DragStartvalue = ScrollPosition(0);
        DragTarget = 2;
    } else {
        DragTarget = 1;
        DragStartvalue = Offset(0);
        CaptionViewMode = 1;
    }
    return true;
}

void OffsetPlaysc::MouseDrag(std::int64_t x, std::int64_t)
{
    // A press on the bar leaves DragTarget from an earlier press, and without this test the drag
    // would carry on with that target.
    if (fadeeditindex == 3)
        return;
    if (DragTarget == 1)
        BarDragAction(x);
    else if (DragTarget == 2)
        ScrollDragAction(x);
}

void OffsetPlaysc::ScrollDragAction(std::int64_t x)
{
    // Dragging left shows later time: 20 pixels at 0.05 s each add 1 s to the scroll position.
    Scrollposition(0, DragStartvalue + double(startx - x) * SecondsPerPixel(0, 0));
    redraw();
}

void OffsetPlaysc::BarDragAction(std::int64_t x)
{
    const double r = ResampleAmount(0);
    // The true holds back the host's events during the drag. At equal tempo and 0.05 s per pixel,
    // 20 pixels to the right turn an offset of -5 into -4.
    Offset(true, 0, DragStartvalue + double(x - startx) * SecondsPerPixel(0, 1) / (r != 0 ? r : 1));
    redraw();
}

void OffsetPlaysc::MouseUp(std::int64_t, std::int64_t)
{
    isdown = false;
    if (fadeeditindex == -1) {
        CaptionViewMode = 0;
        redraw();
    } else {
        fadeeditindex = -1;
        CaptionViewMode = 0;
    }
    // Hands the host the trigger time that the drag changed without telling it.
    UpdateChange();
}

void OffsetPlaysc::MouseMove(std::int64_t x, std::int64_t y)
{
    if (y >= 0 && y <= stripHeight) {
        CaptionViewMode = 2;
        nowposition = x;
        redraw();
    } else if (CaptionViewMode == 2) {
        // Clears mode 2 alone, so the mode 1 of an offset drag survives moves outside strip 0.
        CaptionViewMode = 0;
        redraw();
    }
}

void OffsetPlaysc::MouseExit()
{
    // Repeats the clearing done in MouseMove, for a pointer that leaves the view straight from
    // strip 0.
    if (CaptionViewMode == 2) {
        CaptionViewMode = 0;
        redraw();
    }
    mouseentered = false;
}
