// The slow pass's watch over the players beside the mix. The library
// prelisten player leaves its position in the playlist the library list
// shows; one second past the end of its track it goes on with the list's
// next row when "prel play next" is 1, else back to its entry's start,
// stopped. The playlist prelisten player does the same at the end of its
// track with the main playlist's rows. The sampler editor's player stops at
// its end. A next row that does not load counts as no next row.
#include "ui/main/scheduler/slowpassparts.h"

#include "base/globals/globalsettings.h"
#include "base/settings/prefs.h"
#include "model/decks/ppla.h"
#include "platform/exceptions.h"
#include "model/lists/plit.h"
#include "model/lists/plitli.h"
#include "model/lists/plitlivie.h"
#include "ui/lists/songlistsc.h"
#include "ui/sampler/samplereditorsc.h"

using platform::Ref;
using slowpass::present;

namespace {

bool playNext(const maw& window)
{
    return present(window, Globals::Prefs) && Globals::Prefs->Int(QStringLiteral("prel play next"), 0) == 1;
}

// The player goes on with the list's row after its entry: true when that
// row loaded and plays.
bool playNextRow(const maw& window, ppla& player, const Ref<songListsc>& list,
                 bool (*load)(const Ref<plit>&, bool))
{
    if (!playNext(window) || !present(window, list))
        return false;
    const Ref<plit> next = list->prelistenNext(player.TheItem);
    if (!next || !load(next, false))
        return false;
    player.Play();
    return true;
}

void libraryPrelisten(const maw& window)
{
    const Ref<ppla> player = maw::PreviewPlayer;
    if (!present(window, player) || !player->HasContent() || !player->TheItem)
        return;
    const double position = player->Position(0);
    if (present(window, mawra::tlist)) {
        songListsc& list = *mawra::tlist;
        platform::need(platform::need(list.Current, "Current").playlist, "playlist").prelpos = position;
    }
    if (position < player->Duration() + 1.0)
        return;
    if (playNextRow(window, *player, mawra::tlist, &maw::LoadTrackPreview))
        return;
    // A failed load may have emptied the player.
    if (player->HasContent() && player->TheItem)
        player->Position(true, false, 0, player->TheItem->StartTime(0, false));
}

void samplerPreview(const maw& window)
{
    if (!present(window, mawra::samplereditor))
        return;
    ppla& player = platform::need(mawra::samplereditor->samplerpreviewplayer, "samplerpreviewplayer");
    if (!player.HasContent())
        return;
    const double duration = player.Duration();
    if (player.Position(0) >= duration)
        player.Stop();
}

void playlistPrelisten(const maw& window)
{
    const Ref<ppla> player = mawra::editorplayer;
    if (!present(window, player) || !player->HasContent() || !player->TheItem)
        return;
    const double duration = player->Duration();
    if (player->Position(0) < duration)
        return;
    if (playNextRow(window, *player, mawra::sublist, &maw::LoadTrackPreviewSub))
        return;
    if (player->HasContent() && player->TheItem)
        player->Cue(player->TheItem->StartTime(0, false), false, 0);
}

} // namespace

void maw::SlowTimer_PrelistenEnds()
{
    libraryPrelisten(*this);
    samplerPreview(*this);
    playlistPrelisten(*this);
}
