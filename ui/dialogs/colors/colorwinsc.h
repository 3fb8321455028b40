// The main container of the interface colour window: three drag strips that
// shift the hue, the saturation and the brightness of all the window's
// colours at once by the distance dragged (reported on release; a drag
// across a whole strip gives +-0.25), and the help text "colors_window"
// with its scroll bar. Each release goes to the window's Hueadjust,
// Saturationadjust or valueadjust.
#pragma once

#include "ui/kit/controls/sccontainer.h"

class RevisionFieldsc;
class ZembrioScrollbarsc;
class colorwin;
class dragLRsc;

class colorwinsc : public scContainer {
public:
    // Makes and adds the strips and the text view, then finishes the
    // container's own construction.
    void Construct() override;
    // A strip's release (code 33) shifts the window's colours; the scroll
    // bar's value (code 3) becomes the text view's scroll position; any
    // other control or code does nothing.
    platform::Variant interfacEvents(const QString& name, const platform::Variant& value, std::int64_t code,
                                     std::int64_t index, const platform::Ref<sc>& control, bool flag1,
                                     bool flag2) override;

    // The window the container belongs to.
    platform::WeakRef<colorwin> window;
    platform::Ref<dragLRsc> hueslider;
    platform::Ref<dragLRsc> satslider;
    platform::Ref<dragLRsc> valueslider;
    platform::Ref<RevisionFieldsc> infov;
    platform::Ref<ZembrioScrollbarsc> textareasb;
};
