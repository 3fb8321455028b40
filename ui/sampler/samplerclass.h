// A sampler: forty slots in eight banks "A" to "H" of five, played through
// one engine sampler in which the slots' voices are placed. It maps a
// position of the current bank to a slot (bns), plays, stops and reports
// slots, keeps the bank volumes, the crossfader and the limiter and sends
// them to the engine, routes to the headphones, and holds the current tab's
// flags for its controls strip and the sample editor. Its data sets are in
// samplerdatafile.cpp, emptying, memory and the panel refresh in
// samplermemory.cpp.
#pragma once

#include "model/bridge/amo.h"
#include "model/bridge/samplerclipclass.h"
#include "platform/checked.h"
#include "platform/folderitem.h"
#include "platform/memoryblock.h"
#include "platform/ref.h"
#include "platform/softlib.h"
#include "ui/sampler/samplerdisplayclass.h"
#include "ui/sampler/sampleritemclass.h"
#include "vorta.h"

#include <QString>

#include <array>
#include <cstdint>

class SamplerClass : public platform::Object {
public:
    // Makes the engine sampler and the forty slots, stores the bank volumes
    // 0.33 and centres the crossfader in the engine.
    explicit SamplerClass(std::int64_t number);
    ~SamplerClass() override;

    // ---- Engine ---------------------------------------------------------
    // Puts the engine sampler into place ind of every running sound system.
    void Connect();
    // Drops the slots' back references (at quit).
    void Destruct();

    // ---- Bank and selection --------------------------------------------
    std::int64_t Bank() const { return bankval; }
    // Stores the bank and redraws the panel's controls.
    void Bank(std::int64_t value);
    std::int64_t bns(std::int64_t position) const { return position + bankval * 5; }
    std::int64_t Selected() const { return SelectedSampleVal; }
    void Selected(std::int64_t value) { SelectedSampleVal = value; }
    platform::Ref<SamplerItemClass> CurrentSample() const { return Item(bns(SelectedSampleVal)); }
    // Slot 0 to 39.
    platform::Ref<SamplerItemClass> Item(std::int64_t slot) const { return platform::At(items, slot); }

    // ---- Playing (positions of the current bank; L: slots 0 to 39) -----
    void Play(std::int64_t position, std::int64_t mode);
    void PlayL(std::int64_t slot, std::int64_t mode);
    // Mode 5 on the bank's five slots.
    void play5();
    void Stop(std::int64_t position);
    void StopL(std::int64_t slot);
    bool IsPlaying(std::int64_t position) const { return Item(bns(position))->IsPlaying(-1); }
    bool IsPlayingL(std::int64_t slot) const { return Item(slot)->IsPlaying(-1); }
    bool isplayingPage(std::int64_t bank) const;
    bool IsPlayingAny() const;
    bool IsLoop(std::int64_t position) const;
    double Progress(std::int64_t position) const { return Item(bns(position))->Progress(); }
    // The slot is the integer part of bank x 5 + index, toward zero.
    void Progress(double index, double value);
    QString ElapsedString(std::int64_t position) const { return Item(bns(position))->ElapsedString(); }
    QString RemainingString(std::int64_t position) const { return Item(bns(position))->RemainingString(); }
    double Gain(std::int64_t position) const { return Item(bns(position))->Gain(); }
    void Gain(std::int64_t position, double value);
    QString Name(std::int64_t position) const { return Item(bns(position))->Name; }
    void Name(std::int64_t position, const QString& text);

    // ---- Settings -------------------------------------------------------
    // Parameters of the current bank's row; column 0 is the bank volume,
    // column 1 of row 0 the crossfader.
    double fval(std::int64_t index) const { return fvalv(bankval, index); }
    void fval(std::int64_t index, double value) { fvalL(bankval, index, value); }
    double fvalv(std::int64_t row, std::int64_t index) const
    {
        return platform::At(platform::At(fvalTable, row), index);
    }
    // Stores and sends to the engine sampler.
    void fvalL(std::int64_t row, std::int64_t index, double value);
    // Integer settings; 0 is the limiter (1 on).
    std::int64_t ival(std::int64_t index) const { return platform::At(ivalTable, index); }
    void ival(std::int64_t index, std::int64_t value);
    bool headphones() const { return headphonesv; }
    void headphones(bool value);
    // The current tab's flags: the controls strip and the sample editor
    // shown for this sampler; setting lays the main window out again.
    bool Controls() const;
    void Controls(bool value);
    bool Editor() const;
    void Editor(bool value);
    // A pending request to open the sample editor for this sampler becomes
    // the current tab's, without a new layout.
    void Editorsetflag();

    // ---- Emptying, memory and refresh (samplermemory.cpp) --------------
    // Empties the selected slot and deletes its source cache file.
    void Clear();
    // Empties the current bank's five slots (5) or all forty (40).
    void MClear(std::int64_t count);
    void MLoad();
    void MUnload();
    // Loads the clip (float audio) into the selected slot.
    void Load(const platform::Ref<SamplerClipClass>& clip);
    // Redraws play, progress and times of the selected position.
    void Refresh();
    // The periodic refresh of the positions that play or have just stopped.
    void UpdateDisplay();
    // The source cache file name of slot 0 to 39.
    QString CacheName(std::int64_t slot) const;

    // ---- Data sets (samplerdatafile.cpp) -------------------------------
    // folder none: the sampler's own data set; count 40 or 5 (the current
    // bank); force writes the own data set while the audio is not in
    // memory.
    void Write(const platform::Ref<platform::FolderItem>& folder, std::int64_t count, bool force);
    // memoryMode -1 takes the stored flag, 1 sets it, 0 clears it.
    void Read(const platform::Ref<platform::FolderItem>& folder, std::int64_t count, std::int64_t memoryMode);
    void exportData(std::int64_t count);
    void importData(std::int64_t count);
    // The own data set's folder "sampler_" + (ind + 1) in the settings
    // folder.
    platform::Ref<platform::FolderItem> OwnFolder() const;

    // ---- Fields ---------------------------------------------------------
    std::int64_t ind = 0;
    sampler* handle = nullptr;
    std::array<platform::Ref<SamplerItemClass>, 40> items;
    std::int64_t bankval = 0;
    std::int64_t SelectedSampleVal = 0;
    std::array<std::array<double, 10>, 8> fvalTable{};
    std::array<std::int64_t, 10> ivalTable{};
    bool headphonesv = false;
    bool mLoaded = true;
    std::array<std::array<bool, 5>, 8> lastisplaying{};
    QString label;
    std::array<QString, 8> labelb;
    platform::Ref<SamplerDisplayClass> display;
    std::int64_t editorsetflag1 = 0;

private:
    // Draws the panel's control again at once; nothing without a panel.
    void redraw(const platform::Ref<sc>& control) const;
};

namespace sampmo {

// The application's ten samplers.
inline std::array<platform::Ref<SamplerClass>, 10> Main;
// The sampler panels and controls strips of the samplers in use.
inline std::array<platform::Ref<SamplerDisplayClass>, 10> disp;
inline std::array<platform::Ref<SamplerControlsDisplaysc>, 10> cnt;
// The sampler whose panel was pressed last (or the first the layout
// placed).
inline platform::Ref<SamplerClass> lastsampler;
// The sampler the sample editor loads into.
inline platform::Ref<SamplerClass> maine;
inline std::int64_t samptt1 = 0;
inline platform::Ref<SamplerClass> lastVisible;
// The sampler of the first visible panel among those in use.
platform::Ref<SamplerClass> visible();
// The engine's fade pass on float stereo, in place: a fade-in over at least
// 712 frames and a fade-out, both fractions of the length.
void UpdateFadeInOut(const platform::Ref<platform::MemoryBlock>& block, double fadeIn, double fadeOut);

} // namespace sampmo
