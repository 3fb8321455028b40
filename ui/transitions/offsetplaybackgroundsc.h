// The background panel under the offset-play view. Until its own controls
// come, it is a container of its size with the play button's state: whether
// the transition preview the view follows plays, and the button that shows
// it.
#pragma once

#include "ui/kit/controls/sccontainer.h"

class offsetplaybackgroundsc : public scContainer {
public:
    bool isplaying = false;
    platform::Ref<sc> playbutton = makePlayButton();

private:
    static platform::Ref<sc> makePlayButton()
    {
        platform::Ref<sc> button = platform::New<sc>();
        button->Constructor();
        button->ssname(QStringLiteral("play"));
        button->wid = 24;
        button->hei = 20;
        return button;
    }
};
