// The relocated iTunes tracks in "trackrel.pref": no file, the byte layout,
// the limits on entries and text lengths, keys without letter case, short
// files, and a write that keeps the old file whole until the new one is.
#include "model/library/itunesrelocatemod.h"

#include "base/settings/folders/settingsfolders.h"
#include "platform/thread.h"
#include "tests/app/apptest.h"

#include <QtEndian>

#include <gtest/gtest.h>

namespace {

class RelocatedTracks : public ::testing::Test {
protected:
    void SetUp() override
    {
        path = prefmo::GetSettingsFolder(0)->NativePath() + QStringLiteral("/trackrel.pref");
        QFile::remove(path);
    }
    void TearDown() override
    {
        QFile::remove(path);
        itunesrelocatemod::dict() = platform::New<platform::Dictionary>();
    }
    static QByteArray counted(const QByteArray& text)
    {
        QByteArray out(2, '\0');
        qToBigEndian(quint16(text.size()), out.data());
        return out + text;
    }
    static QByteArray count(qint32 n)
    {
        QByteArray out(4, '\0');
        qToBigEndian(n, out.data());
        return out;
    }
    QString path;
};

TEST_F(RelocatedTracks, NoFileGivesAnEmptyTableAndAFourByteFile)
{
    itunesrelocatemod::dict()->SetValue(QStringLiteral("stale"), QStringLiteral("x"));
    itunesrelocatemod::read();
    EXPECT_EQ(itunesrelocatemod::dict()->Count(), 0);
    itunesrelocatemod::write();
    EXPECT_EQ(fileBytes(path), QByteArray(4, '\0'));
}

// The layout as written, and read back: a key twice keeps the later value,
// an empty value stays empty, keys are found without letter case.
TEST_F(RelocatedTracks, EntriesRoundTripInTheirByteLayout)
{
    const QByteArray key(16, 'A');
    const QByteArray value = "file:///music/moved/track-0001.mp3!!!!!!";
    ASSERT_EQ(value.size(), 40);
    itunesrelocatemod::dict()->SetValue(QString::fromLatin1(key), QString::fromLatin1(value));
    itunesrelocatemod::write();
    const QByteArray written = fileBytes(path);
    ASSERT_EQ(written.size(), 64);
    EXPECT_EQ(written.left(6), QByteArray::fromHex("000000010010"));
    EXPECT_EQ(written, count(1) + counted(key) + counted(value));

    writeFile(path, count(3) + counted("9a4f00c1") + counted("file:///a.mp3") + counted("EMPTY") + counted("")
                        + counted("9A4F00C1") + counted("file:///b%20c.mp3"));
    itunesrelocatemod::read();
    const platform::Ref<platform::Dictionary>& table = itunesrelocatemod::dict();
    EXPECT_EQ(table->Count(), 2);
    EXPECT_EQ(table->Value(QStringLiteral("9a4f00c1")).StringValue(), QStringLiteral("file:///b%20c.mp3"));
    EXPECT_TRUE(table->HasKey(QStringLiteral("empty")));
    EXPECT_EQ(table->Value(QStringLiteral("Empty")).StringValue(), QString());
}

TEST_F(RelocatedTracks, CountsBelowOneAndShortFiles)
{
    const struct {
        const char* what;
        QByteArray bytes;
        qsizetype entries;
    } cases[] = {
        {"count 0", count(0) + counted("k") + counted("v"), 0},
        {"negative count", count(-5) + counted("k") + counted("v"), 0},
        {"shorter than its count", count(3) + counted("k1") + counted("v1") + counted("k2"), 1},
        {"empty file", QByteArray(), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        writeFile(path, c.bytes);
        itunesrelocatemod::read();
        EXPECT_EQ(itunesrelocatemod::dict()->Count(), c.entries);
    }
}

// At most 30000 entries, texts cut to 65535 bytes.
TEST_F(RelocatedTracks, WriteKeepsTheLimits)
{
    const platform::Ref<platform::Dictionary>& table = itunesrelocatemod::dict();
    table->SetValue(QStringLiteral("long"), QString(70000, QLatin1Char('v')));
    for (int i = 1; i <= 30000; ++i)
        table->SetValue(QStringLiteral("id%1").arg(i), QStringLiteral("file:///%1.mp3").arg(i));
    ASSERT_EQ(table->Count(), 30001);
    itunesrelocatemod::write();
    const QByteArray written = fileBytes(path);
    EXPECT_EQ(written.left(4), count(30000));
    EXPECT_EQ(written.mid(4, 6), counted("long"));
    EXPECT_EQ(written.mid(10, 2), QByteArray::fromHex("ffff"));
    itunesrelocatemod::read();
    EXPECT_EQ(itunesrelocatemod::dict()->Count(), 30000);
    EXPECT_EQ(itunesrelocatemod::dict()->Value(QStringLiteral("long")).StringValue(), QString(65535, QLatin1Char('v')));
    EXPECT_TRUE(itunesrelocatemod::dict()->HasKey(QStringLiteral("id29999")));
    EXPECT_FALSE(itunesrelocatemod::dict()->HasKey(QStringLiteral("id30000")));
}

// The write gives the other threads turns; at every one of them the file
// on disk is the old one, whole, and at the end the new one: a write that
// stops on the way leaves the old file.
TEST_F(RelocatedTracks, TheOldFileStaysWholeUntilTheNewOneIsComplete)
{
    itunesrelocatemod::dict()->SetValue(QStringLiteral("old"), QStringLiteral("file:///old.mp3"));
    itunesrelocatemod::write();
    const QByteArray old = fileBytes(path);
    for (int i = 0; i < 2000; ++i)
        itunesrelocatemod::dict()->SetValue(QStringLiteral("new%1").arg(i), QStringLiteral("file:///new.mp3"));

    class Writer : public platform::Thread {
    protected:
        void Event_Run() override { itunesrelocatemod::write(); }
    };
    auto writer = platform::New<Writer>();
    writer->SetPriority(platform::Thread::LowestPriority);
    writer->Run();
    int turnsWhileWriting = 0;
    int oldSeen = 0;
    while (writer->State() != platform::ThreadState::NotRunning) {
        ++turnsWhileWriting;
        if (fileBytes(path) == old)
            ++oldSeen;
        platform::YieldToNextThread();
    }
    EXPECT_GT(turnsWhileWriting, 1);
    EXPECT_GE(oldSeen, turnsWhileWriting - 1);
    const QByteArray written = fileBytes(path);
    EXPECT_EQ(written.left(4), count(2001));
    itunesrelocatemod::read();
    EXPECT_EQ(itunesrelocatemod::dict()->Count(), 2001);
}

} // namespace
