// The parts the list and text windows are built from: a host canvas, a
// button and a window frame that hand their events to the window object
// that made them, and the frame's teardown. Each hook is optional; a
// window that sets none gets the base's behaviour.
#pragma once

#include "platform/ref.h"
#include "ui/kit/buttons/genbutsc.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/windows/windowm.h"

#include <QString>

#include <functional>
#include <memory>

namespace dialogparts {

class Canvas : public pgui {
public:
    bool adders() override
    {
        if (onAdders)
            onAdders();
        return false;
    }
    void keydown(const QString& key) override
    {
        if (onKey)
            onKey(key);
    }
    bool MouseDown(std::int64_t x, std::int64_t y) override { return onMouseDown && onMouseDown(x, y); }
    bool mousedown_nocontrolsclicked() override
    {
        if (onFreePress)
            onFreePress();
        return false;
    }
    void MenuSelection(const platform::Ref<DMenu>& menu, const platform::Ref<DMenu>&) override
    {
        if (onMenu)
            onMenu(menu);
    }

    std::function<void()> onAdders;
    std::function<void(const QString&)> onKey;
    std::function<bool(std::int64_t, std::int64_t)> onMouseDown;
    std::function<void()> onFreePress;
    std::function<void(const platform::Ref<DMenu>&)> onMenu;
};

class Button : public genbutsc {
public:
    Button(const QString& caption, std::int64_t width, std::int64_t height)
    {
        Labeli = caption;
        wid = width;
        hei = height;
    }
    void UpActionValid() override
    {
        if (onUp)
            onUp();
    }
    std::function<void()> onUp;
};

class Frame : public windowm {
public:
    // Frame 2, the modal-dialog frame, is application modal.
    explicit Frame(int frame) : windowm(frame)
    {
        if (frame == 2)
            setWindowModality(Qt::ApplicationModal);
    }
    // The hooks run from copies: closing clears them while they run.
    bool keyDown(const QString& key) override
    {
        if (const auto hook = onKey)
            hook(key);
        return false;
    }
    // The platform's own close (the program quitting, say) tears the
    // canvas down as the window's own closing does.
    bool cancelClose(bool) override
    {
        if (const auto hook = onClosing)
            hook();
        return false;
    }
    std::function<void(const QString&)> onKey;
    std::function<void()> onClosing;
};

// A host canvas (of the dialog's own canvas class, Canvas by default)
// filling the window's top-left width x height, drawing nothing until its
// construction unlocks it.
template <class C = Canvas> platform::Ref<C> makeCanvas(QWidget* parent, int width, int height)
{
    auto canvas = platform::New<C>();
    canvas->canvas()->setParent(parent);
    canvas->canvas()->setGeometry(0, 0, width, height);
    canvas->LockDrawing = true;
    canvas->LockDrawingSecond = true;
    return canvas;
}

// Tears the canvas down, closes the frame and deletes it once the event
// that asked is over; the window object stays alive until then, so the
// canvas's own handler can still return through it.
void closeLater(const platform::Ref<platform::Object>& owner, std::unique_ptr<Frame>& frame,
                const platform::Ref<pgui>& canvas);
// The same for a frame the platform is closing already: it is let go and
// deleted once its close is over.
void releaseLater(const platform::Ref<platform::Object>& owner, std::unique_ptr<Frame>& frame);

} // namespace dialogparts
