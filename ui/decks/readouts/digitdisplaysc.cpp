/*
 * Turns a deck's time into digit text and draws it. Time builds disp and asks for a drawing when
 * the value to show differs from lastinput; DrawContent paints disp and stores what ContentChanged
 * compares. Both consult the hiding table by mMode: in Time an entry of 1 can turn the time into
 * 0, while DrawContent leaves out the digits for an entry other than 0 unless mMode is 0.
 */
#include "ui/decks/readouts/digitdisplaysc.h"

#include "base/settings/prefmo.h"
#include "model/decks/ppla.h"
#include "model/transitions/mixsettings.h"
#include "platform/variant.h"
#include "ui/kit/skinmanager/digitdrawing.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr std::int64_t pressCode = 8;

// The hiding table's entry for a display kind; 0 for a kind it has no entry for.
std::int64_t hiding(std::int64_t mode)
{
    if (mode < 0 || mode >= std::int64_t(prefmo::decktimeshide.size()))
        return 0;
    return prefmo::decktimeshide[std::size_t(mode)];
}

// A whole number of at least two characters, a blank in front of one digit.
QString minutesText(std::int64_t minutes)
{
    QString text = QString::number(minutes);
    if (text.size() < 2)
        text.prepend(QLatin1Char(' '));
    return text;
}

QString twoDigits(std::int64_t n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

} // namespace

DigitDisplaySC::DigitDisplaySC() = default;

DigitDisplaySC::~DigitDisplaySC() = default;

bool DigitDisplaySC::ContentChanged()
{
    return bool(pla) != lastplab || disp != lastdisp || (pla && pla->Duration() != lastduration);
}

void DigitDisplaySC::DrawContent(const platform::Ref<GrophicsCustom>& g, bool, std::int64_t)
{
    lastplab = bool(pla);
    // The last values are stored here too, so that a hidden display does not go on counting as
    // changed.
    if (mMode != 0 && hiding(mMode) != 0) {
        lastdisp = disp;
        lastduration = pla ? pla->Duration() : 0;
        return;
    }
    if (!pla)
        return;
    const double duration = pla->Duration();
    if (duration != 0)
        imageModul::DrawDigits(g, disp, 0, 0, alignright ? 2 : 0, Diwid());
    lastdisp = disp;
    lastduration = duration;
}

bool DigitDisplaySC::MouseDown(std::int64_t, std::int64_t, bool)
{
    return interfaceEvents(s_name, platform::Variant(std::int64_t(0)), pressCode).BooleanValue();
}

void DigitDisplaySC::Time(std::int64_t kind, double seconds)
{
    if (kind != 0 && hiding(mMode) == 1)
        seconds = 0;
    // Without fractions, 61.2 and 61.9 both give 61, so the text is built once a second however
    // often the time is pushed.
    const double key = ShowMS != 0 ? seconds : std::floor(seconds);

    if (Remaining) {
        if (!pla)
            return;
        // A deck standing still (output tempo 0) shows the time left unscaled
        // rather than dividing by 0.
        const double rate = pla->OutputTempo();
        const double left = pla->Duration() - key;
        const double scaled = rate > 0 ? Globals::RateAffectsRemaining(left, rate) : left;
        // Rounded up, so a part of a second still counts as one until it has passed; past the end
        // it stays 0. An unscaled 125.4 gives 126, shown as " 2:06".
        const double r = std::max(0.0, std::ceil(scaled));
        if (r == lastinput)
            return;
        lastinput = r;
        const auto minutes = std::min<std::int64_t>(std::int64_t(std::floor(r / 60)), 9999);
        QString text = minutesText(minutes);
        // From 100 minutes on the seconds are dropped: 6000 seconds read "100".
        if (minutes <= 99)
            text += QLatin1Char(':') + twoDigits(std::int64_t(std::fmod(r, 60)));
        disp = text;
        Draw(nullptr, false, false);
        return;
    }

    // The sign is noted first because the digits are made from the absolute value.
    const bool negative = seconds < 0;
    const double v = std::abs(seconds);
    if (key == lastinput)
        return;
    lastinput = key;
    const auto minutes = std::int64_t(std::floor(std::clamp(v / 60, 0.0, 999.0)));
    QString text = minutesText(minutes);
    // From 100 minutes on hundredths shrink to tenths: 6000 seconds read "100:00.0" with ShowMS 2.
    const std::int64_t fraction = minutes > 99 ? std::min<std::int64_t>(ShowMS, 1) : ShowMS;
    text += QLatin1Char(':') + twoDigits(std::max<std::int64_t>(0, std::int64_t(std::fmod(v, 60))));
    if (fraction == 2)
        text += QLatin1Char('.') + twoDigits(std::max<std::int64_t>(0, std::int64_t(std::fmod(v * 100, 100))));
    else if (fraction == 1)
        text += QLatin1Char('.') + QString::number(std::max<std::int64_t>(0, std::int64_t(std::fmod(v * 10, 10))));
    // The minus takes the place of the blank, so the text keeps its length: -5.5 with tenths reads
    // "-0:05.5". With two or more minute digits it goes in front.
    if (negative) {
        if (text.startsWith(QLatin1Char(' ')))
            text[0] = QLatin1Char('-');
        else
            text.prepend(QLatin1Char('-'));
    }
    disp = text;
    Draw(nullptr, false, false);
}
