// What kind of file a name or a file is: suffixes, the extension lists, and
// the WAV headers the engine's direct readers take.
#include "model/files/audiofiletypes.h"

#include "apptest.h"
#include "model/bridge/filemod.h"
#include "platform/exceptions.h"
#include "ui/library/filebrowsermodule.h"

#include <QtEndian>

using platform::FolderItem;
using platform::New;
using platform::Ref;

namespace {

// Takes an int so that format tags above 32767 can be passed: 65534 is narrowed to -2, whose bytes
// FE FF are the same as those of the unsigned value.
QByteArray le16(int v)
{
    QByteArray b(2, '\0');
    qToLittleEndian<qint16>(qint16(v), b.data());
    return b;
}

// The wide parameter accepts a byte array's size as it is; the low 32 bits are written.
QByteArray le32(qint64 v)
{
    QByteArray b(4, '\0');
    qToLittleEndian<quint32>(quint32(v), b.data());
    return b;
}

// The defaults describe 16-bit PCM stereo without data, so a test names just the field it changes.
// Designated initializers must follow the order of declaration here, so moving a field breaks the
// cases that set several.
struct WaveFormat {
    int formatTag = 1;
    int channels = 2;
    int bits = 16;
    bool listChunk = false;  // a LIST chunk between "fmt " and "data"
    int dataBytes = 0;
};

// A WAV file: "RIFF", "WAVE", a 16-byte "fmt " chunk, then "data" (the
// canonical 44-byte header when the data is empty).
QByteArray wave(const WaveFormat& f)
{
    const int rate = 44100;
    // Bytes for one sample of all channels: 2 channels of 16 bits give 4, and the byte rate in the
    // header becomes 44100 * 4 = 176400.
    const int align = f.channels * f.bits / 8;
    QByteArray body = "WAVE";
    body += "fmt " + le32(16) + le16(f.formatTag) + le16(f.channels) + le32(rate) + le32(qint64(rate) * align)
        + le16(align) + le16(f.bits);
    // These 12 bytes move "data" from offset 36 to 48, so a reader that expects it at the fixed
    // place no longer finds it.
    if (f.listChunk)
        body += "LIST" + le32(4) + "INFO";
    body += "data" + le32(f.dataBytes) + QByteArray(f.dataBytes, '\0');
    // The RIFF size leaves out its own 8 bytes. With empty data the body is 4 + 24 + 8 = 36 bytes
    // and the file 44.
    return "RIFF" + le32(body.size()) + body;
}

// The extension lists are static members of filemod that the whole test program shares. SetUp
// gives them small known contents, and TearDown empties them again.
class FileTypes : public ::testing::Test {
protected:
    void SetUp() override
    {
        filemod::fileExtensionsmac = {"mp3", "wav", "aiff", "flac", "au"};
        filemod::fileExtensionsImage = {"jpg", "jpeg", "png"};
        filemod::fileExtensionsMov = {"mov", "m4v"};
    }
    void TearDown() override
    {
        filemod::fileExtensionsmac.clear();
        filemod::fileExtensionsImage.clear();
        filemod::fileExtensionsMov.clear();
        filemod::fileExtensionsQTmac.clear();
        // Left at 1, this switch would let later tests accept names that are in no list.
        FileBrowserModule::importAnyfile = 0;
    }
};

// Nothing is created on disk: the suffix tests need an item with a name and no content.
Ref<FolderItem> named(const char* name) { return New<FolderItem>(QStringLiteral("/nowhere/") + QString::fromUtf8(name)); }

} // namespace

TEST_F(FileTypes, BySuffix)
{
    struct Case {
        const char* name;
        bool aiff, flac, m4a, mp3, ogg;
    };
    // Letter case does not matter, and neither does the dot: "mixaif" counts as AIFF because the
    // end of the name is compared. The short forms "aif" and "fla" count like the long ones, and
    // m4b and m4p go with m4a.
    const Case cases[] = {
        {"mix.aiff", true, false, false, false, false},
        {"mix.aif", true, false, false, false, false},
        {"mixaif", true, false, false, false, false},
        {"Mix.AIF", true, false, false, false, false},
        {"a.flac", false, true, false, false, false},
        {"a.fla", false, true, false, false, false},
        {"a.m4a", false, false, true, false, false},
        {"a.m4b", false, false, true, false, false},
        {"a.M4P", false, false, true, false, false},
        {"a.MP3", false, false, false, true, false},
        {"a.ogg", false, false, false, false, true},
        {"a.wav", false, false, false, false, false},
    };
    for (const Case& c : cases) {
        const Ref<FolderItem> file = named(c.name);
        EXPECT_EQ(AudioFileTypes::IsAIFF(file), c.aiff) << c.name;
        EXPECT_EQ(AudioFileTypes::IsFLAC(file), c.flac) << c.name;
        EXPECT_EQ(AudioFileTypes::IsM4A(file), c.m4a) << c.name;
        EXPECT_EQ(AudioFileTypes::IsMP3(file), c.mp3) << c.name;
        EXPECT_EQ(AudioFileTypes::IsOgg(file), c.ogg) << c.name;
        EXPECT_FALSE(AudioFileTypes::IsWMA(file)) << c.name;
    }
    // The WMA test says no even to its own suffix.
    EXPECT_FALSE(AudioFileTypes::IsWMA(named("song.wma")));
    // A null item is an error for these functions, where the list lookup in the next test answers
    // false.
    EXPECT_THROW(AudioFileTypes::IsMP3(nullptr), platform::MissingObjectException);
    EXPECT_THROW(AudioFileTypes::Iswave16d(nullptr), platform::MissingObjectException);
}

TEST_F(FileTypes, ByTheExtensionLists)
{
    struct Case {
        const char* name;
        bool audio, image, movie;
    };
    // A leading dot rules a name out whatever its suffix, and so does an empty name. A match needs
    // no dot before the suffix, as "songmp3" shows. Movies also count as images, so a caller that
    // has to tell them apart must ask for the movie first.
    const Case cases[] = {
        {"Song.MP3", true, false, false},
        {".song.mp3", false, false, false},
        {"song.au", true, false, false},
        {"songmp3", true, false, false},
        {"notes.txt", false, false, false},
        {"cover.JPG", false, true, false},
        {"cover.jpeg", false, true, false},
        {"clip.mov", false, true, true},
        {".clip.mov", false, false, false},
        {"clip.m4v", false, true, true},
        {"", false, false, false},
    };
    for (const Case& c : cases) {
        const QString name = QString::fromUtf8(c.name);
        EXPECT_EQ(AudioFileTypes::IsSupportedL(name), c.audio) << c.name;
        EXPECT_EQ(AudioFileTypes::IsSupportedImage(name), c.image) << c.name;
        EXPECT_EQ(AudioFileTypes::IsSupportedMovie(name), c.movie) << c.name;
    }
    EXPECT_TRUE(AudioFileTypes::IsSupportedL(named("Song.mp3")));
    EXPECT_FALSE(AudioFileTypes::IsSupportedL(Ref<FolderItem>()));

    // This second list is consulted along with the first. The suffix is taken at the end of the
    // name, so the extra dot in "a.long.opus" does no harm.
    filemod::fileExtensionsQTmac = {"opus"};
    EXPECT_TRUE(AudioFileTypes::IsSupportedL(QStringLiteral("a.long.opus")));

    // The switch lifts the check against the lists but not the rule about the leading dot.
    FileBrowserModule::importAnyfile = 1;
    EXPECT_TRUE(AudioFileTypes::IsSupportedL(QStringLiteral("notes.txt")));
    EXPECT_FALSE(AudioFileTypes::IsSupportedL(QStringLiteral(".DS_Store")));
}

TEST_F(FileTypes, WaveHeadersForTheEnginesDirectReaders)
{
    struct Case {
        const char* what;
        const char* name;
        QByteArray bytes;
        bool sixteen, thirtyTwo;
    };
    // Each row departs from the plain header in one respect or a few, and the two answers are
    // never both true. Accepted are one or two channels in 16-bit PCM or 32-bit float, under a
    // name ending in .wav in either letter case. An extra chunk, another format tag or a file cut
    // to 39 bytes is refused by both readers.
    const Case cases[] = {
        {"canonical 16-bit stereo, 44 bytes", "a.wav", wave({}), true, false},
        {"16-bit with data", "b.WAV", wave({.dataBytes = 400}), true, false},
        {"16-bit mono", "c.wav", wave({.channels = 1}), true, false},
        {"32-bit float mono", "f.wav", wave({.formatTag = 3, .channels = 1, .bits = 32}), false, true},
        {"32-bit float stereo", "g.wav", wave({.formatTag = 3, .bits = 32}), false, true},
        {"24-bit PCM", "h.wav", wave({.bits = 24}), false, false},
        {"8-bit PCM", "i.wav", wave({.bits = 8}), false, false},
        {"a LIST chunk before data", "j.wav", wave({.listChunk = true}), false, false},
        {"extensible format", "k.wav", wave({.formatTag = 65534}), false, false},
        {"six channels", "l.wav", wave({.channels = 6}), false, false},
        {"no channels", "m.wav", wave({.channels = 0}), false, false},
        {"named .wave", "n.wave", wave({}), false, false},
        {"named .aif", "o.aif", wave({}), false, false},
        {"shorter than the header", "p.wav", wave({}).left(39), false, false},
    };
    const Ref<FolderItem> folder = emptyFolder(QStringLiteral("waves"));
    // Checks the helper first: if its header were not 44 bytes, the rows below would test
    // something else.
    ASSERT_EQ(wave({}).size(), 44);
    for (const Case& c : cases) {
        const Ref<FolderItem> file = folder->Child(QString::fromUtf8(c.name));
        writeFile(file->NativePath(), c.bytes);
        EXPECT_EQ(AudioFileTypes::Iswave16d(file), c.sixteen) << c.what;
        EXPECT_EQ(AudioFileTypes::Iswave32d(file), c.thirtyTwo) << c.what;
    }
    // A file that does not exist gives false, while a null item throws.
    EXPECT_FALSE(AudioFileTypes::Iswave16d(folder->Child(QStringLiteral("missing.wav"))));
}

TEST_F(FileTypes, ExtensionListsFromTheResource)
{
    TestBundle bundle;
    // A line that starts with a dash opens a section, and the lines after it are its extensions.
    // Text before the first section is skipped. The image section has CRLF line ends, so a
    // carriage return left on "png" would fail the comparison below.
    writeFile(bundle.resources() + QStringLiteral("/fileExtensions.txt"),
              "ignored\n-MACOS\nmp3\nwav\n-WINDOWS\nwma\n-IMAGE\r\npng\r\n-MOVIE\nmov\n-LIBSNDFILE WIN32\nsd2\n");
    filemod::readFilePrefs();
    EXPECT_EQ(filemod::fileExtensionsmac, (QStringList{"mp3", "wav"}));
    EXPECT_EQ(filemod::fileExtensionsImage, QStringList{"png"});
    EXPECT_EQ(filemod::fileExtensionsMov, QStringList{"mov"});
    // The section for the other platform must not end up in this one's list, just as "wma" stays
    // out of the audio list above.
    EXPECT_TRUE(filemod::fileExtensionsSndfilemac.isEmpty());

    // The bundle's own list.
    platform::SetExecutableDirectory(ZEMBRIO_BUNDLE_DIR "/bin");
    // Reading again replaces the lists from the test resource with those of the program's own
    // bundle.
    filemod::readFilePrefs();
    // The directory is pointed back at the test bundle before the checks, which need just the
    // lists already read.
    platform::SetExecutableDirectory(bundle.bin().toStdString());
    // Membership is checked instead of equality, so the shipped list may grow without breaking the
    // test.
    for (const char* audio : {"mp3", "wav", "aiff", "flac", "m4a", "ogg"})
        EXPECT_TRUE(filemod::fileExtensionsmac.contains(QLatin1String(audio))) << audio;
    EXPECT_TRUE(filemod::fileExtensionsImage.contains(QStringLiteral("png")));
    EXPECT_TRUE(filemod::fileExtensionsMov.contains(QStringLiteral("mov")));
}
