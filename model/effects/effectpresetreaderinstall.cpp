/*
 * Registers with the settings code a function that reads an effect preset from a stream and
 * returns it as a Variant.
 */
#include "model/effects/effectpresetreaderinstall.h"

#include "base/settings/effectpresetreader.h"
#include "model/effects/effepres.h"
#include "model/effects/effm.h"

void InstallEffectPresetReader()
{
    prefvalue::setEffectPresetReader([](const platform::Ref<bmStream>& stream) {
        platform::Variant value;
        value = effm::ReadEffectPreset673(stream);
        return value;
    });
}
