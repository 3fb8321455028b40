// The transition effects panel: edits the effect automation of a transition
// (transition mode, clMode 0: the main window's panel, the end chain of the
// outgoing entry and the start chain of the incoming one) or of a
// composition (layer mode, clMode 1: a composition view's panel, chain 0 of
// the composition, its current part, layer or file). Three pop-ups choose
// the side or target, the effect and the parameter; the point editor shows
// and edits the parameter's envelope.
//
// The panel owns nothing it edits: chains live in deck states, playlist
// entries and the composition, and the chosen side and effect rows in the
// current tab's transeffValues or in the composition's clFX. Everything is
// resolved again at each use. Controls keep no state: they ask the panel by
// name and event code (interfacEvents) and report their changes to it.
//
// Files (in this folder): transeffdisp.cpp (model and targets), transeffadders.cpp
// (controls), transeffevents.cpp and transeffbuttons.cpp (control events),
// transeffmenus.cpp (menus), transeffchain.cpp (chain edits, presets, dialog
// answers), transeffpoints.cpp (point editor, timers, selector loading),
// transeffcopy.cpp (copy, paste, value entry, hand-over to playback).
#pragma once

#include "platform/ref.h"
#include "platform/variant.h"
#include "ui/kit/controls/sccontainer.h"

#include <array>
#include <cstdint>

class DMenu;
class PointArr;
class PopupscRA;
class compLayer;
class dragLRsc;
class effChain;
class effe;
class effepres;
class fourmodebuttonRA;
class labelscRA;
class pointarrc;
class transViewsc;
class xydisp;
class xydispinfoandnumbers_sc;

class transEffDisp : public scContainer {
public:
    // The main window's panel (transition mode), 1024 x 160.
    transEffDisp() { Constructor_m(); }
    // A composition's panel (layer mode).
    explicit transEffDisp(compLayer* composition);
    void Constructor_m();

    // ---- Model and edit targets (transeffdisp.cpp) -------------------------
    // The point set in use: layer mode 0; transition mode k (1) for
    // "Current", 1 - k (0) for "Next".
    std::int64_t af() const;
    // The chain of a side or target (-1: the selected one) and chain number
    // (-1: the side's own). Layer mode: the composition's target chain.
    // Transition mode: deck s's state in manual mixing, otherwise the main
    // playlist's entry at offset s, which gets an empty deck state on first
    // use; then that state's chain c, made when missing only with create 1.
    platform::Ref<effChain> CurChain(std::int64_t create, std::int64_t side, std::int64_t chainIndex);
    platform::Ref<effe> CurEff();
    platform::Ref<effe> CurEffP1();
    // The current envelope; with create 1 the effect's point set in use is
    // made when missing.
    platform::Ref<PointArr> Curp(std::int64_t create);
    platform::Ref<pointarrc> Curp_();
    platform::Ref<PointArr> nav(std::int64_t effectIndex, std::int64_t paramIndex);
    platform::Ref<effe> navef(std::int64_t effectIndex);
    // 0: the target pop-up's row; 1: the effect pop-up's; otherwise 0.
    std::int64_t listn(std::int64_t which);
    std::int64_t popupMode() const { return clp != nullptr ? 1 : 0; }
    std::int64_t GetEffectIndexfromPopup() const { return 0; }
    void SetChains() {}
    void SetLast() {}
    void SetMainForView();
    void Start();
    virtual void Reload();
    // Applies a shape or clear name to the current envelope ("Clear All
    // Params": envelopes 0 to 19), then redraws and hands the edit over.
    void Reset(const QString& name);
    // Shows or hides the point editor and sets the panel's height.
    void isEditor(bool show);

    // ---- Controls (transeffadders.cpp) -------------------------------------
    void Construct() override;
    bool adders() override;

    // ---- Control events (transeffevents.cpp, transeffbuttons.cpp) ----------
    platform::Variant interfacEvents(const QString& name, const platform::Variant& value, std::int64_t code,
                                     std::int64_t subIndex, const platform::Ref<sc>& control, bool query,
                                     bool press) override;

    // ---- Menus (transeffmenus.cpp) -----------------------------------------
    // The shape (kind 0), copy (1) and paste (2) menus at x, y; without
    // wanted the button acts at once: Reset(""), Copy(1), Paste(1).
    void ShowMenu(std::int64_t x, std::int64_t y, bool wanted, std::int64_t kind);
    // The panel menu of "..." and the effect-area length menu of "Edit".
    platform::Ref<DMenu> PanelMenu();
    platform::Ref<DMenu> AreaMenu();
    void MenuSelectionev(const platform::Ref<DMenu>& menu) override;

    // ---- Chain edits, presets, labels (transeffchain.cpp) -------------------
    // Code n >= 0 adds effect type row n, -1 removes all, -2 opens the
    // chain window, -3 removes the current effect; all but -2 complete at
    // once through the window's Done.
    void EditChain(std::int64_t code);
    void EditChainDone(std::int64_t flag, std::int64_t source);
    void frompreset_replace(const platform::Ref<effepres>& preset);
    void actionc(std::int64_t code, const platform::Variant& first, const platform::Variant& second,
                 const platform::Variant& third) override;
    void addeffect(std::int64_t index);
    void Removeeffect();
    void Removealleffects();
    void Clearstarteffects();
    bool Clearstarteffects_haseffects();
    QString Labelissa(bool flag, std::int64_t kind);
    QString Labelissa_effe(const platform::Ref<effe>& effect, std::int64_t paramIndex);
    static QString paramName(const QString& effectTypeName, std::int64_t paramIndex);

    // ---- Point editor, timers, selectors (transeffpoints.cpp) --------------
    void pointEditort();
    void pointeditorguidesnavi();
    void xydispedit_draw();
    void timer(double position, double second);
    void timernoparams();
    void Fxareamodeswitch();
    void setpositionlen_in_waveform_update_button();
    // 0 refills the effect pop-up and then the parameter pop-up, 1 the
    // parameter pop-up; in transition mode each call ends by pressing "Edit".
    void LoadSubPopup(std::int64_t which);

    // ---- Copy, paste, value entry, playback (transeffcopy.cpp) -------------
    void Copy(std::int64_t mode);
    void Paste(std::int64_t mode);
    bool HasCopy(std::int64_t mode) const;
    QString clp_get_pointvalueinfo();
    void clp_set_pointvalueinfo_ask();
    void clp_set_pointvalueinfo(const QString& text);
    void clp_valuedrag(double amount);
    platform::Ref<PointArr> clp_Curpointarr() { return Curp(0); }
    // Hands the current effect's envelopes to the engine, after asking
    // about a changed first point while it would play at once.
    virtual void Updated();

    // ---- Properties --------------------------------------------------------
    std::array<platform::Ref<fourmodebuttonRA>, 4> button;
    std::int64_t clMode = 0;
    // The composition edited in layer mode; none in transition mode.
    compLayer* clp = nullptr;
    std::array<platform::Ref<pointarrc>, 3> copied;
    std::int64_t editchainDoneflag = 0;
    bool lastpl1 = false;
    std::array<std::array<std::int64_t, 2>, 3> lastv{};
    platform::Ref<labelscRA> lenlabel;
    // The transition view whose transition the panel edits; it refers to the
    // panel as its effects panel, so held weakly here.
    platform::WeakRef<transViewsc> main;
    std::int64_t nlock1 = 0;
    platform::Ref<fourmodebuttonRA> onbn;
    std::int64_t onlyview = 0;
    platform::Ref<fourmodebuttonRA> playb;
    platform::Ref<PopupscRA> popup;
    platform::Ref<PopupscRA> prepopup;
    platform::Ref<PopupscRA> subpopup;
    platform::Ref<xydisp> pxydisp;
    platform::Ref<fourmodebuttonRA> setbn;
    platform::Ref<fourmodebuttonRA> oncep;
    platform::Ref<effepres> copied_effchain_preset;
    platform::Ref<xydispinfoandnumbers_sc> xydispinfoandnumbersp;
    std::int64_t finfout_edited_constant = 1;
    platform::Ref<dragLRsc> valuedraglrp;
    platform::Ref<labelscRA> pointvalueinfodisp;
    // Whether the point editor was last shown (isEditor).
    bool editorform = false;
    // A chain pinned by the panel's holder in place of the one resolved from
    // the decks, the playlist or the composition; none in the running
    // program.
    platform::Ref<effChain> chain;

private:
    platform::Variant buttonEvents(const QString& name, const platform::Variant& value, std::int64_t code,
                                   const platform::Ref<sc>& control, bool& handled);
    void showAtControl(const platform::Ref<DMenu>& menu, const platform::Ref<sc>& control);
    void storePrepopup(std::int64_t row);
    std::int64_t storedPopup();
    void storePopup(std::int64_t row);
};
