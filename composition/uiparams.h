// Generic parameter lists of the composition editor's panels: a multi-list
// holds lists, a list holds items, an item holds one float and one integer
// value with its label and display settings.
#pragma once

#include "platform/ref.h"

#include <QString>

#include <cstdint>
#include <vector>

class UIParamItem : public platform::Object {
public:
    std::int64_t type = 0;
    QString label;
    double valf = 0;
    std::int64_t vali = 0;
    bool rightclickalter = false;
    double minf = 0;
    double maxf = 0;
    bool disabled = false;
    std::int64_t grouping = 0;
};

class UIParamList : public platform::Object {
public:
    QString label;
    std::vector<platform::Ref<UIParamItem>> item;
    QString id_add;
};

class UIparamMultiList : public platform::Object {
public:
    QString label;
    std::vector<platform::Ref<UIParamList>> list;
    std::int64_t listn = 0;
    std::int64_t viewitem = 0;
    std::int64_t viewHeight = 0;
    std::int64_t paste = 0;
    std::int64_t copied = 0;
    std::int64_t sliderlabelwidth = 0;
};
