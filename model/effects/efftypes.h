// The effect type catalogue of the effects module: the twenty effect types
// (0 to 19, the numbers the engine's effect creation takes) with their
// names, the list of the 17 names offered in add-effect menus in their fixed
// order (menu positions, which MIDI set-ups store), effect factories, and the
// parameter lookups through the parameter definitions. Names are compared
// without regard to case.
#pragma once

#include "platform/ref.h"

#include <QString>
#include <QStringList>

#include <cstdint>

class effe;
class effParamDefine;

namespace effm {

// The name of the type, "" for a number outside 0 to 19.
QString effName(std::int64_t type);

// The menu list and its length (17 once built).
extern QStringList efnames;
extern std::int64_t count;
// Builds the menu list when it is empty.
void efNamesSet();
// The name at the menu position (the list built first); OutOfRangeException
// outside the list.
QString AvailableName(std::int64_t position);
// The menu position of the name (the list built first), -1 when absent.
std::int64_t AvailableNameIndex(const QString& name);
// The add-effect menu of these names and the panels of the types:
// ui/effects/efftypesmenu.h.

// The type of a name as MIDI set-ups and menus convert it: "Reverb HC" and
// "Distort-" give -1, any other unknown name 0.
std::int64_t nametotype(const QString& name);
// nametotype of the name at the menu position; OutOfRangeException outside.
std::int64_t nameindextotype(std::int64_t position);
// The menu position of the type's name (the list as it is), -1 when absent.
std::int64_t typetonameindex(std::int64_t type);

// A new unit of the type with one engine effect place, not yet constructed
// for a chain. The type is not checked.
platform::Ref<effe> NewByIndex(std::int64_t type);
// A new unit of the named type (any of the twenty names); nothing for
// another name.
platform::Ref<effe> NewByName(const QString& name);

// The last display id handed out, and the next one.
extern std::int64_t effdispidcount;
std::int64_t neweffdispid();

// Always false: no effect is left out of the MIDI action list.
bool notused(std::int64_t index, const QString& name);

// The parameter definitions of all effect types; nothing until start-up
// loads them, and the parameter lookups below then raise
// MissingObjectException.
extern platform::Ref<effParamDefine> effparamdefinep;

// The parameters of the effect at the menu position; a position outside the
// list reads as a definition without parameters.
std::int64_t paramCount(std::int64_t position);
std::int64_t efParamCount(std::int64_t position);
QString paramName(const QString& effectName, std::int64_t index);
QString paramName(std::int64_t position, std::int64_t index);
// The index (0 to 99) of the first parameter whose main-parameter order is
// kind + 1 (kind 0 to 3); -1 when there is none.
std::int64_t mainparam(std::int64_t position, std::int64_t kind);
// Its name; "" when there is none.
QString mainparamstr(std::int64_t position, std::int64_t kind);
// A parameter label for lists: the text before the first ":" without "(".
QString cleanparamn(const QString& label);

} // namespace effm
