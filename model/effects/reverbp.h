// The text presets of the reverb types 14, 15 and 17, as far as the program
// has them yet: the object an effect unit of those types keeps, with its name
// and mode and the link back to the unit. Its text presets, and sending them
// to the engine, come with the reverb panels.
#pragma once

#include "platform/ref.h"

#include <QString>

#include <cstdint>

class effe;

class reverbp : public platform::Object {
public:
    reverbp(QString presetName, std::int64_t presetMode) : name(std::move(presetName)), mode(presetMode) {}

    // Sends the LFO set-up of the text presets to the unit's engine effects;
    // there are no text presets yet, so nothing is sent.
    void Applytxtpresets() {}

    QString name;
    std::int64_t mode = 0;
    // 1: the unit's panel shows its band display.
    std::int64_t showDisp = 0;
    // The unit the object belongs to (not kept alive by it).
    platform::WeakRef<effe> eff;
};
