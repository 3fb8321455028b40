// The entry indexes one loading phase of a song list collects, in the order
// they were added.
#pragma once

#include "platform/ref.h"

#include <cstdint>
#include <vector>

class ItemContainer : public platform::Object {
public:
    std::vector<std::int64_t> items;
};
