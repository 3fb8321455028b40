// The payload of every drag inside the program: what is dragged (list
// entries, composition objects, integers, texts), where the drag came from
// and how its picture is shown. A plain record, filled by the source before
// the drag starts and read by every control the pointer passes over.
#pragma once

#include "platform/ref.h"

#include <QString>
#include <QStringList>

#include <algorithm>
#include <cstdint>
#include <vector>

class Pocture;
class compLayerObj;
class plit;

class InternalDragItem : public platform::Object {
public:
    InternalDragItem() = default;
    explicit InternalDragItem(QString origin) : Origin(std::move(origin)) {}

    void addcount() { count1 = 1; }
    // Appends the entry, or, for an entry that links to a playlist, every
    // entry of that playlist.
    void AddItems(const platform::Ref<::plit>& entry);
    void AddInteger(std::int64_t value) { intvalue.push_back(value); }
    void addItemCL(const platform::Ref<compLayerObj>& object) { itemCL.push_back(object); }
    void AddString(const QString& text) { StringValue.push_back(text); }
    // 2 after addcount; else the composition objects when there are any,
    // else the list entries.
    std::int64_t Count() const
    {
        if (count1 == 1)
            return 2;
        return itemCL.empty() ? std::int64_t(plit.size()) : std::int64_t(itemCL.size());
    }
    std::int64_t CountInteger() const { return std::int64_t(intvalue.size()); }
    std::int64_t CountString() const { return std::int64_t(StringValue.size()); }
    // The number the drag picture shows.
    std::int64_t Dispcount() const { return std::max(Count(), CountInteger()); }

    // Offset of the drag picture from the pointer.
    std::int64_t BaseX = 0;
    std::int64_t BaseY = 0;
    std::int64_t count1 = 0;
    bool disabled = false;
    // Files dragged in from outside the program: no picture moves with it.
    bool external = false;
    std::vector<std::int64_t> intvalue;
    std::vector<platform::Ref<compLayerObj>> itemCL;
    bool NoPocture = false;
    QString Origin;
    // A ready drag picture, shown as it is.
    platform::Ref<Pocture> Pic;
    std::vector<platform::Ref<::plit>> plit;
    // The picture stays visible over the control the drag started in.
    bool ShowPoctureAlways = false;
    QStringList StringValue;
    std::int64_t Type = 0;
    bool UseAlternativePocture = false;
};
