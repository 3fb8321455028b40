// The transition effects panel, as far as the program has it yet: the chain
// it currently shows; its background comes from the re-skin pass.
#pragma once

#include "platform/ref.h"
#include "ui/kit/controls/sccontainer.h"

#include <cstdint>

class effChain;

class transEffDisp : public scContainer {
public:
    // The chain of the index, deck and part the panel shows (-1 for deck or
    // part: the panel's current one).
    platform::Ref<effChain> CurChain(std::int64_t index, std::int64_t deck, std::int64_t part) const
    {
        (void)index, (void)deck, (void)part;
        return chain;
    }

    platform::Ref<effChain> chain;
};
