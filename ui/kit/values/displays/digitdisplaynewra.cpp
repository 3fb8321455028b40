/*
 * Shows a number kept by the container and changes it by dragging, by typed text or by a reset.
 * Reads and writes all go through interfaceEvents, and multiplyv converts between the stored value
 * and the displayed one. A press records the starting value and point; each drag step then
 * computes the new value from that start, not from the previous step.
 */
#include "ui/kit/values/displays/digitdisplaynewra.h"

#include "base/system/keyboardstate.h"
#include "platform/format.h"
#include "platform/text.h"
#include "ui/kit/controls/xorydrag.h"
#include "ui/kit/skinmanager/digitdrawing.h"
#include "ui/kit/values/displays/digitparts.h"

#include <algorithm>

using platform::Ref;
using platform::Variant;

namespace {

constexpr std::int64_t displayAskValue = 0;
constexpr std::int64_t setValueCode = 2;
constexpr std::int64_t displayDoubleClicked = 9;
constexpr std::int64_t askDefault = 13;

constexpr double shiftFactor = 4;

} // namespace

DigitDisplaynewRA::DigitDisplaynewRA() : xorydragp(platform::New<XorYdrag>()) {}

DigitDisplaynewRA::~DigitDisplaynewRA() = default;

void DigitDisplaynewRA::Constructor()
{
    sc::Constructor();
    xorydragp = platform::New<XorYdrag>();
}

double DigitDisplaynewRA::GetValue()
{
    return interfaceEvents(s_name, Variant(std::int64_t(0)), displayAskValue).DoubleValue();
}

void DigitDisplaynewRA::setValue(double value) { interfaceEvents(s_name, Variant(value), setValueCode); }

// The upper limit is applied last, so it wins if the two limits ever cross.
double DigitDisplaynewRA::limits(double value) { return std::min(std::max(minimumv, value), maximumv); }

void DigitDisplaynewRA::ResetValue()
{
    // The container's default is stored as it comes, without passing through limits.
    setValue(interfaceEvents(s_name, Variant(std::int64_t(0)), askDefault).DoubleValue());
}

void DigitDisplaynewRA::setValueStr(const QString& text)
{
    // The text is in displayed units: with multiplyv 100, "50" stores 0.5. A multiplyv of 0 counts
    // as 1 to avoid dividing by zero.
    const double factor = multiplyv != 0 ? multiplyv : 1;
    setValue(limits(platform::Val(text) / factor));
    Draw(nullptr, false, false);
}

QString DigitDisplaynewRA::lastdisplayvaluestr()
{
    // Removes the blanks that text puts in front as padding.
    qsizetype i = 0;
    while (i < lastdisplayvaluestr_drawn.size() && lastdisplayvaluestr_drawn.at(i) == QLatin1Char(' '))
        ++i;
    return lastdisplayvaluestr_drawn.mid(i);
}

QString DigitDisplaynewRA::text(double value) const
{
    const std::int64_t multiply = numdecimals >= 1 ? digitparts::power10(numdecimals) : 1;
    const digitparts::Parts p = digitparts::split(value * multiplyv, multiply);
    // "-#" writes nothing for a whole part of 0; the sign of a number
    // between -1 and 0 must still show.
    QString t = platform::Format(double(p.whole), QStringLiteral("-#"));
    if (p.negative && p.whole == 0)
        t = QStringLiteral("-");
    // The padding covers the whole part with its sign, not the decimals. With displaypadding 3 and
    // one decimal, -0.5 becomes two blanks followed by "-.5".
    while (t.size() < displaypadding)
        t.prepend(QLatin1Char(' '));
    // The decimals keep their leading zeros: 105.05 must not read 105.5.
    if (numdecimals >= 1)
        t += QLatin1Char('.') + platform::Format(double(p.decimals), QString(qsizetype(numdecimals), QLatin1Char('0')));
    return t;
}

void DigitDisplaynewRA::DrawContent(const Ref<GrophicsCustom>& g, bool, std::int64_t)
{
    // The value is asked for once, so the digits drawn and the lastvalue that ContentChanged tests
    // belong together.
    const double v = GetValue();
    lastvalue = v;
    lastdisplayvaluestr_drawn = text(v);
    imageModul::DrawSmallDigits(g, lastdisplayvaluestr_drawn, 0, 0, 0, 0);
}

bool DigitDisplaynewRA::ContentChanged() { return GetValue() != lastvalue; }

bool DigitDisplaynewRA::MouseDown(std::int64_t x, std::int64_t y, bool)
{
    // Cleared before the right-click test so that dragging after a reset does not change the value
    // again.
    pressTaken = false;
    if (RightClick()) {
        ResetValue();
        Draw(nullptr, false, false);
        return false;
    }
    pressTaken = true;
    startval = GetValue();
    xorydragp->init(x, y);
    MouseDragger(x, y);
    return true;
}

void DigitDisplaynewRA::MouseDrag(std::int64_t x, std::int64_t y)
{
    if (pressTaken)
        MouseDragger(x, y);
}

void DigitDisplaynewRA::MouseDragger(std::int64_t x, std::int64_t y)
{
    double c = double(platform::Trunc(xorydragp->Add(x, y)));
    if (inverted)
        c = -c;
    // Shift applies to the whole of c, not just to the latest step, so pressing it during a drag
    // rescales the change from startval. With c 10, precision 1 and multiplyv 100 the value moves
    // by 0.1, or by 0.4 with Shift.
    const double factor = Keyboard::AsyncShiftKey() ? shiftFactor : 1;
    const double display = multiplyv != 0 ? multiplyv : 1;
    setValue(limits(c * precision / display * factor + startval));
    Draw(nullptr, false, false);
}

bool DigitDisplaynewRA::doubleClick(std::int64_t, std::int64_t)
{
    // A right double-click is not reported to the container, since the right button already means
    // reset.
    if (RightClick())
        return false;
    return interfaceEvents(s_name, Variant(std::int64_t(0)), displayDoubleClicked).BooleanValue();
}
