// The frame table and the genre list.
#include "media/audioinfo.h"
#include "tests/platform/qstring_printer.h"

#include <gtest/gtest.h>

using Tags = AudioInfoBaseClass;

// An index is the row of a frame in the table, and -1 means no match. Versions 2 to 4 select the
// ID3v2 identifiers, -1 the MP4 atom names; the match ignores letter case.
TEST(FrameTable, IdentifiersByVersion)
{
    struct Case {
        const char* id;
        std::int64_t version;
        std::int64_t index;
    };
    const Case lookups[] = {
        {"TIT2", 3, 41}, {"tit2", 3, 41}, {"TIT2", 2, -1}, {"SLT", 2, 23},  {"TRD", 2, 33},  {"TDOR", 4, 32},
        {"WXXX", 3, -1}, {"WXX", 2, 82},  {"WCOM", 3, 74}, {"TYER", 4, -1}, {"RVAD", 3, 19}, {"RVAD", 4, -1},
        {"\u00A9ART", -1, 54}, {"\u00A9art", -1, 54}, {"gnre", -1, 93}, {"covr", -1, 1}, {"TIT2", 5, -1},
    };
    for (const Case& c : lookups)
        EXPECT_EQ(Tags::Get_IDNum(QString::fromUtf8(c.id), c.version), c.index) << c.id << " " << c.version;

    struct Back {
        std::int64_t index;
        std::int64_t version;
        const char* id;
    };
    // The blank in " WXXX" belongs to the result, in line with the lookup of "WXXX" in version 3
    // giving -1. The two directions are not inverse: "gnre" finds row 93, but row 93 gives back no
    // atom name.
    const Back ids[] = {
        {22, 2, ""},      {22, 4, "SIGN"}, {91, 2, "TRD"},          {89, 4, "TDOR"}, {82, 3, " WXXX"},
        {83, 4, ""},      {41, 5, ""},     {93, 4, ""},             {-1, 3, ""},     {54, -1, "\u00A9ART"},
        {28, -1, "\u00A9gen"}, {93, -1, ""}, {74, 2, " WCM"},       {1, 2, "PIC"},
    };
    for (const Back& b : ids)
        EXPECT_EQ(Tags::Get_ID(b.index, b.version), QString::fromUtf8(b.id)) << b.index << " " << b.version;
}

TEST(FrameTable, EncodingClassesAndChecks)
{
    // Index -1 gives class 0, while class -1 belongs to real rows such as 1, 8 and 92.
    const std::pair<std::int64_t, std::int64_t> classes[] = {
        {-1, 0}, {92, -1}, {1, -1}, {8, -1}, {26, 0}, {25, 1}, {40, 0}, {48, 1}, {57, 1}, {58, 0}, {75, 1}, {76, 0}, {93, 0}};
    for (const auto& [index, encoding] : classes)
        EXPECT_EQ(Tags::Get_Encoding(index), encoding) << index;
    EXPECT_FALSE(Tags::IsUnicode(QString()));
    EXPECT_FALSE(Tags::IsUnicode(QStringLiteral("plain")));
    // U+00E9 counts as Unicode although ISO-8859-1 can hold it.
    EXPECT_TRUE(Tags::IsUnicode(QStringLiteral("caf\u00e9")));
    EXPECT_TRUE(Tags::ValidFrameId(92));
    EXPECT_FALSE(Tags::ValidFrameId(83)) << "the year is no named field here";
}

TEST(GenreList, NamesAndNumbers)
{
    // Numbers outside 0 to 125 give "Unknown". The spellings of 67 and 85 are lookup keys too, so
    // "Psychedelic" below finds nothing.
    const std::pair<std::int64_t, const char*> names[] = {
        {0, "Blues"}, {17, "Rock"}, {67, "Psychadelic"}, {85, "Bebob"}, {100, "Humour"}, {123, "A capella"},
        {125, "Dance Hall"}, {126, "Unknown"}, {255, "Unknown"}, {-1, "Unknown"}};
    for (const auto& [number, name] : names)
        EXPECT_EQ(Tags::Get_v1GenreString(number), QString::fromLatin1(name)) << number;

    // The whole name must match apart from letter case: a trailing blank or a number in brackets
    // gives 255.
    const std::pair<const char*, std::int64_t> numbers[] = {
        {"Rock", 17},         {"rock", 17},   {"Rock ", 255}, {"Rock & Roll", 78}, {"Psychedelic Rock", 93},
        {"Psychedelic", 255}, {"", 255},      {"Unknown", 255}, {"(17)", 255}};
    for (const auto& [name, number] : numbers)
        EXPECT_EQ(Tags::Get_v1GenreIndex(QString::fromLatin1(name)), number) << name;
    // Two equal names would fail here, as one of their numbers would come back as the other.
    for (int n = 0; n <= 125; ++n)
        EXPECT_EQ(Tags::Get_v1GenreIndex(Tags::Get_v1GenreString(n)), n);
}
