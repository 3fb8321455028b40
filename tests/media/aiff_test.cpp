// The AIFF writer: the tags of a recording in the file's one "ID3 " chunk.
#include "tagtest.h"

#include <QDir>
#include <QtEndian>

using platform::Ref;

namespace {

// Writes tags into AIFF files through AudioInfoBaseClass and checks the resulting bytes. chunksOf
// walks the chunks of a file on its own and fills a ChunkList, so layout and sizes are judged
// without the tag code being tested, while ffmpeg gives a second opinion on sound and title. The
// tests work on copies or generated files, which leaves the fixture as the reference for the
// sound.
struct ChunkList {
    QByteArray formType;
    std::uint32_t formSize = 0;
    QList<QByteArray> ids;
    QList<qint64> sizes;
    bool clean = true; // every chunk lies in the file, with its pad byte
};

ChunkList chunksOf(const QByteArray& file)
{
    ChunkList list;
    // The size is big-endian at offset 4, the form type follows at 8 and the first chunk at 12.
    // The file must have at least 8 bytes.
    list.formSize = qFromBigEndian<quint32>(file.constData() + 4);
    list.formType = file.mid(8, 4);
    qint64 at = 12;
    while (at + 8 <= file.size()) {
        // Held in 64 bits, so adding a large 32-bit size to the position cannot overflow.
        const qint64 size = qFromBigEndian<quint32>(file.constData() + at + 4);
        list.ids << file.mid(at, 4);
        list.sizes << size;
        // The stored size leaves out the 8-byte header and the pad byte: a size of 5 moves on by 8
        // + 5 + 1 = 14.
        at += 8 + size + (size & 1);
    }
    // A size that is too large carries the position past the end, and leftover bytes too short for
    // a header stop it before the end; both give false.
    list.clean = at == file.size();
    return list;
}

class Aiff : public TagTest {};

} // namespace

TEST_F(Aiff, RecordingTagsRoundTrip)
{
    const Ref<platform::FolderItem> file = workCopy(QStringLiteral("tone.aiff"), QStringLiteral("recording.aiff"));
    // What the recording review does: setters, a read, version 2, write.
    auto tags = platform::New<AudioInfoBaseClass>();
    tags->thefile = file;
    tags->Artist(QStringLiteral("Recorder"));
    tags->Album(QStringLiteral("Sessions"));
    tags->Genre(QStringLiteral("Live"));
    tags->Year(QStringLiteral("2024"));
    tags->Title(QStringLiteral("First"));
    tags->BPM(124);
    tags->Comment(QStringLiteral("Recorded"));
    tags->Track(QStringLiteral("1"));
    QStringList errors;
    tags->ErrorOccured = [&](const QString& message) { errors << message; };
    // Comes after the setters, so the title read back below also shows that reading does not
    // replace values already set.
    tags->Read();
    tags->write_tagversion = 2;
    tags->Write(false);
    EXPECT_EQ(tags->tagversion, 2);
    EXPECT_EQ(readTags(file)->Title(), QStringLiteral("First"));

    // Written again after a read: the chunk is replaced.
    auto edit = readTags(file);
    edit->ErrorOccured = tags->ErrorOccured;
    edit->Title(QStringLiteral("Caf\u00e9 second"));
    // No write_tagversion is set for this second write; the file is still expected to have version
    // 2 at the end.
    edit->Write(false);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char(' ')).toStdString();

    const QByteArray bytes = fileBytes(file->NativePath());
    const ChunkList chunks = chunksOf(bytes);
    EXPECT_TRUE(chunks.clean);
    EXPECT_EQ(chunks.formType, "AIFF");
    // The form size does not count the 8 bytes of its own header.
    EXPECT_EQ(qint64(chunks.formSize), bytes.size() - 8);
    EXPECT_EQ(chunks.ids.count("ID3 "), 1) << "the second write replaced the first chunk";
    EXPECT_EQ(chunks.ids.count("SSND"), 1);
    // Hidden files are listed too, so a temporary file left by the writer would be noticed.
    EXPECT_EQ(QDir(file->Parent()->NativePath()).entryList(QDir::Files | QDir::Hidden).size(), 1);

    // The sound is as it was; ffmpeg decodes the file and reads the tag.
    const auto decoded = [](const QString& path) {
        // The md5 output format hashes the decoded sound and not the file, so the hash stays equal
        // when only tags change.
        return runProgram(QStringLiteral("ffmpeg"), {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-i"), path,
                                                     QStringLiteral("-f"), QStringLiteral("md5"), QStringLiteral("-")});
    };
    const ProgramRun after = decoded(file->NativePath());
    EXPECT_EQ(after.exitCode, 0);
    EXPECT_TRUE(after.err.isEmpty()) << after.err.toStdString();
    EXPECT_EQ(after.out, decoded(fixturePath(QStringLiteral("tone.aiff"))).out);
    EXPECT_EQ(probe(file->NativePath(), QStringLiteral("format_tags=title")), QStringLiteral("Caf\u00e9 second"));

    const auto again = readTags(file);
    EXPECT_EQ(again->tagversion, 2);
    EXPECT_EQ(again->Title(), QStringLiteral("Caf\u00e9 second"));
    EXPECT_EQ(again->Artist(), QStringLiteral("Recorder"));
    EXPECT_EQ(again->Comment(), QStringLiteral("Recorded"));
    EXPECT_DOUBLE_EQ(again->BPM(), 124);
}

TEST_F(Aiff, ChunkLayout)
{
    // ffmpeg's file: a NAME chunk in front, an "ID3 " chunk of odd size last.
    const Ref<platform::FolderItem> file = workCopy(QStringLiteral("peer-id3.aiff"));
    auto tags = readTags(file);
    tags->Artist(QStringLiteral("Replaced"));
    tags->write_tagversion = 3;
    tags->Write(false);
    const QByteArray bytes = fileBytes(file->NativePath());
    const ChunkList chunks = chunksOf(bytes);
    EXPECT_TRUE(chunks.clean);
    EXPECT_EQ(qint64(chunks.formSize), bytes.size() - 8);
    // The new tag chunk goes last and the others keep their order. The old one had an odd size, so
    // its pad byte has to go with it.
    EXPECT_EQ(chunks.ids, (QList<QByteArray>{"NAME", "COMM", "SSND", "ID3 "}));
    EXPECT_EQ(readTags(file)->Artist(), QStringLiteral("Replaced"));
    // Only the artist was set; the title has to survive from the read into the rewritten tag.
    EXPECT_EQ(readTags(file)->Title(), QStringLiteral("Peer Title"));

    // Values all empty: an 18-byte chunk, "ID3 ", size 10, an empty header.
    const Ref<platform::FolderItem> plain = workCopy(QStringLiteral("tone.aiff"));
    AudioInfoBaseClass empty(plain);
    empty.write_tagversion = 3;
    empty.Write(false);
    // 8 bytes of chunk header and 10 of tag header make the 18. Compared as hex so that a failure
    // prints readably.
    EXPECT_EQ(fileBytes(plain->NativePath()).right(18).toHex(), B("ID3 \0\0\0\x0A" "ID3\x03\0\0\0\0\0\0").toHex());
    EXPECT_EQ(empty.tagsize, 0);

    // Versions other than 2, 3 and 4 change nothing.
    const QByteArray before = md5Of(plain->NativePath());
    for (std::int64_t version : {0, 1, 5}) {
        AudioInfoBaseClass other(plain);
        // A marker value: a write that does nothing must leave it at 7.
        other.tagversion = 7;
        other.write_tagversion = version;
        other.Title(QStringLiteral("x"));
        other.Write(false);
        EXPECT_EQ(md5Of(plain->NativePath()), before);
        EXPECT_EQ(other.tagversion, 7);
    }

    // Not an AIFF inside: refused, unchanged.
    const Ref<platform::FolderItem> wrong = bytesFile(QStringLiteral("wrong.aif"), QByteArray(64, 'w'));
    AudioInfoBaseClass refused(wrong);
    QString error;
    refused.ErrorOccured = [&](const QString& message) { error = message; };
    refused.write_tagversion = 2;
    refused.Write(false);
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(fileBytes(wrong->NativePath()), QByteArray(64, 'w'));
}
