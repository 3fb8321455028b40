// The artwork browser view's drawing, its highlight and cancel icon
// pictures, wheel scrolling and the play mode.
#include "ui/library/artwork/artworkbrowserviewdev.h"

#include "base/settings/prefs.h"
#include "model/library/zembrioartworkitem.h"
#include "platform/clock.h"
#include "platform/numbers.h"
#include "ui/kit/skinmanager/colormods.h"
#include "ui/library/artwork/artworkhighlight.h"
#include "ui/kit/gfx/grophics.h"
#include "ui/kit/gfx/grophicscustom.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/kit/scrollbars/zembrioscrollbarsc.h"
#include "ui/kit/skin/picturecreation.h"
#include "ui/kit/skinmanager/skincolours.h"
#include "ui/kit/skinmanager/skinlookup.h"

#include <algorithm>
#include <cmath>

using platform::Ref;

void artworkbrowserviewdev::DrawContent(const Ref<GrophicsCustom>& g, bool, std::int64_t)
{
    g->ForeColor(Colormods::devicebk());
    g->fillEntire();
    // Rebuilt on every draw: it holds one item for each cell drawn, with the rectangle it was
    // drawn at.
    visibleitem.clear();

    const std::int64_t S = Artworkrectsize();
    const std::int64_t C = Artworkcontentsize();
    const std::int64_t B = Artworkbordersize();
    const std::int64_t P = numitemsperrow();
    const std::int64_t n = Art.size();
    // Guards the division by P below and the row loop, which would not advance with a cell size of
    // 0.
    if (S <= 0 || P <= 0)
        return;
    // An empty grid highlights nothing, so it asks the list for no filter.
    const Ref<zembrioartworkitem> filter = n > 0 ? Albumfilter() : nullptr;
    // The item count rounded up to whole rows, so that the repeated grid starts on a new row: 10
    // items in rows of 4 give 12.
    const std::int64_t N = std::int64_t(std::ceil(double(n) / double(P))) * P;

    std::int64_t rowY = -scrollposition();
    for (std::int64_t rowStart = 0; rowY <= hei; rowStart += P, rowY += S) {
        if (rowY + S < 0)
            continue;
        for (std::int64_t c = 0; c < P; ++c) {
            std::int64_t f = rowStart + c;
            // While playing, the grid repeats below its end. With 10 items and N = 12, cell 13
            // shows item 1, while cells 10 and 11 stay empty in every repeat. An empty grid has N
            // = 0 and skips the modulo.
            if (isplaying) {
                if (N > 0 && f >= N)
                    f %= N;
                if (f > n - 1)
                    continue;
            } else if (f > n - 1) {
                break;
            }
            const Ref<zembrioartworkitem>& item = Art[f];
            const Ref<Pocture> picture = item->getimage(C);
            // Each cell records its position in its own copy, since a repeating grid can show the
            // same item in two places at once.
            const Ref<zembrioartworkitem> copy = item->Duplicate();
            const std::int64_t x = B + c * S;
            const std::int64_t y = rowY + B;
            // A cover whose picture cannot be had stays in the background
            // colour; its cell still answers the pointer.
            if (picture)
                g->DrawPicture(picture, x, y, C, C, 1.0, 0, 0, picture->width(), picture->height(), false, false);
            if (filter && filter->Code() == copy->Code()) {
                const Ref<Pocture> highlight = SelectedhighlightPocture();
                g->DrawPicture(highlight, x, y, -10000, -10000, 1.0, 0, 0, -10000, -10000, false, false);
                if (cancelicon_visible && cancelicon) {
                    // The icon is centred across the cover and sits on its lower edge: at x 10, a
                    // 24 wide icon on a 200 wide cover starts at 98.
                    const std::int64_t cx = platform::Trunc(double(x) + double(C - cancelicon->width()) / 2);
                    const std::int64_t cy = platform::Trunc(double(y + C - cancelicon->height()));
                    g->DrawPicture(cancelicon, cx, cy, -10000, -10000, 1.0, 0, 0, -10000, -10000, false, false);
                    copy->viewer_cancelicon_x = cx;
                    copy->viewer_cancelicon_y = cy;
                }
            }
            copy->viewer_position_x = x;
            copy->viewer_position_y = y;
            copy->viewer_position_width = C;
            copy->viewer_position_height = C;
            visibleitem.append(copy);
        }
    }
}

Ref<Pocture> artworkbrowserviewdev::SelectedhighlightPocture()
{
    const std::int64_t C = Artworkcontentsize();
    // The stored frame fits one cover size only, so a change of size makes a new one.
    if (SelectedhighlightPocture_stored && SelectedhighlightPocture_stored->width() == C)
        return SelectedhighlightPocture_stored;
    const Ref<Pocture> picture = artworkhighlight::frame(C, Colormods::devicebk());
    SelectedhighlightPocture_stored = picture;
    return picture;
}

void artworkbrowserviewdev::Opene()
{
    // If no icon can be had, the former one stays in use.
    if (const Ref<Pocture> icon = artworkhighlight::cancelIcon())
        cancelicon = icon;
    // The width test in SelectedhighlightPocture would not notice a change of background colour,
    // so the stored frame is dropped here and made again at the next draw.
    SelectedhighlightPocture_stored = nullptr;
}

bool artworkbrowserviewdev::MouseWheel(std::int64_t, std::int64_t, std::int64_t, std::int64_t deltaY)
{
    // Only adds up the wheel steps; timed turns the sum into a single scroll movement and sets it
    // back to 0.
    mousewheeltotal += deltaY;
    return false;
}

void artworkbrowserviewdev::timed()
{
    const std::int64_t S = Artworkrectsize();
    if (mousewheeltotal != 0) {
        // One wheel step is a twentieth of a cell, but at least one pixel: with cells of 200, a
        // total of 3 scrolls by 30.
        const double step = std::max<double>(1, double(S) / 20);
        scrollposition(platform::Trunc(double(scrollposition()) + double(mousewheeltotal) * step));
        mousewheeltotal = 0;
    }
    // Play rests while a filter is set. Zero marks the play clock as stopped, so the time spent
    // resting is not made up for in one jump afterwards.
    if (!isplaying || Albumfilter()) {
        playback_lastmics = 0;
        return;
    }
    if (scrollbarp && scrollbarp->BarDown)
        return;
    const double now = platform::Microseconds();
    // The first pass after a rest only takes the time; movement starts with the next one, when
    // there is an interval to measure.
    if (playback_lastmics == 0) {
        playback_lastmics = now;
        return;
    }
    const double elapsed = now - playback_lastmics;
    playback_lastmics = now;
    double factor = 1.0;
    switch (Globals::Prefs->Int(QStringLiteral("artworks play speed"), 1)) {
    case 0:
        factor = 0.66;
        break;
    case 1:
        factor = 1.25;
        break;
    case 2:
        factor = 2.45;
        break;
    default:
        break;
    }
    // Elapsed microseconds become seconds, times the speed in pixels a second: setting 1 gives
    // 1.25 * 0.4 * 256 = 128, and a value outside 0 to 2 gives 102.4.
    double target = double(scrollposition()) + elapsed / 1000 / 1000 * factor * 0.4 * 256;
    const std::int64_t most = Maxscrollposition();
    // Past the end the grid starts again: the position wraps by the range.
    if (most >= 1 && target > double(most)) {
        target = std::fmod(target, double(most));
        if (target == 0)
            target = double(most);
    }
    scrollposition(platform::Trunc(target));
}

// Only flips the mode and shows the filter's cover; the movement itself comes from timed, which
// waits as long as a filter is set.
void artworkbrowserviewdev::playpause()
{
    isplaying = !isplaying;
    scrolltoalbumfilter();
    Draw(nullptr, false, false);
}
