// What the application sets up before it decodes: its name (the folder of
// the temporary files), the shared list and 200 MiB of RAM blocks.

#include <gtest/gtest.h>

#include "vorta.h"

namespace {

class ConvEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        setappname("Zembrio");
        conv_module_init();
        conv_initRamMode(200u << 20, 44100);
    }
    void TearDown() override
    {
        conv_module_clean(0, nullptr);
        conv_freeRamMode();
    }
};

const auto* const environment = ::testing::AddGlobalTestEnvironment(new ConvEnvironment);

} // namespace
