// A part of a composition and its layers, as far as their stored values go:
// the part's length and beat grid, fades, gain, crossfade, repeat count, its
// effect item and movie item, and its layers, each playing one audio item
// with an effect item of its own. The engine parts and players come with the
// composition editor.
#pragma once

#include "composition/complayerobj.h"
#include "model/decks/pplastate.h"
#include "model/lists/plit.h"
#include "model/songs/song.h"
#include "platform/folderitem.h"
#include "model/tempomodes/bpmlib.h"

#include <algorithm>
#include <cmath>

class compLayer;
class ppla;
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
    complayerLayer() { effItem.push_back(newCompositionEffectItem()); }

    compLayerPart* cp = nullptr;
    std::int64_t disabledv = 0;
    std::int64_t editAny = 0;
    std::int64_t editanytype = 0;
    // Element 0: the layer's effect item, whose deck state holds its effects.
    std::vector<platform::Ref<plit>> effItem;
    double gridAdjust = 0;
    std::int64_t indd = -1;
    platform::Ref<plit> item;
    // The layer's deck player; the composition editor makes it.
    platform::Ref<ppla> pla;
    std::int64_t link = 0;
    bool mute = false;
    bool solo = false;
    std::int64_t fxlfov = 0;
    double lengthfxv = 0;

    // Linked: the other layer is there and both carry the same link other
    // than 0.
    bool LinkedTo(const platform::Ref<complayerLayer>& other) const
    {
        return other && link != 0 && other->link == link;
    }
    // A copy of the layer with an effect item and audio item of its own.
    platform::Ref<complayerLayer> Duplicate() const;
    // Attaches the layer to its item's engine stream when it has none; the
    // engine binding comes with the layers' players, so nothing yet.
    void finish() {}
    // Plays its item's current file again; comes with the layers' players.
    void setItemThis(std::int64_t) {}
};

class compLayerPart : public compLayerObj {
public:
    explicit compLayerPart(bool storage = false) : effItem(newCompositionEffectItem())
    {
        name = storage ? QStringLiteral("storage") : QStringLiteral("part");
    }

    double bpm() const { return bpmv; }

    // ---- Length of the part, as the tempo sync menu needs it --------------
    // The length in seconds: lenv in seconds mode (0); in the unit modes 1
    // to 4 (bar, half bar, beat, half beat) the count lenbpmv of units at the
    // part's tempo; 0 for any other mode or without a tempo.
    double lenSecs() const
    {
        static constexpr double beatsPerUnit[] = {0, 4, 2, 1, 0.5};
        if (lenmodev == 0)
            return lenv;
        if (lenmodev < 1 || lenmodev > 4 || bpmv <= 0)
            return 0;
        return double(lenbpmv) * beatsPerUnit[lenmodev] * 60 / bpmv;
    }
    // A duration of the part as heard; the layers' players come with the
    // composition editor, so it is the duration itself for now.
    double scaled(double x) const { return x; }
    double lenSecsScaled() const { return scaled(lenSecs()); }
    // The BPM at which one beat lasts the whole part, brought into the BPM
    // range; 0 for a part of no length.
    double lenBPMInfo() const
    {
        const double secs = lenSecs();
        return secs == 0 ? 0 : BpmLib::bpmGap(60 / secs);
    }
    // Sets the length from a scaled length in seconds (the scaling is the
    // identity until the layers' players come): seconds mode takes it as
    // is, the unit modes as the nearest whole count of units.
    void lenFromScaled(double seconds)
    {
        if (lenmodev == 0) {
            lenv = seconds;
            return;
        }
        const double unit = bpmAsSecs(0, -1, 0);
        if (unit > 0)
            lenbpmv = std::int64_t(std::llround(std::max(0.0, seconds) / unit));
    }
    // ---- Beat grid, as the waveform view draws and snaps to it ----------
    // Seconds of one unit at bpm (0: the part's own, and 0 without one) in
    // length mode (-1: the part's): 4 beats for modes 0 and 1, 2 for mode 2,
    // half a beat for mode 4, one beat otherwise; scaled 1 applies the
    // part's rate scaling.
    double bpmAsSecs(double bpm, std::int64_t mode, std::int64_t scaledv) const
    {
        if (bpm == 0)
            bpm = bpmv;
        if (bpm == 0)
            return 0;
        if (mode == -1)
            mode = lenmodev;
        const double beats = mode == 0 || mode == 1 ? 4 : mode == 2 ? 2 : mode == 4 ? 0.5 : 1;
        const double secs = 60 / bpm * beats;
        return scaledv == 1 ? scaled(secs) : secs;
    }
    // One step of the part's grid length.
    double bpmAsSecsGrid(std::int64_t scaledv, double bpm) const { return bpmAsSecs(bpm, gridLenMode, scaledv); }
    double bpmAsSecsScaledGrid(double bpm) const { return bpmAsSecsGrid(1, bpm); }
    // The grid offset in bars of four grid steps: the part's own in grid
    // mode 1; in grid mode 2 the selected layer's, and the layer selection
    // comes with the composition editor, so 0 for now.
    double gridAdjust() const { return gridModev == 1 ? gridAdjustv : 0; }
    void isCue(std::int64_t value) { isCuev = value; }
    void nRepeats(std::int64_t value) { nrepeatsv = value; }
    // Opens the entry's file as the part's movie; without the file the part
    // keeps its movie as it was.
    void setMoviepl(const platform::Ref<plit>& entry)
    {
        auto file = platform::New<platform::FolderItem>(entry->Song()->path());
        if (file->Exists())
            mov = file;
    }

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
    double fadeoutout = 0;
    double lenvout = 0.5;
    QString subcompname;
    double fadeinoutmax = 3.0;
    double delay = 0;
    std::int64_t muted = 0;
    // The layer row selected last, -1 none.
    std::int64_t lastsel = -1;

    // ---- Layers ------------------------------------------------------------
    std::int64_t layerCount() const { return std::int64_t(layer.size()); }
    // A new layer of the entry, appended; it takes the entry's title.
    void addLayer(const platform::Ref<plit>& entry);
    // The layer appended, as the part's.
    void addLayerL(const platform::Ref<complayerLayer>& added);
    // The first selected layer's position, -1 none.
    std::int64_t listn() const;
    // The first selected layer, or nothing.
    platform::Ref<complayerLayer> selLayer() const;
    // Selects that row of the document's layer list.
    void listNL(std::int64_t row);

    // ---- Copies and state --------------------------------------------------
    // A new part with this part's settings, name and copies of its layers;
    // mode 1 keeps the edit-any group, any other clears it.
    platform::Ref<compLayerPart> Duplicate(std::int64_t mode) const;
    std::int64_t DisabledOrZero() const { return disabledv == 1 || lenSecs() == 0 ? 1 : 0; }
    void Disabled(std::int64_t value)
    {
        disabledv = value;
        update();
    }
    double lenSecsWithFade() const { return lenSecs() + 3 * fadeout; }

    // ---- The engine part (comes with the part binding) --------------------
    void update() {}
    void editAnyUpdate() {}
    void prepareDelete() {}
    void Change() {}
};
