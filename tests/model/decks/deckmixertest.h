// Helpers of the deck's tempo and mixer tests: a fresh model against the
// recording stand-in engine, decks with engine players the stand-in made,
// and the logged calls of one export read back as numbers; after every test
// no engine call may have got a freed handle.
#pragma once

#include "base/globals/globalsettings.h"
#include "base/settings/prefs.h"
#include "model/bridge/amo.h"
#include "model/decks/ppla.h"
#include "model/decks/pplastate.h"
#include "model/lists/plit.h"
#include "tests/model/effectstest.h"
#include "tests/model/modeltest.h"
#include "tests/support/vorta_standin.h"
#include "model/decks/mainadjustmodule.h"
#include "model/decks/mawradecks.h"

#include <QString>

#include <cstdlib>
#include <string>
#include <vector>

// One logged call: the export's name and its arguments as the log wrote
// them, numbers readable with num.
struct Call {
    std::string name;
    std::vector<std::string> args;

    double num(std::size_t i) const { return std::strtod(args.at(i).c_str(), nullptr); }
};

inline Call parseCall(const std::string& line)
{
    Call call;
    const std::size_t open = line.find('(');
    call.name = line.substr(0, open);
    const std::string inner = line.substr(open + 1, line.size() - open - 2);
    std::size_t from = 0;
    while (!inner.empty()) {
        const std::size_t comma = inner.find(", ", from);
        call.args.push_back(inner.substr(from, comma == std::string::npos ? std::string::npos : comma - from));
        if (comma == std::string::npos)
            break;
        from = comma + 2;
    }
    return call;
}

// The calls of exports of exactly that name, in order.
inline std::vector<Call> callsOf(const std::string& name)
{
    std::vector<Call> found;
    for (const std::string& line : VortaStandin::calls()) {
        Call call = parseCall(line);
        if (call.name == name)
            found.push_back(std::move(call));
    }
    return found;
}

class DeckMixerTest : public ModelTest {
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        freshEffectsModel();
        amo::OutputSampleRate = 44100;
        amo::UseExternalMixer = false;
        amo::IsMic = amo::ismicnosound = false;
        mainadjustmodule::tempo_enabled = 0;
        mainadjustmodule::tempo_preset = nullptr;
        mainadjustmodule::tempov = mainadjustmodule::ratev = 1;
        mainadjustmodule::pitchv = 0;
        Globals::MixModeValue = 0;
        Globals::resetdecktempoval = false;
        Globals::IsNormalizeValue = false;
        Globals::BPMDetectionDecimal = 1;
        VortaStandin::forgetFreedUses();
    }
    void TearDown() override
    {
        EXPECT_EQ(VortaStandin::freedUses(), Log{}) << "engine calls with a freed handle";
        amo::syshap = {};
        amo::CueSystemAvailable = false;
        ModelTest::TearDown();
    }

    // A deck of that family and routing index with its default and tempo
    // states and, unless players is 0, that many engine players.
    platform::Ref<ppla> deck(const QString& connector = QStringLiteral("main"), std::int64_t indd = 0,
                             int players = 1)
    {
        auto made = platform::New<ppla>();
        made->connector = connector;
        made->indd = indd;
        made->DefaultPlayerState = platform::New<pplastate>(made);
        made->tempostate = platform::New<pplastate>();
        made->HanUb = players > 1 ? 1 : 0;
        for (int i = 0; i < players; ++i)
            made->phanv[std::size_t(i)] = VORTA(player_create)(0, 44100, 44100, false, false, false, 0);
        VortaStandin::clear();
        return made;
    }
    // The engine player i of the deck as the log names it.
    static std::string player(const platform::Ref<ppla>& d, std::size_t i = 0)
    {
        return VortaStandin::arg(d->phanv[i]);
    }
    // Two sound systems, handles the stand-in made.
    static void runningSystems()
    {
        amo::syshap[0] = static_cast<SC*>(VORTA(SoundSystem_Create)(0, -1, 2, 0, -1, false, false, 0, 0, 1, false, nullptr));
        amo::syshap[1] = static_cast<SC*>(
            VORTA(SoundSystem_Create)(1, -1, 2, 0, -1, false, false, 0, 0, 1, false, amo::syshap[0]));
        amo::CueSystemAvailable = true;
        VortaStandin::clear();
    }

    VortaStandin engine;
};
