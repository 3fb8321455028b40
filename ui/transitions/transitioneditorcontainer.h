// The transition editor panel around the transition view: the play button
// "play", the zoom strip "zoom", the toggles "Fx" (the effects panel) and
// "Sm" (the transition sample panel), the solo switch "solo button", and the
// two preview players of the transition preview with its solo value. A
// subclass places its own controls after the panel's (Event_eadders) and
// answers the interface events the panel does not handle itself
// (Event_interfacEvents).
#pragma once

#include "platform/ref.h"
#include "platform/variant.h"
#include "ui/kit/controls/sccontainer.h"

#include <QString>

#include <array>
#include <cstdint>

class fourmodebuttonRA;
class fzoomsubvert;
class plit;
class ppla;
class transitionswitchsc;
class ttransi;

class transitioneditorcontainer : public scContainer {
public:
    // Makes the two preview players: 0 for entry A, 1 for entry B.
    void Constructor() override;
    // The play button, the zoom strip, "Fx", "Sm" and the solo switch, then
    // the subclass's controls; the subclass's answer is the panel's.
    bool adders() override;
    // "Fx", "Sm" and "Nv" toggle the tab's effects panel option, the setting
    // "transition sample" and the transition navigator; the solo switch
    // reads and sets the solo value; everything else goes to the subclass,
    // whose answer is the panel's.
    platform::Variant interfacEvents(const QString& name, const platform::Variant& value, std::int64_t kind,
                                     std::int64_t subIndex, const platform::Ref<sc>& control, bool get,
                                     bool set) override;

    // Stops the preview when preview player 0 plays, else starts it.
    virtual void Transitionplaybuttonaction();
    // Plays the shown transition on the preview players from its preview
    // start (a tenth of a second before entry B enters with solo 1); only
    // in the automatic modes and while the view's content is valid.
    void PlayTransitionPreview();
    // Stops both preview players, cues them at their entries' start points
    // and lets both be heard again.
    void StopTransitionPreview();
    // The offset of the transition sample of entry A that the transition
    // sample panel shows; 0 without entry A.
    static double ShownSampleOffset(const platform::Ref<plit>& entryA);
    // The preview's solo value: 0 both entries heard, 1 only entry B, 2
    // only entry A. Setting it redraws the switch, shows a notice unless
    // silent, and reaches a preview that plays a transition at once.
    std::int64_t TransitionSolo() const { return transitionsolovalue; }
    void TransitionSolo(bool silent, std::int64_t value);
    std::int64_t transitionsolovalue = 0;

    // ---- Events for the subclasses -------------------------------------------
    virtual bool Event_eadders() { return false; }
    virtual platform::Variant Event_interfacEvents(const QString&, const platform::Variant&, std::int64_t,
                                                   std::int64_t, const platform::Ref<sc>&)
    {
        return platform::Variant();
    }

    // The players of the outgoing (0) and incoming (1) entry of the preview.
    std::array<platform::Ref<ppla>, 2> TransitionPreview;
    // A copy of the transition taken when the preview started; nothing
    // after a stop.
    platform::Ref<ttransi> LastTransitionPreviewtransi;
    // Whether preview player 0 plays, as the main window's fast pass last saw.
    bool isPlaying = false;
    platform::Ref<fourmodebuttonRA> playbutton;
    platform::Ref<fzoomsubvert> zoomer;
    platform::Ref<transitionswitchsc> transitionsolobutton;
};
