// The main window's playlist area, as far as the program has it yet: its
// strip and the background of its requests tab, which the re-skin pass
// sets.
#pragma once

#include "platform/ref.h"
#include "ui/kit/controls/sccontainer.h"
#include "ui/kit/widgets/panels/splitterviewsc.h"

class PlaylistContainer : public scContainer {
public:
    platform::Ref<splitterViewsc> splitteri;
    platform::Ref<scContainer> playlistrequeststabbackground;
};
