// The catalogue of tempo-mode factory presets, one list per time-stretch
// type, read from the resource "tempomode_fpresets": one folder per type,
// named as the type list spells it, holding one preset file per preset. The
// tempo-mode control of a deck fills its factory-preset menu from it and
// looks up the preset chosen there.
#pragma once

#include "platform/ref.h"

#include <QList>
#include <QString>

#include <cstdint>

class foitem;
class tempoModeDefine;
class tempomodefactorypreset;

class tempomodefactorypresetsbytype : public platform::Object {
public:
    void add(const platform::Ref<tempomodefactorypreset>& preset) { item.append(preset); }
    std::int64_t Count() const { return item.size(); }

    QList<platform::Ref<tempomodefactorypreset>> item;
};

class tempomodefactorypresets : public platform::Object {
public:
    // For each type whose folder the resource holds, a new list of the
    // presets its files give, in the folder's (name) order. Files that are
    // not valid presets are skipped, and so are presets whose stored type is
    // not the folder's (their values would not fit the type's parameters).
    // Without the resource nothing changes.
    void readAll();
    // The presets of the type; nothing for a type without a list. (The
    // interface's menu of them: ui/decks/tempomodemenus.h.)
    platform::Ref<tempomodefactorypresetsbytype> listOf(std::int64_t type) const;
    // The first preset of the type with that display name, letter case
    // aside; nothing when there is none.
    platform::Ref<tempomodefactorypreset> presetbytypeandname(std::int64_t type, const QString& name) const;
    // Asks for a name ("suntitled" when the window is cancelled) and saves
    // the definition as a preset file of that name in the desktop folder
    // "tempomode_fpresets", in the folder of its type, replacing a file of
    // that name; then reads the resources again. Nothing is written for a
    // name no file can have.
    void write(const platform::Ref<tempoModeDefine>& define);
    // The resource "tempomode_fpresets"; nothing when neither the resources
    // folder nor the packed resources file has it.
    static platform::Ref<foitem> presetsrootf();

    // The list of type i at position i; positions without a list hold
    // nothing.
    QList<platform::Ref<tempomodefactorypresetsbytype>> bytype;
};

namespace prefmo {
// The application's catalogue, made when the application opens.
extern platform::Ref<tempomodefactorypresets> tempomodefactorypresetsp;
} // namespace prefmo
