// The base of the main window's large panels (sources, library, main
// playlist): a container that keeps the rectangle the layout gives it and
// lays its children out in it for the current tab. A subclass handles
// eSetPositions and answers its smallest sizes.
#pragma once

#include "platform/ref.h"
#include "ui/kit/controls/sccontainer.h"

#include <cstdint>

class TabClass;

class scContainerInvisible : public scContainer {
public:
    // Stores the tab and lets the panel lay out its children.
    virtual void SetPositions(const platform::Ref<TabClass>& applied)
    {
        tab = applied;
        eSetPositions();
    }
    // Stores the flag; unless noUpdate, lays the children out again once a
    // tab has been applied.
    virtual void Visible(bool noUpdate, bool value)
    {
        isVisible = value;
        if (!noUpdate && tab)
            eSetPositions();
    }
    // The panel's smallest width and height; 0 unless the class answers.
    virtual std::int64_t MinWidth() { return eMinWidth(); }
    virtual std::int64_t Minheight() { return eminheight(); }

    // ---- Events for the subclasses -----------------------------------
    virtual void eSetPositions() {}
    virtual std::int64_t eMinWidth() { return 0; }
    virtual std::int64_t eminheight() { return 0; }

    std::int64_t left = 0;
    std::int64_t top = 0;
    std::int64_t width = 0;
    std::int64_t height = 0;
    bool isVisible = false;
    platform::Ref<TabClass> tab;
};
