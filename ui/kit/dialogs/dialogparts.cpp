/*
 * Detaches a window's frame at once but leaves its deletion to the event loop.
 */
#include "ui/kit/dialogs/dialogparts.h"

namespace dialogparts {

void releaseLater(const platform::Ref<platform::Object>& owner, std::unique_ptr<Frame>& frame)
{
    Frame* window = frame.release();
    if (!window)
        return;
    window->onClosing = nullptr;
    window->onKey = nullptr;
    // The empty lambda exists for its capture, which holds owner until the window is destroyed.
    QObject::connect(window, &QObject::destroyed, [owner] {});
    window->deleteLater();
}

void closeLater(const platform::Ref<platform::Object>& owner, std::unique_ptr<Frame>& frame,
                const platform::Ref<pgui>& canvas)
{
    if (canvas) {
        canvas->Destruct(0);
        canvas->focusedcontrol(nullptr);
    }
    // Fetched first because releaseLater empties frame; the hooks are cleared before close(), so
    // onClosing cannot run again.
    Frame* window = frame.get();
    releaseLater(owner, frame);
    if (window)
        window->close();
}

} // namespace dialogparts
