// The artwork scan over the library's entries: one artwork per album
// picture, -1 for songs without one, entries with an id passed over, the
// clear flag, a cancel between steps, the steps' positions, when the
// progress window shows, and the reload of the track list at the end.
#include "sourcestest.h"

#include "platform/clock.h"
#include "platform/usercancel.h"

using namespace artworktest;
using platform::New;
using platform::Ref;

namespace {

namespace am = ArtworkModule;

// A clock that moves one tick every time it is read.
class TickingClock : public platform::ClockSource {
public:
    double microseconds() const override { return now += 1e6 / 60.0; }

private:
    mutable double now = 0;
};

class ArtworkScan : public SourcesTest {
protected:
    void SetUp() override
    {
        SourcesTest::SetUp();
        saved = am::scanhooks();
        am::ScanHooks& hooks = am::scanhooks();
        hooks.openwindow = [this](std::int64_t maximum) { log.append(QStringLiteral("open %1").arg(maximum)); };
        hooks.addart = [this](const Ref<Pocture>& p) { log.append(QStringLiteral("art %1").arg(p->width())); };
        hooks.progress = [this](std::int64_t value) { log.append(QStringLiteral("at %1").arg(value)); };
        hooks.closewindow = [this] { log.append(QStringLiteral("close")); };
        hooks.reloadlist = [this] { log.append(QStringLiteral("reload")); };
        previousClock = platform::SetClockSource(&clock);
    }
    void TearDown() override
    {
        platform::SetClockSource(previousClock);
        platform::SetUserCancelledSource({});
        am::scanhooks() = saved;
        SourcesTest::TearDown();
    }
    // Entries of songs whose files are missing: each needs a picture and
    // finds none.
    QList<Ref<plit>> missing(int count)
    {
        QList<Ref<plit>> made;
        for (int i = 0; i < count; ++i)
            made.append(libraryEntry(QDir::homePath() + QStringLiteral("/gone%1.mp3").arg(i), QStringLiteral("A")));
        return made;
    }

    QStringList log;
    am::ScanHooks saved;
    TickingClock clock;
    platform::ClockSource* previousClock = nullptr;
};

TEST_F(ArtworkScan, StoresOneArtworkPerAlbumPictureAndReloadsTheList)
{
    const QString folder = freshFolder(QStringLiteral("library"));
    const QByteArray cover = png(40, 40, 0xff2040c0);
    writeMp3(folder + QStringLiteral("/1.mp3"), cover);
    writeMp3(folder + QStringLiteral("/2.mp3"), cover);
    writeMp3(folder + QStringLiteral("/3.mp3"));
    const Ref<plit> one = libraryEntry(folder + QStringLiteral("/1.mp3"), QStringLiteral("Blue"));
    const Ref<plit> two = libraryEntry(folder + QStringLiteral("/2.mp3"), QStringLiteral("Blue"));
    const Ref<plit> three = libraryEntry(folder + QStringLiteral("/3.mp3"), QStringLiteral("Blue"));
    // The same song in a second entry is looked at once.
    tabmodule::curlibp()->library->itemvalue.append(New<plit>(one->oso));

    am::ScanArtworkt(false, true);
    EXPECT_EQ(store().item.size(), 1);
    EXPECT_EQ(one->oso->artworkID, 21 + 14 + 4);
    EXPECT_EQ(two->oso->artworkID, one->oso->artworkID);
    EXPECT_EQ(three->oso->artworkID, -1);
    EXPECT_EQ(pixel(store().getartwork(two->oso)->getimage(128), 64, 64), 0xff2040c0u);
    EXPECT_EQ(log, QStringList{QStringLiteral("reload")}) << "with the delay, a short scan shows no window";
    EXPECT_EQ(am::isScanningArtworkPosition, -1);

    // Every song has an id now: nothing is read, the first step runs through
    // the list, the next ends the scan.
    const qsizetype length = fileBytes().size();
    EXPECT_EQ(am::ScanArtwork(false, 0), 4 - 1 + 2);
    EXPECT_EQ(am::ScanArtwork(false, 5), -1);
    EXPECT_TRUE(am::scitem.isEmpty());
    EXPECT_EQ(fileBytes().size(), length);

    // The clear flag reads every entry again into a new file.
    three->oso->artworkID = 777;
    log.clear();
    am::ScanArtworkt(true, false);
    EXPECT_EQ(store().item.size(), 1);
    EXPECT_EQ(one->oso->artworkID, 21 + 14 + 4);
    EXPECT_EQ(three->oso->artworkID, -1);
    EXPECT_EQ(fileBytes().size(), length) << "the same one record in a new file";
    EXPECT_EQ(log, (QStringList{"open 3", "art 40", "at 0", "at 1", "at 2", "close", "reload"}))
        << "without the delay the window shows at the first entry read; the second entry's picture was stored already";
}

TEST_F(ArtworkScan, ACancelStopsAfterTheRunningStep)
{
    const QList<Ref<plit>> entries = missing(12);
    platform::SetUserCancelledSource([] { return true; });
    am::ScanArtworkt(false, false);
    int looked = 0;
    for (const Ref<plit>& entry : entries)
        looked += entry->oso->artworkID == -1;
    EXPECT_EQ(looked, 10) << "a step reads ten pictures";
    EXPECT_EQ(entries[10]->oso->artworkID, 0);
    EXPECT_EQ(am::isScanningArtworkPosition, 10);
    EXPECT_EQ(log.first(), QStringLiteral("open 11"));
    EXPECT_EQ(log.mid(log.size() - 3), (QStringList{"at 9", "close", "reload"}));
    EXPECT_FALSE(am::artworkscanwinopen);

    // Without the cancel the next scan passes over the entries it has done.
    platform::SetUserCancelledSource({});
    log.clear();
    am::ScanArtworkt(false, false);
    EXPECT_EQ(log, (QStringList{"open 11", "at 10", "at 11", "close", "reload"}));
}

// The worker the scan runs on stops it after the entry being read; without
// the worker's answer nothing stops a step early.
TEST_F(ArtworkScan, AStoppingWorkerEndsTheScanAfterTheEntryRead)
{
    const QList<Ref<plit>> entries = missing(12);
    int asked = 0;
    am::scanhooks().stopping = [&asked] { return ++asked == 3; };
    EXPECT_EQ(am::ScanArtwork(false, 0), -1);
    EXPECT_EQ(asked, 3);
    int looked = 0;
    for (const Ref<plit>& entry : entries)
        looked += entry->oso->artworkID == -1;
    EXPECT_EQ(looked, 3);

    am::scanhooks().stopping = {};
    EXPECT_EQ(am::ScanArtwork(false, 3), 13);
    for (const Ref<plit>& entry : entries)
        EXPECT_EQ(entry->oso->artworkID, -1);
}

TEST_F(ArtworkScan, StepsAndTheWindowsDelay)
{
    // No entries: the first step ends the scan and clears nothing.
    const Ref<Song> kept = songOf(QStringLiteral("Blue"));
    ASSERT_TRUE(store().addartwork(picture(4, 4, 0xff000000), kept));
    EXPECT_EQ(am::ScanArtwork(true, 0), -1);
    EXPECT_TRUE(fileExists());
    EXPECT_EQ(store().item.size(), 1);

    missing(25);
    EXPECT_EQ(am::ScanArtwork(false, 0), 10);
    EXPECT_EQ(am::ScanArtwork(false, 10), 20);
    EXPECT_EQ(am::ScanArtwork(false, 20), 26);
    EXPECT_EQ(am::ScanArtwork(false, 26), -1);
    EXPECT_EQ(log.filter(QStringLiteral("open")), QStringList{}) << "the delay is counted from the scan's start";

    // With the delay the window shows once more than 120 ticks have passed:
    // here the clock moves a tick at every reading, once per entry read.
    for (const Ref<plit>& entry : tabmodule::curlibp()->library->itemvalue)
        entry->oso->artworkID = 0;
    missing(200);
    am::ScanArtworkt(false, true);
    ASSERT_FALSE(log.filter(QStringLiteral("open")).isEmpty());
    EXPECT_EQ(log.first(), QStringLiteral("open 224"));
    EXPECT_EQ(log[1], QStringLiteral("at 120")) << "the 121st entry read opens it";
}

} // namespace
