// The parameter definitions of the effect types, as far as the program has
// them yet: for each type (found by name) its parameters in index order, with
// their names, defaults, main-parameter order and groups. Reading them from
// the resources comes with the effect panels; lookups never fail: what is not
// defined reads as an empty definition.
#pragma once

#include "model/effects/efftypes.h"
#include "platform/ref.h"
#include "platform/text.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

class effparamDefineitemparam : public platform::Object {
public:
    QString name;
    // 0: no main parameter; k + 1: main parameter k.
    std::int64_t UIorder = 0;
    // The default on the parameter's 0-to-1 scale.
    double default_ = 0;
    // A free tag; "semitones" marks a pitch parameter.
    QString group;
};

class effParamDefineItem : public platform::Object {
public:
    bool nameMatches(const QString& name) const
    {
        for (const QString& candidate : names) {
            if (platform::TextEquals(candidate, name))
                return true;
        }
        return false;
    }
    std::int64_t paramCount() const { return std::int64_t(params.size()); }
    // The blank parameter past the last one.
    platform::Ref<effparamDefineitemparam> parambyidx(std::int64_t index) const
    {
        return index >= 0 && index < paramCount() ? params[std::size_t(index)] : blank;
    }
    QString paramnamebyidx(std::int64_t index) const
    {
        return index >= 0 && index < paramCount() ? params[std::size_t(index)]->name : QString();
    }

    QStringList names;
    std::vector<platform::Ref<effparamDefineitemparam>> params;
    platform::Ref<effparamDefineitemparam> blank = platform::New<effparamDefineitemparam>();
};

class effParamDefine : public platform::Object {
public:
    // The first definition found under the name, else the blank one.
    platform::Ref<effParamDefineItem> effectbyname(const QString& name) const
    {
        for (const platform::Ref<effParamDefineItem>& definition : item) {
            if (definition->nameMatches(name))
                return definition;
        }
        return blank;
    }
    // The definition of the effect type's name.
    platform::Ref<effParamDefineItem> effectbyindex(std::int64_t type) const { return effectbyname(effm::effName(type)); }

    // Reads the definitions from the resource "dict.txt", appending to item;
    // the reader comes with the effect panels, so the set stays empty.
    void load() {}

    std::vector<platform::Ref<effParamDefineItem>> item;
    platform::Ref<effParamDefineItem> blank = platform::New<effParamDefineItem>();
};
