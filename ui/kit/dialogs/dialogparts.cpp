#include "ui/kit/dialogs/dialogparts.h"

namespace dialogparts {

void closeLater(const platform::Ref<platform::Object>& owner, Frame* frame, const platform::Ref<pgui>& canvas)
{
    if (canvas) {
        canvas->Destruct(0);
        canvas->focusedcontrol(nullptr);
    }
    if (!frame)
        return;
    frame->onClosing = nullptr;
    frame->onKey = nullptr;
    frame->close();
    QObject::connect(frame, &QObject::destroyed, [owner] {});
    frame->deleteLater();
}

} // namespace dialogparts
