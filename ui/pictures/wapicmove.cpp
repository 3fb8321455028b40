// The adjustment of the last edit region by mouse movement, from the release
// that drew it until the next press: without keys its centre follows the
// mouse; Shift zooms (vertical) and turns (horizontal beyond 28 pixels);
// Control changes value and hue, with Shift the saturation; "m" switches the
// mirror at most once every 90 ticks. Re-renders at most once every 30
// ticks; the pane's timer step applies what waits.
#include "ui/pictures/wapic.h"

#include "base/system/keyboardstate.h"
#include "model/library/picmod.h"
#include "model/lists/imgdata.h"
#include "model/lists/polyg.h"
#include "platform/clock.h"
#include "platform/exceptions.h"

using platform::Ref;

namespace {

constexpr int mirrorKeyCode = 46; // "m"
constexpr std::int64_t mirrorRepeatTicks = 90;
constexpr std::int64_t applyTicks = 30;
constexpr std::int64_t turnDeadBand = 28;

} // namespace

void wapic::mousemove(std::int64_t x, std::int64_t y, const Ref<picaltsc>& browser)
{
    if (repoclick != 1 || picmod::repomode <= 0)
        return;
    // The region is looked up afresh for every value written.
    const auto region = [this]() -> polyg& {
        return platform::need(platform::need(needData().arList[2], "the edit regions").lastitem(), "the edit region");
    };
    if (platform::need(needData().arList[2], "the edit regions").Count() > 0) {
        if (Keyboard::AsyncKeyDown(mirrorKeyCode)) {
            const std::int64_t now = platform::Ticks();
            if (mkeyticks == 0 || now - mkeyticks > mirrorRepeatTicks) {
                mkeyticks = now;
                region().prop[7] = region().prop[7] == 0.0 ? 1.0 : 0.0;
            }
        }
        const bool control = Keyboard::AsyncControlKey();
        const bool shift = Keyboard::AsyncShiftKey();
        // A keyed adjustment (1 Control, 0 Shift) starts from the mouse at
        // its first move, and anew after a switch between the two.
        const auto reference = [&](std::int64_t mode) {
            if (reposhiftmode != mode) {
                reposhift1 = -1;
                reposhiftmode = mode;
            }
            if (reposhift1 == -1) {
                reposhift1 = y;
                reposhiftx = x;
            }
        };
        if (control) {
            reference(1);
            if (shift) {
                region().prop[5] = double(y - reposhift1) / 200;
            } else {
                region().prop[6] = double(y - reposhift1) / 200;
                region().prop[4] = double(x - reposhiftx) / 300;
            }
        } else if (shift) {
            reference(0);
            region().prop[2] = (double(y - reposhift1) / 220) * 10;
            const std::int64_t tx = x - reposhiftx;
            if (tx > turnDeadBand)
                region().prop[3] = double(tx - turnDeadBand) / 400;
            else if (tx < -turnDeadBand)
                region().prop[3] = double(tx + turnDeadBand) / 400;
        } else {
            reposhift1 = -1;
            region().prop[0] = double(x - l) * curScale;
            region().prop[1] = double(y - t) * curScale;
        }
    }
    repowait = 1;
    const std::int64_t now = platform::Ticks();
    if (now - mmovetick > applyTicks) {
        mmovetick = now;
        repoApply(browser);
        repowait = 0;
    }
}
