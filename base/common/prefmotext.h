// Small text and number helpers of the settings module, used all over the
// program: filters that keep only the allowed characters of a name, tests of
// single characters, the display texts of durations and sample rates, a
// seconds clock, the identifier counter of drawn controls, and guards that
// put empty dictionaries in place of missing ones.
//
// The filters compare one character at a time and ignore letter case: an
// upper-case letter passes wherever its lower-case form is allowed (Ä and Ö
// too).
#pragma once

#include "platform/dictionary.h"
#include "platform/ref.h"
#include "platform/variant.h"

#include <QList>
#include <QString>

#include <cstdint>

namespace prefmo {

// The letters a to z, ä and ö.
QString alphas(const QString& text);
// Letters, digits, blank, "/", "\", "-" and ".".
QString alphas2n(const QString& text);
// Letters, digits, blank and "_".
QString alphas3(const QString& text);
// Letters, digits, blank, "_" and ".".
QString alphas3dot(const QString& text);
// As alphas3dot over the first 254 characters only.
QString alphas3dot2(const QString& text);
// The letters a to z and the digits (no ä, ö, blank or punctuation).
QString alphasNumsEn(const QString& text);

// Whether the whole text is one digit.
bool isNum(const QString& text);
// Whether the whole text is one letter, digit, blank or ".".
bool isnumalphaspace(const QString& text);

// As many "0" as the number's decimal text has characters, its minus sign
// included: 0 "0", 123 "000", -5 "00".
QString numformatting0(std::int64_t value);

// The duration group of a length: its whole minutes right-aligned in three
// places ("  5", " 42", "123"), so that groups sort as numbers.
QString duration2Group(double seconds);

// The empty text for 0; "44.1 kHz", "48 kHz", "96 kHz", "192 kHz" for those
// rates; otherwise the kilohertz, whole or with one decimal, and " kHz".
QString formatsamplerate(std::int64_t rate);

// The microsecond clock in seconds.
double micsecs();

// The next control identifier: the counter newscidp, raised first. Main
// thread only.
std::int64_t newscid();
extern std::int64_t newscidp;

// The first number; the others play no part.
std::int64_t eitheroftwo(std::int64_t first, std::int64_t second, std::int64_t third);

// Whether the value holds nothing.
bool hif(const platform::Variant& value);

// Every missing dictionary of the list, or the missing dictionary, becomes a
// new empty one; present ones stay.
void notAsNil(QList<platform::Ref<platform::Dictionary>>& dictionaries);
void notAsNil(platform::Ref<platform::Dictionary>& dictionary);

} // namespace prefmo
