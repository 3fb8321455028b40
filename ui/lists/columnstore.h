// The columns of a list: each column shows one or more column ids side by
// side at its width.
#pragma once

#include "model/tagmo.h"
#include "platform/ref.h"

#include <QList>
#include <QString>

class ColumnStoreItem : public platform::Object {
public:
    ColumnStoreItem() = default;
    // A column that shows the named column.
    ColumnStoreItem(const QString& name, int width) : Width(width) { AddName(name); }

    void AddName(const QString& name) { names.append(tagmo::TagStringToIndex(name)); }

    QList<int> names;
    int Width = 0;
};

class ColumnStore : public platform::Object {
public:
    void Add(const platform::Ref<ColumnStoreItem>& item) { Column.append(item); }

    QList<platform::Ref<ColumnStoreItem>> Column;
};
