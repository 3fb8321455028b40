// The parameter definitions of the effect types, read once at start-up from
// the resource "dict.txt": for each type (found by name) its parameters in
// index order, with their names, captions, display ranges, defaults, knob
// styles, layout hints, groups and main-parameter marks. Lookups never fail:
// what is not defined reads as an empty definition.
#pragma once

#include "model/effects/efftypes.h"
#include "platform/ref.h"
#include "platform/text.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

class textinputstreamfo;

class effparamDefineitemparam : public platform::Object {
public:
    // The parameter line as written.
    QString name;
    // 0: no main parameter; k + 1: main parameter k.
    std::int64_t UIorder = 0;
    // The knob caption.
    QString label;
    // The display range ("+-12.0", "100", ...), read by the parameter texts.
    QString rangestr;
    // 1: a knob with a middle point.
    std::int64_t knobtype = 0;
    // Panel layout: the next knob starts a new row.
    bool nextrowafterthis = false;
    // The default on the parameter's 0-to-1 scale.
    double default_ = 0;
    // A free tag; "semitones" marks a pitch parameter.
    QString group;
    // Panel layout: knob places left empty after this one.
    std::int64_t UIspace = 0;
};

class effParamDefineItem : public platform::Object {
public:
    // Applies one content line of the block: an attribute of the last
    // parameter, a main-parameter mark, or else a new parameter.
    void addParamLine(const QString& line);
    bool nameMatches(const QString& name) const
    {
        for (const QString& candidate : names) {
            if (platform::TextEquals(candidate, name))
                return true;
        }
        return false;
    }
    // The first parameter of the name (any case); 0 when there is none.
    std::int64_t paramidxfromparamname(const QString& name) const;
    QString paramnamebyidx(std::int64_t index) const
    {
        return index >= 0 && index < paramCount() ? params[std::size_t(index)]->name : QString();
    }
    std::int64_t paramCount() const { return std::int64_t(params.size()); }
    // The blank parameter past the last one.
    platform::Ref<effparamDefineitemparam> parambyidx(std::int64_t index) const
    {
        return index >= 0 && index < paramCount() ? params[std::size_t(index)] : blank;
    }
    // True, with value set to the line less its first (key length + 1)
    // characters, when the line holds the key followed by ":" (any case).
    static bool getvalueIDPair(const QString& line, const QString& key, QString& value);

    QStringList names;
    std::vector<platform::Ref<effparamDefineitemparam>> params;
    // The parameter attribute lines apply to; none before the first.
    platform::Ref<effparamDefineitemparam> lastparam;
    platform::Ref<effparamDefineitemparam> blank = platform::New<effparamDefineitemparam>();
};

class effParamDefine : public platform::Object {
public:
    // Reads "dict.txt" from the resources, appending to item; a resource
    // that is not there leaves the set empty.
    void load();
    // Reads the definitions from the lines; a first line other than "dict"
    // (any case) reads nothing.
    void read(textinputstreamfo& lines);
    // The definition of the effect type's name.
    platform::Ref<effParamDefineItem> effectbyindex(std::int64_t type) const { return effectbyname(effm::effName(type)); }
    // The first definition found under the name, else the blank one.
    platform::Ref<effParamDefineItem> effectbyname(const QString& name) const
    {
        for (const platform::Ref<effParamDefineItem>& definition : item) {
            if (definition->nameMatches(name))
                return definition;
        }
        return blank;
    }

    std::vector<platform::Ref<effParamDefineItem>> item;
    platform::Ref<effParamDefineItem> blank = platform::New<effParamDefineItem>();
};
