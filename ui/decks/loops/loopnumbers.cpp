/*
 * Translates the loop menus' captions into lengths and factors, and loop values into display text.
 * The two tables feed both the menu lists and the lookups, so an item added to a table is offered
 * and understood at once.
 */
#include "ui/decks/loops/loopnumbers.h"

#include "platform/format.h"
#include "platform/text.h"

#include <array>
#include <cmath>
#include <utility>

namespace {

// Beats per item; "1/1" is a whole four-beat bar, "1/6" and "1/12" are
// triplets.
constexpr std::array<std::pair<const char*, double>, 9> beats{{
    {"4/1", 16},
    {"2/1", 8},
    {"1/1", 4},
    {"1/2", 2},
    {"1/4", 1},
    {"1/6", 1 / 1.5},
    {"1/8", 0.5},
    {"1/12", 0.5 / 1.5},
    {"1/16", 0.25},
}};

constexpr std::array<std::pair<const char*, double>, 3> parts{{
    {"Part Len Half", 0.5},
    {"Part Len", 1},
    {"Part Len 2X", 2},
}};

// Takes the captions in table order, which is therefore the order in the menu.
template <std::size_t N> QStringList names(const std::array<std::pair<const char*, double>, N>& table)
{
    QStringList list;
    for (const auto& [name, factor] : table)
        list.append(QString::fromLatin1(name));
    return list;
}

} // namespace

const QStringList& noteValueItems()
{
    static const QStringList list = names(beats);
    return list;
}

const QStringList& partLengthItems()
{
    static const QStringList list = names(parts);
    return list;
}

std::optional<double> noteLength(const QString& item, double bpm)
{
    if (!std::isfinite(bpm) || bpm <= 0)
        return std::nullopt;
    const double beat = 60 / bpm;
    // At 120 BPM a beat is 0.5 s, so "1/1" gives 2 s and "1/12" about 0.167 s.
    for (const auto& [name, factor] : beats)
        if (platform::TextEquals(item, QString::fromLatin1(name)))
            return factor * beat;
    // Unknown text also gets a length, so a caller must try partLengthFactor first.
    return beat;
}

std::optional<double> partLengthFactor(const QString& item)
{
    for (const auto& [name, factor] : parts)
        if (platform::TextEquals(item, QString::fromLatin1(name)))
            return factor;
    return std::nullopt;
}

QString loopSecondsText(double seconds)
{
    const QString text = platform::Format(seconds, QStringLiteral("#.##"));
    return text == QStringLiteral("0") ? QString() : text;
}

// 0.5 is written as 25 %.
QString loopCrossfadeText(double value) { return platform::Format(value * 50, QStringLiteral("#.#")) + QLatin1Char('%'); }
