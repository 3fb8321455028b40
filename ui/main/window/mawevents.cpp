// The main window's answers to its platform window's events.
#include "ui/main/maw.h"

#include "app/appobject.h"
#include "ui/kit/windows/windowm.h"

#include <QTimer>

void maw::Event_Open() {}
void maw::Event_activate() {}
void maw::Event_deactivate() {}

bool maw::Event_cancelClose(bool appQuitting)
{
    if (appQuitting || app().quitconfirmed)
        return false;
    QTimer::singleShot(0, [] { app().CloseRequest(); });
    return true;
}

void maw::Event_EnableMenuItems() {}
void maw::Event_Maximize() {}
void maw::Event_Minimize() {}
void maw::Event_Restore() {}
void maw::Event_Moved() {}
void maw::Event_Resizing() {}
void maw::Event_Resized() {}
void maw::Event_Paint() {}
void maw::AddMenuHandlers(const platform::Ref<windowm>&) {}
void maw::subtimefield1_Open() {}
void maw::EditorWave_DropObject(const platform::Ref<InternalDragItem>&) {}
