// The engine for tests of the window's decks that need real players but no
// sound: a sound system on no device, on which the decks take their mixer
// slots and the decoders their threads, and nothing sounds; and the two main
// deck players of that engine in place of the window's fake ones.
#pragma once

#include "model/bridge/amo.h"
#include "model/bridge/filemod.h"
#include "platform/ref.h"
#include "tests/support/deckslots.h"
#include "ui/registry/mawra.h"
#include "ui/main/registry/mawpla.h"
#include "vorta.h"

#include <QString>

#include <array>
#include <cstdint>

namespace silentengine {

// The engine started under the application name and a sound system opened
// on no device at the rate; null (the engine left closed) when it cannot.
inline SC* open(const char* appName, int rate)
{
    if (VORTA(System_Init)() != 0)
        return nullptr;
    VORTA(setappname)(appName);
    filemod::init();
    SC* system = VORTA(SoundSystem_Create)(VORTA(System_GetNumDevices)() + 10, -1, 2, 0, -1, false, false, 512,
                                          rate, 1, false, nullptr);
    if (system == nullptr)
        return nullptr;
    amo::syshap = {system, nullptr};
    filemod::setsys(1);
    return system;
}

// The decoders let go, then the sound system and the engine closed.
inline void close(SC*& system)
{
    filemod::setsys(0);
    filemod::ClearOld(-1);
    filemod::dispose();
    amo::syshap = {};
    if (system != nullptr) {
        VORTA(SoundSystem_Close)(system);
        VORTA(SoundSystem_CloseEnd)(system);
        system = nullptr;
    }
    VORTA(System_Close)();
}

// Two main deck players of the running engine (on whatever device) become
// the window's decks, shown in the on-screen slots.
inline void mainDecks(std::array<platform::Ref<mawpla>, 2>& decks)
{
    for (std::size_t s = 0; s < 2; ++s) {
        decks[s] = platform::New<mawpla>();
        decks[s]->mainpla = 1;
        decks[s]->indd = std::int64_t(s);
        decks[s]->Construct(QStringLiteral("main"), std::int64_t(s));
        decks[s]->index = std::int64_t(s);
    }
    mawra::pla = {decks[0], decks[1]};
    guitest::showDecks(0, 1);
}

} // namespace silentengine
