// MP4 tags: reading the item list, building it, and writing it into files of
// every layout the writer takes (ffmpeg's default and +faststart, no "udta")
// or refuses ("co64", 64-bit sizes, fragments).
#include "tagtest.h"

#include "platform/memoryblock.h"

#include <QDir>

using platform::Ref;

namespace {

// The size counts its own 4 bytes and the 4 of the type, so a body of 13 bytes gives 21. The type
// is appended as a C string and has to be four characters long; "\xA9" is kept apart from "ART"
// because A would be read as another hex digit.
QByteArray atom(const char* type, const QByteArray& body) { return be32(std::uint32_t(body.size() + 8)) + type + body; }

// A data atom of that type word.
QByteArray dataAtom(std::uint32_t typeWord, const QByteArray& value) { return atom("data", be32(typeWord) + be32(0) + value); }

// A small MP4 file whose item list holds the items.
QByteArray mp4With(const QByteArray& items, const QByteArray& before = {})
{
    // "meta" carries a version and flags word in front of its children, hence the be32(0); "moov"
    // and "udta" hold their children directly.
    const QByteArray meta = atom("meta", be32(0) + atom("hdlr", QByteArray(25, '\0')) + atom("ilst", items));
    // The file has no "trak", which is enough for the reader but makes the writer refuse it. The
    // item list ends right in front of the 72 bytes of "mdat", a position the truncation case
    // counts on.
    return before + atom("ftyp", "M4A \0\0\0\0") + atom("moov", atom("mvhd", QByteArray(100, '\0')) + atom("udta", meta)) +
           atom("mdat", QByteArray(64, '\x11'));
}

// Hashes the decoded samples and not the file, so moved atoms and changed tags leave the result
// alone, while audio found at a wrong offset changes it. With "-v error" the error output stays
// empty unless decoding complains.
QString decodedAudio(const QString& path, QByteArray* errors = nullptr)
{
    const ProgramRun run = runProgram(QStringLiteral("ffmpeg"),
        {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-i"), path, QStringLiteral("-map"),
         QStringLiteral("0:a"), QStringLiteral("-f"), QStringLiteral("md5"), QStringLiteral("-")});
    if (errors)
        *errors = run.err;
    return QString::fromUtf8(run.out).trimmed();
}

// Files in the folder besides the one named.
QStringList othersThan(const Ref<platform::FolderItem>& file)
{
    // Hidden files are listed too, so a temporary file with a leading dot would show up. workCopy
    // and bytesFile use a fresh folder, so another name there comes from the code under test.
    QStringList names = QDir(file->Parent()->NativePath()).entryList(QDir::Files | QDir::Hidden);
    names.removeAll(file->Name());
    return names;
}

class Mp4 : public TagTest {};

} // namespace

TEST_F(Mp4, ReadsTheItemsTheToolsWrite)
{
    // AtomicParsley --bpm 120 --genre Rock --artwork (JPEG) --artwork (PNG).
    const auto ap = readTags(workCopy(QStringLiteral("atomicparsley.m4a")));
    // -1 is the tagversion of an item list read to its end; a walk that stops early leaves 0.
    EXPECT_EQ(ap->tagversion, -1);
    EXPECT_DOUBLE_EQ(ap->BPM(), 120);
    EXPECT_EQ(ap->framedata[AudioInfoBaseClass::NumericGenreRow][0], "Rock") << "gnre 18 is genre 17";
    EXPECT_EQ(ap->Genre(), QStringLiteral("Rock"));
    EXPECT_EQ(ap->framedatacount[1], 2);
    EXPECT_EQ(ap->apicdata[0].kind, QStringLiteral("JPG"));
    EXPECT_EQ(ap->apicdata[1].kind, QStringLiteral("PNG"));
    EXPECT_EQ(ap->framedata[1][0], fileBytes(fixturePath(QStringLiteral("cover.jpg"))));
    EXPECT_EQ(ap->framedata[1][1], fileBytes(fixturePath(QStringLiteral("cover.png"))));
    EXPECT_TRUE(ap->framedata[0][0].startsWith("Lavf")) << "\u00A9too";

    // mutagen: a freeform item, tempo, compilation, cover; ffmpeg's title.
    const auto mg = readTags(workCopy(QStringLiteral("default.m4a")));
    EXPECT_EQ(mg->Title(), QStringLiteral("Original"));
    EXPECT_DOUBLE_EQ(mg->BPM(), 121);
    EXPECT_TRUE(mg->IsCompilation());
    // Index 0 is a placeholder, as with ID3 frames, so one preserved item makes a size of 2. The
    // assertion stops the test before index 1 is used.
    ASSERT_EQ(mg->unknownframeid.size(), 2u);
    EXPECT_EQ(mg->unknownframeid[1], "----");
    EXPECT_TRUE(mg->unknownframedata[1].contains("iTunNORM"));
    // Preserved MP4 items have no ID3 text encoding, and -1 marks that.
    EXPECT_EQ(mg->unknownframeencoding[1], -1);
}

TEST_F(Mp4, ItemValues)
{
    // The numbers are 16-bit, high byte first. "trkn" has the track at bytes 2 and 3 and the count
    // at 4 and 5, giving 3/12; "disk" is laid out alike but ends after the count. "tmpo" 0x0080 is
    // 128. "gnre" counts from 1, so 2 is entry 1 of the ID3v1 list, Classic Rock.
    const QByteArray items =
        atom("trkn", dataAtom(0, B("\0\0\0\x03\0\x0C\0\0"))) + atom("disk", dataAtom(0, B("\0\0\0\x01\0\x02"))) +
        atom("tmpo", dataAtom(21, B("\0\x80"))) + atom("cpil", dataAtom(21, B("\x01"))) +
        atom("gnre", dataAtom(0, B("\0\x02"))) + atom("\xA9" "ART", dataAtom(1, "Me")) +
        atom("rtng", dataAtom(21, B("\x04"))) + atom("covr", dataAtom(27, "BMPBYTES")) + atom("\xA9nam", QByteArray());
    const auto tags = readTags(bytesFile(QStringLiteral("v.m4a"), mp4With(items)));
    EXPECT_EQ(tags->Track(), QStringLiteral("3/12"));
    EXPECT_EQ(tags->Disc(), QStringLiteral("1/2"));
    EXPECT_EQ(tags->framedata[26][0], "128");
    EXPECT_TRUE(tags->IsCompilation());
    EXPECT_EQ(tags->Genre(), QStringLiteral("Classic Rock"));
    EXPECT_EQ(tags->Artist(), QStringLiteral("Me"));
    EXPECT_EQ(tags->unknownframeid.back(), "rtng");
    // An item without a row of its own is kept as its whole "data" atom, minus the item's size and
    // type. The writer puts these back around it.
    EXPECT_EQ(tags->unknownframedata.back(), dataAtom(21, B("\x04")));
    EXPECT_EQ(tags->framedata[1][0], "BMPBYTES");
    EXPECT_TRUE(tags->apicdata[0].kind.isEmpty()) << "a BMP has no kind";
    EXPECT_EQ(tags->framedatacount[41], 1) << "an item without children stores an empty value";
    EXPECT_EQ(tags->tagversion, -1);

    const auto lone = readTags(bytesFile(QStringLiteral("l.m4a"), mp4With(atom("trkn", dataAtom(0, B("\0\0\0\x03\0\0\0\0"))))));
    EXPECT_EQ(lone->Track(), QStringLiteral("3")) << "a count of 0 is left out";
}

TEST_F(Mp4, DamagedAtomsEndTheWalkKeepingEarlierValues)
{
    const QByteArray title = atom("\xA9nam", dataAtom(1, "Kept"));
    const QByteArray artist = atom("\xA9" "ART", dataAtom(1, "Lost"));
    // An item of size 0 between two items.
    const auto zero = readTags(bytesFile(QStringLiteral("z.m4a"), mp4With(title + be32(0) + "\xA9" "alb" + artist)));
    EXPECT_EQ(zero->Title(), QStringLiteral("Kept"));
    EXPECT_TRUE(zero->Artist().isEmpty());
    EXPECT_EQ(zero->tagversion, 0) << "the list was not read to its end";

    // An atom of an unknown type before "moov": nothing is read.
    const auto unknown = readTags(bytesFile(QStringLiteral("u.m4a"), mp4With(title, atom("zzzz", "x"))));
    EXPECT_TRUE(unknown->Title().isEmpty());

    // A "data" atom reaching past its item, an item past the list.
    QByteArray cut = mp4With(title + artist);
    // 72 of the 80 bytes are "mdat". The other 8 are the end of the artist item, its text "Lost"
    // and the word before it, so the sizes of that item and of the atoms around it reach past the
    // end of the file.
    cut.truncate(cut.size() - 80);
    const auto truncated = readTags(bytesFile(QStringLiteral("c.m4a"), cut));
    EXPECT_EQ(truncated->Title(), QStringLiteral("Kept"));

    // The 64-bit size form of "mdat" in front of "moov" ends the walk there.
    const auto big = readTags(workCopy(QStringLiteral("mdat64.m4a")));
    EXPECT_TRUE(big->Title().isEmpty());
}

TEST_F(Mp4, ItemListBytes)
{
    // Write_AAC_Meta appends the items themselves, without an "ilst" header around them, so the
    // result compares directly with a run of atoms.
    const auto build = [](AudioInfoBaseClass& tags) {
        auto block = platform::New<platform::MemoryBlock>(0);
        block->SetLittleEndian(false);
        tags.Write_AAC_Meta(block);
        return block->Bytes();
    };
    AudioInfoBaseClass empty;
    EXPECT_TRUE(build(empty).isEmpty());

    AudioInfoBaseClass title;
    title.Title(QStringLiteral("Hello"));
    // The inner size 0x15 is 8 for the header, 4 for the type word, 4 for the zero word and 5 for
    // the text; the item adds 8 more, 0x1D.
    EXPECT_EQ(build(title).toHex(), B("\0\0\0\x1D\xA9nam\0\0\0\x15" "data\0\0\0\x01\0\0\0\0Hello").toHex());

    // A missing track number becomes 0, a missing count 0, and a third part is ignored.
    const std::pair<const char*, QByteArray> tracks[] = {{"7", B("\0\0\0\x07\0\0\0\0")},
                                                         {"7/12", B("\0\0\0\x07\0\x0C\0\0")},
                                                         {"/12", B("\0\0\0\0\0\x0C\0\0")},
                                                         {"7/12/3", B("\0\0\0\x07\0\x0C\0\0")}};
    for (const auto& [text, payload] : tracks) {
        AudioInfoBaseClass tags;
        tags.Track(QString::fromLatin1(text));
        const QByteArray bytes = build(tags);
        // The item header, the "data" header, the two words and the payload take 8 bytes each, so
        // the payload starts at 24.
        EXPECT_EQ(bytes.size(), 32) << text;
        EXPECT_EQ(bytes.mid(4, 4), "trkn");
        EXPECT_EQ(bytes.mid(24).toHex(), payload.toHex()) << text;
    }
    AudioInfoBaseClass disc;
    disc.Disc(QStringLiteral("1/2"));
    // The disc payload is two bytes shorter than the track's: 16 + 6 = 22 inside, 30 outside.
    EXPECT_EQ(build(disc).toHex(), (be32(30) + "disk" + be32(22) + "data" + be32(0) + be32(0) + B("\0\0\0\x01\0\x02")).toHex());
    AudioInfoBaseClass bpm;
    bpm.framedata[26][0] = "127.9";
    // 127.9 is cut to 127 (0x7F), not rounded, and stored in two bytes: 16 + 2 = 18, and 26 with
    // the item header.
    EXPECT_EQ(build(bpm).toHex(), (be32(26) + "tmpo" + be32(18) + "data" + be32(21) + be32(0) + B("\0\x7F")).toHex());

    // Fixed order, slot gaps, pictures, and preserved items last.
    AudioInfoBaseClass many;
    // Slot 1 stays empty and is skipped without ending the row, so A0 and A2 become two separate
    // items. The album, set later, still comes out first.
    many.framedata[54][0] = "A0";
    many.framedata[54][2] = "A2";
    many.Album(QStringLiteral("Al"));
    // The pictures share one "covr" item with a "data" atom apiece. The kind selects the type word
    // without regard to case: PNG gives 14, jpg gives 13, and gif gets 0.
    many.framedata[1][0] = "PNGDATA";
    many.apicdata[0].kind = QStringLiteral("PNG");
    many.framedata[1][1] = "jp";
    many.apicdata[1].kind = QStringLiteral("jpg");
    many.framedata[1][2] = "g";
    many.apicdata[2].kind = QStringLiteral("gif");
    // The entry at index 0 must not reach the output, hence its value "never".
    many.unknownframeid = {"zero", "rtng"};
    many.unknownframedata = {"never", dataAtom(21, B("\x04"))};
    const QByteArray expected = atom("\xA9" "alb", dataAtom(1, "Al")) + atom("\xA9" "ART", dataAtom(1, "A0")) +
                                atom("\xA9" "ART", dataAtom(1, "A2")) +
                                atom("covr", dataAtom(14, "PNGDATA") + dataAtom(13, "jp") + dataAtom(0, "g")) +
                                atom("rtng", dataAtom(21, B("\x04")));
    EXPECT_EQ(build(many).toHex(), expected.toHex());

    AudioInfoBaseClass secondOnly;
    // A picture in slot 1 does not count by itself: slot 0 decides whether "covr" is written.
    secondOnly.framedata[1][1] = "x";
    EXPECT_TRUE(build(secondOnly).isEmpty()) << "no picture in slot 0: no covr";

    EXPECT_EQ(AudioInfoBaseClass::GetAACErrorString(4), QStringLiteral("Write_AAC: No stco atom found"));
    // Codes outside the table, here 6 and -1, give an empty text.
    EXPECT_TRUE(AudioInfoBaseClass::GetAACErrorString(6).isEmpty());
    EXPECT_TRUE(AudioInfoBaseClass::GetAACErrorString(-1).isEmpty());
}

TEST_F(Mp4, WritesKeepTheAudioAndTheOtherItems)
{
    const QString original = decodedAudio(fixturePath(QStringLiteral("default.m4a")));
    // Without this check a failing ffmpeg would leave the hash empty, and comparing two empty
    // hashes later would pass.
    ASSERT_TRUE(original.startsWith(QStringLiteral("MD5="))) << original.toStdString();
    for (const char* name : {"default.m4a", "faststart.m4a", "no-udta.m4a"}) {
        SCOPED_TRACE(name);
        const Ref<platform::FolderItem> file = workCopy(QString::fromLatin1(name));
        const QByteArray before = md5Of(file->NativePath());
        // Built by hand instead of with readTags, so that the handler is in place before Read and
        // catches errors from there as well.
        auto tags = platform::New<AudioInfoBaseClass>(file);
        QStringList errors;
        tags->ErrorOccured = [&](const QString& message) { errors << message; };
        tags->Read();
        tags->Title(QStringLiteral("X"));
        tags->Write(false);
        EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char(' ')).toStdString();
        EXPECT_NE(md5Of(file->NativePath()), before);
        EXPECT_TRUE(othersThan(file).isEmpty()) << othersThan(file).join(QLatin1Char(' ')).toStdString();

        EXPECT_EQ(probe(file->NativePath(), QStringLiteral("format_tags=title")), QStringLiteral("X"));
        QByteArray ffmpegErrors;
        // When "moov" precedes the audio, as with +faststart, a longer item list moves the samples
        // and the chunk offsets must move with them. The hash of default.m4a serves for the other
        // two layouts too, so they have to decode to the same samples.
        EXPECT_EQ(decodedAudio(file->NativePath(), &ffmpegErrors), original);
        EXPECT_TRUE(ffmpegErrors.isEmpty()) << ffmpegErrors.toStdString();

        const QString inspected = QString::fromUtf8(
            runProgram(QStringLiteral("/usr/bin/mutagen-inspect"), {file->NativePath()}).out);
        // The file without "udta" has no earlier items to keep, so the tool can be asked for the
        // new title alone.
        if (QString::fromLatin1(name) != QLatin1String("no-udta.m4a")) {
            EXPECT_TRUE(inspected.contains(QStringLiteral("----:com.apple.iTunes:iTunNORM"))) << inspected.toStdString();
            EXPECT_TRUE(inspected.contains(QStringLiteral("tmpo=121")));
            EXPECT_TRUE(inspected.contains(QStringLiteral("cpil=True")));
            EXPECT_TRUE(inspected.contains(QStringLiteral("covr=[225 bytes of data]")));
        }
        EXPECT_TRUE(inspected.contains(QStringLiteral("\u00A9nam=X"))) << inspected.toStdString();

        const auto again = readTags(file);
        EXPECT_EQ(again->Title(), QStringLiteral("X"));
        // The write has to replace the title item; a second one added beside it would make the
        // count 2.
        EXPECT_EQ(again->framedatacount[41], 1) << "the old title is gone";
    }
}

TEST_F(Mp4, LayoutsBeyondTheWriterAreRefused)
{
    for (const char* name : {"co64.m4a", "mdat64.m4a", "fragmented.m4a"}) {
        SCOPED_TRACE(name);
        const Ref<platform::FolderItem> file = workCopy(QString::fromLatin1(name));
        const QByteArray before = md5Of(file->NativePath());
        AudioInfoBaseClass tags(file);
        QStringList errors;
        tags.ErrorOccured = [&](const QString& message) { errors << message; };
        tags.Read();
        tags.Title(QStringLiteral("X"));
        tags.Write(true);
        // One message is expected for reading and writing together. The assertion also guards the
        // errors[0] below.
        ASSERT_EQ(errors.size(), 1);
        EXPECT_TRUE(errors[0].startsWith(QStringLiteral("Write_AAC: "))) << errors[0].toStdString();
        // A refusal must leave the file byte for byte as it was, with no temporary file beside it.
        EXPECT_EQ(md5Of(file->NativePath()), before);
        EXPECT_TRUE(othersThan(file).isEmpty());
    }
    // No track at all: the structure check's own text.
    const Ref<platform::FolderItem> bare = bytesFile(QStringLiteral("bare.m4a"), mp4With(QByteArray()));
    AudioInfoBaseClass tags(bare);
    QString error;
    tags.ErrorOccured = [&](const QString& message) { error = message; };
    tags.Write(false);
    EXPECT_EQ(error, QStringLiteral("Write_AAC: No trak atom found"));
}
