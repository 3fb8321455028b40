// What the settings sections read and write of interface objects: the master
// limiter panel's preset, the library panel's tab strip, and the main tab
// strip after the tabs were read anew (the decks of the alternate deck views
// come from the deck's view, model/decks/deckview.h). The interface installs
// its answer at the program's start; until then, and in tests of the lower
// layers, there is no such panel or strip.
#pragma once

#include "platform/ref.h"

#include <QList>

#include <cstddef>
#include <cstdint>

class effepres;
class plitlivie;

class InterfaceSections {
public:
    virtual ~InterfaceSections() = default;
    // The master limiter panel takes the preset; nothing without the panel.
    virtual void masterLimiterFromPreset(const platform::Ref<effepres>& preset) = 0;
    // The panel's settings as an unnamed preset; nothing without the panel.
    virtual platform::Ref<effepres> masterLimiterPreset() = 0;
    // Whether the library panel (with its tab strip) is made; its tabs'
    // views in order; emptying the strip and adding a tab at its end.
    virtual bool libraryTabsShown() = 0;
    virtual QList<platform::Ref<plitlivie>> libraryTabViews() = 0;
    virtual void clearLibraryTabs() = 0;
    virtual void addLibraryTab(const platform::Ref<plitlivie>& view) = 0;
    // The main tabs read anew are shown with the tab at the index current
    // (ui/library/tabs/maintabs.h, tabmodule::tabwinApply).
    virtual void tabwinApply(std::int64_t index) = 0;
};

// The installed answer, or the one that finds nothing.
InterfaceSections& interfaceSections();
// Installs the answer; none brings back the one that finds nothing.
void setInterfaceSections(InterfaceSections* sections);
