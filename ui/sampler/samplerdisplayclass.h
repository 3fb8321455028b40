// A sampler's panel (1024 x 123): the bank pop-up and the sampler-wide
// switches on the left, then five slot columns for the positions of the
// shown bank, each with a gain knob, play, stop and select buttons, the
// slot's name, a loop mark, elapsed and remaining times and a progress bar.
// The controls ask the panel for what they show and report what the user
// does; the panel answers from its sampler (samplerpanelevents.cpp), builds
// the controls (samplerpanel.cpp), and takes menus, renames, presses and
// drops (samplerpanelmenus.cpp).
#pragma once

#include "platform/ref.h"
#include "ui/kit/controls/sccontainer.h"

#include <array>
#include <cstdint>

class DMenu;
class DigitDisplayscRA;
class PoctureDisplaysc;
class PopupscRA;
class SamplerClass;
class SamplerControlsDisplaysc;
class SamplerProgressBarRA;
class fourmodebuttonRA;
class knob28RA;
class labelscRA;
class modebuttonRA;
class plit;
class ppla;
class samplerbankbuttonra;

class SamplerDisplayClass : public scContainer {
public:
    // The help topic is "Sampler".
    void Constructor() override;

    // ---- Handlers of the container's events -----------------------------
    bool adders() override;
    platform::Variant interfacEvents(const QString& name, const platform::Variant& value, std::int64_t code,
                                     std::int64_t subIndex, const platform::Ref<sc>& control, bool asks,
                                     bool sets) override;
    void skinChangedUpdateeee() override;
    // The name window's answer: kind 1 with the tag "Samples" renames slot
    // namind of the shown bank.
    void actionc(std::int64_t kind, const platform::Variant& tag, const platform::Variant& text,
                 const platform::Variant& unused) override;
    void MenuSelectionev(const platform::Ref<DMenu>& menu) override;
    // Every press makes this panel's sampler the last used one.
    bool mousedownpre(std::int64_t x, std::int64_t y) override;
    // A dragged playlist entry selects the column under it; a drop loads it
    // into the column of the last drag position.
    bool DragOverc(std::int64_t x, std::int64_t y, const platform::Ref<InternalDragItem>& item) override;
    void DragEnterc(std::int64_t x, std::int64_t y, const platform::Ref<InternalDragItem>& item) override;
    void DropObject(const platform::Ref<InternalDragItem>& item) override;

    // ---- Own operations -------------------------------------------------
    // The column (0 to 4) that holds panel x, or -1 left of the columns.
    static std::int64_t ColumnAt(std::int64_t x);
    void DrawSelectButtons();
    // Loads the entry (or the deck's track) through the sample editor into
    // the position (-1: the selected one), pointing the editor at this
    // sampler for the time of the load.
    virtual void LoadFile(std::int64_t position, const platform::Ref<plit>& entry, const platform::Ref<ppla>& deck);
    // Selects the position (0 to 4) of the shown bank, unless the source
    // view is busy; the flag is passed to SelectChanged.
    void pressselect(std::int64_t position, std::int64_t flag);
    void RedrawControls();
    // Opens the selected slot's source in the sample editor when it shows
    // this sampler, then redraws the controls strip.
    virtual void SelectChanged(std::int64_t flag);
    // How often the views followed a selection.
    std::int64_t selectChanges = 0;
    // What a choice of the bank pop-up does: unless the source view is
    // busy, the fades are stored, the bank becomes current and the views
    // follow.
    void SelectBank(std::int64_t bank);
    // The sample editor's source view loads or records.
    static bool SourceBusy();
    // Copies the sample editor's fade knobs into the selected slot while
    // the editor shows this sampler.
    void StoreProperties();
    void UpdateSampleEditor() { SelectChanged(0); }
    // Whether the sample editor shows this panel's sampler.
    bool EditorShowsThis() const;

    // ---- Properties -----------------------------------------------------
    platform::Ref<samplerbankbuttonra> bank;
    platform::Ref<SamplerControlsDisplaysc> cnt;
    platform::Ref<fourmodebuttonRA> controlbutton;
    std::int64_t drx1 = 0;
    platform::Ref<fourmodebuttonRA> edit;
    std::array<platform::Ref<DigitDisplayscRA>, 5> elapsed;
    std::array<platform::Ref<knob28RA>, 5> gain;
    platform::Ref<fourmodebuttonRA> headphones;
    std::int64_t ind = 0;
    std::array<platform::Ref<PoctureDisplaysc>, 5> loopicon;
    std::array<platform::Ref<labelscRA>, 5> name;
    std::int64_t namind = 0;
    std::array<platform::Ref<modebuttonRA>, 5> play;
    std::array<platform::Ref<SamplerProgressBarRA>, 5> progress;
    std::array<platform::Ref<DigitDisplayscRA>, 5> remaining;
    platform::WeakRef<SamplerClass> Sampler;
    std::array<platform::Ref<modebuttonRA>, 5> SelectButton;
    std::array<platform::Ref<modebuttonRA>, 5> stop;
    platform::Ref<PopupscRA> bankpop;
    platform::Ref<fourmodebuttonRA> limiterbutton;

private:
    platform::Ref<SamplerClass> sampler() const;
    void pressEdit(SamplerClass& target);
    void showMemoryMenu(const platform::Ref<sc>& control);
    void showShortcutMenu(std::int64_t position, const platform::Ref<sc>& control);
    void renameSlot(std::int64_t position);
    void memoryReport();
};
