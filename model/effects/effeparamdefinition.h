// The table of an effect unit's parameters, as far as the program has it
// yet: their names, from the parameter definitions of the unit's type (none
// while the definitions are not loaded).
#pragma once

#include "platform/ref.h"

#include <QStringList>

class effe;

class effeparamdefinition : public platform::Object {
public:
    explicit effeparamdefinition(const effe& unit);

    QStringList names;
};
