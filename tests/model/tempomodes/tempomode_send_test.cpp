// What a deck player receives for a tempo-mode set-up, read from the
// recording stand-in engine: the type, then per parameter set its choices,
// its values and its solo switch, then the bypass setting.

#include "model/tempomodes/tempomodedefine.h"
#include "model/tempomodes/tempomodedefineparams.h"
#include "model/tempomodes/tempomodeengine.h"
#include "model/tempomodes/tempomodesetup.h"
#include "tests/support/vorta_standin.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::string setInt(int set, int index, int value)
{
    return "BC_tempoMode_setParamI(#1, 0, " + std::to_string(set) + ", " + std::to_string(index) + ", " +
           std::to_string(value) + ")";
}

std::string setFloat(int set, int index, const char* value)
{
    return "BC_tempoMode_setParamF(#1, 0, " + std::to_string(set) + ", " + std::to_string(index) + ", " + value +
           ")";
}

} // namespace

TEST(TempoModeSend, EverySetByIndexThenTheBypass)
{
    VortaStandin standin;
    BC* deck = VORTA(player_create)(0, 44100, 44100, false, false, false, 0);
    tempoModeSetup mb;
    mb.type_set(1);
    mb.reset();
    mb.paramsp->params[1]->solo = true;
    mb.paramsp->bypass_atidle = 0;
    mb.ival_assign(2, 0, 1);
    standin.clear();
    tempoModeSend(deck, 0, mb);

    const std::vector<std::string> calls = standin.calls({"BC_"});
    constexpr size_t kSet = 15 + 99 + 1;
    ASSERT_EQ(calls.size(), 1 + 3 * kSet + 1);
    EXPECT_EQ(calls[0], "BC_setIVal(#1, 0, 0, 1)");
    for (int set = 0; set < 3; ++set) {
        const size_t at = 1 + set * kSet;
        EXPECT_EQ(calls[at], setInt(set, 0, set == 2 ? 1 : 0)) << "Very Slow";
        EXPECT_EQ(calls[at + 1], setInt(set, 1, 5)) << "the lower crossover";
        EXPECT_EQ(calls[at + 2], setInt(set, 2, 1)) << "the upper crossover";
        EXPECT_EQ(calls[at + 14], setInt(set, 14, 0)) << "past the choices";
        EXPECT_EQ(calls[at + 15 + 10], setFloat(set, 10, "0.8")) << "adjust";
        EXPECT_EQ(calls[at + 15 + 23], setFloat(set, 23, "0")) << "past the values";
        EXPECT_EQ(calls[at + 15 + 98], setFloat(set, 98, "0"));
        EXPECT_EQ(calls[at + 15 + 99], setInt(set, 20, set == 1 ? 1 : 0)) << "solo";
    }
    // Each band its own values.
    EXPECT_EQ(calls[1 + 15], setFloat(0, 0, "0.55"));
    EXPECT_EQ(calls[1 + kSet + 15], setFloat(1, 0, "0.46"));
    EXPECT_EQ(calls[1 + 2 * kSet + 15], setFloat(2, 0, "0.8"));
    EXPECT_EQ(calls.back(), setInt(0, 19, 0));

    // A one-set type sends one set; "AU" has nothing but zeros to send.
    tempoModeSetup au;
    standin.clear();
    tempoModeSend(deck, 0, au);
    const std::vector<std::string> auCalls = standin.calls({"BC_"});
    ASSERT_EQ(auCalls.size(), 1 + kSet + 1);
    EXPECT_EQ(auCalls[0], "BC_setIVal(#1, 0, 0, 0)");
    EXPECT_EQ(auCalls[1 + 15 + 5], setFloat(0, 5, "0"));
    EXPECT_EQ(auCalls.back(), setInt(0, 19, 1));
}
