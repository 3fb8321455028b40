// One parameter set of a tempo-mode definition: its parameters in definition
// order, the same parameters split by kind into a value list and a choice
// list (a parameter's position in its list is its number, also towards the
// engine), the names already assigned while stored values are read back, and
// the set's solo switch.
#pragma once

#include "platform/ref.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>

class tempomodedefineitem;

class tempomodedefineParams : public platform::Object {
public:
    // Rebuilds itemlist_float and itemlist_int from item; items of another
    // kind stand in neither list.
    void CreateParams_Itemlists_separately();
    // Replaces the items by independent copies of the source's items; the
    // split lists stay as they were until they are rebuilt.
    void pastefromcreatedonce(const tempomodedefineParams& source);
    // An independent copy with its split lists built and the same solo
    // switch; nothing assigned yet and debug_index 0.
    platform::Ref<tempomodedefineParams> Duplicate() const;
    // Gives one stored parameter's values to the items of its name (letter
    // case aside): the n-th stored parameter of a name, counted from 0 over
    // the calls on this set, reaches the n-th item of that name and every
    // later one. So items that share a name each get their own stored value.
    void assignReadParam(const tempomodedefineitem& read);
    // The items of that name (letter case aside) from the rank-th of them on,
    // in order.
    QList<platform::Ref<tempomodedefineitem>> namedFrom(const QString& name, qsizetype rank) const;
    // Every item takes fval and ival of the source's item at its position, as
    // far as both sets reach; names and kinds are not compared.
    void pastefrom(const tempomodedefineParams& source);

    std::int64_t paramCount() const { return item.size(); }
    std::int64_t paramCount_float() const { return itemlist_float.size(); }
    std::int64_t paramCount_int() const { return itemlist_int.size(); }

    QList<platform::Ref<tempomodedefineitem>> item;
    // The same objects as in item.
    QList<platform::Ref<tempomodedefineitem>> itemlist_float;
    QList<platform::Ref<tempomodedefineitem>> itemlist_int;
    QStringList assignReadParam_done;
    // Sent to the engine as integer parameter 20 of the set; not stored.
    bool solo = false;
    std::int64_t debug_index = 0;
};
