// Every fixture cut short at every 97th byte: read, its song filled, its
// artwork decoded, its duration measured and (now and then) written, with the
// tag code built with AddressSanitizer. Nothing may crash or read outside
// what it holds; whatever the readers make of a cut file is fine.
#include "tagtest.h"

#include "media/durationretrieve.h"
#include "model/songs/dcst.h"
#include "model/songs/song.h"
#include "ui/kit/gfx/pocture.h"

#include <QDir>

using platform::Ref;

namespace {

class CutFiles : public TagTest {
protected:
    void SetUp() override
    {
        TagTest::SetUp();
        dcst::Init();
    }
};

} // namespace

TEST_F(CutFiles, NeverCrashTheReadersOrTheWriters)
{
    const QStringList names = QDir(QStringLiteral(ZEMBRIO_TAG_FIXTURES))
                                  .entryList({QStringLiteral("*.mp3"), QStringLiteral("*.m4a"), QStringLiteral("*.aiff")},
                                             QDir::Files, QDir::Name);
    ASSERT_GE(names.size(), 20);
    const Ref<platform::FolderItem> folder = emptyFolder(QStringLiteral("cuts"));
    int cuts = 0;
    for (const QString& name : names) {
        const QByteArray whole = fileBytes(fixturePath(name));
        // The long plain AIFF file: its head is enough.
        const qsizetype end = name == QLatin1String("tone.aiff") ? 8192 : whole.size();
        const bool mpeg = name.endsWith(QLatin1String(".mp3"));
        for (qsizetype cut = 0; cut < end; cut += 97, ++cuts) {
            SCOPED_TRACE((name + QLatin1Char(' ') + QString::number(cut)).toStdString());
            const Ref<platform::FolderItem> file = folder->Child(name);
            writeFile(file->NativePath(), whole.left(cut));

            AudioInfoBaseClass tags;
            const Ref<Song> song = tags.Read(file, nullptr, 0);
            ASSERT_TRUE(song);
            tags.GetArtwork(0);
            if (mpeg) {
                DurationRetrieveClass retrieve;
                double duration = 0;
                std::int64_t bitrate = 0;
                retrieve.FileInfo(file, duration, bitrate, nullptr);
                EXPECT_GE(duration, 0);
            }
            if (!mpeg && (cut / 97) % 16 == 0) {
                tags.Title(QStringLiteral("cut"));
                tags.write_tagversion = 3;
                tags.Write(true);
            }
        }
    }
    EXPECT_GT(cuts, 5000);
}
