// The automatic mix at the end of the main playlist on the program started
// in the test process, with the real engine on the JACK server's paced
// device: songs added below the list while its last song plays out, in its
// last seconds, are mixed into in turn: the last song hands over to the
// first of them and the freed deck takes the second.
#include "tests/ui/mainroad/road/startedprogram.h"

#include "tests/support/jackserver.h"
#include "tests/support/toneentry.h"

#include "base/globals/globalsettings.h"
#include "model/bridge/amo.h"
#include "model/decks/ppla.h"
#include "model/lists/plit.h"
#include "model/songs/song.h"
#include "model/transitions/mixsettings.h"
#include "ui/lists/songlistsc.h"
#include "ui/registry/mawra.h"

using platform::Ref;

namespace {

class ListEnd : public roadtest::StartedProgram {
protected:
    void SetUp() override
    {
        ZEMBRIO_REQUIRE_JACK();
        roadtest::StartedProgram::SetUp();
        restartOnJack();
    }
};

QString fileTitle(const Ref<ppla>& deck)
{
    return deck->HasContent() && deck->TheItem ? QFileInfo(QUrl(deck->TheItem->oso->path()).toLocalFile()).baseName()
                                               : QStringLiteral("-");
}

TEST_F(ListEnd, SongsAddedBelowWhileTheLastSongPlaysOutAreMixedIntoInTurn)
{
    const Ref<songListsc> list = mawra::sublist;
    const Ref<ppla> decks[] = {mawra::pla[0], mawra::pla[1]};
    // A list of two short tones, kept in place as it plays, mixed
    // automatically from its top.
    main()->StopPlaylist(false, 2);
    list->RemoveAll(0);
    Globals::SetRealtimeAutoList(false, false);
    list->Addrows({testtone::entry("end one", 440, 48000, 5), testtone::entry("end two", 550, 48000, 5)});
    Globals::SetMixMode(true, 2);
    main()->AutoLoad(false);
    ASSERT_TRUE(guitest::waitUntil([&] { return decks[1]->HasContent(); }, 10000));
    main()->StartPlaylist();

    // The second tone, the last, plays alone and nears its end.
    const bool lastAlone = guitest::waitUntil(
        [&] {
            const Ref<ppla>& now = decks[Globals::NowPlaying];
            return fileTitle(now) == QStringLiteral("end two") && now->IsPlaying() &&
                   !decks[Globals::otherdeck]->HasContent() && amo::IsCloseToTransition(nullptr);
        },
        30000);
    ASSERT_TRUE(lastAlone) << "now playing " << Globals::NowPlaying << ": " << qPrintable(fileTitle(decks[0])) << ", "
                           << qPrintable(fileTitle(decks[1]));
    const std::int64_t last = Globals::NowPlaying;

    // Two more added below the list's rows, as the library's add command
    // appends them.
    list->Addrows({testtone::entry("end three", 660, 48000, 5), testtone::entry("end four", 770, 48000, 5)});
    ASSERT_EQ(list->ListCountAudio(), 4);

    // The last song hands over to the third, the freed deck takes the
    // fourth.
    const bool handedOver = guitest::waitUntil(
        [&] {
            return Globals::NowPlaying == 1 - last && fileTitle(decks[1 - last]) == QStringLiteral("end three") &&
                   decks[1 - last]->IsPlaying() && fileTitle(decks[last]) == QStringLiteral("end four");
        },
        15000);
    save(QStringLiteral("listend-handedover"));
    ASSERT_TRUE(handedOver) << "now playing " << Globals::NowPlaying << ": " << qPrintable(fileTitle(decks[0]))
                            << (decks[0]->IsPlaying() ? " (playing)" : "") << ", " << qPrintable(fileTitle(decks[1]))
                            << (decks[1]->IsPlaying() ? " (playing)" : "");
    EXPECT_EQ(list->rTopRow, 2);
    main()->StopPlaylist(false, 2);
}

} // namespace
