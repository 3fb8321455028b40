// What the editor view's tests share: the document fixture with the
// program's skin loaded, so that the controls draw, and a clock of the
// test's own, which stands still until the test moves it.
#pragma once

#include "platform/clock.h"
#include "tests/app/composition/compositiontest.h"
#include "tests/ui/kit/skinmanager/skintest.h"
#include "ui/kit/skinmanager/skinchange.h"

namespace comptest {

class SkinnedFixture : public Fixture {
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        skintest::freshSkin();
        imageModul::UpdateSkin();
        kept = platform::SetClockSource(&clock);
    }
    void TearDown() override
    {
        platform::SetClockSource(kept);
        Fixture::TearDown();
    }
    platform::ManualClock clock{1e6};

private:
    platform::ClockSource* kept = nullptr;
};

} // namespace comptest
