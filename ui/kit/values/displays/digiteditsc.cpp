/*
 * Formats the owner's number as padded digits and turns drags into new numbers for the owner.
 * numzeros_set and numdecimals_set prepare the format patterns that text() uses. MouseDown fixes
 * the start point and start value, and MouseDragger computes every move afresh from these two, so
 * rounding does not build up over a drag. DrawContent records the value and decimal count it used,
 * which ContentChanged compares with the current ones.
 */
#include "ui/kit/values/displays/digiteditsc.h"

#include "platform/format.h"
#include "ui/kit/skinmanager/digitdrawing.h"
#include "ui/kit/values/displays/digitparts.h"

#include <cstdlib>

using platform::Ref;
using platform::Variant;

namespace {

constexpr std::int64_t askValue = 0;
constexpr std::int64_t newValue = 2;
constexpr std::int64_t ownerTakesPress = 8;
constexpr std::int64_t doubleClicked = 9;

// Drags change axis only past this many pixels once the axis has been set.
constexpr std::int64_t axisSlack = 5;

} // namespace

double digiteditsc::value() { return interfaceEvents(s_name, Variant(), askValue).DoubleValue(); }

void digiteditsc::numzeros_set(std::int64_t count)
{
    numzerosv = count;
    numzeros_string = count > 0 ? QString(qsizetype(count), QLatin1Char('0')) : QString();
}

void digiteditsc::numdecimals_set(std::int64_t count)
{
    // Count, multiplier and pattern must change together, since text() uses all three: a count of
    // 2 gives 100 and "00".
    numDecimalsv = count;
    numdecimals_zero_multiply = digitparts::power10(count);
    numdecimals_zerostring = count > 0 ? QString(qsizetype(count), QLatin1Char('0')) : QString();
}

void digiteditsc::numdecimals_dynam()
{
    if (additionalInfo_enabled.at(0) == 1)
        numdecimals_set(interfaceEvents(s_name, Variant(std::int64_t(1)), askValue).IntegerValue());
}

QString digiteditsc::text(double v) const
{
    // The marker is compared before the display offset is added, so the offset cannot hide it or
    // produce it.
    if (v == initial_value)
        return {};
    if (display_notzerobased > 0)
        v += double(display_notzerobased);
    const std::int64_t multiply = numDecimalsv > 0 ? numdecimals_zero_multiply : 1;
    // With two decimals and two leading places, 7.5 becomes 750 units, split into whole 7 and
    // decimals 50 and shown as "07.50".
    const digitparts::Parts p = digitparts::split(v, multiply);
    QString t = platform::Format(double(p.whole), numzeros_string);
    if (numDecimalsv > 0)
        t += QLatin1Char('.') + platform::Format(double(p.decimals), numdecimals_zerostring);
    return t;
}

void digiteditsc::DrawContent(const Ref<GrophicsCustom>& g, bool, std::int64_t)
{
    const double v = value();
    // The decimal count has to be current before text() formats the value. Both are recorded even
    // when the field stays blank, so that a blank field does not keep counting as changed.
    numdecimals_dynam();
    lastvalue = v;
    lastnumdecimals = numDecimalsv;
    const QString t = text(v);
    if (t.isEmpty())
        return;
    if (iconcolorb)
        imageModul::DrawSmallDigitsIC(g, t, 0, 0, 0, 0);
    else
        imageModul::DrawSmallDigits(g, t, 0, 0, 0, 0);
}

bool digiteditsc::ContentChanged()
{
    // An owner may change the number of decimals while the value stays the same, so both are
    // compared.
    numdecimals_dynam();
    return value() != lastvalue || numDecimalsv != lastnumdecimals;
}

bool digiteditsc::MouseDown(std::int64_t x, std::int64_t y, bool)
{
    pressTaken = false;
    // Here true means the owner keeps the press for itself and no drag starts. pressTaken is
    // already false by then, so drags that follow are ignored.
    if (interfaceEvents(s_name, Variant(std::int64_t(0)), ownerTakesPress).BooleanValue())
        return false;
    pressTaken = true;
    startx = x;
    starty = y;
    isx = 0;
    init1 = 0;
    value_on_mousedown = value();
    // A blank field would otherwise start its drag from the marker number; it starts from the
    // substitute instead.
    if (value_on_mousedown == initial_value)
        value_on_mousedown = initial_value_instead_startfrom;
    MouseDragger(x, y);
    return true;
}

void digiteditsc::MouseDrag(std::int64_t x, std::int64_t y)
{
    if (pressTaken)
        MouseDragger(x, y);
}

void digiteditsc::MouseDragger(std::int64_t x, std::int64_t y)
{
    const std::int64_t dx = x - startx;
    const std::int64_t dy = y - starty;
    // The step is asked for at each move and applies to the whole distance from the press, so a
    // new step also rescales the part already dragged.
    if (additionalInfo_enabled.at(1) == 2)
        precision = interfaceEvents(s_name, Variant(std::int64_t(2)), askValue).DoubleValue();
    double step = precision;
    if (enable_shiftkey_lessprecise > 0)
        step *= double(enable_shiftkey_lessprecise);

    const std::int64_t ax = std::llabs(dx);
    const std::int64_t ay = std::llabs(dy);
    // A press starts on the vertical axis. The first horizontal lead switches at once, even at dx
    // 2, dy 1; going back needs a vertical lead of more than 5 pixels, so dx 4, dy 6 switches and
    // dx 4, dy 5 does not. This keeps the axis from flickering near the press point.
    if (ax > ay && (init1 == 0 || ax > axisSlack)) {
        isx = 1;
        init1 = 1;
    } else if (isx == 1 && ay > ax && ay > axisSlack) {
        isx = 0;
        init1 = 1;
    }

    // From a press value of 2 with step 0.1, 15 pixels give 3.5.
    double v = double(isx == 1 ? dx : dy) * step + value_on_mousedown;
    if (v < double(minimum))
        v = double(minimum);
    // A maximum of -1 means no upper limit; the minimum always applies.
    if (maximum != -1 && v > double(maximum))
        v = double(maximum);
    interfaceEvents(s_name, Variant(v), newValue);
    Draw(nullptr, false, false);
}

bool digiteditsc::doubleClick(std::int64_t, std::int64_t)
{
    if (RightClick())
        return false;
    return interfaceEvents(s_name, Variant(std::int64_t(0)), doubleClicked).BooleanValue();
}
