// The output callback and mixer pass allocate and free nothing while a deck
// plays, loops, brakes, jumps and has its equaliser, filters and effects
// changed. The program counts heap allocations and releases
// (alloc_counter.cpp) inside the callback only; the fill steps between
// blocks run outside the count, as the fill thread does.

#include <cmath>
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "alloc_counter.h"
#include "deck/player.h"
#include "deck_support.h"
#include "decode/conv.h"
#include "effect_fixture.h"
#include "soundsystem_fixture.h"

// Plays one deck through the real output callback, called directly on the test's own thread, first
// with the decoded audio in memory and then from a file. A list of control changes is worked
// through in order, with 60 callbacks after each. Allocations and releases add up over the whole
// list and are checked once, before anything is torn down. The loudest sample is kept as well, so
// that a silent run cannot pass.
TEST(DeckAudioThread, PlayLoopEffectAndTransportChangesAllocateNothing)
{
    ASSERT_EQ(System_Init(), 0);
    setDeckGlobals();
    for (bool ram : {true, false}) {
        convs* reader = decodedReader(sineFile(ram ? "alloc-ram" : "alloc-file", 441, 20), ram);
        ASSERT_NE(reader, nullptr);
        // Makes sure the reader really took the storage this round is meant to test.
        ASSERT_EQ(reader->decodedFile->usesRam.load(), ram ? 1 : 0);
        BC* deck = deckOn(reader);
        SC* sc = systemWithoutStream(2, 0, -1);
        sc->setPlayer(0, deck);
        // Full master level and crossfader, as the application sets them.
        sc->masterTarget = sc->masterGain = 1;
        // Target and current gain are set together, so the level does not have to glide up from
        // another value.
        sc->crossfaderTarget[0] = sc->crossfaderGain[0] = 1;
        VortaEffect* delay = CreateEffect(44100, 0, false);
        switchOnNow(delay);
        VortaEffChain* chain = chainWith({delay});
        VortaEffect* tempo = CreateEffect(44100, 12, false);
        UpdateEffectEnabled(tempo, true);
        VortaEffChain* second = chainWith({tempo});
        sc->slotChains[0][0] = chainOf(chain);

        std::vector<float> device(512 * 2);
        long allocations = 0, releases = 0;
        double loudest = 0;
        auto blocks = [&](int n) {
            for (int k = 0; k < n; ++k) {
                // Fills until the deck has nothing more to do, with 16 steps as the upper bound so
                // that the loop must end.
                for (int i = 0; i < 16 && deck->fill(false); ++i) {
                }
                // A new probe for each block, opened after the filling, keeps the fill steps out
                // of the counts.
                AllocationProbe probe;
                portAudioCallback(nullptr, device.data(), 512, nullptr, 0, sc);
                allocations += probe.allocations();
                releases += probe.releases();
                for (float v : device)
                    loudest = std::max(loudest, static_cast<double>(std::fabs(v)));
            }
        };
        // The order matters: the loop is set while the deck plays, then halved, doubled and
        // shifted before it is left.
        const std::vector<std::function<void()>> changes = {
            [&] { player_controls_play(deck); },
            [&] { player_loopin(deck, player_state_positiondisplay(deck), 0, 11025, 0.1f); },
            [&] { LoopHalve(deck, 2); },
            [&] { LoopDouble(deck, 2); },
            [&] { ShiftLoopRight(deck, 1); },
            [&] { player_loopout(deck); },
            [&] { UpdateEffectfParam(delay, 1, 0.3f); },
            [&] { UpdateEffectEnabled(delay, false); },
            [&] {
                // The lock is released before the next callback, which runs on this same thread.
                System_Lock(sc);
                sc->slotChains[0][1] = chainOf(second);
                System_Unlock(sc);
            },
            [&] { UpdateEffectEnabled(delay, true); },
            [&] { SettripleqGain(deck, 0, false, false, 0.1f); },
            [&] { SetLowpassParameters(deck, true, 0.4f, 0.6f); },
            [&] { SetDeckPan(deck, false, 0.3f); },
            [&] { SetRate(deck, 1.3f); },
            [&] { player_controls(deck, 1, 8 * 44100, -1, 0); },
            [&] { player_brake(deck, 20000); },
            [&] { player_brake(deck, 20000); },
            [&] { player_controls_stop(deck); },
        };
        for (const auto& change : changes) {
            change();
            // 60 blocks of 512 frames are 30720 frames, about 0.7 s at 44100 Hz, so work that a
            // change spreads over several blocks is counted too.
            blocks(60);
        }
        EXPECT_EQ(allocations, 0) << (ram ? "RAM" : "file");
        EXPECT_EQ(releases, 0) << (ram ? "RAM" : "file");
        EXPECT_GT(loudest, 0.2) << "the deck was heard";

        // The deck and the chains are taken out of the system before it ends, because the test
        // deletes them itself. The deck goes before the reader it was built on.
        sc->setPlayer(0, nullptr);
        for (effChain*& c : sc->slotChains[0])
            c = nullptr;
        endSystem(sc);
        DestroyEffect(delay);
        DestroyEffect(tempo);
        effChain_del(chain);
        effChain_del(second);
        player_delete(deck);
        conv_delete(reader);
    }
    System_Close();
}
