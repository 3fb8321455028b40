// The small display's text: its drawing and the formatting of a tempo,
// rate or pitch value.
#include "ui/kit/widgets/smalltimedisplaysc.h"

#include "base/globals/skincolors.h"
#include "base/settings/prefmo.h"
#include "platform/format.h"
#include "ui/kit/controls/xorydrag.h"
#include "ui/kit/gfx/grophicscustom.h"
#include "ui/kit/skinmanager/digitdrawing.h"

#include <cmath>
#include <cstdlib>

smalltimedisplaysc::smalltimedisplaysc() : xorydragp(platform::New<XorYdrag>()) {}

smalltimedisplaysc::~smalltimedisplaysc() = default;

void smalltimedisplaysc::Constructor()
{
    sc::Constructor();
    xorydragp = platform::New<XorYdrag>();
}

void smalltimedisplaysc::sc_constructore()
{
    numdecimals(1);
    // Cleared after the call above has set it to 1000, so that the next numdecimals call, not this
    // default, fixes the drag step.
    numdecimals_multip_oninit = 0;
}

bool smalltimedisplaysc::ContentChanged()
{
    // Compares with what DrawContent last painted, so a text changed and changed back between two
    // paints counts as unchanged.
    return digitsval != Lastdigits || offmodeval != lastoffmodeval;
}

void smalltimedisplaysc::DrawContent(const platform::Ref<GrophicsCustom>& g, bool, std::int64_t)
{
    if (addBK) {
        g->ForeColor(MoreGlobals::ListColors[0]);
        g->fillEntire();
    }
    imageModul::DrawSmallDigits(g, digitsval, 0, 0, align, Diwid());
    lastoffmodeval = offmodeval;
    Lastdigits = digitsval;
}

void smalltimedisplaysc::Digits(const QString& text)
{
    if (text == digitsval)
        return;
    digitsval = text;
    Draw(nullptr, false, false);
}

void smalltimedisplaysc::OffMode(bool off)
{
    // Unlike Digits, this asks for a redraw even when the state stays the same.
    offmodeval = off;
    Draw(nullptr, false, false);
}

void smalltimedisplaysc::numdecimals(std::int64_t count)
{
    numdecimalsv = count;
    // One decimal gives 1000, two give 10000. Rounding the power keeps a slightly low result of
    // pow from being cut to the integer below.
    numdecimals_multip = 100 * std::int64_t(std::llround(std::pow(10.0, double(count))));
    if (numdecimals_multip_oninit == 0)
        numdecimals_multip_oninit = numdecimals_multip;
}

void smalltimedisplaysc::Digits_f(double x)
{
    // Read again at each call, so a changed setting takes effect with the next value shown.
    if (numdecimals_prefselect == 100)
        numdecimals(ispitch ? 1 : prefmo::tempopercentwithdecimals);
    if (x < -999) {
        // Kept as the last value given, so an owner reads the blanking back.
        digits_fv = x;
        Digits(QString());
        return;
    }
    // Values too small to show count as no change: with one decimal the limit is 0.8 / 1000 =
    // 0.0008, or 0.08 percent. The zero is also what digits_fv then holds.
    if (std::abs(double(numdecimals_multip) * x) < 0.8)
        x = 0;
    digits_fv = x;
    const double a = x * 100;
    // Rounding to hundredths first absorbs floating-point noise: 4.9999999 becomes 5, where
    // truncation alone would give 4.
    const double whole = std::trunc(std::round(a * 100) / 100);
    const QString w = platform::Format(std::abs(whole), QStringLiteral("#"));

    QString text;
    if (prefmo::tempopercentdisplaymode == 0 || ispitch) {
        if (a < 0)
            text = QStringLiteral("-") + w;
        else if (a == 0)
            text = QStringLiteral("  ");
        else
            text = QStringLiteral("+") + w;
    } else {
        // A factor of 1 is the unchanged tempo and shows blanks instead of 100.
        text = std::abs(x - 1) < 0.00001 ? QStringLiteral("  ") : w;
    }
    editdigitstext = text;
    // Counts the digits without the sign: with 3 set, "+5" gets two blanks in front. The edit text
    // was taken before this and stays unpadded.
    const std::int64_t padding = numwholenumbers_padded - std::int64_t(w.size());
    if (padding > 0)
        text = QString(qsizetype(padding), QLatin1Char(' ')) + text;

    // Further decimals are cut off, not rounded: 0.0525 with one decimal gives a = 5.25, whole = 5
    // and d = trunc(0.25 * 1000 / 100) = 2, so a signed change reads +5.2.
    const double d = std::trunc((a - whole) * double(numdecimals_multip) / 100);
    if (d == 0) {
        if (numdecimalsv > 0)
            text += QStringLiteral(".  ");
    } else {
        QString decimals = platform::Format(std::abs(d), QStringLiteral("#"));
        // With two decimals a d of 7 must read "07", or 5.07 would show as 5.7.
        if (decimals.size() < numdecimalsv)
            decimals.prepend(QLatin1Char('0'));
        text += QStringLiteral(".") + decimals;
        editdigitstext += QStringLiteral(".") + decimals;
    }
    Digits(text);
}
