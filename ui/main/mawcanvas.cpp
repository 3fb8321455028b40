#include "ui/main/mawcanvas.h"

#include "app/appobject.h"
#include "ui/kit/menus/dmenu.h"
#include "ui/kit/menus/dmenubar.h"
#include "ui/main/maw.h"

#include <QTimer>

using platform::Ref;

mawcanvas::mawcanvas(const Ref<maw>& window) : owner(window) {}

void mawcanvas::FlashMenu(const QString& title)
{
    if (const Ref<maw> window = owner.Get())
        window->interf_FlashMenu(title);
}

void mawcanvas::MainMenuSelection(const Ref<DMenu>& menu, const QString& text)
{
    QString item = text;
    if (menu) {
        if (const Ref<DMenuitem> chosen = menu->SelectedDMenuitem())
            item = chosen->text;
    }
    if (item == QLatin1String("Quit")) {
        // After the menu's own handling has ended: quitting tears the canvas
        // down.
        QTimer::singleShot(0, [] { app().CloseRequest(); });
    }
}

bool mawcanvas::KeybOpenMenuBar(const QString& name, std::int64_t direction)
{
    const Ref<maw> window = owner.Get();
    if (!window || !window->mawMenuBar)
        return false;
    window->mawMenuBar->KeybOpen(name, direction);
    return true;
}

void mawcanvas::MainMenuClosed()
{
    if (const Ref<maw> window = owner.Get())
        window->interf_MainMenuClosed();
}
