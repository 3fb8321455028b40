// A write whose new file cannot be written in full (the file size limit of
// the process stops it halfway) leaves the original as it was and no
// temporary file behind, and reports the failure.
#include "tagtest.h"

#include <QDir>

#include <csignal>
#include <sys/resource.h>

using platform::Ref;

namespace {

// Files larger than `bytes` cannot be written while this lives.
class FileSizeLimit {
public:
    // The signal is ignored before the limit drops, because the default action of SIGXFSZ ends the
    // process. Once it is ignored, a write past the limit fails with an error that the writer can
    // report.
    explicit FileSizeLimit(rlim_t bytes)
    {
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &previous_);
        rlimit limited = previous_;
        // The soft limit alone is lowered. The hard limit stays as it was, so the destructor may
        // raise the soft one again without extra rights.
        limited.rlim_cur = bytes;
        active_ = setrlimit(RLIMIT_FSIZE, &limited) == 0;
    }
    ~FileSizeLimit()
    {
        // The limit goes back before the handler, so SIGXFSZ regains its earlier action once the
        // small limit is gone.
        setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    bool active() const { return active_; }

private:
    rlimit previous_{};
    void (*previousHandler_)(int) = nullptr;
    bool active_ = false;
};

class WriteSafety : public TagTest {};

} // namespace

TEST_F(WriteSafety, AWriteStoppedHalfwayLeavesTheFileAsItWas)
{
    struct Case {
        const char* fixture;
        std::int64_t version;
        // Selects Write_ID3 instead of Write(true), and with it the check of the exact error text.
        bool id3Writer;
    };
    const Case cases[] = {
        {"default.m4a", 0, false},
        {"faststart.m4a", 0, false},
        {"tone.aiff", 2, false},
        {"id3v2-tool.mp3", 4, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fixture);
        const Ref<platform::FolderItem> file = workCopy(QString::fromLatin1(c.fixture));
        // A foreign file placed beside the song: neither write may overwrite it or clear it away.
        const QString decoy = file->Parent()->NativePath() + QStringLiteral("/zembriotempfile");
        writeFile(decoy, "not ours");
        const QByteArray before = md5Of(file->NativePath());
        const qint64 size = QFileInfo(file->NativePath()).size();

        auto tags = readTags(file);
        tags->Title(QStringLiteral("Never written"));
        if (c.version)
            tags->write_tagversion = c.version;
        QStringList errors;
        tags->ErrorOccured = [&](const QString& message) { errors << message; };
        {
            // Half the original's size, so a 10,000-byte file gets a limit of 5,000 bytes. The
            // inner block ends the limit before the checks and the second write.
            FileSizeLimit limit(rlim_t(size / 2));
            ASSERT_TRUE(limit.active());
            if (c.id3Writer)
                tags->Write_ID3();
            else
                tags->Write(true);
        }
        ASSERT_EQ(errors.size(), 1);
        if (c.id3Writer) {
            EXPECT_EQ(errors[0], QStringLiteral("Unable to update song info to the audio file. The audio file might be "
                                                "open in other applications or loaded to the decks of Zembrio."));
        }
        EXPECT_EQ(md5Of(file->NativePath()), before);
        // Hidden files are listed too, so a leftover with a dot name would show. QDir sorts by
        // name, which puts each fixture ahead of the decoy.
        EXPECT_EQ(QDir(file->Parent()->NativePath()).entryList(QDir::Files | QDir::Hidden),
                  (QStringList{file->Name(), QStringLiteral("zembriotempfile")}));
        EXPECT_EQ(fileBytes(decoy), "not ours");
        // The title is read from disk again, since `tags` still holds the new one in memory.
        EXPECT_EQ(readTags(file)->Title(), readTags(platform::New<platform::FolderItem>(fixturePath(QString::fromLatin1(c.fixture))))->Title());

        // Without the limit the same write goes through, the decoy untouched.
        errors.clear();
        if (c.id3Writer)
            tags->Write_ID3();
        else
            tags->Write(true);
        EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char(' ')).toStdString();
        EXPECT_EQ(readTags(file)->Title(), QStringLiteral("Never written"));
        EXPECT_EQ(fileBytes(decoy), "not ours");
    }
}
