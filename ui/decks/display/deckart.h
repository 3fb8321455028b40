// The artwork of a deck's loaded entry: the square beside a main deck and
// the mini artwork of the deck panel (shown in place of the jog wheel when
// the current tab asks for it). It shows the picture it was last handed,
// scaled into the control, or the skin's blank deck artwork without one,
// and keeps the artwork item the picture comes from.
#pragma once

#include "platform/ref.h"
#include "ui/kit/controls/sc.h"

class Pocture;
class zembrioartworkitem;

class DeckArt : public sc {
public:
    // Stores the picture and its item and draws them; ignored while the
    // control is hidden. The picture shows at once, whatever the fade.
    virtual void SetNewPic(const platform::Ref<Pocture>& picture, const platform::Ref<zembrioartworkitem>& item,
                           std::int64_t fade);
    void DrawContent(const platform::Ref<GrophicsCustom>& g, bool flag, std::int64_t n) override;

    platform::Ref<Pocture> pic;
    platform::Ref<zembrioartworkitem> item;
};
