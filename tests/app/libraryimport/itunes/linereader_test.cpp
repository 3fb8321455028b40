// The services under the iTunes library reader: the line stream over a file in
// memory, the cutting of a key line, the decoding of XML references in
// values, and iTunes' universal date text turned into local dates and sort
// numbers in two time zones.
#include "app/library/import/itunes/memorytextinputstream.h"
#include "app/library/import/itunes/xmlreferences.h"
#include "app/library/import/itunesbaselibrary.h"
#include "tests/platform/qstring_printer.h"
#include "tests/platform/scratch.h"
#include "model/library/itunesdates.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

using platform::New;
using platform::Ref;

namespace {

// Each call overwrites the same file, so an item from an earlier call then names the new bytes.
Ref<platform::FolderItem> fileWith(const QByteArray& bytes)
{
    const QString path = scratchFolder("linereader").NativePath() + QStringLiteral("/lines.txt");
    writeFile(path, bytes);
    return New<platform::FolderItem>(path);
}

TEST(MemoryTextInputStream, HandsOutTheLinesOneByOneAndThenEmptyTexts)
{
    // Three lines and a closing line feed: a fourth, empty line counts.
    const auto stream = New<MemoryTextInputStream>(fileWith("one\ntwo\r\nCaf\xc3\xa9\n"));
    // Count is the number of line feeds, and so the index of the last line, not the number of
    // lines: four lines give 3.
    EXPECT_EQ(stream->Count, 3);
    // Position stands before the first line until something is read.
    EXPECT_EQ(stream->Position, -1);
    EXPECT_FALSE(stream->Eof());
    EXPECT_EQ(stream->ReadLine(), QStringLiteral("one"));
    EXPECT_EQ(stream->ReadLine(), QStringLiteral("two\r")) << "a carriage return stays part of its line";
    EXPECT_EQ(stream->ReadLine(), QStringLiteral("Caf\u00e9")) << "read as UTF-8";
    EXPECT_FALSE(stream->Eof()) << "the empty last line is still to come";
    // The empty last line and a read past the end give the same text, so only Eof tells them
    // apart. A loop must ask Eof before it reads.
    EXPECT_EQ(stream->ReadLine(), QString());
    EXPECT_TRUE(stream->Eof());
    EXPECT_EQ(stream->ReadLine(), QString());
    EXPECT_TRUE(stream->Eof());
}

// An empty file still has one empty line to hand out, so Eof is false until that is read, whereas
// a missing or closed file is at its end at once. In the case with skips, four line feeds give the
// count 4, three skips pass "1" to "3", the read gives "4", and "5" is still to come.
TEST(MemoryTextInputStream, SkipsCountsAndClosesAsALineReader)
{
    const struct {
        const char* what;
        std::optional<QByteArray> bytes; // none: no file
        int skips;
        bool close;
        std::int64_t count;
        bool eofBefore;
        QString read;
        bool eofAfter;
    } cases[] = {
        {"no line feed", QByteArray("only"), 0, false, 0, false, "only", true},
        {"three skips, then the fourth line", QByteArray("1\n2\n3\n4\n5"), 3, false, 4, false, "4", false},
        {"closed", QByteArray("1\n2\n3"), 0, true, 0, true, "", true},
        {"no file", std::nullopt, 0, false, 0, true, "", true},
        {"empty file", QByteArray(), 0, false, 0, false, "", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // An optional holding empty bytes makes an empty file, while one holding nothing names
        // none.txt, which is never written.
        const Ref<platform::FolderItem> file =
            c.bytes ? fileWith(*c.bytes)
                    : New<platform::FolderItem>(scratchFolder("linereader").NativePath() + QStringLiteral("/none.txt"));
        const auto stream = New<MemoryTextInputStream>(file);
        for (int i = 0; i < c.skips; ++i)
            stream->skipLine();
        if (c.close)
            stream->Close();
        EXPECT_EQ(stream->Count, c.count);
        EXPECT_EQ(stream->Eof(), c.eofBefore);
        EXPECT_EQ(stream->ReadLine(), c.read);
        EXPECT_EQ(stream->Eof(), c.eofAfter);
    }
    // A null file item must behave like a missing file and not crash.
    EXPECT_TRUE(New<MemoryTextInputStream>(nullptr)->Eof()) << "no file item at all";
}

// The depth is the number of tabs before the key tag. A line with no key there gives two empty
// texts, and a value without its closing tag is dropped, not returned in part. A true tag and an
// empty string both give an empty value, so a caller cannot tell them apart by the value.
TEST(iTunesKeyLines, KeyAndValueAreCutByPositionAndOnlyTheValueIsDecoded)
{
    const struct {
        const char* line;
        qsizetype depth;
        const char* key;
        const char* value;
    } cases[] = {
        {"\t<key>Tracks</key>", 1, "Tracks", ""},
        {"\t\t\t<key>Name</key><string>Rock &#38; Roll &lt;live&gt;</string>", 3, "Name", "Rock & Roll <live>"},
        {"\t\t\t<key>Total Time</key><integer>900</integer>", 3, "Total Time", "900"},
        {"\t\t\t<key>Date Added</key><date>2009-03-01T18:22:05Z</date>", 3, "Date Added", "2009-03-01T18:22:05Z"},
        {"\t\t\t<key>Rating</key><integer>6</integer>", 3, "Rating", "6"},
        {"\t\t\t<key>Compilation</key><true/>", 3, "Compilation", ""},
        {"\t\t\t<key>Comments</key><string></string>", 3, "Comments", ""},
        {"\t\t\t\t\t<key>Track ID</key><integer>7</integer>", 5, "Track ID", "7"},
        {"\t\t\t<key>A&#38;B</key><string>x</string>", 3, "A&#38;B", "x"},
        {"\t\t</dict>", 3, "", ""},
        {"", 1, "", ""},
        {"\t\t\t<key>Name</key><string>cut off", 3, "Name", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        // Both texts start filled, so a path that forgets to set one shows up. Otherwise the key
        // of the line before could be taken for that of a closing tag.
        QString key = QStringLiteral("stale");
        QString value = QStringLiteral("stale");
        iTunesBaseLibrary::GetKeyValue(QString::fromUtf8(c.line), key, value, c.depth);
        EXPECT_EQ(key, QString::fromUtf8(c.key));
        EXPECT_EQ(value, QString::fromUtf8(c.value));
    }
}

// Decoding must not run over its own result: "&amp;lt;" becomes "&lt;" and stops there. What is no
// valid reference stays as written, such as code 0, the surrogate D800, numbers above 10FFFF, an
// unknown name, or a known one in capitals. The x of a hexadecimal number may be in either case.
TEST(XMLReferences, CharacterReferencesAndNamedEntitiesAreDecodedOnce)
{
    const struct {
        const char* text;
        const char* decoded;
    } cases[] = {
        {"Rock &#38; Roll", "Rock & Roll"},
        {"&#60;b&#62;", "<b>"},
        {"&lt;&gt;&amp;&quot;&apos;", "<>&\"'"},
        {"Caf&#233; &#xE9;&#XC9;", "Caf\u00e9 \u00e9\u00c9"},
        {"&#x1F3B5;", "\U0001F3B5"},
        {"&amp;lt; &amp;#38;", "&lt; &#38;"},
        {"AT&T & co &lt;", "AT&T & co <"},
        {"&nbsp; &LT; &;", "&nbsp; &LT; &;"},
        {"&#; &#x; &#12a; &#0; &#xD800; &#x110000; &#123456789;",
         "&#; &#x; &#12a; &#0; &#xD800; &#x110000; &#123456789;"},
        {"plain", "plain"},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Globals::DecodeXMLReferences(QString::fromUtf8(c.text)), QString::fromUtf8(c.decoded));
    }
}

// Sets TZ for as long as it lives.
class ZoneScope {
public:
    // The former value is copied into a string first, because setenv may invalidate the pointer
    // that getenv returned. The call to tzset makes the C library take up the new zone.
    explicit ZoneScope(const char* zone)
    {
        if (const char* before = std::getenv("TZ"))
            saved = before;
        ::setenv("TZ", zone, 1);
        ::tzset();
    }
    // Puts back the former zone, or removes the variable if there was none. The zone belongs to
    // the whole process, so a leftover would change the local times of later tests.
    ~ZoneScope()
    {
        if (saved)
            ::setenv("TZ", saved->c_str(), 1);
        else
            ::unsetenv("TZ");
        ::tzset();
    }

private:
    // Empty when TZ was not set at the start.
    std::optional<std::string> saved;
};

// The expected number, in minutes, with each month taken as 31 days: 44640 is 31 times 1440, and
// 535680 is 12 times 44640. It gives the right order but not the time between two dates: from 30
// April 23:59 to 1 May 00:00 it grows by 1441, not by 1. The values are whole numbers that a
// double holds exactly, so they can be compared for equality.
double sortNumber(int year, int month, int day, int hour, int minute)
{
    return minute + 60.0 * hour + 1440.0 * day + 44640.0 * month + 535680.0 * year;
}

// The offset must be the one in force on the date in the text, not today's. Berlin is one hour
// ahead on 1 March, so 18:22 becomes 19:22, but two hours ahead on 31 March, so 23:30 becomes
// 01:30 on 1 April. New York lies five hours behind and goes back from 1 March to 28 February.
TEST(iTunesDates, UniversalTextBecomesLocalTimeAtThatDate)
{
    const struct {
        const char* zone;
        const char* text;
        int year, month, day, hour, minute, second;
    } cases[] = {
        {"UTC", "2009-03-01T18:22:05Z", 2009, 3, 1, 18, 22, 5},
        {"Europe/Berlin", "2009-03-01T18:22:05Z", 2009, 3, 1, 19, 22, 5},
        {"UTC", "2009-03-31T23:30:00Z", 2009, 3, 31, 23, 30, 0},
        // Summer time had begun: two hours ahead, into the next month.
        {"Europe/Berlin", "2009-03-31T23:30:00Z", 2009, 4, 1, 1, 30, 0},
        {"Europe/Berlin", "2009-12-31T23:10:00Z", 2010, 1, 1, 0, 10, 0},
        {"America/New_York", "2009-03-01T02:10:00Z", 2009, 2, 28, 21, 10, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.zone) + " " + c.text);
        // Set before the conversion and restored at the end of the round, so that one case's zone
        // does not reach the next.
        const ZoneScope zone(c.zone);
        const platform::Date date = Globals::iTunesDatetoDate(QString::fromLatin1(c.text));
        EXPECT_EQ(date.Year(), c.year);
        EXPECT_EQ(date.Month(), c.month);
        EXPECT_EQ(date.Day(), c.day);
        EXPECT_EQ(date.Hour(), c.hour);
        EXPECT_EQ(date.Minute(), c.minute);
        EXPECT_EQ(date.Second(), c.second);
        // The number is built from the local fields, not the universal ones, and leaves out the
        // seconds.
        EXPECT_EQ(Globals::iTunesDatetoSeconds(QString::fromLatin1(c.text)),
                  sortNumber(c.year, c.month, c.day, c.hour, c.minute));
    }
}

TEST(iTunesDates, TheSortNumberIgnoresSecondsAndFollowsTheTime)
{
    const ZoneScope zone("Europe/Berlin");
    const auto number = [](const char* text) { return Globals::iTunesDatetoSeconds(QString::fromLatin1(text)); };
    EXPECT_EQ(number("2009-03-01T18:22:05Z"), number("2009-03-01T18:22:59Z"));
    // In Berlin these are 23:59 on 31 March and 00:00 on 1 April, so the local month turns between
    // them.
    EXPECT_LT(number("2009-03-31T21:59:00Z"), number("2009-03-31T22:00:00Z"));
    EXPECT_LT(number("2009-03-31T23:30:00Z"), number("2009-04-01T00:00:00Z"));
    // The year turns here in universal time only. Both are already 1 January in Berlin, at 00:59
    // and 01:00.
    EXPECT_LT(number("2008-12-31T23:59:00Z"), number("2009-01-01T00:00:00Z"));
}

TEST(iTunesDates, ShortOrEmptyTextReadsZeroForTheMissingFields)
{
    // UTC keeps a zone offset out of the hour checked below.
    const ZoneScope zone("UTC");
    // An empty text gives exactly 0, which sorts before the real dates.
    EXPECT_EQ(Globals::iTunesDatetoSeconds(QString()), 0.0);
    const platform::Date day = Globals::iTunesDatetoDate(QStringLiteral("2020-01-02"));
    EXPECT_EQ(day.Year(), 2020);
    EXPECT_EQ(day.Month(), 1);
    EXPECT_EQ(day.Day(), 2);
    EXPECT_EQ(day.Hour(), 0);
}

} // namespace
