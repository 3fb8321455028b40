#include "ui/kit/dialogs/drawnwindows.h"

#include "ui/kit/dialogs/messwin.h"

#include <QEventLoop>
#include <QPointer>

// Each message opens a window of its own, shown in front of the others.
void DrawnWindows::OpenMessage(const platform::Ref<MessageWindow>& window)
{
    auto* shown = new messWin(window);
    shown->show();
    shown->BringToFront();
}

// The window in a nested event loop until it has closed; its timers go on
// meanwhile.
void DrawnWindows::RunMessage(const platform::Ref<MessageWindow>& window)
{
    QPointer<messWin> shown = new messWin(window);
    QEventLoop loop;
    bool closed = false;
    shown->whenClosed = [&] {
        closed = true;
        loop.quit();
    };
    shown->show();
    shown->BringToFront();
    if (!closed && shown && shown->isVisible())
        loop.exec();
    if (shown)
        shown->whenClosed = nullptr;
}
