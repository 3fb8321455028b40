// The point information strip of an effects panel, as far as the program
// has it yet: an empty container 1024 by 50 that knows its panel, the
// panel's composition and the panel's point editor. Its value label, pop-up
// and dragger come with the point editing.
#pragma once

#include "platform/ref.h"
#include "ui/kit/controls/sccontainer.h"

class compLayer;
class transEffDisp;
class xydisp;

class xydispinfoandnumbers_sc : public scContainer {
public:
    void Construct() override
    {
        wid = 1024;
        hei = 50;
        scContainer::Construct();
    }

    // The panel holding the strip; held weakly, the panel owns the strip.
    platform::WeakRef<transEffDisp> main;
    // The composition of the panel's editor; none for the transition panel.
    compLayer* clp = nullptr;
    // The panel's point editor, which the panel owns.
    platform::WeakRef<xydisp> xydispp;
};
