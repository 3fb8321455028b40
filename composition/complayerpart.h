// A part of a composition and its layers. A part is a section of music: its
// length in seconds or in bars, beats and half beats at its own tempo, its
// beat grid, fades, gain, crossfade and repeat count, its effect entry and
// movie, and its layers, each playing one audio item with its own switches,
// effect entry and engine layers. A part placed in the engine holds the
// handles of its engine pair and halves, which the document's structure push
// hands out and which stay valid until the next push.
//
// Where the operations live:
//   complayerpartlength.cpp  length, tempo and grid arithmetic (no engine)
//   complayerpartengine.cpp  the part's engine binding and its layers' decks
//   complayerpart.cpp        the layer list, selection, copies and links
//   complayerlayer.cpp       the layer record, its audio item and engine
//   complayereditany.cpp     edit-any groups
//   complayerfxlock.cpp      the effect-point lock
//
// Main thread only.
#pragma once

#include "composition/complayerobj.h"
#include "model/decks/pplastate.h"
#include "model/lists/plit.h"
#include "model/songs/song.h"
#include "platform/folderitem.h"
#include "vorta.h"

#include <array>
#include <cmath>

class compLayer;
class compLayerList;
class compvoc;
class ppla;
class clStreamInfo;
class compLayerPart;

// A new entry of a new empty song whose deck state is a composition's.
inline platform::Ref<plit> newCompositionEffectItem()
{
    auto entry = platform::New<plit>(platform::New<Song>());
    entry->pstCreateIf()->clMode = 1;
    return entry;
}

class complayerLayer : public compLayerObj {
public:
    // The effect entry only.
    complayerLayer() { effItem.push_back(newCompositionEffectItem()); }
    // The effect entry, then the entry as its item (named after it).
    explicit complayerLayer(const platform::Ref<plit>& entry);
    // The effect entry, the part, then the entry as its item.
    complayerLayer(const platform::Ref<plit>& entry, compLayerPart* part);

    compLayerPart* cp = nullptr;
    std::int64_t disabledv = 0;
    std::int64_t editAny = 0;
    std::int64_t editanytype = 0;
    // Element 0: the layer's effect item, whose deck state holds its second
    // effect chain.
    std::vector<platform::Ref<plit>> effItem;
    double gridAdjust = 0;
    std::int64_t indd = -1;
    platform::Ref<plit> item;
    std::int64_t link = 0;
    bool mute = false;
    bool solo = false;
    std::int64_t fxlfov = 0;
    double lengthfxv = 0;
    // The engine layers of the part's halves A and B; null where not placed.
    std::array<clLayer*, 2> xh{};

    // Linked: the other layer is there and both carry the same link other
    // than 0.
    bool LinkedTo(const platform::Ref<complayerLayer>& other) const
    {
        return other && link != 0 && other->link == link;
    }
    // A copy with its own item, effect entry and stream info; no part, no
    // engine place, no edit-any group.
    platform::Ref<complayerLayer> Duplicate() const;

    // ---- The audio item ------------------------------------------------------
    // Makes the entry the item, gives it a composition deck state and stream
    // info and opens its file (unless it is this composition's recording);
    // keep 0 also names the layer after the entry and fills in its start.
    void setItem(const platform::Ref<plit>& entry, std::int64_t keep);
    // setItem with the item, then the structure goes to the engine again.
    void setItemThis(std::int64_t keep);
    // After a document was read: opens an item that has no stream info yet.
    void finish();
    // Reopens the item after its song changed.
    void reloadConv();
    // The library's song of the item's file, or nothing.
    platform::Ref<Song> itemSongLib() const;

    // ---- Values (each setter ends with update) -------------------------------
    void Disabled(std::int64_t value);
    std::int64_t mono() const;
    void mono(std::int64_t value);
    double pan() const;
    void pan(double value);
    std::int64_t fxLFO() const { return fxlfov; }
    void fxLFO(std::int64_t value);
    double lengthfx() const { return lengthfxv; }
    void lengthfx(double value);

    // ---- The engine layers --------------------------------------------------
    void clLayer_setint(std::int64_t index, std::int64_t a, std::int64_t b, std::int64_t value);
    void clLayer_setFloat(std::int64_t index, std::int64_t a, std::int64_t b, double value);
    // Sends solo, mute, disabled, the effect loop and the effect length, and
    // refreshes the item's stream info.
    void update();
    void updPoly() {}
    void Connect();
    void Disconnect();
    // The stream info's player, else the composition's editor player.
    platform::Ref<ppla> pla() const;
    platform::Ref<clStreamInfo> streamInfo() const;
    void ClstreamInfo_update();
    void Cp_compLayer_setLayerStreamInfoNoIndex(std::int64_t half, ::clStreamInfo* info);
    void Cp_compLayer_ClearLayerStreamInfoNoIndex();
    void Cp_compLayer_ClearLayereffectchainsnoindex();
    double Convprog() const;
    // Takes the layer out of the engine before it is dropped.
    void prepareDelete();
    // Takes over another layer's deck settings, loops, cue points and, when
    // editanytype is 0, its first effect chain.
    void editAnyApplyFromThis(const platform::Ref<complayerLayer>& source);
};

class compLayerPart : public compLayerObj {
public:
    explicit compLayerPart(bool storage = false) : effItem(newCompositionEffectItem())
    {
        name = storage ? QStringLiteral("storage") : QStringLiteral("part");
        lenvout = 0.5;
    }

    // ---- Tempo, length and grid (complayerpartlength.cpp) --------------------
    double bpm() const { return bpmv; }
    void bpm(double x);
    // Seconds of one unit of mode (-1: the part's) at bpm (0: the part's);
    // 0 without a tempo. scaled 1 gives time as heard.
    double bpmAsSecs(double bpm, std::int64_t mode, std::int64_t scaledv) const;
    double bpmAsSecsGrid(std::int64_t scaledv, double bpm) const { return bpmAsSecs(bpm, gridLenMode, scaledv); }
    double bpmAsSecsScaled(double bpm, std::int64_t) const { return bpmAsSecs(bpm, -1, 1); }
    double bpmAsSecsScaledGrid(double bpm) const { return bpmAsSecsGrid(1, bpm); }
    double bpmScaled() const;
    void bpmFromScaled(double x);
    // Whether the length and tempo follow the first layer's speed.
    bool scalingApplies() const { return scaleLengthToRatev == 1 && !layer.empty(); }
    // The first layer's speed factor (its player's output tempo), and a
    // player's; a missing layer or player is the nil-object failure.
    double firstLayerSpeed() const;
    static double speedOf(const platform::Ref<ppla>& player);
    // A duration of the part as heard.
    double scaled(double x) const;
    double lenSecs() const;
    double lenSecsScaled() const { return scaled(lenSecs()); }
    double lenSecsScaledOrNot() const;
    double lenSecsWithFade() const { return lenSecs() + 3 * fadeout; }
    double fadeoutsecs() const { return fadeout * fadeinoutmax; }
    std::int64_t lenBPM() const { return lenbpmv; }
    void lenBPM(std::int64_t n);
    std::int64_t lenSecsToBPMc(std::int64_t mode, double secs) const;
    void len(double secs);
    void lenFromScaled(double secs);
    void lenMode(std::int64_t mode);
    void scaleLengthToRate(std::int64_t value);
    double lenBPMInfo() const;
    // The length as bar.beat.half text, and back.
    QString Len4S() const;
    void LenBPMFromString(const QString& text);
    double autoLen_get();
    void autoLen();
    double gridAdjust() const;
    void gridAdjust(double x);
    double gridAdjustSecs() const;
    void gridAdjustSecs(double secs);
    double gridAdjustSecsB() const;
    QString gridLenModeAsString() const;
    void Crossf(double x);
    void Disabled(std::int64_t value);
    std::int64_t DisabledOrZero() const { return disabledv == 1 || lenSecs() == 0 ? 1 : 0; }
    void isCue(std::int64_t value);
    void nRepeats(std::int64_t value);
    void fxwRepeat(std::int64_t value);

    // ---- Layers and selection (complayerpart.cpp) ----------------------------
    std::int64_t layerCount() const { return std::int64_t(layer.size()); }
    // A new layer of the entry, appended.
    void addLayer(const platform::Ref<plit>& entry);
    // The layer appended, as the part's.
    void addLayerL(const platform::Ref<complayerLayer>& added);
    void removeLayer(std::int64_t index);
    const platform::Ref<complayerLayer>& lastlayer() const;
    bool selectedL(std::int64_t index) const;
    void selectedL(std::int64_t index, bool value);
    std::int64_t SelCount() const;
    // 1 for a part of its document's storage.
    std::int64_t type() const;
    // The list that shows this part's layers.
    platform::Ref<compLayerList> getlist() const;
    // The first selected layer's position, -1 none.
    std::int64_t firstSelected() const;
    std::int64_t listn() const { return firstSelected(); }
    // The first selected layer, or nothing.
    platform::Ref<complayerLayer> selLayer() const;
    // Selects that row of the document's layer list.
    void listNL(std::int64_t row);
    // The reaction to a change of the selected layer.
    void Change();
    // Lets go of the layers, the effect entry and the engine halves.
    void prepareDelete();

    // ---- What the selected layers have in common -----------------------------
    bool allSelectedAreDisabled(std::int64_t v) const;
    bool allSelectedAreLinked() const;
    std::int64_t allSelectedHaveEditAny() const;
    std::int64_t allSelectedHaveEditAnyFX() const;
    bool AnySelectedMute() const;
    bool AnySelectedSolo() const;
    bool AllSelectedMute() const;
    bool AllSelectedSolo() const;
    void DisableSelected(std::int64_t v);
    void UnsoloAll();

    // ---- Copies and links ------------------------------------------------------
    // Copies this part's settings onto the target; flag 0 with the repeat
    // count.
    void pastetoThis(const platform::Ref<compLayerPart>& target, std::int64_t flag) const;
    // A new part with this part's settings, name and copies of its layers;
    // mode 1 keeps the edit-any group, any other clears it.
    platform::Ref<compLayerPart> Duplicate(std::int64_t mode) const;
    std::int64_t LinkGetUniqID() const;
    void LinkSelected(std::int64_t flag);
    void Relink(compLayer* document);

    // ---- Edit-any groups (complayereditany.cpp) ------------------------------
    void editAnySelected(std::int64_t id, std::int64_t mode, std::int64_t kind);
    void editAnyUpdate();

    // ---- Effect-point lock (complayerfxlock.cpp) ------------------------------
    bool lockFXP() const { return fxLenLock != 0; }
    // Every assignment switches the lock over.
    void lockFXP(bool);

    // ---- The engine (complayerpartengine.cpp) --------------------------------
    void Connect();
    void Disconnect();
    void cp_clPart_setI(std::int64_t index, std::int64_t b, std::int64_t c, std::int64_t value);
    void cp_compLayerPart_setf(std::int64_t index, std::int64_t b, std::int64_t c, double value);
    // Sends every value of the part, then each layer's.
    void update();
    void Cp_partmutlo();
    void Cp_partmutun();
    void Cp_setlayerposition(std::int64_t layerIndex, std::int64_t mode, double secs);
    double getcounter(std::int64_t which, std::int64_t alt) const;
    void setcounter(std::int64_t which, double secs);
    void setcounter(const platform::Ref<ppla>& deck);
    platform::Ref<ppla> firstLayerPla() const;
    void Cue();
    void playall();
    void wavePosition(const platform::Ref<ppla>& deck);
    void DeckSaveAsStartLink(std::int64_t layerIndex);
    void platoView();
    // Forgets the engine handles of the part and its layers: a part that
    // leaves the folders must not reach a pair the next push reuses.
    void clearEngineHandles();
    void Compvoc_create();
    void setMovie(const platform::Ref<platform::FolderItem>& file);
    // Opens the entry's file as the part's movie; without the file the part
    // keeps its movie as it was.
    void setMoviepl(const platform::Ref<plit>& entry);

    double bpmv = 0;
    compLayer* clp = nullptr;
    double crossfv = 0.5;
    std::int64_t disabledv = 0;
    std::int64_t editAnyp = 0;
    platform::Ref<plit> effItem;
    double fadein = 0.075;
    double fadeout = 0.075;
    double fxLenLock = 0;
    std::int64_t fxwRepeatv = 0;
    double gain = 0.5;
    double gridAdjustv = 0;
    std::int64_t gridLenMode = 0;
    std::int64_t gridModev = 0;
    std::int64_t gridPosSnap = 0;
    std::int64_t indd = 0;
    std::int64_t isCuev = 0;
    std::vector<platform::Ref<complayerLayer>> layer;
    std::int64_t lenbpmv = 0;
    std::int64_t lenmodev = 0;
    double lenv = 0;
    // The open movie: its file while it could be opened.
    platform::Ref<platform::FolderItem> mov;
    platform::Ref<plit> movpl;
    std::int64_t nrepeatsv = 0;
    std::int64_t scaleLengthToRatev = 0;
    // Halves A and B of the engine pair, and the pair; null where not placed.
    std::array<clPart*, 2> xh{};
    clPartAB* xhab = nullptr;
    double fadeoutout = 0;
    double lenvout = 0.5;
    std::int64_t lastsel = 0;
    QString subcompname;
    double delay = 0;
    platform::Ref<compvoc> compvocp;
    double fadeinoutmax = 3.0;
    std::int64_t muted = 0;
};
