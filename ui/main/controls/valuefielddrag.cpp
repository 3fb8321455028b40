/*
 * Lets a number be changed by dragging and draws it after its caption. A press stores the pointer
 * position and the value, and each drag report works out a new value from that starting pair
 * rather than from the last result, so moving back to the start gives the starting value again,
 * bounds permitting. Reads and writes go through the two valuer methods, which apply the
 * inversion, so the drag and the drawing deal only with the number as shown.
 */
#include "ui/main/controls/valuefielddrag.h"

#include "base/system/keyboardstate.h"
#include "platform/format.h"
#include "platform/numbers.h"
#include "ui/kit/skinmanager/colormods.h"
#include "ui/kit/gfx/grophicscustom.h"
#include "ui/kit/skin/fills.h"

#include <algorithm>
#include <cstdlib>

using platform::Ref;
using platform::Variant;

namespace {

// Value units per pixel of a fractional or percentage drag.
constexpr double FineStep = 0.0025;

// The number under the mask, with the whole part written as "0" where the
// mask leaves it out: zero shows "0", a half "0.5".
QString numberText(double value, const QString& mask)
{
    QString text = platform::Format(value, mask);
    if (text.isEmpty())
        return QStringLiteral("0");
    // The zero goes after a minus sign: "-.5" becomes "-0.5", and ".5" becomes "0.5".
    const qsizetype digits = text.startsWith(QLatin1Char('-')) ? 1 : 0;
    if (digits >= text.size() || !text.at(digits).isDigit())
        text.insert(digits, QLatin1Char('0'));
    return text;
}

} // namespace

void valueFieldDrag::Constructor(const QString& caption, std::int64_t width, std::int64_t height)
{
    sc::Constructor();
    label = caption;
    wid = width;
    hei = height;
    notbounds01 = true;
    noevents = true;
}

double valueFieldDrag::valuer()
{
    const double v = valuet();
    return inverted ? -v : v;
}

// Has to mirror the reading side: with inverted set, a shown 3 is stored as -3 and read back as 3.
void valueFieldDrag::valuer(double value) { valuet(inverted ? -value : value); }

void valueFieldDrag::setdefaultv(double value)
{
    defaultv = value;
    // A separate flag lets 0 be a real default, distinct from having none.
    hasdefaultv = true;
}

bool valueFieldDrag::mousedown(std::int64_t x, std::int64_t y, bool)
{
    if (RightClick()) {
        if (!hasdefaultv)
            return false;
        valuer(defaultv);
    }
    sx = x;
    sy = y;
    // Sent before initval is read, so a change the container makes in answer is part of the drag's
    // starting value. A default restored above is picked up the same way.
    interfaceEvents(Variant(std::int64_t(0)), 8);
    initval = valuer();
    Draw(nullptr, false, false);
    return true;
}

void valueFieldDrag::MouseDrag(std::int64_t x, std::int64_t y)
{
    const std::int64_t dx = x - sx;
    const std::int64_t dy = y - sy;
    // The longer movement wins with its sign kept: (-12, 5) gives -12. Equal lengths use the
    // vertical one.
    const double d = double(std::abs(dx) > std::abs(dy) ? dx : dy);
    double f = d * accur;
    if (Keyboard::AsyncShiftKey())
        f *= 15;
    else if (Keyboard::AsyncOptionKey())
        f /= 10;

    double value = 0;
    if (aHundred > 0) {
        // 40 pixels at accur 1 add 0.1, or ten percent on screen; Option makes that 0.01, and
        // Shift makes it 1.5, more than the whole 0 to 1 range.
        const double s = initval + FineStep * f;
        if (aHundred == 1)
            value = std::max(0.0, std::min(1.0, s));
        else if (aHundred == 2)
            value = std::max(0.0, s);
        else
            return;
    } else {
        // Nothing is rounded here: in whole-number mode 3 pixels with Option held add 0.3, though
        // the mask shows no decimals.
        value = initval + (isfloat > 0 ? f * FineStep : f);
        if (maxf != -1)
            value = std::min(maxf, value);
        // Applied after the upper bound, so the lower one wins if the two ever cross.
        if (minf != -1)
            value = std::max(minf, value);
    }
    valuer(value);
}

void valueFieldDrag::DrawContent(const Ref<GrophicsCustom>& g, bool, std::int64_t)
{
    g->ForeColor(Colormods::getdisplaycolor);
    g->fillEntire();
    g->TextSize(11);
    g->TextFont(QStringLiteral("Geneva"));
    g->ForeColor(Colormods::getdisplaycolormid);
    Globals::drawentire(g);

    QString text;
    // The stored fraction is scaled for display only: 0.125 shows as "12.5".
    if (aHundred > 0)
        text = numberText(valuer() * 100, QStringLiteral("#.##"));
    else
        text = numberText(valuer(), isfloat > 0 ? QStringLiteral("-#.##") : QStringLiteral("-#"));

    // The text position is measured up from the bottom edge: a height of 20 and an ascent of 10
    // give 16.
    const std::int64_t y = platform::Trunc(double(hei) - 0.4 * double(g->TextAscent()));
    g->DrawStrTC(label, 0, 2, y);
    g->ForeColor(Colormods::getdisplaycolorselect);
    g->DrawStrTC(text, 0, platform::Trunc(g->strWid(label, 0) + 4), y);
}
