/*
 * Shows the owner's BPM as digits and turns drags and typed text into new values for that owner. A
 * press sets the anchor of the drag tracker and copies the owner's BPM into startbpm; each drag
 * step works out tempbpm from that start, and the release hands the result over. While dragging1
 * is set the text comes from tempbpm, otherwise the owner is asked again at each call. Drawing
 * records what it showed, and ContentChanged compares the present state with that record.
 */
#include "ui/kit/widgets/displays/bpmdisplayscra.h"

#include "base/common/numbertext.h"
#include "base/globals/globalobjects.h"
#include "base/globals/globalsettings.h"
#include "base/system/keyboardstate.h"
#include "platform/clock.h"
#include "platform/numbers.h"
#include "platform/variant.h"
#include "ui/kit/controls/xorydrag.h"
#include "ui/kit/skinmanager/digitdrawing.h"
#include "ui/kit/dialogs/valuewin.h"

#include <algorithm>
#include <cstdlib>

using platform::Variant;

namespace {

constexpr std::int64_t bpmAskValue = 0;
constexpr std::int64_t bpmNewValue = 2;
constexpr std::int64_t secondaryPress = 35;

// The BPM step of one pixel for the number of BPM decimals.
double stepPerPixel(std::int64_t decimals)
{
    // With one decimal, 10 pixels change the BPM by 0.5. A count of decimals not listed gives a
    // step of 0, so a drag then leaves the value at its start.
    switch (decimals) {
    case 2:
        return 0.01;
    case 1:
        return 0.05;
    case 0:
        return 0.125;
    default:
        return 0;
    }
}

// The text starts with a number, as the BPM reader reads it: blanks, a
// sign, then a digit or a decimal mark followed by one. Anything else
// would read as 0 without the user having typed a 0.
bool holdsNumber(const QString& text)
{
    // Each index is checked against the size before its character is read, so an empty or
    // all-blank text ends as false. " -.5" passes the blank, the sign and the mark and stops at
    // the 5: true. A lone "-" runs off the end: false.
    qsizetype i = 0;
    while (i < text.size() && text[i].isSpace())
        ++i;
    if (i < text.size() && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+')))
        ++i;
    if (i < text.size() && (text[i] == QLatin1Char('.') || text[i] == QLatin1Char(',')))
        ++i;
    return i < text.size() && text[i].isDigit();
}

} // namespace

bpmdisplayscra::bpmdisplayscra() : xorydragp(platform::New<XorYdrag>()) {}

bpmdisplayscra::~bpmdisplayscra() = default;

void bpmdisplayscra::Constructor()
{
    sc::Constructor();
    xorydragp = platform::New<XorYdrag>();
}

double bpmdisplayscra::bpmf() { return interfaceEvents(s_name, Variant(std::int64_t(0)), bpmAskValue).DoubleValue(); }

QString bpmdisplayscra::bpmvalue()
{
    // The clamp is for the shown text only; tempbpm itself can go below 0 during a drag.
    QString text = Globals::FormatBPMDisplay(dragging1 ? std::max(tempbpm, 0.0) : bpmf());
    // The zero is replaced, not removed, so the other digits keep their places: "098.5" becomes "
    // 98.5". Only the first character is looked at, so "000.0" becomes " 00.0".
    if (text.startsWith(QLatin1Char('0')))
        text[0] = QLatin1Char(' ');
    return text;
}

bool bpmdisplayscra::ContentChanged()
{
    // A changed percentage counts only in ProgressMode, while switching the mode counts by itself.
    return Lastbpm != bpmvalue() || ProgressMode != lastprogressmode || (ProgressMode && Progress != lastprogress);
}

void bpmdisplayscra::DrawContent(const platform::Ref<GrophicsCustom>& g, bool, std::int64_t)
{
    const QString text = bpmvalue();
    if (iconcolorb) {
        // The icon-coloured digits come in the small size only.
        if (smaller)
            imageModul::DrawSmallDigitsIC(g, text, 0, 0, 0, 0);
    } else if (smaller) {
        imageModul::DrawSmallDigits(g, text, 0, 0, 0, 0);
    } else {
        imageModul::DrawDigits(g, text, 0, 0, 0, 0);
    }
    Lastbpm = text;
    lastprogressmode = ProgressMode;
    lastprogress = Progress;
}

bool bpmdisplayscra::MouseDown(std::int64_t x, std::int64_t y, bool)
{
    // The owner is asked only on a secondary press. If it answers false, the press goes on like a
    // primary one.
    if (RightClick() && interfaceEvents(s_name, Variant(std::int64_t(0)), secondaryPress).BooleanValue())
        return false;
    const std::int64_t now = platform::Ticks();
    // 0 means that there is no earlier press to pair with. Clearing it here makes a third quick
    // press start a new pair instead of opening the dialog again.
    if (lclic != 0 && now - lclic <= Globals::DoubleClickTime) {
        lclic = 0;
        valuewin::instance()->Construct(platform::Self(static_cast<sc*>(this)), bpmvalue(), QString());
        return false;
    }
    lclic = now;
    xorydragp->init(x, y);
    startbpm = bpmf();
    // Both start equal, so a release without a drag hands back the BPM read here.
    tempbpm = startbpm;
    dragging1 = true;
    return true;
}

void bpmdisplayscra::MouseDrag(std::int64_t x, std::int64_t y) { MouseDragger(x, y); }

void bpmdisplayscra::MouseDragger(std::int64_t x, std::int64_t y)
{
    const std::int64_t steps = platform::Trunc(xorydragp->Add(x, y));
    if (std::llabs(steps) < 2)
        return;
    const std::int64_t decimals = Globals::BPMDetectionDecimal;
    double step = stepPerPixel(decimals);
    // With decimals Shift makes the drag five times finer, 0.05 becoming 0.01; without decimals it
    // makes it three times coarser, 0.125 becoming 0.375.
    if (Keyboard::AsyncShiftKey())
        step *= decimals > 0 ? 0.2 : 3;
    // Counted from the start of the drag, not from the last step, so repeated events do not add
    // up. From 120 with one decimal, 20 steps give 120 - 20 * 0.05 = 119.
    tempbpm = startbpm - double(steps) * step;
    Draw(nullptr, false, false);
}

void bpmdisplayscra::MouseUp(std::int64_t, std::int64_t)
{
    // dragging1 is still set while the owner takes the value, so a bpmvalue call made meanwhile
    // gets the dragged text.
    Changebpm(std::max(tempbpm, 0.0));
    BPMDragUp(tempbpm);
    dragging1 = false;
}

void bpmdisplayscra::Changebpm(double value) { interfaceEvents(s_name, Variant(value), bpmNewValue); }

void bpmdisplayscra::actione(std::int64_t code, const Variant&, const Variant& v2, const Variant&, const Variant&)
{
    if (code != 2)
        return;
    // Text that holds no number leaves the BPM as it is; "0" still sets 0.
    const QString typed = v2.StringValue();
    if (!holdsNumber(typed))
        return;
    Changebpm(Globals::FormatBPMFromString(typed));
    Draw(nullptr, false, false);
}

void bpmdisplayscra::UpdateProgress(double fraction)
{
    // Cut to whole percent, so 0.129 counts as 12 and small advances within one percent cause no
    // redraw.
    const std::int64_t percent = platform::Trunc(fraction * 100);
    if (percent == Progress)
        return;
    Progress = percent;
    Draw(nullptr, false, false);
}
