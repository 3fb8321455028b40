// The source list's extension object, as far as the program has one yet.
#pragma once

#include "platform/ref.h"

#include <cstdint>

class sourcesext : public platform::Object {
public:
    // Ticks of the last playlist change stamp: the source list's order of
    // recently changed playlists may have changed since it last looked.
    std::int64_t lastmodifiedchanged = 0;
};
