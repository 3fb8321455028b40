// The reverb set-up object on the recording engine stand-in: the default
// preset list goes to every engine instance's reverb model, each inside
// begin and done.
#include "effectstest.h"
#include "model/effects/effe.h"
#include "model/effects/reverbp.h"
#include "tests/support/vorta_standin.h"

using platform::Ref;

TEST(ReverbSetup, TheDefaultPresetSendsItsZerosToEveryModelBetweenBeginAndDone)
{
    freshEffectsModel();
    VortaStandin engine;
    // The second argument is the last chain index, so 1 gives the unit engine effects at 0 and 1,
    // the two models checked below.
    const Ref<effe> unit = liveUnit(14, 1);
    ASSERT_TRUE(unit->prev);
    ASSERT_TRUE(unit->xh[0] && unit->xh[1]);
    // Building the unit may log engine calls too, so the log is emptied just before the presets go
    // out.
    VortaStandin::clear();
    unit->prev->Applytxtpresets();
    const std::vector<std::string> calls = VortaStandin::calls({"revmodel_"});
    ASSERT_EQ(calls.size(), 2u * (1 + 21000 + 1)) << "21,000 values to each of the two models";
    // One model takes 21,002 calls: begin at 0, values at 1 to 21,000, done at 21,001. The second
    // block therefore starts at index 21,002.
    for (const std::size_t model : {std::size_t(0), std::size_t(21002)}) {
        EXPECT_TRUE(calls[model].starts_with("revmodel_lfoSetupbegin(")) << calls[model];
        EXPECT_TRUE(calls[model + 21001].starts_with("revmodel_lfoSetupdone(")) << calls[model + 21001];
        EXPECT_TRUE(calls[model + 1].ends_with(", 0, 0, 0, 0, 0)")) << calls[model + 1];
        EXPECT_TRUE(calls[model + 10501].starts_with("revmodel_lfoSetupi(")) << calls[model + 10501];
    }
    std::size_t nonZero = 0;
    // The samples above look at a few positions; this pass covers the last argument of each value
    // call.
    for (const std::string& call : calls)
        if (!call.starts_with("revmodel_lfoSetupbegin") && !call.starts_with("revmodel_lfoSetupdone") &&
            !call.ends_with(", 0)"))
            ++nonZero;
    EXPECT_EQ(nonZero, 0u);
}
