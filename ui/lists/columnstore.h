// The columns of a list: each column shows one or more column ids side by
// side at its width.
#pragma once

#include "model/lists/tagmo.h"
#include "platform/ref.h"

#include <QList>
#include <QString>

class ColumnStoreItem : public platform::Object {
public:
    // No column id, width 0.
    ColumnStoreItem() = default;
    // A column that shows the named column.
    ColumnStoreItem(const QString& name, int width) : Width(width) { AddName(name); }
    // A column that shows the three named columns together, in that order.
    ColumnStoreItem(const QString& name1, const QString& name2, const QString& name3, int width) : Width(width)
    {
        AddName(name1);
        AddName(name2);
        AddName(name3);
    }

    void AddName(const QString& name) { names.append(tagmo::TagStringToIndex(name)); }

    QList<int> names;
    int Width = 0;
};

class ColumnStore : public platform::Object {
public:
    void Add(const platform::Ref<ColumnStoreItem>& item) { Column.append(item); }
    // A new set of new items with the same column ids and widths.
    platform::Ref<ColumnStore> Duplicate() const
    {
        auto copy = platform::New<ColumnStore>();
        for (const platform::Ref<ColumnStoreItem>& item : Column) {
            auto column = platform::New<ColumnStoreItem>();
            column->names = item->names;
            column->Width = item->Width;
            copy->Add(column);
        }
        return copy;
    }
    qsizetype Count() const { return Column.size(); }

    QList<platform::Ref<ColumnStoreItem>> Column;
};
