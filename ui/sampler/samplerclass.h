// The samplers, as far as the program has them yet: each sampler's engine
// sampler and headphone switch, which the sound systems are given when they
// start, its numeric and integer parameters (the crossfade, the limiter),
// its forty clips with their play state, its current bank and selected
// position, its flags in the current tab, and its panel with the switches
// and selections the keys reach; the clip fields that a transition-sample
// preview reads. The sample editor puts clips into the slots (Load, Clear);
// the engine pads that sound them come with the sampler.
#pragma once

#include "model/bridge/amo.h"
#include "model/bridge/samplerclipclass.h"
#include "platform/checked.h"
#include "platform/memoryblock.h"
#include "platform/ref.h"
#include "platform/softlib.h"
#include "ui/kit/buttons/fourmodebuttonra.h"
#include "ui/kit/controls/sccontainer.h"
#include "ui/sampler/sampleritemclass.h"
#include "vorta.h"

#include <QString>

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

class plit;
class ppla;
class SamplerClass;
class SamplerControlsDisplaysc;
class knob28RA;

// A sampler's panel, as far as the program has one yet: its four switches
// (headphones, controls strip, sample editor, limiter), the selection of a
// position and of a bank as its select buttons and bank pop-up make them,
// and the loads it was asked for, kept until the sample editor exists to
// load them; its background comes from the re-skin pass.

class SamplerDisplayClass : public scContainer {
public:
    // Copies the sample editor's fade-in and fade-out into the current item
    // of the sampler; the items come with the sampler, so there is none yet.
    void StoreProperties() {}

    // Loads the entry's audio into the slot (-1: the selected slot),
    // optionally from a deck.
    void LoadFile(std::int64_t slot, const platform::Ref<plit>& entry, const platform::Ref<ppla>& deck)
    {
        (void)deck;
        loads.emplace_back(slot, entry);
    }
    std::vector<std::pair<std::int64_t, platform::Ref<plit>>> loads;

    // The panel's help topic is "Sampler".
    void Constructor() override
    {
        scContainer::Constructor();
        helpWheret = QStringLiteral("Sampler");
    }
    // The four switches (samplerpanel.cpp).
    bool adders() override;
    // The switches' state (code 0) and presses (code 2): "headphones",
    // "Controls", "Edit" and "Limiter"; reports under "bank" are ignored.
    platform::Variant interfacEvents(const QString& name, const platform::Variant& value, std::int64_t code,
                                     std::int64_t subIndex, const platform::Ref<sc>& control, bool asks,
                                     bool sets) override;

    // Selects the position (0 to 4) of the current bank as its select
    // button does: the edited properties of the slot selected so far are
    // stored, the position becomes the selected one, the dependent views
    // follow (SelectChanged with the flag) and the select buttons redraw.
    // Nothing changes while the sample editor's source view is busy.
    void pressselect(std::int64_t position, std::int64_t flag);
    // What a choice of the bank pop-up ("Samples A" to "Samples H") does:
    // unless the source view is busy, the selected clip's edited properties
    // are stored, the bank (0 to 7) becomes current and the dependent views
    // follow.
    void SelectBank(std::int64_t bank);
    // Whether the sample editor's source view is loading a file.
    static bool SourceBusy();
    // Redraws the five select buttons; until the panel draws them, the
    // panel.
    void DrawSelectButtons() { Refresh(); }
    // Brings the sample editor and the slot's controls panel up to date with
    // the sample selected in the panel's sampler; unless flag is 0 the last
    // step, the redraw of the sampler panels 0 to 2, is left out. Until the
    // sampler's clips exist that is their redraw, counted in selectChanges.
    virtual void SelectChanged(std::int64_t flag);
    std::int64_t selectChanges = 0;

    // The sampler's number, its bank object (which owns the panel, so the
    // panel only looks back at it) and its controls panel.
    std::int64_t ind = 0;
    platform::WeakRef<SamplerClass> Sampler;
    platform::Ref<SamplerControlsDisplaysc> cnt;
    // The panel's five gain knobs; nothing until the panel builds them.
    std::array<platform::Ref<knob28RA>, 5> gain;
    // The panel's switches, named "headphones", "Controls", "Edit" and
    // "Limiter"; the layout pass redraws the control and edit switches.
    // Nothing until the panel builds them (Construct).
    platform::Ref<fourmodebuttonRA> headphones;
    platform::Ref<fourmodebuttonRA> controlbutton;
    platform::Ref<fourmodebuttonRA> edit;
    platform::Ref<fourmodebuttonRA> limiterbutton;

private:
    platform::Ref<SamplerClass> sampler() const;
    void pressEdit(SamplerClass& target);
};

class SamplerClass : public platform::Object {
public:
    // The crossfade of every bank starts in the middle.
    explicit SamplerClass(std::int64_t index) : ind(index)
    {
        for (auto& row : fvalTable)
            row[1] = 0.5;
    }

    // The sampler's numeric parameters by bank (row) and parameter number;
    // parameter 1 is the crossfade, 0.5 in the middle.
    double fvalv(std::int64_t bank, std::int64_t parameter) { return platform::At(platform::At(fvalTable, bank), parameter); }
    // Stores the parameter and sends it to the engine sampler.
    void fvalL(std::int64_t bank, std::int64_t parameter, double value)
    {
        platform::At(platform::At(fvalTable, bank), parameter) = value;
        if (handle != nullptr)
            VORTA(samp_setFV)(handle, int(bank), int(parameter), float(value));
    }
    std::array<std::array<double, 16>, 10> fvalTable{};

    // Puts the bank's engine sampler into its slot of every running sound
    // system; nothing while the bank has none.
    void Connect()
    {
        if (handle == nullptr)
            return;
        for (SC* system : amo::syshap) {
            if (system != nullptr)
                VORTA(SC_setSampler)(system, int(ind), handle);
        }
    }
    // Whether a clip of the sampler plays.
    bool IsPlayingAny() const
    {
        for (const platform::Ref<SamplerItemClass>& item : items)
            if (item && item->IsPlaying())
                return true;
        return false;
    }

    // The clips by slot (position + 5 x bank); nothing where no clip is
    // loaded.
    std::array<platform::Ref<SamplerItemClass>, 40> items;
    // Plays the clip at the position (0 to 4) of the current bank with the
    // mode (SamplerItemClass::Play) and redraws that position on the panel,
    // which must exist; a slot without a clip does nothing
    // (samplerplay.cpp).
    void Play(std::int64_t position, std::int64_t mode);
    // The same for the slot (0 to 39), without redrawing the panel.
    void PlayL(std::int64_t slot, std::int64_t mode);
    // Stops every voice of the clip at the position of the current bank and
    // redraws that position on the panel, which must exist.
    void Stop(std::int64_t position);
    // The clip at the selected position of the current bank, or nothing.
    platform::Ref<SamplerItemClass> CurrentSample() const;
    // Puts the clip with its float data into the slot (0 to 39), into the
    // slot's item or a new one, and redraws the panel when there is one.
    void Load(std::int64_t slot, const platform::Ref<SamplerClipClass>& clip,
              const platform::Ref<platform::MemoryBlock>& data);
    // Empties the slot and redraws the panel when there is one.
    void Clear(std::int64_t slot);

    // Whether the sampler sounds on the headphone output; setting it routes
    // it there or back to the main output.
    bool headphones() const { return headphonesv; }
    void headphones(bool value);
    // The current tab's flags for this sampler: its controls strip shown,
    // and the sample editor shown for it. Setting either lays the main
    // window out again; setting the editor also makes this sampler the
    // tab's editor sampler.
    bool Controls() const;
    void Controls(bool value);
    bool Editor() const;
    void Editor(bool value);
    // The sampler's integer settings; 0 is its limiter (1 on), which the
    // engine sampler follows.
    std::int64_t ival(std::int64_t index) const { return platform::At(ivalTable, index); }
    void ival(std::int64_t index, std::int64_t value);
    std::array<std::int64_t, 16> ivalTable{};
    // The periodic refresh of the bank's pads; nothing to show until the
    // bank has clips.
    void UpdateDisplay() {}
    // At quit: releases the bank's slots; the bank holds no clips yet.
    void Destruct() {}
    // Saves the bank's slots (count of them) to its data folder, or to the
    // folder given, when they are loaded into memory; none is yet.
    void Write(const platform::Ref<platform::FolderItem>& folder, std::int64_t count, std::int64_t mode)
    {
        (void)folder, (void)count, (void)mode;
    }

    // The volume of position 0 to 4 of the current bank (slot bank x 5 +
    // position); setting it redraws that position's gain knob when the panel
    // has one. An empty slot has no volume: ReadGain gives false, setting
    // does nothing.
    bool ReadGain(std::int64_t position, double& value) const;
    void Gain(std::int64_t position, double value);

    // The bank shown; setting it redraws the sampler's panel, which must
    // exist.
    std::int64_t Bank() const { return bankv; }
    void Bank(std::int64_t value)
    {
        bankv = value;
        display->Refresh();
    }
    // The selected slot.
    std::int64_t Selected() const { return selectedv; }
    void Selected(std::int64_t value) { selectedv = value; }
    std::int64_t bankv = 0;
    std::int64_t selectedv = 0;

    std::int64_t ind = 0;
    sampler* handle = nullptr;
    bool headphonesv = false;
    // The bank's panel.
    platform::Ref<SamplerDisplayClass> display = platform::New<SamplerDisplayClass>();
    // Set to 1 after a load from the drop-target strip.
    std::int64_t editorsetflag1 = 0;
    // A pending request to open the sample editor for this sampler becomes
    // the current tab's: the editor is shown under this sampler's slot and
    // bound to it; without a request nothing changes.
    void Editorsetflag();
};

namespace sampmo {

// The samplers of the banks 0 to 9; an element is nothing until its bank is
// built.
inline std::array<platform::Ref<SamplerClass>, 10> Main;
// The sampler panels of the main window, by bank; the first
// prefmo::numSamplers are shown. An element is nothing until its panel is
// built.
inline std::array<platform::Ref<SamplerDisplayClass>, 10> disp;
// The sampler controls panels of the main window, by bank, made with the
// sampler panels.
inline std::array<platform::Ref<SamplerControlsDisplaysc>, 10> cnt;
// The sampler whose panel was pressed last (the first one the layout pass
// places also becomes it); nothing until one is.
inline platform::Ref<SamplerClass> lastsampler;
// The sampler the sample editor works on.
inline platform::Ref<SamplerClass> maine;
// Set once the layout pass has placed its first sampler slot; the pass
// clears it at its start.
inline std::int64_t samptt1 = 0;
// The sampler whose panel a layout pass last saw visible; nothing until one.
inline platform::Ref<SamplerClass> lastVisible;
// The sampler of the first shown sampler panel (0 up to
// prefmo::numSamplers - 1) that is visible; nothing when none is.
platform::Ref<SamplerClass> visible();

} // namespace sampmo
