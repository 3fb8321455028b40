// A keyboard shortcut, as far as the program has one yet: the group data
// that files it among the others.
#pragma once

#include "platform/ref.h"
#include "platform/variant.h"

#include <QList>
#include <QString>

class KeyShortcutContainer : public platform::Object {
public:
    // A new shortcut with this one's group data (maingroup, ismenuitem,
    // grouping, notJustMaw), the first six entries of ind and the first five
    // of fvaltypestr; key, modifiers, repeat and values are not copied.
    platform::Ref<KeyShortcutContainer> Duplicatesome() const
    {
        auto copy = platform::New<KeyShortcutContainer>();
        copy->maingroup = maingroup;
        copy->ismenuitem = ismenuitem;
        copy->grouping = grouping;
        copy->notJustMaw = notJustMaw;
        copy->ind = ind.mid(0, 6);
        copy->fvaltypestr = fvaltypestr.mid(0, 5);
        return copy;
    }

    QString maingroup;
    bool ismenuitem = false;
    QString grouping;
    bool notJustMaw = false;
    QList<platform::Variant> ind;
    QList<QString> fvaltypestr;
};
