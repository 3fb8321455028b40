// The model's tests that go through the application or its interface: each
// model test starts with the application's activation, as the program's
// model does (the samplers, the source list's manager, the lookups), and
// every test ends by letting go of the lists, panels and samplers of the
// interface's registry that it set.
#include "app/appobject.h"
#include "tests/model/modeltest.h"
#include "ui/registry/mawra.h"
#include "ui/sampler/samplerclass.h"

#include <gtest/gtest.h>

namespace {

void letGoOfTheRegistry()
{
    mawra::sublist = nullptr;
    mawra::tlist = nullptr;
    mawra::fadeview = nullptr;
    sampmo::Main = {};
}

class RegistryRelease : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo&) override { letGoOfTheRegistry(); }
};

const bool registryReleaseInstalled = [] {
    modelTestSteps.start = [] { app().AfterActivate(); };
    ::testing::UnitTest::GetInstance()->listeners().Append(new RegistryRelease);
    return true;
}();

} // namespace
