// A tempo-mode set-up of a deck state: which time-stretch type it uses and
// its parameters. The types and their parameters come with the tempo modes;
// a set-up so far only copies itself.
#pragma once

#include "platform/ref.h"

#include <QList>

#include <cstdint>

class tempoModeSetup : public platform::Object {
public:
    platform::Ref<tempoModeSetup> Duplicate() const { return platform::New<tempoModeSetup>(*this); }

    std::int64_t type = 0;
    QList<double> params;
};
