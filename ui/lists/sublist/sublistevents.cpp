// The main playlist's handlers of its song list's events: the caption of the
// empty list, the prelisten mark, the reactions to a changed content and to
// a moved current entry, and the removal of the temporary fade-out entry.
#include "ui/lists/songlistsc.h"

#include "model/bridge/amo.h"
#include "model/bridge/filemod.h"
#include "model/decks/ppla.h"
#include "model/lists/plit.h"
#include "model/songs/song.h"
#include "model/transitions/mixsettings.h"
#include "model/transitions/ttransiresetlist.h"
#include "ui/kit/skinmanager/colormods.h"
#include "ui/kit/gfx/grophicscustom.h"
#include "ui/lists/views/specialplaylists.h"
#include "ui/controls/genbutra.h"
#include "ui/registry/mawra.h"
#include "ui/mixer/maincontrolssc.h"
#include "ui/registry/panelhost.h"

#include <algorithm>

using platform::Ref;

// Centres the caption over the list as long as it has no rows. The text size is set before the
// width is taken: a caption 160 wide on a surface 400 by 300 lands at x = (400 - 160) / 2 = 120
// and y = 150 - 21 = 129.
void sublistsc::DrawOvere(const Ref<GrophicsCustom>& g)
{
    if (!g || ListCount() > 0)
        return;
    const QString caption = QStringLiteral("Main Playlist");
    g->TextSize(22);
    const auto x = std::int64_t((double(g->Width()) - g->strWid(caption, -1)) / 2.0);
    const auto y = std::int64_t(double(g->Height()) / 2.0 - 21.0);
    g->drawstrWITHBORDERS(caption, x, y, Colormods::NormalColor, Colormods::gettextcolor);
}

// Compares songs, not entries, so two entries of the song loaded in the prelisten player both
// carry the mark.
bool sublistsc::PreviewItem(const Ref<::plit>& item)
{
    const Ref<ppla> player = mawra::editorplayer;
    const Ref<Song> loaded = Globals::plitSong(player ? player->TheItem : nullptr);
    return Globals::plitSong(item) == loaded;
}

void sublistsc::PlaylistChanged()
{
    panelhost::Host().AutoLoad(false);
    if (!Globals::mmoMan())
        filemod::UpdateConverterList(false, 0);
    panelhost::Host().CheckLoadTransitionPlayers(0);
    mawra::SetPlayerStateGUI();
}

// Looks only at the unbroken run of pause entries right below the current audio entry. The first
// row with action 0, or without an entry or its oso, ends the run. With rows song, action 2,
// action 4, song, code 4 is found; behind that second song it would not be.
bool sublistsc::FollowsCurrent(std::initializer_list<std::int64_t> codes) const
{
    if (audioro.empty())
        return false;
    for (std::int64_t row = AUdioItemRoT(0) + 1; row < std::int64_t(VisibleItem.size()); ++row) {
        const Ref<::plit> entry = plit(row);
        const std::int64_t action = entry && entry->oso ? entry->oso->Action : 0;
        if (action == 0)
            return false;
        if (std::find(codes.begin(), codes.end(), action) != codes.end())
            return true;
    }
    return false;
}

void sublistsc::topRowChanged()
{
    bool updateButtons = false;
    // Code 4 decides the value wherever it stands in the run: actions 1 then 4 give 2, while 1, 3
    // or 5 without a 4 give 1. The automated mark keeps the same value, so the branch below can
    // tell this pause from one set by hand.
    if (FollowsCurrent({1, 3, 4, 5})) {
        const std::int64_t value = FollowsCurrent({4}) ? 2 : 1;
        amo::SetPauseAfterCurrentSong(value);
        amo::SetPauseAfterCurrentSongAutomated = value;
        updateButtons = true;
    } else if (amo::GetPauseAfterCurrentSong() > 0 && amo::SetPauseAfterCurrentSongAutomated > 0) {
        // Only a pause that the list armed is taken back; one the user set
        // stays.
        amo::SetPauseAfterCurrentSong(0);
        amo::SetPauseAfterCurrentSongAutomated = 0;
        updateButtons = true;
    }
    if (updateButtons) {
        if (platform::IsA<maincontrolssc>(mawra::maincontrolsp))
            for (const auto& button : platform::Cast<maincontrolssc>(mawra::maincontrolsp)->pauseafterthisbutton)
                if (button)
                    button->Toggle(amo::GetPauseAfterCurrentSong() > 0);
    }
    // Runs on each call, whether or not the pause state changed.
    if (transiResetList)
        transiResetList->update(2, nullptr);
}

// Takes out row 1 only if its action is 5; any other second row stays and the answer is false. The
// row is counted from the top of the list, not from the current entry.
bool sublistsc::pauseplaylistaction_fadeout_remove()
{
    if (ListCount() < 2)
        return false;
    const Ref<::plit> second = plit(1);
    if (!second || !second->oso || second->oso->Action != 5)
        return false;
    bRemoveRows({1}, true, true);
    return true;
}

bool sublistsc::pauseplaylistaction_fadeout() { return pauseplaylistaction_fadeout_remove(); }
