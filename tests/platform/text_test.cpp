// Text helpers: 1-based positions, fields, replacing, case, numbers and
// encodings.
#include "platform/text.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <cmath>

using namespace platform;

namespace {

// U+1D11E (a musical symbol) is one character held in two UTF-16 units.
const QString clef = QString::fromUcs4(U"\U0001D11E", 1);

// Comparing std::string values lets a failed check print readable UTF-8 text, accents and the clef
// included.
std::string show(const QString& s)
{
    return s.toStdString();
}

} // namespace

// Left, Right, Mid and Len count whole characters, not UTF-16 units. Lengths past the end are cut
// to what is there, and zero or negative lengths give empty text. A Mid start below 1 acts as 1
// without shortening the result, so Mid(abc, -5, 2) gives "ab".
TEST(Text, PositionsCountCharactersFromOne)
{
    struct Case {
        const char* name;
        QString result;
        QString expected;
    };
    const QString abc = "abcdef";
    // Three characters in four UTF-16 units. Counting by units would cut the clef in half:
    // Left(wide, 2) has to return three units.
    const QString wide = "a" + clef + "b";
    const Case cases[] = {
        {"Left 2", Left(abc, 2), "ab"},
        {"Left 0", Left(abc, 0), ""},
        {"Left -1", Left(abc, -1), ""},
        {"Left past end", Left(abc, 99), abc},
        {"Right 2", Right(abc, 2), "ef"},
        {"Right 0", Right(abc, 0), ""},
        {"Right past end", Right(abc, 99), abc},
        {"Mid from 1", Mid(abc, 1), abc},
        {"Mid from 3", Mid(abc, 3), "cdef"},
        {"Mid from 0", Mid(abc, 0), abc},
        {"Mid from -5", Mid(abc, -5, 2), "ab"},
        {"Mid 2,3", Mid(abc, 2, 3), "bcd"},
        {"Mid last", Mid(abc, 6, 1), "f"},
        {"Mid past end", Mid(abc, 7), ""},
        {"Mid long length", Mid(abc, 5, 99), "ef"},
        {"Mid length 0", Mid(abc, 2, 0), ""},
        {"Mid length -1", Mid(abc, 2, -1), ""},
        {"Mid of empty", Mid("", 1, 1), ""},
        {"wide Left 2", Left(wide, 2), "a" + clef},
        {"wide Mid 2,1", Mid(wide, 2, 1), clef},
        {"wide Mid 3", Mid(wide, 3), "b"},
        {"wide Right 2", Right(wide, 2), clef + "b"},
    };
    // The results were computed while the table was built, so the name is what tells which call
    // failed.
    for (const Case& c : cases)
        EXPECT_EQ(show(c.result), show(c.expected)) << c.name;

    EXPECT_EQ(Len(abc), 6);
    EXPECT_EQ(Len(""), 0);
    EXPECT_EQ(Len(wide), 3);
    // LenB counts UTF-8 bytes: 1 for "a", 4 for the clef and 1 for "b" make 6, where UTF-16
    // storage would take 8.
    EXPECT_EQ(LenB(wide), 6);
    EXPECT_EQ(LenB(QString::fromUtf8("é")), 2);
    EXPECT_EQ(Len(QString::fromUtf8("é")), 1);
}

// InStr gives the 1-based position of the first match at or after the start, or 0 if there is
// none. An empty search text also gives 0.
TEST(Text, InStrFindsIgnoringCase)
{
    struct Case {
        // A start below 1 searches from the first character, and one past the end finds nothing.
        // The result still counts from the beginning of the text, not from the start position.
        qsizetype start;
        QString text, find;
        qsizetype expected;
    };
    // The start itself is included: the second "o" of "Hello World" is character 8, so starting at
    // 8 finds it and starting at 9 gives 0. In the rows with the clef, the letter after it is
    // character 3 although it is the fourth UTF-16 unit.
    const Case cases[] = {
        {1, "Hello World", "world", 7},
        {1, "Hello World", "o", 5},
        {6, "Hello World", "o", 8},
        {8, "Hello World", "o", 8},
        {9, "Hello World", "o", 0},
        {0, "Hello World", "h", 1},
        {-3, "Hello World", "H", 1},
        {99, "Hello World", "o", 0},
        {1, "Hello World", "", 0},
        {1, "", "a", 0},
        {1, "Hello", "Hello!", 0},
        {1, QString::fromUtf8("STRASSE ÄRGER"), QString::fromUtf8("ärger"), 9},
        {1, "a" + clef + "bc", "B", 3},
        {3, "a" + clef + "ab", "a", 3},
    };
    for (const Case& c : cases)
        EXPECT_EQ(InStr(c.start, c.text, c.find), c.expected)
            << show(c.text) << " / " << show(c.find) << " from " << c.start;
    // Without a start the search begins at 1. Ignoring case, "B" matches the "b" at 2; with case
    // it has to go on to 5.
    EXPECT_EQ(InStr("abcABC", "B"), 2);
    EXPECT_EQ(InStr("abcABC", "B", Qt::CaseSensitive), 5);
}

// A text has one field more than it has separators, so "," holds two empty fields and an empty
// text holds one. An empty separator splits nothing and leaves the whole text as field 1.
TEST(Text, FieldsCountEmptyOnes)
{
    struct Case {
        QString text, separator;
        qsizetype count;
        // Must hold exactly count entries, because the loop below indexes it up to count - 1.
        std::vector<QString> fields; // 1 to count
    };
    const Case cases[] = {
        {"a,b,c", ",", 3, {"a", "b", "c"}},
        {"/12", "/", 2, {"", "12"}},
        {"3/", "/", 2, {"3", ""}},
        {"a,,b", ",", 3, {"a", "", "b"}},
        {"abc", ",", 1, {"abc"}},
        {"", ",", 1, {""}},
        {",", ",", 2, {"", ""}},
        {"one - two - three", " - ", 3, {"one", "two", "three"}},
        {"aXbxc", "x", 3, {"a", "b", "c"}},
        {"abc", "", 1, {"abc"}},
        {"file.name.mp3", ".", 3, {"file", "name", "mp3"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CountFields(c.text, c.separator), c.count) << show(c.text);
        // NthField numbers fields from 1 while the vector starts at 0, hence n - 1.
        for (qsizetype n = 1; n <= c.count; ++n)
            EXPECT_EQ(show(NthField(c.text, c.separator, n)), show(c.fields[n - 1])) << show(c.text) << " #" << n;
        // Field numbers outside 1 to count give empty text rather than an error. A caller can't
        // tell that from a field that is really empty without asking CountFields.
        EXPECT_EQ(NthField(c.text, c.separator, 0), "");
        EXPECT_EQ(NthField(c.text, c.separator, -1), "");
        EXPECT_EQ(NthField(c.text, c.separator, c.count + 1), "");
    }
    // With case respected only the small "x" separates, which leaves the two fields "aXb" and "c".
    EXPECT_EQ(CountFields("aXbxc", "x", Qt::CaseSensitive), 2);
    EXPECT_EQ(NthField("aXbxc", "x", 2, Qt::CaseSensitive), "c");
}

TEST(Text, ReplaceAllIgnoresCase)
{
    EXPECT_EQ(ReplaceAll("One one ONE", "one", "1"), "1 1 1");
    // Matches are taken from the left and don't overlap: "aaaa" holds two of "aa", not three.
    EXPECT_EQ(ReplaceAll("aaaa", "aa", "b"), "bb");
    // An empty search text matches nowhere, so the text comes back unchanged.
    EXPECT_EQ(ReplaceAll("abc", "", "x"), "abc");
    EXPECT_EQ(ReplaceAll("abc", "b", ""), "ac");
    // Inserted text is not searched again. If it were, each new ".." would offer further matches
    // and the replacing would not end.
    EXPECT_EQ(ReplaceAll("a.b.c", ".", ".."), "a..b..c");
    EXPECT_EQ(ReplaceAll(QString::fromUtf8("Öl öl"), QString::fromUtf8("öl"), "oil"), "oil oil");
    EXPECT_EQ(ReplaceAll("One one", "one", "1", Qt::CaseSensitive), "One 1");
}

// The first letter of each word becomes a capital and the rest small. Blanks, slashes and hyphens
// start a new word but an apostrophe doesn't, so "don't" becomes "Don't" and not "Don'T". A
// leading digit counts as the start of its word, so the "p" of "2pac" stays small.
TEST(Text, TitleCase)
{
    struct Case {
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {"hello world", "Hello World"},
        {"HELLO WORLD", "Hello World"},
        {"rock'n'roll don't", "Rock'n'roll Don't"},
        {"ac/dc - back-in black", "Ac/Dc - Back-In Black"},
        {"éCOLE ärger", "École Ärger"},
        {"2pac", "2pac"},
        {"", ""},
        {"  two  blanks", "  Two  Blanks"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(show(TitleCase(QString::fromUtf8(c.text))), c.expected);
}

// Case is ignored beyond ASCII too, in accented and Greek letters. Accents and trailing blanks
// still make texts different.
TEST(Text, EqualityIgnoresCaseOfEveryLetter)
{
    struct Case {
        const char* a;
        const char* b;
        bool equal;
    };
    const Case cases[] = {
        {"Microseconds", "microseconds", true},
        {"ABC", "abc", true},
        {"Ärger", "äRGER", true},
        {"École", "éCOLE", true},
        {"ΣΟΦΊΑ", "σοφία", true},
        {"Straße", "STRASSE", false},  // no expansion: ß is one letter
        {"abc", "abd", false},
        {"abc", "abc ", false},
        {"", "", true},
        {"e", "é", false},
    };
    for (const Case& c : cases) {
        const QString a = QString::fromUtf8(c.a), b = QString::fromUtf8(c.b);
        EXPECT_EQ(TextEquals(a, b), c.equal) << c.a << " = " << c.b;
        // CompareText has to return 0 for exactly the pairs TextEquals calls equal, or sorting and
        // lookup would disagree.
        EXPECT_EQ(CompareText(a, b) == 0, c.equal) << c.a << " <> " << c.b;
    }
    // Comparing raw codes would fail both checks: "B" is 66 and "a" is 97, which would put
    // "Banana" before "apple".
    EXPECT_LT(CompareText("apple", "Banana"), 0);
    EXPECT_GT(CompareText("Cherry", "banana"), 0);
}

// Val skips leading blanks and tabs, reads the longest number it can and ignores the rest. Where
// no number starts, the result is 0, the same as for a text that says 0.
TEST(Text, ValReadsTheLeadingNumber)
{
    struct Case {
        const char* text;
        double expected;
    };
    // An exponent counts only with digits behind it, so "1e+" reads as 1. A sign must touch its
    // number, so "- 5" gives 0. The decimal sign is the point alone: "1,5" stops at the comma.
    const Case cases[] = {
        {"12", 12},        {"12abc", 12},   {"  12", 12},     {"\t-3.5x", -3.5}, {"+7", 7},
        {".5", 0.5},       {"5.", 5},       {"-.25", -0.25},  {"1e3", 1000},     {"2.5E-1", 0.25},
        {"1e", 1},         {"1e+", 1},      {"3/12", 3},      {"1,5", 1},        {"1.2.3", 1.2},
        {"", 0},           {"abc", 0},      {"-", 0},         {".", 0},          {"x12", 0},
        {"- 5", 0},        {"128 BPM", 128}, {"0012", 12},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Val(c.text), c.expected) << '"' << c.text << '"';
    // A number too large for a double becomes infinity, not 0 or an exception.
    EXPECT_TRUE(std::isinf(Val("1e999")));

    const QLocale german(QLocale::German, QLocale::Germany);
    EXPECT_EQ(CDbl("1,5", german), 1.5);
    // CDbl takes the decimal sign from the locale. In German the point ends the number, so "1.5"
    // reads as 1; it is not skipped as a grouping mark, which would give 15.
    EXPECT_EQ(CDbl("1.5", german), 1);
    EXPECT_EQ(CDbl("-0,25 s", german), -0.25);
    EXPECT_EQ(CDbl("1.5", QLocale::c()), 1.5);
    EXPECT_EQ(CDbl("none", german), 0);
}

TEST(Text, CharactersAndCodes)
{
    EXPECT_EQ(Chr(65), "A");
    EXPECT_EQ(Chr(0xE9), QString::fromUtf8("é"));
    EXPECT_EQ(Chr(0x1D11E), clef);
    // A lone surrogate is no character, and 0x110000 is one past the last Unicode code point
    // 0x10FFFF. Both give empty text.
    EXPECT_EQ(Chr(0xD800), "");
    EXPECT_EQ(Chr(0x110000), "");
    EXPECT_EQ(Asc("A"), U'A');
    // Asc joins the two UTF-16 units of the first character into one code point, the reverse of
    // Chr(0x1D11E).
    EXPECT_EQ(Asc(clef + "x"), U'\U0001D11E');
    // Empty text gives 0, which is also the code of a NUL character.
    EXPECT_EQ(Asc(""), 0u);
}

TEST(Encodings, EveryUpperHalfByteRoundTrips)
{
    QByteArray upper;
    // The counter is an int because an unsigned char would wrap from 0xFF to 0 and the loop would
    // not end.
    for (int b = 0x80; b <= 0xFF; ++b)
        upper += char(b);
    for (TextEncoding e : {TextEncoding::WindowsLatin1, TextEncoding::MacRoman, TextEncoding::ISOLatin1}) {
        const QString text = DecodeText(upper, e);
        // One UTF-16 unit per byte: none of the 128 bytes is dropped or decoded to a surrogate
        // pair.
        EXPECT_EQ(text.size(), 128);
        EXPECT_EQ(EncodeText(text, e), upper) << int(e);
        // Through UTF-8 and back, as a tag reader and writer would.
        const QByteArray utf8 = ConvertEncoding(upper, e, TextEncoding::UTF8);
        EXPECT_EQ(ConvertEncoding(utf8, TextEncoding::UTF8, e), upper) << int(e);
        // Every byte a different character.
        EXPECT_EQ(QSet<QChar>(text.begin(), text.end()).size(), 128) << int(e);
    }
}

TEST(Encodings, KnownCharacters)
{
    struct Case {
        TextEncoding encoding;
        unsigned char byte;
        char16_t code;
    };
    // Byte 0x81 has no character in Windows Latin 1, yet it maps to the code of the same value so
    // that it survives a round trip. MacRoman 0xF0 maps to a code in Unicode's private use area.
    const Case cases[] = {
        {TextEncoding::WindowsLatin1, 0x80, u'\u20AC'},  // euro sign
        {TextEncoding::WindowsLatin1, 0x93, u'\u201C'},
        {TextEncoding::WindowsLatin1, 0x9F, u'\u0178'},
        {TextEncoding::WindowsLatin1, 0x81, u'\u0081'},  // unassigned
        {TextEncoding::WindowsLatin1, 0xE9, u'\u00E9'},
        {TextEncoding::MacRoman, 0xA9, u'\u00A9'},       // the © of MP4 atom names
        {TextEncoding::MacRoman, 0x80, u'\u00C4'},
        {TextEncoding::MacRoman, 0x8E, u'\u00E9'},
        {TextEncoding::MacRoman, 0xDB, u'\u20AC'},
        {TextEncoding::MacRoman, 0xF0, u'\uF8FF'},
        {TextEncoding::ISOLatin1, 0xE9, u'\u00E9'},
    };
    for (const Case& c : cases) {
        const QByteArray byte(1, char(c.byte));
        EXPECT_EQ(DecodeText(byte, c.encoding), QString(QChar(c.code))) << int(c.encoding) << " " << int(c.byte);
        EXPECT_EQ(EncodeText(QString(QChar(c.code)), c.encoding), byte);
    }
    // What a one-byte encoding cannot hold becomes "?", one per character.
    EXPECT_EQ(EncodeText(QString::fromUtf8("a€b") + clef, TextEncoding::ISOLatin1), "a?b?");
    EXPECT_EQ(EncodeText(QString::fromUtf8("Ω"), TextEncoding::WindowsLatin1), "?");
    // MacRoman has a byte for the omega, unlike Windows Latin 1, so no "?" appears here.
    EXPECT_EQ(EncodeText(QString::fromUtf8("Ω"), TextEncoding::MacRoman), "\xBD");
}

TEST(Encodings, Unicode)
{
    // The three characters take 1, 2 and 4 bytes in UTF-8, and 2, 2 and 4 bytes in UTF-16.
    const QString text = QString::fromUtf8("Aé") + clef;
    EXPECT_EQ(EncodeText(text, TextEncoding::UTF8), QByteArray("A\xC3\xA9\xF0\x9D\x84\x9E"));
    // The length is given because the bytes contain zeros, and a plain C string would end at the
    // first one.
    EXPECT_EQ(EncodeText(text, TextEncoding::UTF16LE), QByteArray("A\0\xE9\0\x34\xD8\x1E\xDD", 8));
    EXPECT_EQ(EncodeText(text, TextEncoding::UTF16BE), QByteArray("\0A\0\xE9\xD8\x34\xDD\x1E", 8));
    // Plain UTF16 writes big-endian with a byte order mark in front, hence 10 bytes; the LE and BE
    // forms write no mark.
    EXPECT_EQ(EncodeText(text, TextEncoding::UTF16), QByteArray("\xFE\xFF\0A\0\xE9\xD8\x34\xDD\x1E", 10));

    // The literal is split because "A" is a hex digit and would otherwise be read as part of the
    // escape before it. The mark decides the byte order and is not kept in the text.
    EXPECT_EQ(DecodeText(QByteArray("\xFF\xFE" "A\0", 4), TextEncoding::UTF16), "A");
    EXPECT_EQ(DecodeText(QByteArray("\xFE\xFF\0A", 4), TextEncoding::UTF16), "A");
    EXPECT_EQ(DecodeText(QByteArray("\0A", 2), TextEncoding::UTF16), "A") << "big-endian without a mark";
    // With the byte order fixed by the encoding, a leading mark is kept as the character U+FEFF.
    EXPECT_EQ(DecodeText(QByteArray("\xFF\xFE" "A\0", 4), TextEncoding::UTF16LE), QString(QChar(0xFEFF)) + "A");
    for (TextEncoding e : {TextEncoding::UTF8, TextEncoding::UTF16, TextEncoding::UTF16LE, TextEncoding::UTF16BE})
        EXPECT_EQ(DecodeText(EncodeText(text, e), e), text) << int(e);
    EXPECT_EQ(DecodeText("\xEF\xBB\xBFok", TextEncoding::UTF8), "ok");
    EXPECT_EQ(DecodeText("a\xFF", TextEncoding::UTF8), QString("a") + QChar(0xFFFD)) << "an invalid byte";
}
