// The composition's output, which runs in the mixer pass, allocates
// nothing: through hand-overs between halves and parts, effect chains with
// automation and tails, the metronome, a part's vocoder and the ring path.
// The program counts heap allocations (alloc_counter.cpp).

#include <vector>

#include <gtest/gtest.h>

#include "alloc_counter.h"
#include "composition/clpart.h"
#include "composition/complayer.h"
#include "composition/compvocoder.h"
#include "composition_fixture.h"
#include "effects/effchain.h"
#include "vorta.h"

TEST(CompositionAudioThread, OutputAllocatesNothing)
{
    const std::string a = markedToneFile("alloc-a", 220, 2, 0.25);
    const std::string b = markedToneFile("alloc-b", 330, 2, 0.25);
    Composition c;
    c.build({{0.5, 2, 0.05, 0.05, {a, b}}, {0.4, 1, 0.05, 0.1, {b, a}}});
    compLayer_setint(c.comp, 4, 0, 0, 1);  // every part in turn
    compLayer_setint(c.comp, 5, 0, 0, 2);  // repeat all
    compLayer_setint(c.comp, 21, 0, 0, 1); // layer tails

    VortaEffect* reverb = nullptr;
    VortaEffect* delay = nullptr;
    VortaEffChain* partChain = chainWith(5, reverb);
    VortaEffChain* layerChain = chainWith(0, delay);
    for (int which = 0; which < 2; ++which) {
        compLayer_setptr(c.comp, 0, 1, 0, 0, which, partChain);
        compLayer_setptr(c.comp, 0, 2, 1, 0, which, layerChain);
    }
    compVocoder* v = compVocoder_create();
    compVocoder_setMode(v, 0);
    compVocoder_setParamF(v, 0, 2, 1.0f);
    compVocoder_setParamF(v, 0, 6, 0.1f);
    compVocoder_setParamI(v, 0, 7, 1);
    for (int row = 1; row <= 8; ++row)
        for (int column = 1; column <= 12; ++column)
            compVocoder_setParamF(v, row, column, 0.5f);
    compVocoder_setEnabled(v, 1);
    for (int which = 0; which < 2; ++which)
        clPart_setcompVocoder(c.half(1, which), v);
    compLayer_setint(c.comp, 29, 0, 0, 1);
    compLayer_setf(c.comp, 3, 0, 0, 0.3f);
    compLayer_setint(c.comp, 8, 0, 0, 1);  // clip limiter
    compLayer_setint(c.comp, 50, 0, 0, 0);
    compLayer_sub(c.comp, 5);
    compLayer_sub(c.comp, 0);

    std::vector<float> l(512), r(512), hl(512), hr(512);
    float* bus[2] = {l.data(), r.data()};
    float* head[2] = {hl.data(), hr.data()};
    long allocations = 0;
    int handOvers = 0;
    int lastPart = c.comp->curPart;
    for (int block = 0; block < 400; ++block) {
        if (block == 200)
            compLayer_setint(c.comp, 15, 0, 0, 1);  // from here the ring path
        // The conversion and fill threads' passes may allocate; they run
        // outside the count.
        while (c.comp->write() != 0) {
        }
        c.comp->fill();
        AllocationProbe probe;
        c.comp->outputn(bus, 512, false);
        c.comp->outputn(head, 512, true);
        allocations += probe.allocations();
        if (c.comp->curPart != lastPart) {
            ++handOvers;
            lastPart = c.comp->curPart;
        }
    }
    EXPECT_EQ(allocations, 0);
    EXPECT_GE(handOvers, 4) << "the parts handed over to each other";

    for (int which = 0; which < 2; ++which) {
        clPart_setcompVocoder(c.half(1, which), nullptr);
        compLayer_setptr(c.comp, 0, 1, 0, 0, which, nullptr);
        compLayer_setptr(c.comp, 0, 2, 1, 0, which, nullptr);
    }
    compVocoder_delete(v);
    // Their tails still ring (the composition left them running): ended
    // here, so the chains are deleted at once.
    for (VortaEffChain* chain : {partChain, layerChain}) {
        static_cast<effChain*>(chain)->tailCalc(1);
        effChain_del(chain);
    }
    DestroyEffect(reverb);
    DestroyEffect(delay);
}
