// The parts of the transition rotation window: its two lists, which paint
// their rows from the window's names and hand drags and keys to it, their
// hosts, and the "Rotation" toggle with its LED.
#pragma once

#include "platform/ref.h"
#include "ui/kit/buttons/genbutsc.h"
#include "ui/kit/lists/plister.h"
#include "ui/kit/lists/plistertsyd.h"

class transitionrotationwin;

namespace transitionrotationparts {

class List : public plister {
public:
    // side 0: the available templates; 1: the rotation.
    explicit List(std::int64_t listSide) : side(listSide) {}

    bool CellBackgroundPaint(const platform::Ref<GrophicsCustom>& g, std::int64_t row, std::int64_t column,
                             bool empty, std::int64_t x, std::int64_t y, std::int64_t width,
                             std::int64_t height) override;
    bool CellTextPaint(const platform::Ref<GrophicsCustom>& g, std::int64_t row, std::int64_t column,
                       std::int64_t textX, std::int64_t textY, std::int64_t x, std::int64_t y, std::int64_t width,
                       std::int64_t height, std::int64_t n) override;
    bool DragRow(const platform::Ref<InternalDragItem>& item, std::int64_t row) override;
    void DoubleClick(std::int64_t, std::int64_t) override;
    bool KeyDown(const QString& key) override;
    bool ShowDragreorderLine() override { return side == 1; }
    void DragEnter(const platform::Ref<InternalDragItem>& item) override;
    void DragOver(std::int64_t x, std::int64_t y, const platform::Ref<InternalDragItem>& item) override;
    void DragExit(const platform::Ref<InternalDragItem>& item) override;
    void DropObject(const platform::Ref<InternalDragItem>& item) override;

    const std::int64_t side;
    platform::WeakRef<transitionrotationwin> window;
};

// The list's host; the available list's host takes no drops.
class View : public plistertsyd {};

class ToggleButton : public genbutsc {
public:
    void Open() override;
    void DrawOver(const platform::Ref<GrophicsCustom>& g, std::int64_t x, std::int64_t y, bool on) override;
    void UpActionValid() override { Toggle(!ToggleValue); }
};

} // namespace transitionrotationparts
