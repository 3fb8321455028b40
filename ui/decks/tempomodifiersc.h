// The tempo-modifier panel: the parameters of the time-stretch type in
// effect on a deck, one four-mode button per choice parameter and one
// slider per value parameter, and for a type with several parameter sets a
// set selector and a solo button. Every edit goes at once into the set-up
// in effect (the master set-up while the master tempo control is on, else
// the bound deck's) and is pushed to the players. The controls keep no
// values: they ask the panel whenever they draw. The main panel (type 0)
// also carries a deck button that switches between the two interface decks.
#pragma once

#include "ui/kit/controls/sccontainer.h"

#include <QList>

#include <cstdint>
#include <vector>

class fourmodebuttonRA;
class HorizontalSliderRA;
class labelscRA;
class ppla;
class tempoModeSetup;
class tempomodedefineParams;

class tempoModifiersc : public scContainer {
public:
    // ---- Handlers of the container's events --------------------------
    bool adders() override;
    platform::Variant interfacEvents(const QString& name, const platform::Variant& value, std::int64_t kind,
                                     std::int64_t n, const platform::Ref<sc>& control, bool a, bool b) override;
    void updatewidthheightife() override;
    void drawcontentnotice() override {}
    void MenuSelectionev(const platform::Ref<DMenu>& menu) override;

    // ---- Own operations ----------------------------------------------
    virtual void SetPla(const platform::Ref<ppla>& player) { plap = player; }
    // Steps choice parameter index to its next label (the previous one on a
    // right click), wrapping around.
    virtual void ButtonPress(std::int64_t index);
    virtual bool toggleMoreParams(std::int64_t) { return false; }
    // Rebuilds the controls; mode 1 without drawing. A changed height runs
    // the main window's layout pass, else the panel is redrawn.
    virtual void viewrefresh(std::int64_t mode);
    virtual void LoadParamControls();
    virtual void ClearparamControls();
    virtual void subparamindex_next();
    // The edited set, -1 "All" to numsubparams() - 1, wrapped and stored.
    virtual std::int64_t subparamindex();
    virtual platform::Ref<tempoModeSetup> tempomodesetup();
    virtual platform::Ref<tempoModeSetup> tempomodesetupB();
    virtual std::int64_t numsubparams();
    virtual void pla_tempomodeupdate();
    // Binds the player of interface deck position ind.
    virtual void SetPlaMain();

    // ---- Fields ------------------------------------------------------
    platform::Ref<fourmodebuttonRA> deckbut;
    std::int64_t ind = 0;
    platform::Ref<ppla> plap;
    QList<std::int64_t> type{0};
    std::int64_t normalheight = 0;
    std::int64_t moreparamsheight = 0;
    std::vector<platform::Ref<fourmodebuttonRA>> buttons;
    std::vector<platform::Ref<HorizontalSliderRA>> sliders;
    std::int64_t lasthei_updui = 0;
    bool loadparams_initialdone = false;
    platform::Ref<ppla> lastplap;
    platform::Ref<labelscRA> factorylabel;
    platform::Ref<fourmodebuttonRA> subparambutton;
    platform::Ref<fourmodebuttonRA> subparamsolobutton;
    std::int64_t subparamindexp = -1;

private:
    // The edited set of the set-up in effect; nothing without one.
    platform::Ref<tempomodedefineParams> editedSet(const platform::Ref<tempoModeSetup>& setup);
    void showFactoryMenu();
};
