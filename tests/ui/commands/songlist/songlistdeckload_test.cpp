// The song-list menu's "Load to Left Deck" and "Load to Right Deck" on real
// main decks of the bundle's engine, over a sound system on no device, with
// generated WAV files: in the manual mix a click on the item loads a copy of
// the list's first selected entry, and a protected playing deck refuses it;
// in the automatic mix the entry joins the main playlist at the deck's row.
#include "songlisttest.h"

#include "model/files/filelookup.h"
#include "model/bridge/amo.h"
#include "model/bridge/filemod.h"
#include "model/lists/plit.h"
#include "model/songs/song.h"
#include "platform/folderitem.h"
#include "platform/softlib.h"
#include "tests/support/silentengine.h"
#include "tests/support/wavefile.h"
#include "model/transitions/ttransiresetlist.h"
#include "ui/main/registry/mawpla.h"
#include "ui/transitions/offsetplaysc.h"
#include "vorta.h"

#include <QDir>

#include <gtest/gtest.h>

#include <cmath>

using platform::New;
using platform::Ref;

namespace {

constexpr std::uint32_t rate = 44100;

class SongListDeckLoad : public songlisttest::Fixture {
protected:
    void SetUp() override
    {
        platform::SetExecutableDirectory(ZEMBRIO_BUNDLE_DIR "/bin");
        songlisttest::Fixture::SetUp();
        savedProtect = Globals::ProtectActiveDeck;
        Globals::ProtectActiveDeck = false;
        savedExtensions = filemod::fileExtensionsmac;
        filemod::fileExtensionsmac = {QStringLiteral("WAV")};
        system = silentengine::open("zembrio-songlist-menu-test", int(rate));
        ASSERT_NE(system, nullptr);
        silentengine::mainDecks(real);
        // What a deck's load refreshes in the window.
        window->OffsetPlay = New<OffsetPlaysc>();
        mainList->transiResetList = New<ttransiResetList>(mainList);
    }
    void TearDown() override
    {
        for (Ref<mawpla>& deck : real) {
            if (!deck)
                continue;
            deck->events = {};
            deck->Reset(false);
            deck->events = {};
            deck->Destruct();
            deck = nullptr;
        }
        mawra::PlayerStateGUI = {};
        if (mainList)
            mainList->transiResetList = nullptr;
        silentengine::close(system);
        filemod::fileExtensionsmac = savedExtensions;
        Globals::ProtectActiveDeck = savedProtect;
        songlisttest::Fixture::TearDown();
        platform::SetExecutableDirectory({});
    }

    // The library row becomes a generated 3-second tone.
    Ref<plit> toneAt(std::int64_t row, double hz) { return withTone(libraryList->plit(row), hz); }
    static Ref<plit> withTone(const Ref<plit>& entry, double hz)
    {
        const QString path = QDir::home().filePath(QStringLiteral("tone %1.wav").arg(hz));
        writeWave16(path.toStdString(), 3 * rate, rate, [hz](std::uint32_t i) {
            const auto v = std::int16_t(std::lround(8000 * std::sin(2 * M_PI * hz * i / rate)));
            return std::pair{v, v};
        });
        entry->oso->path(New<platform::FolderItem>(path)->URLPath());
        return entry;
    }

    std::array<Ref<mawpla>, 2> real;
    SC* system = nullptr;
    bool savedProtect = false;
    QList<QString> savedExtensions;
};

TEST_F(SongListDeckLoad, LoadToLeftDeckLoadsACopyOfTheFirstSelectedEntry)
{
    const Ref<plit> entry = toneAt(1, 440);
    toneAt(2, 660);
    select(libraryList, 1, 2);
    // The right click on a selected row keeps the selection.
    rightClick(libraryHost, 1);
    ASSERT_TRUE(open());
    choose(QStringLiteral("Load to Left Deck"));
    ASSERT_TRUE(real[0]->HasContent());
    EXPECT_NE(real[0]->TheItem, entry) << "a copy is loaded";
    EXPECT_EQ(real[0]->TheItem->oso, entry->oso);
    EXPECT_NEAR(real[0]->Duration(), 3, 0.01);
    EXPECT_FALSE(real[1]->HasContent()) << "only the first selected entry loads";
    EXPECT_EQ(mainList->ListCount(), 5) << "the manual mix leaves the main playlist alone";

    // A protected deck that plays refuses the next load and keeps its track.
    const Ref<plit> loaded = real[0]->TheItem;
    real[0]->Play();
    ASSERT_TRUE(real[0]->IsPlaying());
    Globals::ProtectActiveDeck = true;
    const Ref<plit> other = toneAt(3, 550);
    libraryList->listn(true, 3);
    rightClick(libraryHost, 3);
    choose(QStringLiteral("Load to Left Deck"));
    EXPECT_EQ(real[0]->TheItem, loaded);
    real[0]->Stop();
}

TEST_F(SongListDeckLoad, LoadToLeftDeckInTheAutomaticMixJoinsTheMainPlaylistAtTheDeckRow)
{
    // The mode alone: the converters of the main playlist's files are not
    // needed here.
    Globals::MixModeValue = 2;
    const Ref<plit> second = mainList->plit(2);
    mainList->rTopRow = 1;
    mainList->audioNavi = 1;
    for (std::int64_t row = 0; row < 5; ++row)
        withTone(mainList->plit(row), 300 + 10 * double(row));
    const Ref<plit> left = toneAt(2, 660);
    rightClick(libraryHost, 2);
    ASSERT_TRUE(open());
    EXPECT_EQ(libraryList->listn(), 2) << "the clicked row is the one selected";
    choose(QStringLiteral("Load to Left Deck"));
    ASSERT_EQ(mainList->ListCount(), 6);
    EXPECT_EQ(mainList->plit(2)->oso, left->oso) << "rTopRow + audioNavi + deck 0";

    const Ref<plit> right = toneAt(3, 550);
    rightClick(libraryHost, 3);
    choose(QStringLiteral("Load to Right Deck"));
    ASSERT_EQ(mainList->ListCount(), 7);
    EXPECT_EQ(mainList->plit(3)->oso, right->oso) << "rTopRow + audioNavi + deck 1";
    EXPECT_EQ(mainList->plit(4), second) << "the rows below move down";
    EXPECT_FALSE(real[0]->HasContent()) << "no deck is loaded in the automatic mix";
    EXPECT_FALSE(real[1]->HasContent());
}

} // namespace
