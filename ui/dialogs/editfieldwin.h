// The field editor, which edits one tag field of several entries at once,
// as far as the program has it yet: the list and the entries it was opened
// for and whether it was shown. The window itself comes with the tag
// editing windows.
#pragma once

#include "platform/ref.h"

#include <cstdint>
#include <vector>

class plit;
class songListsc;

class editfieldwin {
public:
    static void Construct(const std::vector<platform::Ref<plit>>& chosen)
    {
        entries = chosen;
        ++constructed;
    }
    static void Show() { ++shown; }

    inline static platform::Ref<songListsc> list;
    inline static std::vector<platform::Ref<plit>> entries;
    inline static std::int64_t constructed = 0;
    inline static std::int64_t shown = 0;
};
