// The takes a composition recorded, once stopped: a saved take goes into
// the document's placeholder layer ("Recording... "), or into a new last
// layer of the current part; placeholder layers are taken out of the engine
// or removed. A placeholder is a layer whose song carries this document's
// editor index as its recording marker.
#include "composition/complayer.h"

#include "base/settings/prefmo.h"
#include "composition/compositionpanels.h"
#include "model/decks/ppla.h"
#include "model/lists/plit.h"
#include "model/songs/song.h"
#include "model/songs/songfromfile.h"
#include "recording/micrecwin.h"

using platform::FolderItem;
using platform::New;
using platform::Ref;

bool compLayer::isRecPlaceholder(const Ref<complayerLayer>& layer) const
{
    // Each link is tested before the next is read, so a layer without an item or song simply does
    // not count as a placeholder.
    return layer && layer->item && layer->item->Song() && layer->item->Song()->rare().clRecFlag == indd;
}

// An open micrecwin window takes the file, even a null one, and the document stays untouched.
// Otherwise a null file means there is no take, and the placeholders are removed.
void compLayer::recordLoad(const Ref<FolderItem>& file)
{
    if (prefmo::micrecwinopen) {
        micrecwinAccess::window().Recorded(file);
        return;
    }
    if (!file) {
        recordRemoveTemp();
        return;
    }
    // Ends the two outer loops, since the break leaves just the layer loop. One take therefore
    // fills the first placeholder found, and later ones stay as they are.
    bool loaded = false;
    for (std::size_t i = 0; i < fold.size() && !loaded; ++i) {
        const std::vector<Ref<compLayerPart>>& parts = fold[i]->part;
        for (std::size_t j = 0; j < parts.size() && !loaded; ++j) {
            const std::vector<Ref<complayerLayer>>& layers = parts[j]->layer;
            for (std::size_t k = 0; k < layers.size(); ++k) {
                const Ref<complayerLayer> layer = layers[k];
                if (!isRecPlaceholder(layer))
                    continue;
                layer->item->Song(Globals::FileToSong(file, false));
                layer->reloadConv();
                // Folder, then part, then layer: each row counts within the selection before it,
                // so another order would pick a row in the wrong list.
                list(4)->listn(std::int64_t(i), true);
                list(0)->listn(std::int64_t(j), true);
                list(1)->listn(std::int64_t(k), true);
                loaded = true;
                break;
            }
        }
    }
    if (!loaded) {
        if (!Curp())
            list(0)->listn(0, true);
        // Without any part the take is not added, and multirerec_loaded is not set, so
        // multiTakeTimer starts no further take.
        if (!Curp())
            return;
        addLayer(nullptr, New<plit>(Globals::FileToSong(file, false)), nullptr, 0);
    }
    if (multirerec == 1 && multirerecmute == 1 && multirerec_cancel == 0)
        if (const Ref<compLayerPart> part = Curp(); part && part->lastlayer()) {
            part->lastlayer()->mute = true;
            part->lastlayer()->update();
        }
    // multiTakeTimer waits for this before it records again, so it is set after the take is in
    // place and muted.
    if (multirerec == 1)
        multirerec_loaded = 1;
}

void compLayer::recordRemoveTemp()
{
    for (const Ref<clFolder>& folder : fold)
        for (const Ref<compLayerPart>& part : folder->part)
            for (std::int64_t k = part->layerCount() - 1; k >= 0; --k) {
                // A copy of the reference, so the layer outlives its erasure. Rows run from the
                // last down: erasing row 3 moves row 4, which was already visited.
                const Ref<complayerLayer> layer = part->layer[std::size_t(k)];
                if (!isRecPlaceholder(layer))
                    continue;
                layer->prepareDelete();
                part->layer.erase(part->layer.begin() + k);
                cp_updateLayers(0);
                list(1)->Update(1);
            }
}

// Takes the placeholders out of the engine but leaves them in the document, where recordLoad can
// still find and fill them.
void compLayer::recordResetTemp()
{
    for (const Ref<clFolder>& folder : fold)
        for (std::size_t j = 0; j < folder->part.size(); ++j) {
            const Ref<compLayerPart>& part = folder->part[j];
            for (std::int64_t k = part->layerCount() - 1; k >= 0; --k) {
                const Ref<complayerLayer> layer = part->layer[std::size_t(k)];
                // An index of -1 cannot address a layer in the engine call below, so such parts
                // and layers are passed over.
                if (!isRecPlaceholder(layer) || part->indd == -1 || layer->indd == -1)
                    continue;
                cp_setLayerNULL(part->indd, layer->indd);
                if (const Ref<ppla> player = layer->pla())
                    player->Reset(false);
                if (std::int64_t(j) == listN() && k == part->listn())
                    compositionPanels().showLayerPlayers(*this, nullptr, nullptr);
            }
        }
}
