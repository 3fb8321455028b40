// The parameter panel: a container whose subclass builds a row of fixed
// controls along its top, below which the panel shows the current page of a
// parameter multi-list as a grid of sliders and check boxes. Three columns
// of (width - 4) / 3 pixels from x = 2, rows 24 pixels apart from
// params_start_height, and the panel as high as the rows it uses.
//
// The panel keeps no copy of the values: every slider and check box asks it
// for its item's value and reports changes into the item at once, then the
// subclass hears paramsUpdated. Every other control event goes on to the
// subclass's controlEvents. Each load builds the grid anew; a hidden panel
// ignores loads. The vocoder and analyzer panels are its subclasses.
#pragma once

#include "composition/uiparams.h"
#include "platform/ref.h"
#include "platform/variant.h"
#include "ui/kit/controls/sccontainer.h"

#include <cstdint>
#include <vector>

class PopupscRA;

class UIParamView : public scContainer {
public:
    // ---- Handlers ------------------------------------------------------------
    // The container's construction (the subclass places its fixed controls
    // in adders), then every child so far is recorded as a fixed control.
    void Construct() override;
    // The grid's own controls are answered here; everything else, and what
    // the grid does not answer, goes on to controlEvents.
    platform::Variant interfacEvents(const QString& name, const platform::Variant& value, std::int64_t code,
                                     std::int64_t subindex, const platform::Ref<sc>& control, bool isQuery,
                                     bool isPress) override;

    // ---- Operations ----------------------------------------------------------
    // Shows the list's current page, or only the fixed controls for
    // nothing; then registers the panel with the main window's canvas and
    // has the window lay out again (not with prevent_maw_updateUI, set
    // while the window lays out). Nothing at all while the panel is hidden.
    void LoadParams(const platform::Ref<UIparamMultiList>& list);
    // Removes the grid and the fixed controls, hides the panel, forgets
    // params.
    void ClearParams();
    void AddOtherSCs();
    void RemoveOtherSCs();
    void Loadeventm() { loadEvent(); }
    void paramsUpdatedM() { paramsUpdated(); }
    // The copy and paste buttons: "P" pastes the list's clipboard into its
    // page, "C" copies the page, a right-click on "C" also to every page of
    // its group; then the subclass hears paramsUpdated and the controls are
    // drawn again.
    void copyOrPaste(UIparamMultiList& list, bool paste, bool rightClick);
    // Empties the pop-up and lists the pages of params in it, when there
    // is a list shown.
    void pagesInto(PopupscRA& popup) const;
    // The caption a grid slider shows for the item: "---" while disabled,
    // the value while the pointer is over it (as a percentage for a range
    // ending at 1.0), else the label.
    static QString caption(const UIParamItem& item, bool pointerOver);

    // ---- Events for the subclasses ---------------------------------------
    // Just before a grid is built.
    virtual void loadEvent() {}
    virtual platform::Variant controlEvents(const QString&, const platform::Variant&, std::int64_t, std::int64_t,
                                            const platform::Ref<sc>&, bool, bool)
    {
        return platform::Variant();
    }
    // A grid control changed an item, or the subclass asked (paramsUpdatedM).
    virtual void paramsUpdated() {}

    // ---- Properties ----------------------------------------------------------
    std::vector<platform::Ref<sc>> controls_other;
    platform::Ref<UIparamMultiList> params;
    std::int64_t params_start_height = 0;
    bool prevent_maw_updateUI = false;

private:
    // The grid of the list's current page, and its removal.
    void loadGrid(UIparamMultiList& list);
    void clearGrid(UIparamMultiList& list);
};
