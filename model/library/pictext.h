// The picture side's text helpers that take web pages apart and build
// addresses and labels. Positions are 1-based, a search that finds nothing
// gives 0, and every search and comparison ignores letter case. The two tag
// clean-ups stop at the user's cancel request and give back the text
// reached so far.
#pragma once

#include <QString>

#include <cstdint>

namespace picmod {

// Every "http://", then every "https://", removed.
QString cleanURL(const QString& text);
// The last position at or before start where find begins; 0 for none or a
// start below 1.
std::int64_t instrRev(const QString& text, std::int64_t start, const QString& find);
// Every line end removed: CR LF, then CR, then LF.
QString noreturns(const QString& text);
// Every tag, a "<" up to the next ">", cut out; a ">" before any "<" and an
// unclosed "<" with what follows stay.
QString notags(const QString& text);
// The blanks of every quoted run (opened and closed by either quote) become
// "%20".
QString notagspacest(const QString& text);
// notagspacest, then every blank inside a tag removed; the text unchanged
// while skiptagspaces is on.
QString notagspaces(const QString& text);
// The text up to and including the separator before its last field (a
// trailing one-character separator dropped first); empty without one.
QString nthfields(const QString& text, const QString& separator);
// "/" put in front unless the text begins with it.
QString urlt(const QString& text);
// Fields n (from 1) to the last, joined by the separator; empty for n above
// the count, the whole text for n below 1.
QString nthfieldRight(const QString& text, const QString& separator, std::int64_t n);

} // namespace picmod
