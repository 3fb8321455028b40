/*
 * Lists developer commands in a menu, with each caption as an item.
 */
#include "tools/terminals.h"

#include "ui/kit/menus/dmenu.h"

void terminals::addtoMenu(DMenu& menu) const
{
    for (const QString& caption : commands)
        menu.AddItem(caption, QString());
}
