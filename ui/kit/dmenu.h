// A drawn menu as the code that fills it sees it: its items in order, each
// with its text, its tag and its check mark, and the name that tells the
// receiver which menu it is. Drawing and choosing come with the menus
// themselves.
#pragma once

#include "platform/ref.h"

#include <QList>
#include <QString>

class DMenu : public platform::Object {
public:
    struct Item {
        QString text;
        QString tag;
        bool checked = false;
        bool separator = false;
    };

    void AddItem(const QString& text, const QString& tag) { items.append({text, tag}); }
    void addsep() { items.append({{}, {}, false, true}); }
    // The check mark of the item added last; nothing without items.
    void LastChecked(bool checked)
    {
        if (!items.isEmpty())
            items.last().checked = checked;
    }

    QString name;
    QList<Item> items;
};
