/*
 * Supplies the fixed texts and naming rules for a save and keeps no state. FormatRows has to keep
 * the order of the Format values, because Extension switches on the row's index.
 */
#include "recording/recdonenames.h"

#include <cmath>

namespace recdonenames {

QStringList FormatRows()
{
    return {QStringLiteral("AAC"), QStringLiteral("AAC & AIFF"), QStringLiteral("AIFF"), QStringLiteral("WAVE"),
            QStringLiteral("WAVE Float")};
}

QStringList BitRateRows()
{
    return {QStringLiteral("64 kbps"),  QStringLiteral("80 kbps"),  QStringLiteral("96 kbps"),
            QStringLiteral("128 kbps"), QStringLiteral("160 kbps"), QStringLiteral("192 kbps"),
            QStringLiteral("256 kbps")};
}

QString Extension(std::int64_t formatRow, std::int64_t pass)
{
    switch (formatRow) {
    case AAC:
        return QStringLiteral(".m4a");
    case AACAndAIFF:
        return pass == 0 ? QStringLiteral(".m4a") : QStringLiteral(".aif");
    case AIFF:
        return QStringLiteral(".aif");
    // Both WAVE rows end here, as does an unknown row.
    default:
        return QStringLiteral(".wav");
    }
}

QString ResultName(std::int64_t tracks, const QString& title, const QString& album, const QString& extension)
{
    const QString untitled = QStringLiteral("Untitled Mix");
    if (tracks >= 2)
        return album.isEmpty() ? untitled : album;
    QString name = !title.isEmpty() ? title : album;
    if (name.isEmpty())
        name = untitled;
    return name + extension;
}

// Works in tenths of a second: 0.257 gives 25.7, floored to 25, so 2.5 seconds; 1 gives 10.
double FadeSeconds(double knobValue) { return std::floor(knobValue * 100) / 10; }

QString FadeLabel(double knobValue)
{
    // The label shows the same truncated length that TrackProcessing::Run fades with; whole
    // seconds drop the decimal.
    const double seconds = FadeSeconds(knobValue);
    const QString number = seconds == std::floor(seconds) ? QString::number(std::int64_t(seconds))
                                                          : QString::number(seconds, 'f', 1);
    return number + QStringLiteral(" s");
}

} // namespace recdonenames
