// The iPod database reader and its two dictionaries. Reading the connected
// iPods comes with the iPod import; until then a read only counts itself.
#pragma once

#include "platform/dictionary.h"
#include "platform/ref.h"

#include <array>
#include <cstdint>

class iPodParser : public platform::Object {
public:
    void ParseiPods();
    std::int64_t reads = 0;
};

namespace Module2 {

// Made anew, empty, each time the start-up reads the iPods.
inline std::array<platform::Ref<platform::Dictionary>, 2> iPodDict;

} // namespace Module2
