/*
 * Turns a position in seconds into three two-digit numbers and paints them with the skin's digit
 * pictures. Position fills ThisTime and asks for a redraw; DrawContent paints the background, adds
 * the digits unless the display is off, and finally records what it showed. Changed compares
 * against that record, so the recording has to stay the last step.
 */
#include "ui/decks/display/editordisplayclasssc.h"

#include "ui/kit/skinmanager/colormods.h"
#include "ui/kit/gfx/grophicscustom.h"
#include "ui/kit/skin/picturesets.h"
#include "ui/kit/skinmanager/timedigits.h"

#include <algorithm>
#include <cmath>

using platform::Ref;

namespace {

// The skin's digit cells of the colon and the point.
constexpr std::size_t colonCell = 11;
constexpr std::size_t pointCell = 12;
constexpr std::int64_t digitsTop = 4;

// The whole number limited to 0 to top; a position that is no number
// shows as 0.
std::int64_t within(double value, std::int64_t top)
{
    if (!std::isfinite(value))
        return 0;
    return std::int64_t(std::clamp(value, 0.0, double(top)));
}

} // namespace

void EditorDisplayClasssc::Position(double seconds)
{
    // Pushing the same position again costs nothing; 75.25 seconds become 1, 15 and 25.
    if (seconds == lastinput)
        return;
    lastinput = seconds;
    ThisTime[0] = within(std::trunc(seconds / 60), 99);
    // fmod keeps the sign of its input, so a negative position gives negative parts, which within
    // raises to 0.
    ThisTime[1] = within(std::fmod(std::trunc(seconds), 60), 59);
    ThisTime[2] = within(std::fmod(std::trunc(seconds * 100), 100), 99);
    Draw(nullptr, false, false);
}

void EditorDisplayClasssc::SetOff(bool off)
{
    OffMode = off;
    Draw(nullptr, false, false);
}

bool EditorDisplayClasssc::Changed() const { return ThisTime != lasttime || OffMode != lastoffmode; }

void EditorDisplayClasssc::SetLastFlags()
{
    lasttime = ThisTime;
    lastoffmode = OffMode;
}

void EditorDisplayClasssc::DrawT(const Ref<GrophicsCustom>& g)
{
    const auto pair = [&](std::size_t element, std::int64_t x) {
        // The number is used as an index into the digit pictures, so it is limited here again in
        // case ThisTime was set from outside.
        const std::int64_t n = std::clamp<std::int64_t>(ThisTime[element], 0, element == 1 ? 59 : 99);
        g->DrawPicture(imageModul::TimeDigitPocture[std::size_t(n)], x, digitsTop, -10000, -10000, 1, 0, 0, -10000,
                       -10000, false);
    };
    const auto cell = [&](std::size_t entry, std::int64_t x) {
        g->DrawPicture(ProGrophics::digits[entry], x, digitsTop, -10000, -10000, 1, 0, 0, -10000, -10000, false);
    };
    // Each separator stands 24 pixels after the start of its pair, and the next pair 6 pixels
    // further on.
    pair(0, 5);
    cell(colonCell, 29);
    pair(1, 35);
    cell(pointCell, 59);
    pair(2, 65);
    lasttime = ThisTime;
}

void EditorDisplayClasssc::DrawContent(const Ref<GrophicsCustom>& g, bool, std::int64_t)
{
    g->ForeColor(Colormods::getdisplaycolor);
    g->fillEntire();
    if (!OffMode)
        DrawT(g);
    // Recorded while off too; otherwise Changed would keep reporting the switch to off.
    SetLastFlags();
}

void EditorDisplayClasssc::Open() { CreateWaveBackground(); }
