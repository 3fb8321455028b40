// The factory placement of the controls of the interface's panels: one
// placement set per container class, one item per placed control.
#pragma once

#include "platform/ref.h"

#include <QList>
#include <QString>

#include <cstdint>

class devPlacementItem : public platform::Object {
public:
    std::int64_t l = 0;
    std::int64_t t = 0;
    std::int64_t w = 0;
    std::int64_t h = 0;
    // 0 for a hidden control.
    std::int64_t vis = 0;
    std::int64_t group = 0;
    // The name of the placed control.
    QString sn;
    double scal = 0;
};

class devPlacement : public platform::Object {
public:
    // The placement name of one container class.
    QString className;
    QList<platform::Ref<devPlacementItem>> item;
};
