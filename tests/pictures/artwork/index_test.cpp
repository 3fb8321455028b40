// The artwork index file: what is read from files of each version and
// count, groups without artists, keys differing in letter case, a position
// beyond 31 bits, writing it back only when changed; and the numbered
// picture files of a group in the picture folders.
#include "artworktest.h"

#include "base/settings/prefs.h"
#include "pictures/artwork/artworkindex.h"
#include "platform/binarystream.h"
#include "platform/dictionary.h"
#include "platform/memoryblock.h"

#include <QDir>

using namespace artworktest;
using platform::New;
using platform::Ref;

namespace {

namespace am = ArtworkModule;

QString indexPath() { return prefmo::GetSettingsFolder(0)->NativePath() + QStringLiteral("/ZMB Artwork Info"); }

// Index file bytes, field by field.
struct IndexBytes {
    QByteArray bytes;
    // Returns itself so that a file can be written as one chain. The layout is version, number of
    // keys, then per key its name and number of groups, then per group the number of artists,
    // their names and the position.
    IndexBytes& i32(std::int32_t v)
    {
        char raw[4];
        qToLittleEndian<qint32>(v, raw);
        bytes.append(raw, 4);
        return *this;
    }
    // The length in front is 2 bytes and counts bytes, not characters; no terminating zero is
    // written.
    IndexBytes& str(const char* text)
    {
        char raw[2];
        qToLittleEndian<quint16>(quint16(qstrlen(text)), raw);
        bytes.append(raw, 2).append(text);
        return *this;
    }
};

// key: its groups as "artist,artist@position" texts ("@0" for no artists).
QStringList contents()
{
    QStringList out;
    const Ref<platform::Dictionary>& index = am::AlbumArtworkDict();
    for (const platform::Variant& key : index->Keys()) {
        QStringList groups;
        for (const Ref<ArtworkContainer>& g : index->Value(key).ObjectValue<ArtworkDictEntry>()->Item)
            groups.append(g->artists.join(QLatin1Char(',')) + QLatin1Char('@') + QString::number(g->FilePosition));
        // A key without groups gives "A:", one with a single group without artists gives "A:@0",
        // so the two can be told apart.
        out.append(key.StringValue() + QLatin1Char(':') + groups.join(QLatin1Char(' ')));
    }
    return out;
}

class ArtworkIndex : public ::testing::Test {
protected:
    void SetUp() override
    {
        QFile::remove(indexPath());
        am::AlbumArtworkDict() = New<platform::Dictionary>();
    }
    // All of this is module state that outlives a test. The changed flag matters most: saving
    // leaves it true, and a later test that expects an unchanged index not to be written would
    // fail.
    void TearDown() override
    {
        am::AlbumArtworkDict() = New<platform::Dictionary>();
        am::artworkchanged = false;
        am::ArtworkStream = nullptr;
        am::ArtworkStreamPosition = 0;
        am::artworkstreamfolder = nullptr;
        am::artworkstreamfolders.clear();
        am::ArtworkStreamant = 0;
        Globals::Prefs = nullptr;
    }
};

TEST_F(ArtworkIndex, ReadsVersionTwoFiles)
{
    struct Case {
        const char* name;
        QByteArray bytes;
        QStringList read;
    };
    // In the bytes, a group with no artists is its zero count alone, with no position after it: in
    // "Blue", the 0 is followed at once by the 2 of the next group. The letter case row keeps the
    // first spelling of the key with the second's groups. 0x80000005 is 2147483653, which as a
    // signed 32 bit number is 2147483653 - 4294967296 = -2147483643.
    const Case cases[] = {
        {"version 1", IndexBytes().i32(1).i32(1).str("A").i32(0).bytes, {}},
        {"version 3", IndexBytes().i32(3).i32(1).str("A").i32(0).bytes, {}},
        {"no entries", IndexBytes().i32(2).i32(0).str("A").i32(0).bytes, {}},
        {"a negative count", IndexBytes().i32(2).i32(-1).str("A").i32(0).bytes, {}},
        {"groups with and without artists",
         IndexBytes().i32(2).i32(1).str("Blue").i32(3).i32(0).i32(2).str("Ann").str("Bob").i32(17).i32(1).str("Cy").i32(9).bytes,
         {"Blue:@0 Ann,Bob@17 Cy@9"}},
        {"keys differing in letter case: the later replaces the earlier",
         IndexBytes().i32(2).i32(2).str("Blue").i32(1).i32(1).str("Ann").i32(5).str("BLUE").i32(1).i32(1).str("Bob").i32(6).bytes,
         {"Blue:Bob@6"}},
        {"a position beyond 31 bits reads back sign-extended",
         IndexBytes().i32(2).i32(1).str("A").i32(1).i32(1).str("Ann").i32(std::int32_t(0x80000005u)).bytes,
         {"A:Ann@-2147483643"}},
        {"counts beyond the file's bytes", IndexBytes().i32(2).i32(1000000).str("A").i32(1000000).bytes, {"A:"}},
    };
    for (const Case& c : cases) {
        // A file that is refused leaves the index as it was, so the entries of the case before
        // must go first, or they would count as read.
        SetUp();
        QFile file(indexPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.bytes);
        // Writes out what QFile still buffers; the read below opens the file by itself and would
        // otherwise find it short.
        file.close();
        am::ReadPocturesFromSettingsFolder();
        EXPECT_EQ(contents(), c.read) << c.name;
    }
    QFile::remove(indexPath());
    am::ReadPocturesFromSettingsFolder();
    // "A:" is what the last case of the table left in the index.
    EXPECT_EQ(contents(), QStringList{"A:"}) << "no file: the index keeps its entries";
}

TEST_F(ArtworkIndex, WritesOnlyWhenChangedAndReadsBackWhatItWrote)
{
    auto entry = New<ArtworkDictEntry>();
    auto group = New<ArtworkContainer>();
    group->artists = {QStringLiteral("Ann"), QStringLiteral("Bob")};
    // 4294967303, more than the 4 bytes of a position can hold. The low 32 bits are written, so 7
    // is what comes back.
    group->FilePosition = (std::int64_t(1) << 32) + 7;
    entry->AddItem(group);
    entry->AddItem(New<ArtworkContainer>());
    am::AlbumArtworkDict()->SetValue(QStringLiteral("Blue"), entry);

    am::SavePocturesToSettingsFolder();
    EXPECT_FALSE(QFile::exists(indexPath())) << "unchanged: nothing written";
    am::artworkchanged = true;
    am::SavePocturesToSettingsFolder();
    // Saving does not reset the flag, so a second save would write the file again.
    EXPECT_TRUE(am::artworkchanged);
    QFile file(indexPath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The second group has no artists and ends the file with its zero count, without a position.
    EXPECT_EQ(file.readAll(), IndexBytes().i32(2).i32(1).str("Blue").i32(2).i32(2).str("Ann").str("Bob").i32(7).i32(0).bytes);

    // A fresh index makes sure the entry below comes from the file and is not the one built above.
    am::AlbumArtworkDict() = New<platform::Dictionary>();
    am::ReadPocturesFromSettingsFolder();
    EXPECT_EQ(contents(), QStringList{"Blue:Ann,Bob@7 @0"});
}

TEST_F(ArtworkIndex, GroupPicturesGoToNumberedFilesInPictureFoldersNotFull)
{
    Globals::Prefs = New<pprefs>();
    Globals::Prefs->InitPrefs();
    // The last number of five digits: the first picture takes 99999 and the second 100000, which
    // leaves the counter at 100001.
    am::awcount(99999);
    am::ArtworkStream = New<platform::BinaryStream>(New<platform::MemoryBlock>(0));
    const QString root = prefmo::GetSettingsFolder(0)->NativePath();
    // Left-over files would count towards a full folder. The removal at the end does not cover
    // this, since a failed ASSERT leaves the test before reaching it.
    QDir(root + QStringLiteral("/artwork images")).removeRecursively();
    QDir(root + QStringLiteral("/artwork images 2")).removeRecursively();

    auto first = New<ArtworkContainer>();
    // The last argument decides the file's ending, 1 for png and 0 for jpg, and says nothing about
    // the bytes: this picture lands in a .png file as JPEG.
    first->SetImage(picture(8, 6, 0xff0000ff), {}, 1);
    EXPECT_GT(first->FilePosition, 0) << "position 0 means no picture";
    EXPECT_TRUE(QFile::exists(root + QStringLiteral("/artwork images/99999.png")));
    auto second = New<ArtworkContainer>();
    // Here the picture comes as ready bytes instead of a Pocture, and GetImage must decode them to
    // the same width of 5.
    second->SetImage(nullptr, png(5, 5, 0xff00ff00), 0);
    EXPECT_EQ(am::awcount(), 100001);
    EXPECT_TRUE(QFile::exists(root + QStringLiteral("/artwork images/100000.jpg"))) << "six digits from 100000 on";
    EXPECT_EQ(second->GetImage()->width(), 5);
    const Ref<Pocture> jpeg = first->GetImage();
    ASSERT_TRUE(jpeg);
    EXPECT_EQ(jpeg->width(), 8);
    QFile saved(root + QStringLiteral("/artwork images/99999.png"));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    // FF D8 are the two bytes that begin every JPEG file.
    EXPECT_TRUE(saved.read(3).startsWith("\xff\xd8")) << "a picture is saved as JPEG whatever the name";

    // A full first folder: new pictures go to the second, older names are
    // still found in the first.
    for (int i = 0; i < 9000; ++i)
        QFile(root + QStringLiteral("/artwork images/f%1").arg(i)).open(QIODevice::WriteOnly);
    // Lets go of the folder in use, so that the next SetImage has to choose one again and meets
    // the first, now holding 9002 files.
    am::artworkstreamfolder = nullptr;
    auto third = New<ArtworkContainer>();
    third->SetImage(nullptr, png(3, 3, 0xff00ff00), 1);
    EXPECT_TRUE(QFile::exists(root + QStringLiteral("/artwork images 2/100001.png")));
    EXPECT_EQ(third->GetImage()->width(), 3);
    EXPECT_EQ(first->GetImage()->width(), 8);
    // A new container still has position 0, so there is no picture to look for.
    EXPECT_FALSE(New<ArtworkContainer>()->GetImage());
    QDir(root + QStringLiteral("/artwork images")).removeRecursively();
    QDir(root + QStringLiteral("/artwork images 2")).removeRecursively();
}

} // namespace
