// The background panel under the Offset Play view. It builds its own three
// controls, each known by its name: the "play" button (the preview of the
// hand-over), the "active" button (whether Offset Play arms the engine) and
// the "zoom" strip of the view; then it asks its owner to add the rest
// (eadders). Its controls ask for their values (mode 0) and report the
// user's changes (mode 2) through the owner's interface handler. Without an
// owner's handler a query answers empty and a change does nothing.
#pragma once

#include "platform/variant.h"
#include "ui/kit/buttons/fourmodebuttonra.h"
#include "ui/kit/controls/sccontainer.h"

#include <QString>

#include <cstdint>
#include <functional>

class fzoomsubvert;
class smalltimedisplaysc;

class offsetplaybackgroundsc : public scContainer {
public:
    offsetplaybackgroundsc();
    ~offsetplaybackgroundsc() override;

    // The skin's faces of the two buttons, then the three controls at their
    // places, then the owner's; the owner's answer is the panel's.
    bool adders() override;
    platform::Variant interfacEvents(const QString& name, const platform::Variant& value, std::int64_t kind,
                                     std::int64_t subIndex, const platform::Ref<sc>& control, bool, bool) override;

    // ---- Events the owner answers ------------------------------------------
    std::function<bool()> eadders;
    std::function<platform::Variant(const QString& name, const platform::Variant& value, std::int64_t mode)>
        interfaceEvent;

    // ---- Controls and state ------------------------------------------------
    // Made with the panel, so that the fast pass can redraw the play button
    // before the panel is built.
    platform::Ref<fourmodebuttonRA> playbutton;
    platform::Ref<fourmodebuttonRA> activebutton;
    platform::Ref<fzoomsubvert> zoom;
    // The time left until the trigger; the owner makes it while the panel
    // builds.
    platform::Ref<smalltimedisplaysc> Remaining;
    // Whether the preview plays, as the play button shows it; the main
    // window's fast pass keeps it.
    bool isplaying = false;
};
