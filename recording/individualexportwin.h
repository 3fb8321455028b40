// The batch export window that processes a list's songs one by one with
// effects and tempo, as far as the program has it yet: the list it was
// opened for, the mode and whether it was shown. The window itself comes
// with the batch export.
#pragma once

#include "platform/ref.h"

#include <cstdint>

class songListsc;

class individualexportwin {
public:
    static void Construct(const platform::Ref<songListsc>& source, std::int64_t form)
    {
        list = source;
        mode = form;
        ++constructed;
    }
    static void Show() { ++shown; }

    inline static platform::Ref<songListsc> list;
    inline static std::int64_t mode = 0;
    inline static std::int64_t constructed = 0;
    inline static std::int64_t shown = 0;
};
