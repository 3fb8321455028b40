// The ID3 reader: tags the tools write, layouts no tool writes, the text
// decoding of single frames, and damaged tags.
#include "tagtest.h"

#include "model/songs/dcst.h"
#include "model/songs/song.h"

using platform::Ref;

namespace {

class Id3Read : public TagTest {
protected:
    void SetUp() override
    {
        TagTest::SetUp();
        dcst::Init();
    }
};

QByteArray cell(const Ref<AudioInfoBaseClass>& tags, int row, int slot = 0) { return tags->framedata[row][slot]; }

// A file of an ID3v2 tag and a little audio behind it.
Ref<AudioInfoBaseClass> readTag(const QByteArray& tag, const QString& name = QStringLiteral("t.mp3"))
{
    return readTags(bytesFile(name, tag + QByteArray(64, '\x55')));
}

} // namespace

TEST_F(Id3Read, TagsTheToolsWrite)
{
    // id3v2 -a A -t T -A B -y 2009 -T 3/12 -g 17, through the song fields.
    AudioInfoBaseClass reader;
    const Ref<Song> song = reader.Read(workCopy(QStringLiteral("id3v2-tool.mp3")), nullptr, 0);
    EXPECT_EQ(song->artist(), QStringLiteral("A"));
    EXPECT_EQ(song->titlevalue, QStringLiteral("T"));
    EXPECT_EQ(song->album(), QStringLiteral("B"));
    EXPECT_EQ(song->track, 3);
    EXPECT_EQ(song->trackco, 12);
    EXPECT_EQ(song->genre(), QStringLiteral("Rock")) << "(17) names genre 17";
    EXPECT_EQ(song->year, 2009);

    // eyeD3, ID3v2.4 in UTF-8 (encoding 3).
    const auto utf8 = readTags(workCopy(QStringLiteral("eyed3-v24-utf8.mp3")));
    EXPECT_EQ(utf8->tagversion, 4);
    EXPECT_EQ(utf8->Title(), QStringLiteral("\u00e9"));
    EXPECT_EQ(utf8->Artist(), QStringLiteral("\u00c2rtiste"));

    // eyeD3, ID3v2.3 in UTF-16: the comment described "iTunNORM" comes first.
    const auto utf16 = readTags(workCopy(QStringLiteral("eyed3-v23-utf16.mp3")));
    EXPECT_EQ(utf16->tagversion, 3);
    EXPECT_EQ(utf16->iTunNormIndex, 1);
    EXPECT_EQ(utf16->Title(), QStringLiteral("Title"));
    EXPECT_EQ(cell(utf16, 3, 0), "00000A1B 00000C2D");
    EXPECT_EQ(cell(utf16, 3, 1), "plain");
    EXPECT_EQ(utf16->framedatacount[3], 2);
    EXPECT_EQ(utf16->framedatalang[3][0], "eng");
}

TEST_F(Id3Read, LayoutsNoToolWrites)
{
    struct Case {
        const char* file;
        std::int64_t version;
        const char* title;
        const char* artist;
        const char* album;
    };
    const Case cases[] = {
        {"v22.mp3", 2, "Twenty-two", "Old Artist", ""},         // TT2 and TP1: rows 41 and 54
        {"v24-extended.mp3", 4, "Extended", "Four", ""},        // sync-safe size counting itself
        {"v23-extended.mp3", 3, "Extended", "Three", ""},       // plain size without itself
        {"v23-topbit.mp3", 3, "Before", "After", ""},           // a size with its top bit set is too long
        {"v23-padding.mp3", 3, "Padded", "", ""},               // 2 KB of zeros end the frames
        {"v23-pastend.mp3", 3, "Kept", "", ""},                 // a frame past the tag's end
        {"v23-truncated.mp3", 3, "Cut", "", ""},                // the file ends inside a frame
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const auto tags = readTags(workCopy(QString::fromLatin1(c.file)));
        EXPECT_EQ(tags->tagversion, c.version);
        EXPECT_EQ(tags->write_tagversion, c.version);
        EXPECT_EQ(tags->Title(), QString::fromUtf8(c.title));
        EXPECT_EQ(tags->Artist(), QString::fromUtf8(c.artist));
        EXPECT_EQ(tags->Album(), QString::fromUtf8(c.album));
        EXPECT_EQ(tags->framedatacount[41], 1);
        int stored = 0;
        for (std::int64_t count : tags->framedatacount)
            stored += int(count);
        EXPECT_EQ(stored, 1 + (*c.artist ? 1 : 0)) << "nothing read from padding, cut or rejected frames";
    }
    // The padded tag's size counts the padding.
    EXPECT_EQ(readTags(workCopy(QStringLiteral("v23-padding.mp3")))->tagsize, 17 + 2048);
}

TEST_F(Id3Read, Id3v1Blocks)
{
    const auto v11 = readTags(workCopy(QStringLiteral("v11.mp3")));
    EXPECT_EQ(v11->tagversion, 11);
    EXPECT_EQ(cell(v11, 61), "7");
    EXPECT_EQ(v11->Title(), QStringLiteral("One"));
    EXPECT_EQ(v11->Artist(), QStringLiteral("Artist One"));
    EXPECT_EQ(v11->Year(), QStringLiteral("1999"));
    EXPECT_EQ(v11->Comment(), QStringLiteral("Comment"));
    EXPECT_EQ(v11->genreindex, 17);
    EXPECT_EQ(v11->Genre(), QStringLiteral("Rock"));
    EXPECT_EQ(v11->framedatacount[41], 0) << "the ID3v1 values stand in column 0 uncounted";

    // ID3v1.0 (a comment of 30 bytes), blanks kept, a lower-case marker.
    QByteArray v1 = QByteArray("tag") + QByteArray("Song  ").leftJustified(30, '\0') + QByteArray(30, '\0') +
                    QByteArray(30, '\0') + "2001" + QByteArray("thirty bytes of a comment, all").left(30) +
                    char(200);
    ASSERT_EQ(v1.size(), 128);
    const auto v10 = readTags(bytesFile(QStringLiteral("v1.mp3"), QByteArray(500, '\0') + v1));
    EXPECT_EQ(v10->tagversion, 1);
    EXPECT_EQ(v10->Title(), QStringLiteral("Song  "));
    EXPECT_EQ(v10->Comment(), QStringLiteral("thirty bytes of a comment, all"));
    EXPECT_TRUE(v10->Track().isEmpty());
    EXPECT_EQ(v10->Genre(), QStringLiteral("Unknown"));

    // An ID3v2 tag at the start hides the ID3v1 block at the end.
    const auto both = readTags(bytesFile(QStringLiteral("both.mp3"),
                                         id3tag(3, frame("TIT2", B("\0Two"))) + QByteArray(300, 'x') + v1));
    EXPECT_EQ(both->tagversion, 3);
    EXPECT_EQ(both->Title(), QStringLiteral("Two"));
    EXPECT_TRUE(both->Comment().isEmpty());

    // Neither: only the file size changes.
    const auto none = readTags(bytesFile(QStringLiteral("none.mp3"), QByteArray(100, 'z')));
    EXPECT_EQ(none->filesize, 100);
    EXPECT_EQ(none->tagversion, 0);
    EXPECT_TRUE(none->Title().isEmpty());
}

TEST_F(Id3Read, TextFramesDecodeByTheirEncodingByte)
{
    struct Case {
        const char* id;
        QByteArray data;
        QString value;
    };
    const Case cases[] = {
        {"TIT2", B("\x00Hello"), QStringLiteral("Hello")},
        {"TIT2", B("\x01\xFF\xFEH\0i\0\0\0"), QStringLiteral("Hi")},
        {"TIT2", B("\x01\xFE\xFF\0H\0i"), QStringLiteral("Hi")},
        {"TIT2", B("\x02\0H\0i"), QStringLiteral("Hi")},                   // UTF-16BE, no mark
        {"TIT2", B("\x03\xC3\xA9"), QStringLiteral("\u00e9")},              // UTF-8
        {"TIT2", B("\x00" "caf\xE9"), QStringLiteral("caf\u00e9")},         // ISO-8859-1
        {"TIT2", B("\x01\xFF\xFE\x3D\xD8\x00\xDE"), QStringLiteral("\U0001F600")}, // surrogate pair
        {"TCON", B("\x00(17)"), QStringLiteral("Rock")},
        {"TCON", B("\x00(17)Rock"), QStringLiteral("Rock")},
        {"TCON", B("\x00()"), QStringLiteral("Blues")},
        {"TCON", B("\x00Rock"), QStringLiteral("Rock")},
        {"TCON", B("\x00" "17"), QStringLiteral("17")},
        // URL frames have no encoding byte: the first byte is the URL's.
        {"WOAR", QByteArray("http://x.example/"), QStringLiteral("http://x.example/")},
    };
    const int rows[] = {41, 41, 41, 41, 41, 41, 41, 28, 28, 28, 28, 28, 77};
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(i);
        const auto tags = readTag(id3tag(3, frame(c.id, c.data)));
        EXPECT_EQ(QString::fromUtf8(cell(tags, rows[i])), c.value);
        EXPECT_EQ(tags->framedatacount[rows[i]], 1);
    }
}

TEST_F(Id3Read, CommentsAndTheirDescriptions)
{
    struct Case {
        QByteArray data;
        QString value;
        std::int64_t normIndex;
    };
    const Case cases[] = {
        {B("\x00" "engiTunNORM\0text"), QStringLiteral("text"), 1},
        {B("\x00" "eng\0text"), QStringLiteral("text"), 0},
        // A UTF-16 description ends at two aligned zero bytes.
        {B("\x01" "eng\xFF\xFE\0\0\xFF\xFEH\0i\0"), QStringLiteral("Hi"), 0},
        {B("\x01" "eng\xFF\xFEi\0T\0u\0n\0N\0O\0R\0M\0\0\0\xFF\xFE" "1\0"), QStringLiteral("1"), 1},
        {B("\x02" "eng\0d\0\0\0v"), QStringLiteral("v"), 0},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        const auto tags = readTag(id3tag(3, frame("COMM", cases[i].data)));
        EXPECT_EQ(QString::fromUtf8(cell(tags, 3)), cases[i].value);
        EXPECT_EQ(tags->framedatalang[3][0], "eng");
        EXPECT_EQ(tags->iTunNormIndex, cases[i].normIndex);
    }

    // The second comment carries the description.
    const auto second = readTag(id3tag(3, frame("COMM", B("\0eng\0first")) +
                                              frame("COMM", B("\0deuITUNNORM\0x"))));
    EXPECT_EQ(second->iTunNormIndex, 2);
    EXPECT_EQ(second->framedatalang[3][1], "deu");
}

TEST_F(Id3Read, FramesBeyondTheTableAndTheCount)
{
    // An unknown frame between two known ones is passed over.
    const auto unknown = readTag(id3tag(3, frame("TIT2", B("\0a")) + frame("XYZW", B("\0zzzz")) +
                                               frame("TPE1", B("\0b"))));
    EXPECT_EQ(unknown->Title(), QStringLiteral("a"));
    EXPECT_EQ(unknown->Artist(), QStringLiteral("b"));

    // Twelve TXXX frames: eleven are kept.
    QByteArray twelve;
    for (int i = 0; i < 12; ++i)
        twelve += frame("TXXX", B("\0d\0v") + QByteArray::number(i));
    const auto txxx = readTag(id3tag(3, twelve));
    EXPECT_EQ(txxx->framedatacount[70], 11);
    EXPECT_EQ(cell(txxx, 70, 10), B("d\0v10")) << "description, separator and value in one";
    EXPECT_TRUE(cell(txxx, 70, 11).isEmpty());

    // A tag of size 0 or of another version: no frame; no ID3v1 block either.
    const auto empty = readTag(id3tag(3, QByteArray()));
    EXPECT_EQ(empty->tagversion, 3);
    EXPECT_EQ(empty->tagsize, 0);
    const auto five = readTag(id3tag(5, frame("TIT2", B("\0a"))));
    EXPECT_EQ(five->tagversion, 5);
    EXPECT_EQ(five->framedatacount[41], 0);

    // A lower-case marker; a read does not clear what the setters stored.
    auto tags = platform::New<AudioInfoBaseClass>(
        bytesFile(QStringLiteral("lower.mp3"), QByteArray("id3") + id3tag(3, frame("TPE1", B("\0x"))).mid(3)));
    tags->Title(QStringLiteral("Set before"));
    tags->Read();
    EXPECT_EQ(tags->Artist(), QStringLiteral("x"));
    EXPECT_EQ(tags->Title(), QStringLiteral("Set before"));
}

TEST_F(Id3Read, AiffTagsStandInTheirChunk)
{
    // ffmpeg writes the "ID3 " chunk behind the sound data.
    const auto peer = readTags(workCopy(QStringLiteral("peer-id3.aiff")));
    EXPECT_EQ(peer->tagversion, 3);
    EXPECT_EQ(peer->Title(), QStringLiteral("Peer Title"));
    EXPECT_EQ(peer->Artist(), QStringLiteral("Peer"));

    // Without one, an AIFF file is read for an ID3v1 block only.
    const auto plain = readTags(workCopy(QStringLiteral("tone.aiff")));
    EXPECT_EQ(plain->tagversion, 0);
    EXPECT_GT(plain->filesize, 0);
}

TEST_F(Id3Read, DispatchByName)
{
    struct Case {
        const char* name;
        bool mp3;
        bool aac;
    };
    const Case cases[] = {
        {"Song.MP3", true, false}, {"a.mpg", true, false}, {"mp3", true, false}, {"a.mpga", false, false},
        {"a.mp2", false, false},   {"Tune.M4A", false, true}, {"x.m4b", false, true}, {"x.mp4", false, true},
        {"x.m4p", false, true},    {"x.aac", false, false},
    };
    const Ref<platform::FolderItem> folder = emptyFolder(QStringLiteral("names"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AudioInfoBaseClass tags(folder->Child(QString::fromLatin1(c.name)));
        EXPECT_EQ(tags.IsMP3(), c.mp3);
        EXPECT_EQ(tags.IsAAC(), c.aac);
    }
    AudioInfoBaseClass none;
    EXPECT_FALSE(none.IsMP3());
    EXPECT_FALSE(none.IsAAC());
    EXPECT_THROW(none.Read(), platform::MissingObjectException);
    EXPECT_THROW(none.Write(false), platform::MissingObjectException);

    // A WAV file: nothing is read, and the read ends as done.
    AudioInfoBaseClass wav(bytesFile(QStringLiteral("a.wav"), QByteArray("ID3") + id3tag(3, "").mid(3)));
    int done = 0;
    wav.ReadingDone = [&] { ++done; };
    wav.Read();
    EXPECT_EQ(done, 1);
    EXPECT_EQ(wav.tagversion, 0);
    EXPECT_EQ(wav.filesize, 0) << "not opened";
}

TEST_F(Id3Read, NamedFields)
{
    AudioInfoBaseClass tags;
    EXPECT_EQ(tags.BPM(), 0);
    EXPECT_FALSE(tags.IsCompilation());
    EXPECT_TRUE(tags.Genre().isEmpty());

    const std::pair<const char*, double> bpms[] = {
        {"12800", 128}, {"1000", 1000}, {"1000.5", 10.005}, {"120.7", 120.7}, {"fast", 0}};
    for (const auto& [text, bpm] : bpms) {
        tags.framedata[26][0] = text;
        EXPECT_DOUBLE_EQ(tags.BPM(), bpm) << text;
    }
    tags.BPM(99.99);
    EXPECT_EQ(tags.framedata[26][0], "99");
    tags.BPM(-1.5);
    EXPECT_EQ(tags.framedata[26][0], "-2");

    for (const char* flag : {"01", "true", "0"}) {
        tags.framedata[92][0] = flag;
        EXPECT_FALSE(tags.IsCompilation()) << flag;
    }
    tags.IsCompilation(true);
    EXPECT_EQ(tags.framedata[92][0], "1");

    tags.framedata[93][0] = "Rock";
    EXPECT_EQ(tags.Genre(), QStringLiteral("Rock"));
    tags.Genre(QStringLiteral("(17)"));
    EXPECT_EQ(tags.Genre(), QStringLiteral("(17)")) << "the accessor does not resolve numbers";

    tags.Comment(QStringLiteral("c"));
    EXPECT_EQ(tags.framedatalang[3][0], "eng");
    tags.Title(QStringLiteral("t"));
    EXPECT_EQ(tags.framedatacount[41], 0);

    tags.thefile = emptyFolder(QStringLiteral("named"))->Child(QStringLiteral("x.mp3"));
    tags.tagversion = 3;
    tags.filesize = 7;
    tags.Clear();
    EXPECT_TRUE(tags.Genre().isEmpty());
    EXPECT_TRUE(tags.Title().isEmpty());
    EXPECT_FALSE(tags.thefile);
    EXPECT_EQ(tags.tagversion, 0);
    EXPECT_EQ(tags.filesize, 7);
    EXPECT_EQ(tags.unknownframedata.size(), 1u);
}
