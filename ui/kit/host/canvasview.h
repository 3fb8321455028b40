// The platform canvas widget of a base canvas: hands every event to it.
#pragma once

#include "platform/gui/canvas.h"

class canvasbanvas;

class canvasview : public platform::Canvas {
public:
    explicit canvasview(canvasbanvas* owner) : owner_(owner) {}
    // The object is going: no event reaches it any more.
    void detach() { owner_ = nullptr; }
    // The base canvas the widget shows, or nothing once it has gone.
    canvasbanvas* owner() const { return owner_; }

    void Open() override;
    bool MouseDown(int x, int y) override;
    void MouseDrag(int x, int y) override;
    void MouseUp(int x, int y) override;
    void MouseMove(int x, int y) override;
    bool MouseWheel(int x, int y, int deltaX, int deltaY) override;
    bool KeyDown(const QString& key) override;
    bool DragOver(int x, int y, const platform::Ref<platform::DragItem>& item) override;
    void DropObject(int x, int y, const platform::Ref<platform::DragItem>& item) override;
    void Paint(const platform::Ref<platform::Graphics>& graphics, const QList<QRect>& areas) override;
    void EnableMenuItems() override;

private:
    canvasbanvas* owner_;
};
