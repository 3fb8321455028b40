// The base of the main window's large panels (sources, library, main
// playlist): a container that is itself placed nowhere and draws nothing.
// Its subclass puts its children straight on the host canvas Parentx and
// names the panel as their event parent, so their interface events reach
// the panel and they find their canvas through it. The panel keeps the
// rectangle its owner (a layout group) writes, a visibility flag and the
// tab of the last layout; a subclass answers eSetPositions (place, show or
// hide every child in the rectangle for the tab and the flag) and its
// smallest sizes.
#pragma once

#include "platform/ref.h"
#include "ui/kit/controls/scchildrenhost.h"
#include "ui/kit/controls/sccontainer.h"

#include <cstdint>

class TabClass;
class pgui;

class scContainerInvisible : public scContainer, public scChildrenHost {
public:
    // The panel's smallest height and width; 0 unless the class answers.
    virtual std::int64_t Minheight() { return eminheight(); }
    virtual std::int64_t MinWidth() { return eMinWidth(); }
    // Stores the tab (replacing the one held) and lets the panel lay out its
    // children.
    virtual void SetPositions(const platform::Ref<TabClass>& applied)
    {
        tab = applied;
        eSetPositions();
    }
    // Stores the flag; unless noLayout, lays the children out again with the
    // stored tab and the rectangle as it is now, once a tab has been applied.
    virtual void Visible(bool noLayout, bool value)
    {
        isVisible = value;
        if (!noLayout && tab)
            eSetPositions();
    }

    // The canvas of the children, for those that ask through the panel.
    platform::Ref<pgui> childrenHost() const override { return Parentx.Get(); }

    // ---- Events for the subclasses -----------------------------------
    virtual std::int64_t eminheight() { return 0; }
    virtual std::int64_t eMinWidth() { return 0; }
    virtual void eSetPositions() {}

    // ---- Fields --------------------------------------------------------
    // The rectangle, in the canvas's coordinates; written by the owner.
    std::int64_t height = 0;
    bool isVisible = false;
    std::int64_t left = 0;
    // The canvas on which the children live, set by the subclass before it
    // makes them. Held weakly: the canvas holds the children, and they hold
    // the panel.
    platform::WeakRef<pgui> Parentx;
    platform::Ref<TabClass> tab;
    std::int64_t top = 0;
    std::int64_t width = 0;
};
