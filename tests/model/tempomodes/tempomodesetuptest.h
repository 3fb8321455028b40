// The fixture of the tempo-mode set-up tests: a fresh definition, and the
// defaults, presets and master tempo put back after each test.
#pragma once

#include "model/decks/mainadjustmodule.h"
#include "model/tempomodes/tempomodedefine.h"
#include "model/tempomodes/tempomodesetup.h"
#include "model/tempomodes/tempomodestore.h"
#include "platform/ref.h"

#include <gtest/gtest.h>

class TempoModeSetup : public ::testing::Test {
protected:
    void SetUp() override { Module2::tempomodedefinep = platform::New<tempoModeDefine>(); }
    void TearDown() override
    {
        Module2::tempomodedefinep = nullptr;
        Module2::tempoModeDefaultv = {};
        Module2::tempoModePreset.clear();
        mainadjustmodule::tempo_enabled = 0;
        mainadjustmodule::tempo_preset = nullptr;
    }
};

// A new set-up of that type.
inline platform::Ref<tempoModeSetup> setupOf(std::int64_t type)
{
    auto setup = platform::New<tempoModeSetup>();
    setup->type_set(type);
    return setup;
}
