// Pasted iTunes data: the tracks of the first playlist in its order, the
// library's own songs for tracks it holds, values whole and decoded, and
// text in another layout yielding nothing.
#include "tests/app/libraryimport/drops/dropfixture.h"

#include "app/library/import/drops/itunesdropparser.h"

using platform::Ref;

namespace {

// Three tracks (one listed twice, one not listed) and two playlists, in the
// lines iTunes writes.
QByteArray pasted(const QByteArray& firstName = "Caf\xc3\xa9 &#60;Live&#62; &amp; more")
{
    // Track 102 has no Track ID key inside its dict, so only the outer key 102 can link it to a
    // playlist item. firstName is spliced in unescaped, so a caller must pass text that is already
    // valid XML.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<!DOCTYPE plist PUBLIC \"-//Apple Computer//DTD PLIST 1.0//EN\" "
           "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
           "<plist version=\"1.0\">\n"
           "<dict>\n"
           "\t<key>Major Version</key><integer>1</integer>\n"
           "\t<key>Tracks</key>\n"
           "\t<dict>\n"
           "\t\t<key>101</key>\n"
           "\t\t<dict>\n"
           "\t\t\t<key>Track ID</key><integer>101</integer>\n"
           "\t\t\t<key>Name</key><string>"
           + firstName
           + "</string>\n"
             "\t\t\t<key>Artist</key><string>Band</string>\n"
             "\t\t\t<key>Album</key><string>Record</string>\n"
             "\t\t\t<key>Persistent ID</key><string>00AA11BB22CC33DD</string>\n"
             "\t\t\t<key>Location</key><string>file://localhost/Users/me/Music/My%20Song.mp3</string>\n"
             "\t\t</dict>\n"
             "\t\t<key>102</key>\n"
             "\t\t<dict>\n"
             "\t\t\t<key>Name</key><string>Known</string>\n"
             "\t\t</dict>\n"
             "\t\t<key>103</key>\n"
             "\t\t<dict>\n"
             "\t\t\t<key>Name</key><string>Not listed</string>\n"
             "\t\t</dict>\n"
             "\t</dict>\n"
             "\t<key>Playlists</key>\n"
             "\t<array>\n"
             "\t\t<dict>\n"
             "\t\t\t<key>Name</key><string>First</string>\n"
             "\t\t\t<key>Playlist Items</key>\n"
             "\t\t\t<array>\n"
             "\t\t\t\t<dict>\n"
             "\t\t\t\t\t<key>Track ID</key><integer>102</integer>\n"
             "\t\t\t\t</dict>\n"
             "\t\t\t\t<dict>\n"
             "\t\t\t\t\t<key>Track ID</key><integer>101</integer>\n"
             "\t\t\t\t</dict>\n"
             "\t\t\t\t<dict>\n"
             "\t\t\t\t\t<key>Track ID</key><integer>999</integer>\n"
             "\t\t\t\t</dict>\n"
             "\t\t\t\t<dict>\n"
             "\t\t\t\t\t<key>Track ID</key><integer>101</integer>\n"
             "\t\t\t\t</dict>\n"
             "\t\t\t</array>\n"
             "\t\t</dict>\n"
             "\t\t<dict>\n"
             "\t\t\t<key>Name</key><string>Second</string>\n"
             "\t\t\t<key>Playlist Items</key>\n"
             "\t\t\t<array>\n"
             "\t\t\t\t<dict>\n"
             "\t\t\t\t\t<key>Track ID</key><integer>103</integer>\n"
             "\t\t\t\t</dict>\n"
             "\t\t\t</array>\n"
             "\t\t</dict>\n"
             "\t</array>\n"
             "</dict>\n"
             "</plist>\n";
}

// Puts one song under iTunes ID 102 in the global ID dictionary and not in the library's track
// dictionary. That is why the library count can still be 0 after a parse that reuses this song.
class PastedITunesData : public DropFixture {
protected:
    void SetUp() override
    {
        // The base fixture is set up before this one's state and torn down after it.
        DropFixture::SetUp();
        Globals::itunesiddict = platform::New<platform::Dictionary>();
        known = platform::New<Song>();
        known->SetTitle(QStringLiteral("Library title"));
        known->itunesid = 102;
        Globals::itunesiddict->SetValue(std::int64_t(102), known);
    }
    void TearDown() override
    {
        // The dictionary is a global and outlives the fixture; left set, it would carry song 102
        // into later tests.
        Globals::itunesiddict = nullptr;
        DropFixture::TearDown();
    }
    // Kept as a member so that a test can compare object identity, not just equal values.
    Ref<Song> known;
};

TEST_F(PastedITunesData, FirstPlaylistGivesEntriesInOrderOnLibraryOrNewSongs)
{
    iTunesDropParser parser;
    parser.Parse(pasted());
    // Ubound is the last index, so 2 means three entries: 102, 101 and 101 again. It is asserted
    // because the lines below index up to 2.
    ASSERT_EQ(parser.Ubound(), 2);
    // 102 is the library's song, unchanged; 101 twice on one new song; the
    // unknown 999 and the second playlist's 103 give nothing.
    EXPECT_EQ(parser.Items(0)->oso.get(), known.get());
    // The pasted text calls track 102 "Known"; the library's title must survive that.
    EXPECT_EQ(known->titlevalue, QStringLiteral("Library title"));
    const Ref<Song> song = parser.Items(1)->oso;
    EXPECT_EQ(parser.Items(2)->oso.get(), song.get());
    EXPECT_EQ(song->itunesid, 101);
    // The entities are decoded here: &#60; gives <, &#62; gives > and &amp; gives &. The two bytes
    // c3 a9 are one é in UTF-8.
    EXPECT_EQ(song->titlevalue, QString::fromUtf8("Caf\xc3\xa9 <Live> & more"));
    EXPECT_EQ(song->artist(), QStringLiteral("Band"));
    EXPECT_EQ(song->album(), QStringLiteral("Record"));
    EXPECT_EQ(song->persistentID, QStringLiteral("00AA11BB22CC33DD"));
    EXPECT_EQ(song->path1, QStringLiteral("file://localhost/Users/me/Music/My%20Song.mp3"));
    // The name is the last part of the location, with its percent escape kept: My%20Song.mp3 and
    // not "My Song.mp3".
    EXPECT_EQ(song->filename, QStringLiteral("My%20Song.mp3"));
    EXPECT_TRUE(song->ModifiedInZembrio);
    // ItemDict counts the tracks of the Tracks section, not playlist entries: 101, 102 and the
    // unlisted 103. The cut text in the next test shows the difference, with one track and no
    // entry.
    EXPECT_EQ(parser.ItemDict->Count(), 3);

    // The songs go to the library only when asked.
    EXPECT_EQ(tabmodule::trackdict()->Count(), 0);
    parser.AddAllToLibrary();
    // The library files the song under path1, the location exactly as pasted.
    EXPECT_TRUE(tabmodule::trackdict()->HasKey(song->path1));
}

// Each altered text differs from the good one in a single respect, so a failure points to that
// respect. A last index of -1 stands for no entries.
TEST_F(PastedITunesData, OtherTextYieldsNothing)
{
    QByteArray windows = pasted();
    windows.replace("\n", "\r\n");
    QByteArray cut = pasted();
    // Keeps everything before the key of 102. Track 101 is then complete and counted, but no
    // playlist follows, so there are no entries.
    cut.truncate(cut.indexOf("\t\t<key>102</key>"));
    QByteArray noHeader = pasted();
    // The whole tag is searched for, so the 1.0 in the DOCTYPE line stays as it is.
    noHeader.replace("<plist version=\"1.0\">", "<plist version=\"1.1\">");
    const struct {
        const char* what;
        QByteArray text;
        std::int64_t ubound;
        qsizetype tracks;
    } cases[] = {
        {"empty", QByteArray(), -1, 0},
        {"Windows line ends", windows, -1, 0},
        {"another plist version", noHeader, -1, 0},
        {"no dict after the header",
         "a\nb\n<plist version=\"1.0\">\n<dict>\n\t<key>Major Version</key><integer>1</integer>\n", -1, 0},
        {"cut after the first track", cut, -1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new parser for each case, so that no track of an earlier text can add to the counts.
        iTunesDropParser parser;
        parser.Parse(c.text);
        EXPECT_EQ(parser.Ubound(), c.ubound);
        EXPECT_EQ(parser.ItemDict->Count(), c.tracks);
    }
}

// A line without a well-formed key element gives an empty key and an empty value, even if it holds
// a string. Entities are decoded once only: &amp;lt; becomes &lt; and not <.
TEST_F(PastedITunesData, KeyValueLines)
{
    const struct {
        const char* line;
        const char* key;
        const char* value;
    } cases[] = {
        {"\t\t\t<key>Name</key><string>Song</string>", "Name", "Song"},
        {"<key>Playlist Items</key>", "Playlist Items", ""},
        {"<key>Name</key><string>&#233;t&#xE9; &lt;b&gt;</string>", "Name", "\xc3\xa9t\xc3\xa9 <b>"},
        {"<key>Name</key><string>&amp;lt;</string>", "Name", "&lt;"},
        {"<string>Name</string>", "", ""},
        {"<key>Name<string>x</string>", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        // Both outputs start with a leftover text, so a call that returned early without setting
        // them would fail the cases that expect empty strings.
        QString key = QStringLiteral("stale");
        QString value = QStringLiteral("stale");
        iTunesDropParser::FindKeyValue(QString::fromUtf8(c.line), key, value);
        EXPECT_EQ(key, QString::fromUtf8(c.key));
        EXPECT_EQ(value, QString::fromUtf8(c.value));
    }
}

} // namespace
