// A part's engine binding: its own effect chain, the numbered parameters of
// its two engine halves, their part locks, the pair's counters and the decks
// of its layers. Every engine export is bound by name at the call; a missing
// one raises the function-not-found failure to the caller. A part without
// handles leaves the engine alone.
#include "composition/complayerpart.h"

#include "composition/complayer.h"
#include "model/bridge/amo.h"
#include "model/decks/ppla.h"
#include "model/effects/effchain.h"
#include "model/files/filelookup.h"
#include "platform/checked.h"
#include "platform/softlib.h"

using platform::Ref;

namespace {

// Chain 0 of the part's effect entry, or nothing; a missing entry or deck
// state is the nil-object failure.
Ref<effChain> partChainZero(const compLayerPart& part)
{
    if (!part.effItem || !part.effItem->pst())
        throw platform::MissingObjectException("composition part: no effect entry");
    // Chain 0 itself may be null here. Connect turns that into a failure, while Disconnect merely
    // skips the release.
    return part.effItem->pst()->effc[0];
}

} // namespace

double compLayerPart::speedOf(const Ref<ppla>& player)
{
    if (!player)
        throw platform::MissingObjectException("composition part: a layer without a player");
    return player->OutputTempo();
}

double compLayerPart::firstLayerSpeed() const
{
    if (layer.empty() || !layer[0])
        throw platform::MissingObjectException("composition part: no first layer");
    return speedOf(layer[0]->pla());
}

void compLayerPart::Connect()
{
    const Ref<effChain> chain = partChainZero(*this);
    if (!chain)
        throw platform::MissingObjectException("composition part: no effect chain");
    chain->reconstruct(0, -1);
}

void compLayerPart::Disconnect()
{
    // The engine halves are dropped after the chain has been released. xhab and indd stay as they
    // are, so the pair's counters remain reachable; clearEngineHandles is the call that resets
    // those too.
    if (const Ref<effChain> chain = partChainZero(*this))
        chain->releas(-1);
    xh = {};
}

// Either half may be null on its own and is then skipped. All four numbers are narrowed to int at
// the call, so they must fit 32 bits.
void compLayerPart::cp_clPart_setI(std::int64_t index, std::int64_t b, std::int64_t c, std::int64_t value)
{
    for (clPart* half : xh)
        if (half)
            VORTA(clPart_setI)(half, int(index), int(b), int(c), int(value));
}

void compLayerPart::cp_compLayerPart_setf(std::int64_t index, std::int64_t b, std::int64_t c, double value)
{
    for (clPart* half : xh)
        if (half)
            VORTA(clPart_setf)(half, int(index), int(b), int(c), float(value));
}

// Pushes the part's complete state to both halves, then lets the layers and the vocoder push
// theirs. The setters in this class store a field and call this, so it has to tolerate being run
// repeatedly and with no handles at all.
void compLayerPart::update()
{
    // The longest fade first: the halves turn the fade fractions into
    // frames with the longest fade they hold.
    cp_compLayerPart_setf(9, 0, 0, fadeinoutmax);
    cp_compLayerPart_setf(0, 0, 0, fadein);
    cp_compLayerPart_setf(1, 0, 0, fadeout);
    // Parameter 7 must carry a usable fade even when fadeoutout is unset, so zero or a negative
    // value falls back to the ordinary fade-out.
    cp_compLayerPart_setf(7, 0, 0, fadeoutout > 0 ? fadeoutout : fadeout);
    const double length = lenSecsScaled();
    cp_compLayerPart_setf(2, 0, 0, length);
    // lenvout is neutral at 0.5 and moves the end by up to a second over its 0 to 1 span: a length
    // of 8 with lenvout 0.75 gives 8 + 0.25 / 0.5 = 8.5. The floor of 0.01 keeps a short part from
    // reaching zero or below.
    cp_compLayerPart_setf(6, 0, 0, std::max(0.01, length + (lenvout - 0.5) / 0.5));
    cp_compLayerPart_setf(3, 0, 0, gain);
    cp_compLayerPart_setf(4, 0, 0, bpmv);
    cp_compLayerPart_setf(5, 0, 0, crossfv);
    cp_compLayerPart_setf(8, 0, 0, delay);
    // nrepeatsv counts the extra passes and the halves get the total, so 0 repeats is sent as 1.
    cp_clPart_setI(0, 0, 0, nrepeatsv + 1);
    cp_clPart_setI(1, 0, 0, disabledv);
    cp_clPart_setI(2, 0, 0, isCuev);
    cp_clPart_setI(3, 0, 0, fxwRepeatv);
    for (std::size_t i = 0; i < layer.size(); ++i) {
        // A null layer ends the push here: the part's own values are already sent, the later
        // layers and the vocoder are not reached.
        if (!layer[i])
            throw platform::MissingObjectException("composition part: a missing layer");
        layer[i]->update();
    }
    // The effect-timeline length the halves keep is the effect-point lock's.
    cp_compLayerPart_setf(6, 0, 0, fxLenLock);
    if (compvocp)
        compvocp->update(this);
}

// Cp_partmutun walks whatever xh holds when it is called, so the handles must not change between
// the two calls, or a half locked here would not be unlocked.
void compLayerPart::Cp_partmutlo()
{
    for (clPart* half : xh)
        if (half)
            VORTA(clPart_partmutlo)(half);
}

void compLayerPart::Cp_partmutun()
{
    for (clPart* half : xh)
        if (half)
            VORTA(clPart_partmutun)(half);
}

void compLayerPart::Cp_setlayerposition(std::int64_t layerIndex, std::int64_t mode, double secs)
{
    for (clPart* half : xh)
        if (half)
            VORTA(clPart_setLayerPlaPosition)(half, int(layerIndex), int(mode), float(secs));
}

double compLayerPart::getcounter(std::int64_t which, std::int64_t alt) const
{
    if (!xhab)
        return 0;
    // The engine counts in output frames. At an output rate of 48000, 96000 frames come back as 2
    // seconds.
    return double(VORTA(clPartAB_getCounter)(xhab, int(which), int(alt))) / double(amo::OutputSampleRate);
}

void compLayerPart::setcounter(std::int64_t which, double secs)
{
    if (!xhab)
        return;
    // Truncation drops a partial frame: 0.99999 seconds at 48000 is 47999.52 and becomes 47999.
    const auto frames = std::int64_t(std::trunc(double(amo::OutputSampleRate) * secs));
    VORTA(clPartAB_setCounter)(xhab, int(which), int(frames));
}

void compLayerPart::setcounter(const Ref<ppla>& deck)
{
    if (!deck)
        throw platform::MissingObjectException("composition part: no deck to follow");
    // Played seconds are seconds of the deck's material, so they are divided by its tempo to get
    // elapsed time: 10 seconds at tempo 1.25 set counter 0 to 8.
    setcounter(0, deck->secsplayedOverCue(1) / deck->OutputTempo());
}

// An empty part answers null here, where firstLayerSpeed raises a failure.
Ref<ppla> compLayerPart::firstLayerPla() const { return layer.empty() ? nullptr : layer[0]->pla(); }

// Layers are cued in order, so a layer without a player stops the loop with the earlier ones
// already cued. playall behaves the same way.
void compLayerPart::Cue()
{
    for (const Ref<complayerLayer>& each : layer) {
        const Ref<ppla> player = each->pla();
        if (!player)
            throw platform::MissingObjectException("composition part: a layer without a player");
        player->Cue(false, 0, 1);
    }
}

void compLayerPart::playall()
{
    for (const Ref<complayerLayer>& each : layer) {
        const Ref<ppla> player = each->pla();
        if (!player)
            throw platform::MissingObjectException("composition part: a layer without a player");
        player->Play();
    }
}

// Moves the layers linked to the selected one to the place the deck has reached. The selected
// layer itself is left out, and so are unlinked layers.
void compLayerPart::wavePosition(const Ref<ppla>& deck)
{
    if (!deck || !deck->TheItem)
        throw platform::MissingObjectException("composition part: no deck entry to follow");
    const double p = deck->Position(0);
    const double d = deck->TheItem->linkAdjustSecs();
    const std::int64_t chosen = listn();
    const Ref<complayerLayer> source = selLayer();
    for (std::size_t i = 0; i < layer.size(); ++i) {
        if (std::int64_t(i) == chosen || !layer[i]->LinkedTo(source))
            continue;
        // Taking off the deck entry's own link offset gives the time the linked layers share, and
        // adding each layer's offset gives its position: deck at 12 with offset 2, layer offset
        // 0.5, result 10.5. Linked layers must have an item.
        Cp_setlayerposition(std::int64_t(i), 1, p - d + layer[i]->item->linkAdjustSecs());
    }
}

void compLayerPart::DeckSaveAsStartLink(std::int64_t layerIndex)
{
    // A layerIndex of -1 stands for the selected layer. The row is kept beside the layer so that
    // the loop can leave the source out.
    const std::int64_t sourceIndex = layerIndex == -1 ? listn() : layerIndex;
    const Ref<complayerLayer> source = layerIndex == -1 ? selLayer() : platform::At(layer, layerIndex);
    if (!source || !source->item)
        return;
    // The source's start is read once, before any linked entry is changed, so all of them are
    // given the same value.
    const double a = source->item->StartTime(2, false);
    for (std::size_t i = 0; i < layer.size(); ++i) {
        if (std::int64_t(i) == sourceIndex || !layer[i]->LinkedTo(source))
            continue;
        const Ref<plit>& entry = layer[i]->item;
        const double kept = entry->linkAdjust;
        // linkAdjust stands at 0.5 only while the start is saved. The entry's own value is back
        // before its player is cued.
        entry->linkAdjust = 0.5;
        entry->pstCreateIf()->saveAsStart(entry, a, QStringLiteral("nolink"),
                                          clp ? platform::Self(clp) : Ref<compLayer>());
        entry->linkAdjust = kept;
        if (const Ref<ppla> player = layer[i]->pla())
            player->Cue(player->IsPlaying(), 2, 0);
    }
}

void compLayerPart::platoView()
{
    if (!clp)
        throw platform::MissingObjectException("composition part: no composition");
    // Without a selected layer the panels are told to show none, and the deck handles are not
    // fetched.
    if (listn() == -1) {
        compositionPanels().showLayerPlayers(*clp, nullptr, nullptr);
        return;
    }
    clp->clextp->getCurrentBCHandles();
    compositionPanels().showLayerPlayers(*clp, selLayer(), clp->clextp->plav);
}

void compLayerPart::clearEngineHandles()
{
    // A slot the next push gives to another part must not keep playing this
    // part's vocoder; without an engine composition the slots are gone.
    if (compvocp) {
        // This runs while the part still holds its handles, because detach is given the part
        // itself. Clearing xh first would leave it nothing to work with.
        if (clp && clp->xh)
            compvocp->detach(*this);
        else
            compvocp->forgetAttachments();
    }
    xh = {};
    // With xh and xhab empty the parameter, lock and counter calls of this part do nothing, and
    // getcounter answers 0.
    xhab = nullptr;
    indd = -1;
    for (const Ref<complayerLayer>& each : layer)
        if (each) {
            each->xh = {};
            each->indd = -1;
        }
}

void compLayerPart::Compvoc_create()
{
    compvocp = platform::New<compvoc>();
    // The composition is set before update(), which ends by calling the new vocoder's own update.
    compvocp->clp = clp;
    update();
}

void compLayerPart::setMovie(const Ref<platform::FolderItem>& file)
{
    // A null file clears the movie and its entry together. Otherwise both are replaced, the entry
    // wrapping a fresh song made from the file's path and name.
    if (!file) {
        movpl = nullptr;
        mov = nullptr;
        return;
    }
    mov = file;
    auto song = platform::New<Song>();
    song->path(file->URLPath());
    song->SetTitle(file->Name());
    movpl = platform::New<plit>(song);
}

void compLayerPart::setMoviepl(const Ref<plit>& entry)
{
    if (!entry || !entry->Song())
        throw platform::MissingObjectException("composition part: a movie entry without a song");
    // Only mov changes, and only when the lookup finds a file; movpl is not touched.
    if (const Ref<platform::FolderItem> file = FileLookupModule::ResolvePath(nullptr, entry->Song()->path1, false, 0))
        mov = file;
}
