// Edit-any groups: parts with the same group number above 0 keep the same
// settings and the same set of tracks (matched by the tracks' own group
// numbers); tracks with the same non-zero number, in any folder part, keep
// the same deck settings. The part the user leaves hands its settings on.
// Storage parts are never members.
#include "composition/complayerpart.h"

#include "composition/complayer.h"
#include "model/decks/ppla.h"
#include "model/effects/effchain.h"
#include "model/songs/bookmarks.h"
#include "platform/checked.h"

#include <algorithm>

using platform::Ref;

// Mode 0 works on the selected tracks, mode 1 on those without a number yet, another mode on the
// whole part. Outside mode 1 the call is a toggle: when allSelectedHaveEditAny gives 1, the
// numbers are cleared, otherwise they are given.
void compLayerPart::editAnySelected(std::int64_t id, std::int64_t mode, std::int64_t kind)
{
    const bool allGrouped = mode != 1 && allSelectedHaveEditAny() == 1;
    const bool give = !allGrouped;
    // Old numbers are cleared in a pass of their own, so no selected track still holds one while
    // the new numbers are drawn below.
    if (mode == 0 && give)
        for (const Ref<complayerLayer>& each : layer)
            if (each->selected)
                each->editAny = 0;
    for (const Ref<complayerLayer>& each : layer) {
        if (mode == 0 && !each->selected)
            continue;
        if (mode == 1 && each->editAny != 0)
            continue;
        if (give) {
            if (id == -1 && !clp)
                throw platform::MissingObjectException("composition part: no composition for a group number");
            // With id -1 a number is drawn separately for each track, so the tracks are not
            // grouped with each other. With a given id they share it: id 5 and two selected tracks
            // put both into group 5.
            const std::int64_t number = id == -1 ? clp->newEditAnyID() : id;
            each->editanytype = kind;
            each->editAny = number;
        } else {
            each->editAny = 0;
        }
    }
}

namespace {

bool carriesGroup(const std::vector<Ref<complayerLayer>>& layers, std::int64_t group)
{
    return std::any_of(layers.begin(), layers.end(),
                       [group](const Ref<complayerLayer>& l) { return l->editAny == group; });
}

} // namespace

// Works in two passes. The first runs only for a grouped part and brings the other members'
// settings and track sets in line with this part; the second hands on deck settings track by
// track. The second needs the first, because tracks just copied into a member are matched by
// number there. It runs through saveBefore as well, so a save can change other parts.
void compLayerPart::editAnyUpdate()
{
    if (!clp)
        return;
    compLayer& document = *clp;
    if (editAnyp > 0) {
        // Tracks are matched by number alone, so one still at 0 could not be found again in the
        // other members and needs a number before the comparison.
        for (const Ref<complayerLayer>& each : layer)
            if (each->editAny == 0)
                each->editAny = document.newEditAnyID();
        for (std::int64_t f = 0; f < document.nfolds(); ++f)
            for (std::int64_t i = 0; i < document.PartCount(f); ++i) {
                const Ref<compLayerPart> member = document.fold[std::size_t(f)]->part[std::size_t(i)];
                if (member.get() == this || member->editAnyp != editAnyp)
                    continue;
                pastetoThis(member, 1);
                // Worked case: this part has tracks 3 and 4, the member has 4 and 7. Track 3 is
                // copied over, 4 is left for the second pass, and the loop below removes 7.
                for (const Ref<complayerLayer>& track : layer) {
                    if (carriesGroup(member->layer, track->editAny))
                        continue;
                    const Ref<complayerLayer> copy = track->Duplicate();
                    // Set explicitly, since the number is what the removal loop below looks for: a
                    // copy without it would be taken out again at once. The part is set before
                    // finish, so that finish already finds it.
                    copy->editAny = track->editAny;
                    copy->cp = member.get();
                    copy->finish();
                    document.addLayer(member, nullptr, copy, 1);
                }
                // Runs from the end, because removing track k moves the later ones down; counting
                // up would pass over the track after each removed one.
                for (std::int64_t k = member->layerCount() - 1; k >= 0; --k)
                    if (!carriesGroup(layer, member->layer[std::size_t(k)]->editAny))
                        member->removeLayer(k);
            }
    }
    // Runs for ungrouped parts too, since tracks can be grouped on their own. This part is among
    // those searched, so two of its own tracks with one number also follow each other: the earlier
    // one hands its settings over first and therefore wins.
    for (const Ref<complayerLayer>& source : layer) {
        if (source->editAny == 0)
            continue;
        for (std::int64_t f = 0; f < document.nfolds(); ++f)
            for (std::int64_t i = 0; i < document.fold[std::size_t(f)]->partCount(); ++i) {
                const Ref<compLayerPart> holder = document.fold[std::size_t(f)]->part[std::size_t(i)];
                for (std::int64_t k = 0; k < holder->layerCount(); ++k) {
                    const Ref<complayerLayer> destination = holder->layer[std::size_t(k)];
                    if (destination == source || destination->editAny != source->editAny)
                        continue;
                    destination->editAnyApplyFromThis(source);
                    holder->DeckSaveAsStartLink(k);
                }
            }
    }
}

// Called on the track that receives; source is only the giver. The values first go into the stored
// deck state, and the player calls further down then carry them to the player.
void complayerLayer::editAnyApplyFromThis(const Ref<complayerLayer>& source)
{
    // Tested before the first assignment, so a track that lacks one of these does not end up with
    // half of the settings.
    if (!source || !item || !source->item || !item->pst() || !source->item->pst() || !item->Song() ||
        !source->item->Song())
        throw platform::MissingObjectException("composition layer: a track without item, deck state or song");
    pplastate& d = *item->pst();
    pplastate& s = *source->item->pst();
    d.gainval = s.gainval;
    d.filterfval = s.filterfval;
    d.filterqval = s.filterqval;
    d.filtertypeval = s.filtertypeval;
    d.bpm = s.bpm;
    d.volumeval = s.volumeval;
    d.tempov = s.tempov;
    d.temporangev = s.temporangev;
    d.tempoModeEdit_Set = s.tempoModeEdit();
    d.viewmodev = s.viewmodev;
    d.pitchrangev = s.pitchrangev;
    d.pitchv = s.pitchv;
    d.tempob2 = s.tempob2;
    d.tempob = s.tempob;
    d.ratev = s.ratev;
    d.raterangev = s.raterangev;
    d.rateb2 = s.rateb2;
    d.rateb = s.rateb;
    d.panval = s.panval;
    d.midval = s.midval;
    d.lowval = s.lowval;
    // The loops: copies of the source's, an empty first entry kept and later
    // empty ones dropped; collected before the list is emptied, so that one
    // song shared by both keeps its loops.
    QList<Ref<bookmarkpl>> loops;
    // Example: the source entries empty, A, empty, B become empty, copy of A, copy of B, so B
    // moves from index 3 to 2.
    const QList<Ref<bookmarkpl>>& from = source->item->Song()->loopp;
    for (qsizetype i = 0; i < from.size(); ++i) {
        if (from[i])
            loops.append(from[i]->Duplicate());
        else if (i == 0)
            loops.append(Ref<bookmarkpl>());
    }
    item->Song()->loopp = loops;
    d.loopActive = s.loopActive;
    d.hival = s.hival;
    d.reverse = s.reverse;
    // The receiving track's type decides, as set by editAnySelected. At 0 the effects go over in
    // preset form: the source writes its chains to presets, and chain 0 here, made if absent,
    // loads the first. Other types keep their own effects.
    if (editanytype == 0) {
        s.effChaintoPreset();
        const Ref<effChain> chain = d.efft(0, 1);
        if (chain)
            chain->FromPreset(s.effp[0], 0);
    }
    const Ref<ppla> player = pla();
    if (!player)
        throw platform::MissingObjectException("composition layer: no player");
    // From here on the player takes up the new state, so these calls must come after the
    // assignments above. The loop is started only when the source had one active, and is told
    // whether the player is paused.
    player->UpdateGain(0);
    if (d.loopActive)
        player->looppGo(nullptr, player->IsPaused(false), 0);
    player->UpdateFilter();
    player->UpdateHigh(false);
    player->UpdateMiddle(false);
    player->UpdateLow(false);
    player->UpdatePan(false);
    player->Rate();
    player->SetReverse();
    name = source->name;
    item->pstarttime = source->item->pstarttime;
    item->rareMade().pstarttimeAlt = source->item->rare().pstarttimeAlt;
    // The cue points are not copied: both songs hold the source's list from
    // now on, so that a cue point set through either is in both.
    item->Song()->pstarttime = source->item->Song()->pstarttime;
}
