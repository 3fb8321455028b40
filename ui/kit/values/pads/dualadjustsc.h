// The Dual Adjust pad: three X/Y grids side by side, each with a caption and
// a side switch per axis. Each of the six axes drives one target, chosen
// from a menu of the target list (model/effects/dualadjusttargets.h), on
// the left or the right side. The pad only stores, shows and passes on the
// target numbers: a move of a point raises AdjustControlE once per axis, a
// click on a caption builds the axis's menu and offers it through
// OpenMenuE; whoever attaches them applies the values and shows the menu.
// Two-dimensional properties take the axis first (0 X, 1 Y) and the grid
// second (0 to 2, left to right).
#pragma once

#include "ui/kit/controls/sccontainer.h"

#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>

class DMenu;
class DualAdjustGridsc;
class fourmodebuttonRA;
class labelscRA;

class DualAdjustsc : public scContainer {
public:
    // ---- Handlers of the container's events --------------------------
    // Makes the fifteen children (x, xs, y, ys and grid with the grid's
    // number, at 340 pixels per grid), then the target list.
    bool adders() override;
    // The captions' texts (1) and presses (8), the switches' states (0) and
    // presses (2), the grids' moves (18 X, 19 Y); names in any case.
    platform::Variant interfacEvents(const QString& name, const platform::Variant& value, std::int64_t code,
                                     std::int64_t subIndex, const platform::Ref<sc>& control, bool asks,
                                     bool sets) override;

    // ---- Operations --------------------------------------------------
    // Raises AdjustControlE with the axis's target and side, when attached.
    virtual void AdjustControl(std::int64_t axis, std::int64_t grid, double value);
    // The text of the axis's target; empty for "None" and outside the list.
    virtual QString ControlString(std::int64_t axis, std::int64_t grid) const;
    // Fills ControlList anew from the effect chains.
    virtual void CreateControlList();
    // The axis's target menu, named "Dual Adjust": one item per target,
    // the axis's own checked.
    virtual platform::Ref<DMenu> Getmenu(std::int64_t axis, std::int64_t grid);
    // The menu's choice becomes the target of the axis whose menu opened
    // last; its caption is drawn again.
    using sc::MenuSelection;
    virtual void MenuSelection(std::int64_t index);
    // Builds the axis's menu, remembers the axis and offers the menu at the
    // pad-local point beside its caption.
    virtual void OpenMenu(std::int64_t axis, std::int64_t grid);
    // Rebuilds the target list; draws the children while the pad is shown.
    virtual void RedrawControls();
    // Moves each point to its targets' current values; the owner provides
    // the values through TargetValue. A grid whose point is held ignores
    // them.
    virtual void UpdateValues();
    // The current value of target `target` on side `side` as the axis shows
    // it; false when the target shows nothing. The pad alone knows none.
    virtual bool TargetValue(std::int64_t, std::int64_t, double&) { return false; }

    // ---- Events for an owner -----------------------------------------
    std::function<void(DualAdjustsc& pad, std::int64_t target, std::int64_t side, double value)> AdjustControlE;
    std::function<void(DualAdjustsc& pad, const platform::Ref<DMenu>& menu, std::int64_t x, std::int64_t y)>
        OpenMenuE;

    // ---- Properties, in class-table order ----------------------------
    using Table = std::array<std::array<std::int64_t, 3>, 2>;
    Table ControlLeftRight{};
    QStringList ControlList;
    Table ControlValue{};
    std::array<platform::Ref<DualAdjustGridsc>, 3> Grid;
    std::int64_t LastMenuEditIndex = 0;
    std::int64_t LastMenuEditSub = 0;
    std::array<platform::Ref<labelscRA>, 3> XField;
    std::array<platform::Ref<fourmodebuttonRA>, 3> XSwitch;
    std::array<platform::Ref<labelscRA>, 3> YField;
    std::array<platform::Ref<fourmodebuttonRA>, 3> ySwitch;
};
