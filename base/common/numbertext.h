// The texts of BPM values, sizes, counts, years, channel counts, ratings and
// fixed-point numbers, their parsers, and small conversions. Decimal marks
// are written as "."; the parsers take "." or ",". An empty text stands for
// an absent count, year, BPM or size.
#pragma once

#include "platform/variant.h"

#include <QString>

#include <cstdint>

namespace Globals {

// Empty for 0; with mode 1 a whole BPM is written plain; otherwise with the
// decimals of BPMDetectionDecimal (0: none, 1: one, else two), rounded.
QString FormatBPM(double bpm, int mode);
// One decimal, at least three digits before the mark: 098.5.
QString FormatBPMDisplay(double bpm);
// Empty for 0; GB or MB with at most one decimal, or whole KB.
QString FormatSize(std::int64_t bytes);
// A whole value plain, any other by the mask (callers pass "#.#").
QString formatZer(double value, const QString& mask);
// Empty for 0, else plain.
QString FormatCount(std::int64_t count);
QString FormatYear(std::int64_t year);
// "Mono", "Stereo", or the count.
QString formatchannels(std::int64_t channels);
QString RatingToString(std::int64_t rating);
// "B" for 1, "C" for 2, "A" for every other index.
QString IndexToAB(std::int64_t index);
// a / b (b a power of ten) without trailing zeros: 1250, 1000 -> 1.25.
QString formatIntegerfloat(std::int64_t a, std::int64_t b);
// The text without its year numbers: the given year, or with year 0 each of
// 2008 to 2020; then one blank off each end and one "," off the end.
QString noyear(const QString& text, std::int64_t year);
// Every "&#38;" as "&".
QString CleanReal(const QString& text);

// A BPM typed by the user: one decimal digit counts tenths, more count
// hundredths (at most 99).
double FormatBPMFromString(const QString& text);
// A decimal number typed by the user; what formatIntegerfloat writes reads
// back to its value.
double decimalvaluefromstring(const QString& text);

std::int64_t BToInt(bool flag);
// The value when the flag is set, else 0.
std::int64_t BooleanToInteger(bool flag, std::int64_t value);
bool inttoB(std::int64_t value);
// The other of two decks: 1 for 0, 0 for any other index.
std::int64_t revin(std::int64_t index);

} // namespace Globals

namespace langs {
// ifTrue when the flag is set, else ifFalse.
platform::Variant yeno(bool flag, const platform::Variant& ifTrue, const platform::Variant& ifFalse);
} // namespace langs

namespace Module2 {
// The value limited to 0 to 1.
double clip01(double value);
} // namespace Module2
