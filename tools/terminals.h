// The developer command list: named commands the developers run from the
// File menu. Each command's caption is a menu item of its own.
#pragma once

#include "platform/ref.h"

#include <QList>
#include <QString>

class DMenu;

class terminals : public platform::Object {
public:
    // Appends one item per command caption, in list order, each with an
    // empty shortcut name; nothing for an empty list.
    void addtoMenu(DMenu& menu) const;

    // The command captions in menu order; empty until commands are loaded.
    QList<QString> commands;
};
