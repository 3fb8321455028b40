// The tag editor's conversions between field texts and tag values: typed
// numbers, the disc text's two parts, and the value several entries share.
#pragma once

#include <QList>
#include <QString>

#include <cstdint>

namespace tagvalues {

// Whether the text, after blanks and tabs, begins with a number: an
// optional sign, then a digit or a decimal mark and a digit. The mark is
// "." and, where the number is read with a comma too (BPM), also ",".
bool startsWithNumber(const QString& text, bool commaMark);

// A typed whole number: 0 for the empty text, the leading number cut
// toward zero ("12a" gives 12), and the stored value for a text that does
// not begin with a number, so that a slip of the keys loses nothing.
std::int64_t typedInteger(const QString& text, std::int64_t stored);
// A typed BPM by the same rule, read with "." or "," as decimal mark.
double typedBPM(const QString& text, double stored);

// The plain text of a number read from a field: digits for a whole
// number, else the shortest decimal form.
QString numberText(double value);

// The disc text shown as two fields: "2/5" gives 2 and 5, "01/02" 1 and 2,
// "/4" 0 and 4; a text without exactly one "/" gives its leading number
// (empty for 0) and an empty count.
struct DiscFields {
    QString number;
    QString count;
};
DiscFields splitDisc(const QString& disc);
// The disc text stored from the two fields: "number/count" when the count
// is not empty (an empty number counts 0), else the number alone when it is
// above 0, else the empty text.
QString joinDisc(const QString& number, const QString& count);

// The value all the texts share, letter case aside, in the last text's own
// case; empty once one text differs from an earlier non-empty one. Empty
// texts before the first non-empty one do not count.
QString commonValue(const QList<QString>& values);

} // namespace tagvalues
