// The players that take part in automatic transitions: the transition
// editor's two preview players, loaded with the pair of entries the
// transition views show, and the roles that arm or disarm the engine's
// hand-over between the two main decks.
#include "ui/main/maw.h"

#include "model/bridge/filemod.h"
#include "model/files/filelookup.h"
#include "base/globals/globalsettings.h"
#include "model/decks/ppla.h"
#include "model/lists/plit.h"
#include "model/songs/song.h"
#include "model/transitions/mixsettings.h"
#include "platform/exceptions.h"
#include "ui/kit/controls/sc.h"
#include "ui/lists/songlistsc.h"
#include "ui/main/automix/automixparts.h"
#include "ui/main/automix/transitionplayershold.h"
#include "ui/registry/mawra.h"
#include "ui/transitions/offsetplaybackgroundsc.h"

#include <array>
#include <exception>
#include <utility>

using platform::Ref;

namespace {

Ref<ppla> transitionPreview(std::size_t index)
{
    const Ref<ppla>& player = mawra::transitionpreview[index];
    if (!player)
        throw platform::MissingObjectException("transition player");
    return player;
}

// Clears UpdTransPlaym on every way out, a failing one included, so that a
// failure does not leave the roles frozen for the rest of the session.
class RoleGuard {
public:
    explicit RoleGuard(std::int64_t& flag) : flag_(flag) { flag_ = 1; }
    ~RoleGuard() { flag_ = 0; }
    RoleGuard(const RoleGuard&) = delete;
    RoleGuard& operator=(const RoleGuard&) = delete;

private:
    std::int64_t& flag_;
};

// How loads of the transition players run: at once; held while a hand-over
// runs; or as the hand-over's closing load, where an engine failure stays
// with the player that failed.
enum class TransitionPlayersLoad { direct, held, closing };
TransitionPlayersLoad transitionPlayersLoad = TransitionPlayersLoad::direct;
// A load was asked for while they were held.
bool transitionPlayersAsked = false;

} // namespace

namespace automix {

TransitionPlayersHold::TransitionPlayersHold() : outer_(transitionPlayersLoad == TransitionPlayersLoad::direct)
{
    if (!outer_)
        return;
    transitionPlayersLoad = TransitionPlayersLoad::held;
    transitionPlayersAsked = false;
}

TransitionPlayersHold::~TransitionPlayersHold()
{
    if (!outer_)
        return;
    transitionPlayersLoad = TransitionPlayersLoad::direct;
    transitionPlayersAsked = false;
}

void TransitionPlayersHold::release()
{
    if (!outer_ || transitionPlayersLoad != TransitionPlayersLoad::held)
        return;
    transitionPlayersLoad = TransitionPlayersLoad::closing;
    if (std::exchange(transitionPlayersAsked, false))
        maw::CheckLoadTransitionPlayers(0);
    transitionPlayersLoad = TransitionPlayersLoad::direct;
}

} // namespace automix

void maw::CheckLoadTransitionPlayers(std::int64_t)
{
    const Ref<maw> window = automix::builtWindow();
    if (!window)
        return;
    if (transitionPlayersLoad == TransitionPlayersLoad::held) {
        transitionPlayersAsked = true;
        return;
    }
    const std::array<Ref<ppla>, 2> players{transitionPreview(0), transitionPreview(1)};
    const bool automatic = Globals::mmoAS();
    std::array<Ref<plit>, 2> wanted;
    if (automatic) {
        const Ref<songListsc> list = automix::mainList();
        for (std::size_t j = 0; j < 2; ++j)
            wanted[j] = list->PlayableItem(list->audioNavi + std::int64_t(j), 0);
    } else if (window->OffsetPlayBackground && window->OffsetPlayBackground->s_Visibleget()) {
        // The Offset Play panel previews the hand-over between the decks as
        // they stand: deck 0 feeds player 0, deck 1 player 1.
        for (std::size_t i = 0; i < 2; ++i)
            wanted[i] = automix::deck(std::int64_t(i))->TheItem;
    } else {
        for (const Ref<ppla>& player : players)
            if (player->HasContent())
                player->Reset(false);
        UpdTransPlay(6);
        return;
    }

    for (std::size_t p = 0; p < 2; ++p) {
        const Ref<plit>& entry = wanted[p];
        const Ref<ppla>& player = players[p];
        // The same entry object stays as it is: the frequent calls reopen
        // nothing.
        if (entry == player->TheItem)
            continue;
        player->Reset(false);
        // An entry whose file failed is not opened again until it changes,
        // as the decks pass it over.
        if (!entry || filemod::failedUnchanged(entry))
            continue;
        const Ref<platform::FolderItem> file = FileLookupModule::ResolvePath(entry, QString(), false, 0);
        if (!file && !(automatic && entry->oso->Silentnew))
            continue;
        // The pair moved on by one: player 1 lets go of the entry player 0
        // takes over, and gets its own new entry in its turn.
        if (p == 0 && entry == players[1]->TheItem)
            players[1]->Reset(false);
        try {
            player->OpenFile(file, entry, nullptr);
            player->Cue(false, 0, 0);
        } catch (const platform::MissingObjectException&) {
            throw;
        } catch (const std::exception&) {
            if (transitionPlayersLoad != TransitionPlayersLoad::closing)
                throw;
            // The player keeps the entry it failed on and no content, so
            // the entry is not opened again while the pair stands.
        }
    }
    UpdTransPlay(6);
}

void maw::UpdTransPlay(std::int64_t kind)
{
    const Ref<maw> window = automix::builtWindow();
    if (!window || window->UpdTransPlaym == 1)
        return;
    const RoleGuard running(window->UpdTransPlaym);

    const bool automatic = Globals::mmoAuto();
    transitionPreview(0)->updateTransi(automatic ? 1 : 0);
    transitionPreview(1)->updateTransi(automatic ? 2 : 0);
    if (kind == 6)
        return;

    automix::deck(0)->messages(0);
    automix::deck(1)->messages(0);
    const Ref<ppla> now = automix::deck(Globals::NowPlaying);
    const Ref<ppla> other = automix::deck(Globals::otherdeck);
    // Armed only once both files are decoded, so that the engine has the
    // whole of both when it starts the hand-over.
    const bool arm = kind == 1 || (automatic && now->done && !now->IsRepeatOneval && other->DoneOrEmpty());
    now->updateTransi(0);
    other->updateTransi(0);
    if (arm) {
        now->updateTransi(1);
        other->updateTransi(2);
    }
}
