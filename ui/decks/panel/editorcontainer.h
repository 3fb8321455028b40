// The cue player strip of the main playlist panel: the main window's editor
// wave bound to the playlist prelisten player, the wave's vertical zoom
// strip to its right and, at the right edge, the button that makes the
// selected-deck key actions address the playlist prelisten player. Its
// height follows the setting "list wave height"; the playlist panel sets
// its place and width and takes its height from it.
#pragma once

#include "platform/ref.h"
#include "platform/variant.h"
#include "ui/kit/controls/sccontainer.h"

#include <cstdint>

class fourmodebuttonRA;
class fzoomsubvert;
class wavec;

class editorcontainer : public scContainer {
public:
    // The selected-deck key target of the playlist prelisten player.
    static constexpr std::int64_t prelistenKeyTarget = 4;

    // ---- Handlers of the container's events --------------------------
    // The zoom strip, the main window's editor wave and the key-target
    // button, then the layout. Missing-object failure without the main
    // window's editor wave.
    bool adders() override;
    // "keyb" only: code 0 whether the key target is the prelisten player,
    // code 2 makes it so.
    platform::Variant interfacEvents(const QString& name, const platform::Variant& value, std::int64_t kind,
                                     std::int64_t subIndex, const platform::Ref<sc>& control, bool isGet,
                                     bool isSet) override;
    void resized() override { Resss(); }

    // ---- Own operations ------------------------------------------------
    // The layout: the wave from x 2 to the strip, the strip 2 pixels right
    // of it and vertically centred, the button 2 pixels right of the strip.
    virtual void Resss();
    // Redraws the button when the key target changed since the last call.
    virtual void timer();

    // ---- Properties ----------------------------------------------------
    platform::Ref<fourmodebuttonRA> keybsel;
    // The key target seen at the last timer.
    std::int64_t l11 = 0;
    platform::Ref<wavec> waver;
    platform::Ref<fzoomsubvert> zoomer;
};
