// Against a stand-in engine that lacks UpdateEffectChainIndex, eff_setPoint
// and revmodel_lfoSetupdone: a chain update, an envelope upload and a
// reverb set-up transfer fail with the function-not-found error before the
// engine chain, the engine effect or the reverb model is locked.

#include "effectstest.h"
#include "model/effects/effchain.h"
#include "model/effects/effe.h"
#include "model/effects/reverbp.h"
#include "platform/exceptions.h"
#include "tests/support/vorta_standin.h"

#include <string>

namespace {

class MissingExports : public ::testing::Test {
protected:
    void SetUp() override { freshEffectsModel(); }

    VortaStandin engine;
};

// The error the call raised (failing when it raised none).
template <class Call>
platform::FunctionNotFoundException notFound(Call call)
{
    try {
        call();
    } catch (const platform::FunctionNotFoundException& e) {
        return e;
    }
    ADD_FAILURE() << "no FunctionNotFoundException";
    return platform::FunctionNotFoundException("", "");
}

bool logged(const char* prefix) { return !VortaStandin::calls({prefix}).empty(); }

} // namespace

TEST_F(MissingExports, AChainUpdateFailsBeforeTheEngineChainIsLocked)
{
    auto chain = New<effChain>(0);
    const Ref<effe> effect = effm::NewByIndex(1);
    VortaStandin::clear();
    const auto e = notFound([&] { chain->UpdateEffects({effect}); });
    EXPECT_EQ(e.function(), "UpdateEffectChainIndex");
    EXPECT_NE(e.library().find("libvorta.so"), std::string::npos);
    EXPECT_FALSE(logged("UpdateEffectChainStart"));
    EXPECT_FALSE(logged("UpdateEffectChainStop"));
    // What was done before the update stays done.
    EXPECT_EQ(chain->Eff.size(), 1u);
    EXPECT_EQ(effect->Container.Get(), chain);
}

TEST_F(MissingExports, AnEnvelopeUploadFailsBeforeTheEngineEffectIsLocked)
{
    Ref<effe> unit = effm::NewByIndex(1);
    unit->Construct(0);
    unit->pPoints[0] = pointSetWith(0, 0, 1, {{0, 1}});
    // Rebuilding sends the values, then fails at the envelopes.
    VortaStandin::clear();
    EXPECT_EQ(notFound([&] { unit->Reconstruct(1, 0); }).function(), "eff_setPoint");
    EXPECT_NE(unit->xh[0], nullptr);
    EXPECT_TRUE(logged("UpdateEffectfParam"));
    EXPECT_FALSE(logged("eff_intm"));
    VortaStandin::clear();
    EXPECT_EQ(notFound([&] { unit->updatePoints(); }).function(), "eff_setPoint");
    EXPECT_TRUE(VortaStandin::calls().empty());
}

TEST_F(MissingExports, AReverbSetupTransferFailsBeforeTheModelIsLocked)
{
    Ref<effe> unit = effm::NewByIndex(14);
    unit->Initialize(0, 0);
    ASSERT_TRUE(unit->prev);
    // An effect without engine instances has no model: nothing to send.
    unit->prev->Applytxtpresets();
    unit->xh[0] = static_cast<VortaEffect*>(VORTA(eff_getptr)(nullptr, 0));
    VortaStandin::clear();
    EXPECT_EQ(notFound([&] { unit->prev->Applytxtpresets(); }).function(), "revmodel_lfoSetupdone");
    EXPECT_FALSE(logged("revmodel_lfoSetupbegin"));
    EXPECT_FALSE(logged("revmodel_lfoSetupd"));
    unit->xh[0] = nullptr;
}
