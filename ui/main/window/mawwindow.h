// The main window's platform window: a skinned window that hands every
// window event to the main window object's handler of that event. It holds
// the object weakly, so the window never keeps its owner alive.
#pragma once

#include "platform/ref.h"
#include "ui/kit/windows/windowm.h"

class maw;

class mawwindow : public windowm {
public:
    explicit mawwindow(const platform::Ref<maw>& owner);

    platform::Ref<maw> owner() const { return owner_.Get(); }

    // ---- Events of the base, to the owner ------------------------------
    void Open() override;
    void activate() override;
    void deactivate() override;
    bool cancelClose(bool appQuitting) override;
    void EnableMenuItemsEvent() override;

    // ---- Events of the platform window, to the owner -------------------
    void Moved() override;
    void Resized() override;
    // The wheel over the window, to the owner's canvas.
    bool mousewheel(std::int64_t x, std::int64_t y, std::int64_t deltaX, std::int64_t deltaY) override;
    // A key typed while no canvas takes it, to the owner's key-down event.
    bool keyDown(const QString& key) override;

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    // A press on the window where the canvas does not take it, with the
    // contextual-click state (secondary button, or Meta with the primary).
    void mousePressEvent(QMouseEvent* event) override;

private:
    platform::WeakRef<maw> owner_;
};
