// A layer of a part: its audio item (opened through the item's stream
// info), its values and their push to the layer's two engine layers, its
// player, and its removal from the engine.
#include "composition/complayerpart.h"

#include "base/settings/prefs.h"
#include "composition/complayer.h"
#include "model/decks/ppla.h"
#include "model/effects/effchain.h"
#include "model/files/filelookup.h"
#include "model/lists/clstreaminfo.h"
#include "model/songs/song.h"
#include "platform/checked.h"
#include "platform/softlib.h"

using platform::Ref;

namespace {

// The part locks of both halves, held while the object lives.
class PartLocks {
public:
    // Built around an engine call that needs the part's locks. They are given back when the object
    // goes out of scope, also when the call is left by an exception. It can't be copied, because a
    // second object would unlock a second time.
    explicit PartLocks(compLayerPart& part) : part_(part) { part_.Cp_partmutlo(); }
    ~PartLocks() { part_.Cp_partmutun(); }
    PartLocks(const PartLocks&) = delete;
    PartLocks& operator=(const PartLocks&) = delete;

private:
    compLayerPart& part_;
};

// Gives the item's deck state to the methods that can't work without one. A missing item or state
// ends in an exception here, so callers use the result unchecked.
const Ref<pplastate>& layerItemState(const complayerLayer& layer)
{
    if (!layer.item || !layer.item->pst())
        throw platform::MissingObjectException("composition layer: no audio item or deck state");
    return layer.item->pst();
}

} // namespace

complayerLayer::complayerLayer(const Ref<plit>& entry) : complayerLayer()
{
    setItem(entry, 0);
}

complayerLayer::complayerLayer(const Ref<plit>& entry, compLayerPart* part) : complayerLayer()
{
    // The part must be known before setItem runs: the recording test and the fallback player of
    // pla() both go through cp.
    cp = part;
    setItem(entry, 0);
}

Ref<complayerLayer> complayerLayer::Duplicate() const
{
    auto copy = platform::New<complayerLayer>();
    copy->mute = mute;
    copy->solo = solo;
    copy->gridAdjust = gridAdjust;
    copy->link = link;
    // Runs before CompDupl, so that whatever it writes to the state is there when the item is
    // copied. The effect item below follows the same order.
    layerItemState(*this)->effChaintoPreset();
    // The copy has no item yet, so the update() behind this setter leaves the stream info alone.
    // The two setters further down run with the item in place and do reach it.
    copy->Disabled(disabledv);
    copy->item = item->CompDupl();
    const Ref<plit>& effect = platform::At(effItem, 0);
    effect->pstCreateIf()->effChaintoPreset();
    copy->effItem[0]->PlayerState = effect->pst()->Duplicate(QString());
    copy->name = name;
    copy->selected = selected;
    copy->fxLFO(fxlfov);
    copy->lengthfx(lengthfxv);
    return copy;
}

// Makes the entry this layer's item and prepares its deck state and stream info. With keep other
// than 0 it stops there, and the layer's name, the item's time and the tempo modes stay as they
// are; finish() and update() use it that way.
void complayerLayer::setItem(const Ref<plit>& entry, std::int64_t keep)
{
    // Assigned before pla() is asked for a player, since pla() looks at the layer's item first and
    // throws without one.
    item = entry;
    if (!entry)
        throw platform::MissingObjectException("composition layer: no audio item");
    // A new deck state takes the player's defaults; without a player it
    // starts from its own.
    if (const Ref<ppla> player = pla())
        entry->playerStateCreateIf(1, player);
    const Ref<pplastate>& state = entry->pstCreateIf();
    state->clMode = 1;
    // update() takes an empty pl_clp as the sign that the item still has to be set up, so setting
    // it here also keeps update() from calling setItem again.
    state->pl_clp = entry;
    state->Clstreaminfo_createif();
    // While the song's clRecFlag equals the composition's indd, the song counts as being recorded
    // by this composition and its file is not opened. With indd 3, a flag of 3 skips openFile and
    // a flag of 0 does not.
    const bool recording = cp && cp->clp && entry->Song() && entry->Song()->rare().clRecFlag == cp->clp->indd;
    if (!recording) {
        const Ref<platform::FolderItem> file = FileLookupModule::ResolvePath(entry, QString(), false, 0);
        state->clstreaminfop->openFile(entry, file);
    }
    entry->flag1 = 1;
    if (keep != 0)
        return;
    entry->applyosoTime();
    name = entry->Title(0);
    // Without settings a state makes no tempo-mode set-up of its own, and
    // the player's stay as they are.
    if (Globals::Prefs && !state->tempomodep(0)) {
        const Ref<ppla> player = pla();
        if (!player || !player->pst())
            throw platform::MissingObjectException("composition layer: no player for the tempo modes");
        const Ref<pplastate> deck = player->pst();
        // Emptied first, so that the two calls below find no earlier entries. Their results are
        // dropped; they are made for their effect on the player's state.
        deck->tempomodeva = {};
        deck->tempomodep(0);
        deck->tempomodep(1);
    }
}

void complayerLayer::setItemThis(std::int64_t keep)
{
    setItem(item, keep);
    if (!cp || !cp->clp)
        throw platform::MissingObjectException("composition layer: no part or composition");
    cp->clp->cp_updateLayers(0);
}

void complayerLayer::finish()
{
    // An item that already has its stream info is left untouched, so repeated calls cost nothing.
    // A missing item goes on to setItem, which throws.
    if (!item || !item->pst() || !item->pst()->clstreaminfop)
        setItem(item, 1);
}

void complayerLayer::reloadConv()
{
    // Checked before the item is touched, so a layer outside a composition throws with its item
    // unchanged.
    if (!cp || !cp->clp)
        throw platform::MissingObjectException("composition layer: no part or composition");
    setItem(item, 0);
    cp->clp->cp_updateLayers(0);
}

Ref<Song> complayerLayer::itemSongLib() const
{
    if (!item || !item->Song())
        throw platform::MissingObjectException("composition layer: no audio item or song");
    return Globals::PathToSong(item->Song()->path(), nullptr, true, nullptr);
}

void complayerLayer::Disabled(std::int64_t value)
{
    // Stored before update(), which reads the fields again and pushes the whole set of values, not
    // just the changed one. The other setters follow the same order.
    disabledv = value;
    update();
}

std::int64_t complayerLayer::mono() const { return layerItemState(*this)->mono; }

void complayerLayer::mono(std::int64_t value)
{
    layerItemState(*this)->mono = value;
    update();
}

double complayerLayer::pan() const { return layerItemState(*this)->panval; }

void complayerLayer::pan(double value)
{
    layerItemState(*this)->panval = value;
    update();
}

void complayerLayer::fxLFO(std::int64_t value)
{
    fxlfov = value;
    update();
}

void complayerLayer::lengthfx(double value)
{
    lengthfxv = value;
    update();
}

void complayerLayer::clLayer_setint(std::int64_t index, std::int64_t a, std::int64_t b, std::int64_t value)
{
    // The same value goes to both engine layers, so the halves stay alike. A half that is not
    // there is skipped, which lets the setters work before the engine layers exist.
    for (clLayer* half : xh)
        if (half)
            VORTA(clLayer_setint)(half, int(index), int(a), int(b), int(value));
}

void complayerLayer::clLayer_setFloat(std::int64_t index, std::int64_t a, std::int64_t b, double value)
{
    for (clLayer* half : xh)
        if (half)
            VORTA(clLayer_setFloat)(half, int(index), int(a), int(b), float(value));
}

void complayerLayer::update()
{
    // The first argument picks the value: 0 solo, 1 mute, 2 disabled, 3 fxLFO. The float call
    // below counts separately, with 0 for lengthfx.
    clLayer_setint(0, 0, 0, solo ? 1 : 0);
    clLayer_setint(1, 0, 0, mute ? 1 : 0);
    clLayer_setint(2, 0, 0, disabledv);
    clLayer_setint(3, 0, 0, fxLFO());
    if (item && !layerItemState(*this)->pl_clp)
        setItem(item, 1);
    clLayer_setFloat(0, 0, 0, lengthfxv);
    if (item && item->pst())
        item->pst()->Clstreaminfo_update();
}

void complayerLayer::Connect()
{
    setItem(item, 0);
    if (const Ref<effChain>& chain = layerItemState(*this)->effc[0])
        chain->reconstruct(0, -1);
}

void complayerLayer::Disconnect()
{
    const Ref<effChain>& chain = layerItemState(*this)->effc[0];
    if (!chain)
        throw platform::MissingObjectException("composition layer: no effect chain");
    // The chain is released before the engine layers are forgotten. With xh empty, later pushes
    // from update() find no half and do nothing.
    chain->releas(-1);
    xh = {};
}

Ref<ppla> complayerLayer::pla() const
{
    if (!item)
        throw platform::MissingObjectException("composition layer: no audio item");
    // A player of the stream info's own goes before the composition's shared editor player.
    if (const Ref<pplastate>& state = item->pst())
        if (state->clstreaminfop && state->clstreaminfop->pla)
            return state->clstreaminfop->pla;
    // The composition's editor player; a layer of no part, or of a part of
    // no document yet, has none.
    if (!cp || !cp->clp || !cp->clp->clextp)
        return nullptr;
    return cp->clp->clextp->plav;
}

Ref<clStreamInfo> complayerLayer::streamInfo() const { return layerItemState(*this)->clstreaminfop; }

void complayerLayer::ClstreamInfo_update()
{
    if (!item || !item->pst())
        return;
    const Ref<pplastate>& state = item->pst();
    if (!state->clstreaminfop)
        throw platform::MissingObjectException("composition layer: no stream info");
    state->clstreaminfop->updateFrom(state, item);
}

// Sets the stream info of one engine half, 0 or 1, under the part's locks; a null info clears it.
// Without an engine layer it returns before any lock is taken or a part is needed.
void complayerLayer::Cp_compLayer_setLayerStreamInfoNoIndex(std::int64_t half, ::clStreamInfo* info)
{
    clLayer* engineLayer = platform::At(xh, half);
    if (!engineLayer)
        return;
    if (!cp)
        throw platform::MissingObjectException("composition layer: no part");
    const PartLocks locked(*cp);
    VORTA(compLayer_setLayerStreamInfoNoIndex)(engineLayer, info);
}

void complayerLayer::Cp_compLayer_ClearLayerStreamInfoNoIndex()
{
    Cp_compLayer_setLayerStreamInfoNoIndex(0, nullptr);
    Cp_compLayer_setLayerStreamInfoNoIndex(1, nullptr);
}

void complayerLayer::Cp_compLayer_ClearLayereffectchainsnoindex()
{
    for (int chain = 0; chain <= 1; ++chain)
        for (clLayer* half : xh)
            if (half)
                VORTA(compLayer_setLayerEffectChainNoIndex)(half, chain, nullptr);
}

double complayerLayer::Convprog() const
{
    // An item that isn't set up yet reports 0, while a state without stream info is an error.
    if (!item || !item->pst())
        return 0;
    const Ref<clStreamInfo>& stream = item->pst()->clstreaminfop;
    if (!stream)
        throw platform::MissingObjectException("composition layer: no stream info");
    return stream->convprog();
}

void complayerLayer::prepareDelete()
{
    if (!cp || !cp->clp)
        throw platform::MissingObjectException("composition layer: no part or composition");
    // The composition's output and structure locks are taken around these
    // steps once the document holds its engine composition; until then no
    // engine player plays the layer.
    if (const Ref<ppla> player = pla())
        player->ResetfromHandles(false);
    // Both clearing calls come before cp is emptied, because the first takes the part's locks
    // through it. The same holds for pla() above, which may find its player through the part.
    Cp_compLayer_ClearLayerStreamInfoNoIndex();
    Cp_compLayer_ClearLayereffectchainsnoindex();
    cp = nullptr;
    const Ref<pplastate>& state = layerItemState(*this);
    if (!state->clstreaminfop)
        throw platform::MissingObjectException("composition layer: no stream info");
    state->clstreaminfop->pla = nullptr;
    state->clstreaminfop->conv = nullptr;
    // From here on the item counts as not set up: another update() on this layer would run setItem
    // again.
    state->pl_clp = nullptr;
    // Called while the chain still exists; the release follows as the last step.
    state->effChaintoPreset();
    if (const Ref<effChain>& chain = state->effc[0])
        chain->releas(-1);
}
