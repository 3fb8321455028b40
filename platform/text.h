// Text helpers with the meaning the program's code relies on. QString is the
// program's text type, QByteArray its raw bytes.
//
// Positions and lengths count characters (Unicode code points: a character
// outside the Basic Multilingual Plane is one character, not two), and
// positions start at 1. Searches, field splitting, replacing and text
// equality ignore letter case, non-ASCII letters included (Unicode case
// folding), unless Qt::CaseSensitive is passed.
//
// Decisions for the edges:
// - Left and Right with a count of 0 or less give the empty text; a count
//   beyond the text gives the whole text.
// - Mid treats a start below 1 as 1; a start beyond the text, or a length of
//   0 or less, gives the empty text.
// - InStr gives 0 when the text is not found, and for an empty text to find.
//   A start below 1 is treated as 1.
// - A text without the separator is one field, the empty text included, and
//   so is any text when the separator is empty. Empty fields count:
//   "/12" has two fields, the first empty. NthField below 1 or beyond the
//   last field gives the empty text.
// - Val reads the decimal number at the start of a text after any blanks and
//   tabs: an optional sign, digits with an optional "." and fraction, and an
//   optional exponent ("1e3"); 0 when the text does not start with a number.
//   CDbl reads the same with the user's (or the given) locale's decimal
//   mark in place of "."; neither accepts digit grouping.
#pragma once

#include <QByteArray>
#include <QString>

class QLocale;

namespace platform {

// Length in characters, and in bytes of the text's UTF-8 form.
qsizetype Len(const QString& text);
qsizetype LenB(const QString& text);

QString Left(const QString& text, qsizetype count);
QString Right(const QString& text, qsizetype count);
QString Mid(const QString& text, qsizetype start);
QString Mid(const QString& text, qsizetype start, qsizetype length);

// Position (from 1) of the first occurrence of `find` at or after `start`.
qsizetype InStr(const QString& text, const QString& find, Qt::CaseSensitivity cs = Qt::CaseInsensitive);
qsizetype InStr(qsizetype start, const QString& text, const QString& find,
                Qt::CaseSensitivity cs = Qt::CaseInsensitive);

qsizetype CountFields(const QString& text, const QString& separator, Qt::CaseSensitivity cs = Qt::CaseInsensitive);
QString NthField(const QString& text, const QString& separator, qsizetype n,
                 Qt::CaseSensitivity cs = Qt::CaseInsensitive);

// Every occurrence of `find` replaced, scanning left to right without
// overlaps; an empty `find` changes nothing.
QString ReplaceAll(const QString& text, const QString& find, const QString& replacement,
                   Qt::CaseSensitivity cs = Qt::CaseInsensitive);

// The first letter of every word in title case, its other letters in lower
// case. A word is a run of letters, digits, combining marks and apostrophes;
// every other character (blanks, punctuation) ends it.
QString TitleCase(const QString& text);

// Text equality and order with letter case ignored: the program's ordinary
// comparison of texts. CompareText is negative, 0 or positive.
bool TextEquals(const QString& a, const QString& b);
int CompareText(const QString& a, const QString& b);

double Val(const QString& text);
double CDbl(const QString& text);
double CDbl(const QString& text, const QLocale& locale);

// The text of one character, and the code of a text's first character (0 for
// the empty text). An invalid code point gives the empty text.
QString Chr(char32_t codePoint);
char32_t Asc(const QString& text);

// Byte encodings of texts. Decoding UTF-16 reads a byte order mark and takes
// big-endian without one; encoding UTF-16 writes a big-endian mark and text.
// UTF16LE and UTF16BE neither read nor write a mark; decoding UTF-8 drops a
// leading mark. A character that a
// one-byte encoding cannot hold is written as "?". Windows-1252's five
// unassigned bytes (81, 8D, 8F, 90, 9D) stand for the control characters of
// the same codes, so that every byte string round-trips; Mac OS Roman's F0 is
// U+F8FF, as Apple maps it.
enum class TextEncoding { UTF8, UTF16, UTF16LE, UTF16BE, ISOLatin1, WindowsLatin1, MacRoman };

QByteArray EncodeText(const QString& text, TextEncoding encoding);
QString DecodeText(const QByteArray& bytes, TextEncoding encoding);
QByteArray ConvertEncoding(const QByteArray& bytes, TextEncoding from, TextEncoding to);

} // namespace platform
