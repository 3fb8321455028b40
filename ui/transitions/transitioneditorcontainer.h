// The transition editor panel, as far as the program has one yet: its two
// preview players, its play button "play" and its two-value zoomer "zoom".
// A subclass places its own controls after the panel's (Event_eadders) and
// answers the interface events the panel does not handle itself
// (Event_interfacEvents).
#pragma once

#include "platform/ref.h"
#include "platform/variant.h"
#include "ui/kit/controls/sccontainer.h"

#include <QString>

#include <array>
#include <cstdint>

class fzoomsubvert;
class ppla;

class transitioneditorcontainer : public scContainer {
public:
    // Makes the two preview players.
    void Constructor() override;
    // The play button and the zoomer, then the subclass's controls; the
    // subclass's answer is the panel's.
    bool adders() override;
    // "Fx", "Sm" and "Nv" are the panel's own and answer nothing yet; every
    // other name goes to the subclass, whose answer is the panel's.
    platform::Variant interfacEvents(const QString& name, const platform::Variant& value, std::int64_t kind,
                                     std::int64_t subIndex, const platform::Ref<sc>& control, bool, bool) override;

    // Stops the preview when its first player plays, else starts it.
    virtual void Transitionplaybuttonaction();
    // Stops both players of the preview, when it plays.
    void StopTransitionPreview();
    // The preview's solo mode (0 off, 1, 2). Setting it stores the mode and
    // redraws the panel; how the running preview takes it comes with the
    // preview's solo playback.
    std::int64_t TransitionSolo() const { return transitionSolo; }
    void TransitionSolo(bool quiet, std::int64_t mode);
    std::int64_t transitionSolo = 0;

    // ---- Events for the subclasses -------------------------------------------
    virtual bool Event_eadders() { return false; }
    virtual platform::Variant Event_interfacEvents(const QString&, const platform::Variant&, std::int64_t,
                                                   std::int64_t, const platform::Ref<sc>&)
    {
        return platform::Variant();
    }

    // The players of the outgoing (0) and incoming (1) entry of the preview.
    std::array<platform::Ref<ppla>, 2> TransitionPreview;
    // True while the preview plays.
    bool isPlaying = false;
    platform::Ref<sc> playbutton;
    platform::Ref<fzoomsubvert> zoomer;
};
