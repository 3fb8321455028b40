// A listing of one folder: the folder's wrapper and the listed items.
#pragma once

#include "base/files/foitem.h"
#include "platform/ref.h"

#include <QList>
#include <QString>
#include <QStringList>

class folderlisting : public platform::Object {
public:
    // The item at the 0-based position, or nothing past the last one (and
    // before the first).
    platform::Ref<foitem> byIdx(qsizetype i) const { return i >= 0 && i < f.size() ? f[i] : nullptr; }
    qsizetype Count() const { return f.size(); }

    platform::Ref<foitem> thef;
    QList<platform::Ref<foitem>> f;
    QStringList na;
    QString name;
};
