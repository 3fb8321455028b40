// Sort kinds and sort values of list entries: the kind of every column key,
// the fixed-width texts and numbers of the numeric columns, the article
// strip, the further sort levels appended and the empty value's stand-in.
#include "base/globals/globalobjects.h"
#include "model/lists/plit.h"
#include "model/songs/dcst.h"
#include "model/songs/song.h"
#include "platform/dictionary.h"
#include "platform/exceptions.h"
#include "tests/platform/qstring_printer.h"
#include "model/library/searches.h"
#include "ui/lists/sorting/sortkeys.h"

#include <gtest/gtest.h>

#include <functional>

using platform::New;
using platform::Ref;

namespace {

// Holds one entry with a blank song. The tables of cases call SetUp again for a fresh pair, so it
// must stay repeatable within a test.
class SortKeys : public ::testing::Test {
protected:
    void SetUp() override
    {
        dcst::Init();
        // Empty dictionaries mean no further sort levels. A test that wants some sets them itself.
        for (auto& level : Globals::ColumnSortingDict)
            level = New<platform::Dictionary>();
        song = New<Song>();
        entry = New<plit>(song);
    }
    void TearDown() override
    {
        for (auto& level : Globals::ColumnSortingDict)
            level = nullptr;
    }

    Ref<Song> song;
    Ref<plit> entry;
};

} // namespace

TEST_F(SortKeys, EachColumnKeyHasItsSortKind)
{
    // Kind 0 covers number columns such as 1, 2 and 19, kind 1 pool columns such as 3, 16 and 17,
    // and kind 2 text columns such as 18. Key 0, the playlist's own order, and the keys -3 and 56
    // give -1.
    const std::vector<std::pair<std::int64_t, std::int64_t>> kinds = {
        {0, -1}, {1, 0},  {2, 0},  {3, 1},  {4, 0},  {5, 1},  {6, 0},  {8, 0},  {9, 1},  {11, 0}, {12, 0},
        {13, 2}, {16, 1}, {17, 1}, {18, 2}, {19, 0}, {25, 2}, {33, 1}, {37, 2}, {40, 0}, {41, 1}, {47, 2},
        {49, 1}, {55, 2}, {56, -1}, {-3, -1}};
    for (const auto& [key, kind] : kinds)
        EXPECT_EQ(Globals::SortModeByKey(key), kind) << "key " << key;
}

TEST_F(SortKeys, NumericColumnsGiveFixedWidthTextsAndNumbers)
{
    struct Case {
        const char* name;
        std::function<void(Song&, plit&)> set;
        std::int64_t key;
        QString text;
        double number;
    };
    // The texts are padded with zeros so that comparing them as strings follows the numbers:
    // "0012" stands before "0192". Rating is turned round as 100 minus the value, so 100 gives
    // "000" and 105 gives "-005". The text and the number can differ: a last play of 6000 seconds
    // is 100 minutes in the text but stays 6000 as a number, and a modification date has a text
    // only.
    const std::vector<Case> cases = {
        {"no BPM sorts after every tempo", [](Song& s, plit&) { s.bpm = 0; }, 2, "999.99", 999.99},
        {"BPM", [](Song& s, plit&) { s.bpm = 128.4; }, 2, "128.40", 128.4},
        {"best rating first", [](Song& s, plit&) { s.Rating = 100; }, 8, "000", 0},
        {"no rating last", [](Song& s, plit&) { s.Rating = 0; }, 8, "100", 100},
        {"duration", [](Song& s, plit&) { s.timev = 185.456; }, 1, "0185.46", 185.456},
        {"long duration keeps its digits", [](Song& s, plit&) { s.timev = 10000; }, 1, "10000.00", 10000},
        {"bit rate", [](Song& s, plit&) { s.bitrate(QStringLiteral("192 kbps")); }, 6, "0192", 192},
        {"no bit rate", [](Song&, plit&) {}, 6, "0000", 0},
        {"disc", [](Song& s, plit&) { s.Disc(QStringLiteral("2/3")); }, 11, "02", 2},
        {"track", [](Song& s, plit&) { s.track = 7; }, 19, "007", 7},
        {"year", [](Song& s, plit&) { s.year = 1999; }, 4, "1999", 1999},
        {"play count", [](Song& s, plit&) { s.PlayCount = 12; }, 7, "0012", 12},
        {"never played", [](Song&, plit&) {}, 12, "", 0},
        {"last play in minutes", [](Song&, plit& e) { e.lastPla(platform::Date(6000.0)); }, 12, "0000000100", 6000},
        {"sample rate", [](Song& s, plit&) { s.samplerate = 44100; }, 38, "044100", 44100},
        {"file size", [](Song& s, plit&) { s.filesizei = 1234567; }, 39, "00001234567", 1234567},
        {"position before sorting", [](Song&, plit& e) { e.OriginalIndex = 42; }, 0, "0042", 42},
        {"negative numbers", [](Song& s, plit&) { s.Rating = 105; }, 8, "-005", -5},
        {"no modification date", [](Song&, plit&) {}, 14, "0", 0},
        {"modification date", [](Song& s, plit&) { s.ModificationDate = platform::Date(1234.0); }, 14, "0000001234", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Gives the case a new song. Without it the 192 of the bit rate case would still be there
        // for the case that expects "0000".
        SetUp();
        c.set(*song, *entry);
        EXPECT_EQ(Globals::SortValueByKey(*entry, c.key, 1), c.text);
        EXPECT_DOUBLE_EQ(Globals::SortValueByKeyD(*entry, c.key), c.number);
    }
}

TEST_F(SortKeys, TextColumnsDropOneLeadingArticle)
{
    struct Case {
        std::function<void(Song&)> set;
        std::int64_t key;
        QString text;
    };
    // The article counts only with a space after it, so "Them" stays whole, and it goes once, so
    // "THE THE Album" keeps its second one. Composer ends in an underscore even when empty. Genre
    // keeps its article here, although the list's own sort by genre drops it.
    const std::vector<Case> cases = {
        {[](Song& s) { s.SetTitle(QStringLiteral("The Beatles")); }, 18, "Beatles"},
        {[](Song& s) { s.SetTitle(QStringLiteral("Them")); }, 18, "Them"},
        {[](Song& s) { s.artist(QStringLiteral("the Who")); }, 16, "Who"},
        {[](Song& s) { s.album(QStringLiteral("THE THE Album")); }, 17, "THE Album"},
        {[](Song& s) { s.Composer(QStringLiteral("Bach")); }, 9, "Bach_"},
        {[](Song&) {}, 9, "_"},
        {[](Song& s) { s.genre(QStringLiteral("The Rock")); }, 3, "The Rock"},
        {[](Song&) {}, 15, ""},
    };
    for (const Case& c : cases) {
        // A fresh song again: the composer "Bach" would otherwise remain for the next case, which
        // expects a bare underscore.
        SetUp();
        c.set(*song);
        EXPECT_EQ(Globals::SortValueByKey(*entry, c.key, 1), c.text) << "key " << c.key;
        // Text columns have no number, so their numeric value is 0.
        EXPECT_EQ(Globals::SortValueByKeyD(*entry, c.key), 0);
    }

    const std::vector<std::pair<QString, QString>> strips = {
        {"The Beatles", "Beatles"}, {"the ", ""},    {"There", "There"},  {"Them", "Them"},
        {"the", "the"},             {"tHe x", "x"}, {"• The Best", "• The Best"}};
    for (const auto& [text, stripped] : strips)
        EXPECT_EQ(Globals::StripTheAtBeginning(text), stripped);
    // This variant looks past a leading bullet and keeps it, where the plain one above leaves the
    // same text unchanged.
    EXPECT_EQ(Globals::StripTheAtBeginningGP(QStringLiteral("• The Best")), QStringLiteral("• Best"));
}

TEST_F(SortKeys, FurtherSortLevelsFollowTheColumnsValue)
{
    song->artist(QStringLiteral("The Animals"));
    song->album(QStringLiteral("The Album"));
    song->track = 7;
    EXPECT_EQ(Globals::SortValueByKey(*entry, 16, 0), QStringLiteral("Animals"));

    // The first dictionary maps a main column to its second level and the next one to its third.
    // Artist 16 therefore takes album 17 and then track 19, joined by underscores, with the
    // article dropped from both artist and album.
    Globals::ColumnSortingDict[0]->SetValue(16, 17);
    Globals::ColumnSortingDict[1]->SetValue(16, 19);
    // Album's own levels do not chain into Artist's.
    Globals::ColumnSortingDict[0]->SetValue(17, 2);
    EXPECT_EQ(Globals::SortValueByKey(*entry, 16, 0), QStringLiteral("Animals_Album_007"));
    EXPECT_EQ(Globals::SortValueByKey(*entry, 16, 1), QStringLiteral("Animals"));

    auto blank = New<plit>(New<Song>());
    Globals::ColumnSortingDict[0]->Remove(16);
    Globals::ColumnSortingDict[1]->Remove(16);
    EXPECT_EQ(Globals::SortValueByKey(*blank, 16, 0), QStringLiteral("AAAAAAA"));
    EXPECT_EQ(Globals::SortValueByKey(*blank, 16, 1), QString());
}

TEST_F(SortKeys, AnEntryWithoutASongFails)
{
    const plit empty;
    // The keys take in a number, a pool and a text column, so the failure is checked for all three
    // kinds of value.
    for (std::int64_t key : {2, 16, 18, 38})
        EXPECT_THROW(Globals::SortValueByKey(empty, key, 1), platform::MissingObjectException) << key;
    EXPECT_THROW(Globals::SortValueByKeyD(empty, 2), platform::MissingObjectException);
}
