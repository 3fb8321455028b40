// The thin bar above a collapsible device of the main window: the device's
// name, a collapse button at its left end and a pair of arrows at its right
// end. The bar keeps no state of its own: the collapsed state and the order
// of the devices live in its tab, which it changes before it asks the main
// window to lay itself out again. The bar's name is the device's name.
#pragma once

#include "ui/kit/controls/sccontainer.h"

#include <cstdint>

class TabClass;
class collapsearrowssc;
class collapsedragsc;
class fourmodebuttonRA;
class labelsc;

class CollapseDevicesc : public scContainer {
public:
    // ---- Handlers of the base's and the container's events -----------
    // In the place of the container's own: the bar's background and the
    // arrows' highlight picture.
    void Open() override;
    // The collapse button, the title and the arrows.
    bool adders() override;
    // A double click on the bar toggles the collapsed state.
    bool DoubleClicke(std::int64_t x, std::int64_t y) override;
    // The collapse button's state (code 0) and press (2); the arrows'
    // presses (14 one place later, 23 one place earlier).
    platform::Variant interfacEvents(const QString& name, const platform::Variant& value, std::int64_t code,
                                     std::int64_t subIndex, const platform::Ref<sc>& control, bool asks,
                                     bool sets) override;

    // ---- Operations --------------------------------------------------
    // The title is drawn again at the next drawing.
    void Dirt();
    // Renames the bar to the device, shows the name and redraws the button.
    void Title(const QString& text);

    // ---- Events for an owner or a subclass (never raised here) --------
    virtual bool IsCollapsed() { return false; }
    virtual void SetCollapsed(bool) {}

    // ---- Properties, in class-table order ----------------------------
    platform::Ref<collapsearrowssc> arrowbuttons;
    platform::Ref<fourmodebuttonRA> CollapseButton;
    // Never made by the bar.
    platform::Ref<collapsedragsc> dragbar;
    platform::Ref<TabClass> tabval;
    platform::Ref<labelsc> titletext;

private:
    void toggleCollapsed();
    // Moves the device in the tab's order: code 23 one place earlier, 14 one
    // place later, never past either end.
    void move(std::int64_t code);
};
