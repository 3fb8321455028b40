// The entry indexes one loading phase of a song list collects, in the order
// they were added: positions within the shown playlist. A song list keeps
// five of them and empties each before it fills it again.
#pragma once

#include "platform/ref.h"

#include <cstdint>
#include <vector>

class ItemContainer : public platform::Object {
public:
    void Clear() { Item.clear(); }
    std::int64_t Count() const { return std::int64_t(Item.size()); }

    std::vector<std::int64_t> Item;
};
