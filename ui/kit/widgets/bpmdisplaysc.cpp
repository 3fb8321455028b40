/*
 * Shows a BPM as digits and turns presses and drags into tempo changes. An incoming value passes
 * from BPMf through bpmText to BPMstr_set, which stores the text and asks for a redraw. A press
 * fixes startbpm, MouseDrag derives tempbpm from it and shows it by force, and MouseUp applies the
 * result through Changebpm. While dragging1 is set, unforced updates are dropped, so they cannot
 * replace the figure being dragged.
 */
#include "ui/kit/widgets/bpmdisplaysc.h"

#include "base/globals/globalobjects.h"
#include "base/globals/globalsettings.h"
#include "base/system/keyboardstate.h"
#include "model/decks/ppla.h"
#include "platform/clock.h"
#include "platform/numbers.h"
#include "ui/kit/controls/xorydrag.h"
#include "ui/kit/dialogs/valuewin.h"
#include "ui/kit/skinmanager/digitdrawing.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// The BPM step of one dragged pixel: finer with decimals, and Shift makes it
// coarser without decimals, finer with them.
double dragStep(std::int64_t decimals, bool shift)
{
    if (decimals == 0)
        return shift ? 0.375 : 0.125;
    return shift ? 0.005 : 0.025;
}

} // namespace

bpmdisplaysc::bpmdisplaysc() : xorydragp(platform::New<XorYdrag>()) {}

bpmdisplaysc::~bpmdisplaysc() = default;

void bpmdisplaysc::Constructor()
{
    sc::Constructor();
    xorydragp = platform::New<XorYdrag>();
}

QString bpmdisplaysc::bpmText(double value, std::int64_t decimals)
{
    const std::int64_t scale = decimals <= 0 ? 1 : decimals == 1 ? 10 : 100;
    // Rounding comes before the split so that a carry reaches the whole part: 127.996 with two
    // decimals becomes 12800 and shows 128, not 127 with a fraction of 100.
    const auto r = std::int64_t(std::llround(value * double(scale)));
    std::int64_t whole = r / scale;
    const std::int64_t fraction = r - whole * scale;
    // The fraction is taken before this cap, so 1234.5 with one decimal shows 999.5.
    whole = std::min<std::int64_t>(whole, 999);
    QString text = QString::number(whole);
    while (text.size() < 3)
        text.prepend(QLatin1Char(' '));
    if (scale == 1)
        return text;
    text += QLatin1Char('.');
    // Blanks stand in for trailing zeros and keep the length fixed: with two decimals a fraction
    // of 50 gives "5 ", while 5 gives "05".
    if (fraction == 0)
        text += scale == 10 ? QStringLiteral(" ") : QStringLiteral("  ");
    else if (scale == 10)
        text += QString::number(fraction);
    else if (fraction % 10 == 0)
        text += QString::number(fraction / 10) + QLatin1Char(' ');
    else
        text += QStringLiteral("%1").arg(fraction, 2, 10, QLatin1Char('0'));
    return text;
}

void bpmdisplaysc::BPMf(bool force, double value)
{
    if (dragging1 && !force)
        return;
    // Force overrides the drag check but not this one. As bpmfv starts at 0, a first value of 0
    // leaves the text as it was.
    if (value == bpmfv)
        return;
    bpmfv = value;
    BPMstr_set(force, bpmText(value, Globals::BPMDetectionDecimal));
}

void bpmdisplaysc::BPMstr_set(bool force, const QString& text)
{
    if (dragging1 && !force)
        return;
    bpmvaluestr = text;
    Draw(nullptr, false, false);
}

void bpmdisplaysc::UpdateProgress(double fraction)
{
    const auto percent = std::int64_t(fraction * 100);
    if (percent == Progress)
        return;
    Progress = percent;
    Draw(nullptr, false, false);
}

bool bpmdisplaysc::ContentChanged()
{
    // A change of Progress counts only in ProgressMode.
    return bpmvaluestr != Lastbpm || ProgressMode != lastprogressmode || (ProgressMode && Progress != lastprogress);
}

void bpmdisplaysc::DrawContent(const platform::Ref<GrophicsCustom>& g, bool, std::int64_t)
{
    imageModul::DrawDigits(g, bpmvaluestr, 0, 0, alignRight ? 2 : 0, Diwid());
    Lastbpm = bpmvaluestr;
    lastprogressmode = ProgressMode;
    lastprogress = Progress;
}

bool bpmdisplaysc::MouseDown(std::int64_t x, std::int64_t y, bool)
{
    const std::int64_t now = platform::Ticks();
    if (lclic != 0 && now - lclic <= Globals::DoubleClickTime) {
        // Clearing the time makes a third quick press count as a first one again.
        lclic = 0;
        valuewin::instance()->Construct(platform::Self<sc>(this), bpmvaluestr, QString());
        return false;
    }
    lastx = x;
    lasty = y;
    lclic = now;
    xorydragp->init(x, y);
    if (RightClick()) {
        if (!pla && !Editing)
            return false;
        // The menu lists the deck's tempos; a display without a deck has
        // none to offer and takes the press as a drag instead.
        if (hasRightClick && pla) {
            // Set before the menu opens, because MenuSelectionev multiplies this BPM by the chosen
            // ratio.
            startbpm = pla->outBPM();
            showMenu();
            return false;
        }
    }
    if (pla) {
        startbpm = pla->outBPM();
    } else {
        if (!Editing)
            return false;
        startbpm = AskBPM();
    }
    // A release without a drag still applies tempbpm, so it must start at the BPM of the press.
    tempbpm = startbpm;
    dragging1 = true;
    return true;
}

void bpmdisplaysc::MouseDrag(std::int64_t x, std::int64_t y)
{
    const std::int64_t d = platform::Trunc(xorydragp->Add(x, y));
    if (std::llabs(d) < 2)
        return;
    // The offset applies to startbpm, not to the previous tempbpm, so steps do not pile up.
    // Without decimals or Shift, an offset of -8 takes 120 to 121.
    tempbpm = startbpm - double(d) * dragStep(Globals::BPMDetectionDecimal, Keyboard::AsyncShiftKey());
    BPMf(true, tempbpm);
}

void bpmdisplaysc::MouseUp(std::int64_t, std::int64_t)
{
    Changebpm(tempbpm);
    BPMDragUp(tempbpm);
    // Changebpm returns before clearing the flag when no deck is bound; left set, it would keep
    // blocking unforced updates.
    dragging1 = false;
}
