// The Arrange panel: the user builds a new order of a list by typing, one
// position at a time, the number of the item to come next, and hears the
// item whose number stands complete on the main window's prelisten player.
// It shows the number display at its left, the current item's name and the
// prelisten position, a column of commands, the number list (the new order
// so far), the count still without a number, and "Done" and "Cancel". The
// rules of number entry are the model's (secondrearrange); the panel turns
// presses and keys into model operations and keeps the list in step.
//
// Callers build it (Construct), link the model (Setclass), fill the model,
// set returnto and returnto_idnum, then ShowasWindow: the panel opens in a
// floating window of its own. "Done" closes the window and calls
// returnto's action(returnto_idnum); the caller then reads the model.
#pragma once

#include "platform/ref.h"
#include "ui/kit/controls/sccontainer.h"

#include <QString>

#include <cstdint>

class PopupscRA;
class fourmodebuttonRA;
class freerect;
class labelscRA;
class plainplainlistsc;
class secondrearrange;
class secondrearrangemainnumdispsc;

class secondrearrangesc : public scContainer {
public:
    secondrearrangesc();
    ~secondrearrangesc() override;

    // ---- Handlers of the container's events --------------------------
    platform::Variant interfacEvents(const QString& name, const platform::Variant& value, std::int64_t kind,
                                     std::int64_t sub, const platform::Ref<sc>& control, bool, bool) override;
    // Space plays or stops the current item, Q and W seek the prelisten by
    // 30 s; every key then goes to the number display, whose answer this is.
    bool KeyDown(const QString& key) override;
    void timerevente(const QString& name) override;

    // ---- Operations ----------------------------------------------------
    // 800 x 480 with its controls; withPopup adds the destination pop-up
    // ("Source Replace" first only with withSourceReplace), opening on the
    // destination chosen last.
    void Construct(bool withPopup, bool withSourceReplace);
    void Setclass(const platform::Ref<secondrearrange>& model);
    // The number list from the model, then the panel in a new floating
    // window whose timer ticks every 333 ms.
    void ShowasWindow();
    // Closes the window and hands returnto_idnum to returnto.
    void pressdone();
    // Closes the window; nothing is handed back.
    void presscancel();
    // The number list control afresh from the model's numlist, its last rows
    // in view and no row chosen.
    void Loadnumlist();
    // Whether names are hidden ("secrea hidelabel" 1).
    bool val_hidelabel() const;
    // One tick while shown: the position label, and the prelisten looped.
    void timer();
    // The prelisten follows the current item: userRequest (space) loads it,
    // then toggles stop and play; a refresh does so only with auto play.
    void playbackitemupdate(bool userRequest);
    // "rearrange start pos" 1 to 4 as 30 to 120 s; anything else 0.
    double Startpositionseconds() const;
    // The prelisten position over its length while it holds the current
    // item away from its start; empty otherwise.
    QString positiontext() const;

    // ---- Properties ----------------------------------------------------
    platform::Ref<secondrearrangemainnumdispsc> mainnumdispp;
    platform::Ref<fourmodebuttonRA> doneb;
    platform::Ref<freerect> freerectp;
    platform::Ref<labelscRA> label;
    platform::Ref<secondrearrange> secondrearrangep;
    platform::Ref<plainplainlistsc> numlistp;
    platform::Ref<labelscRA> remainlb;
    platform::Ref<fourmodebuttonRA> unselectb;
    platform::Ref<fourmodebuttonRA> restartb;
    platform::Ref<fourmodebuttonRA> patternb;
    // The list host that asked for the tool: the panel does not keep the
    // control it reports to alive.
    platform::WeakRef<sc> returnto;
    std::int64_t returnto_idnum = 0;
    platform::Ref<fourmodebuttonRA> remainb;
    platform::Ref<fourmodebuttonRA> cancelb;
    platform::Ref<fourmodebuttonRA> copytextb;
    platform::Ref<fourmodebuttonRA> pastetextb;
    platform::Ref<PopupscRA> destinationpop;
    bool destinationpop_withsourcereplace = false;
    bool destinationpop_enabled = false;
    std::int64_t destination_listn = 0;
    platform::Ref<fourmodebuttonRA> removeb;
    platform::Ref<fourmodebuttonRA> playbacksettingsb;
    platform::Ref<labelscRA> positionlabel;

private:
    platform::Ref<fourmodebuttonRA> button(const QString& caption);
    void redrawDisplay();
};
