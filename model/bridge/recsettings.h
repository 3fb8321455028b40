// The settings a series of recordings of the output shares: the album and
// artist typed in the review window, the counter of the series and the
// review window's choices.
#pragma once

#include "platform/ref.h"

#include <QString>

#include <cstdint>

class recSettings : public platform::Object {
public:
    QString alb;
    QString art;
    std::int64_t counter = 0;
    std::int64_t dontask = 0;
    std::int64_t mode = 0;
    std::int64_t savemode = 0;
    std::int64_t singler = 0;
    std::int64_t tracksInTitles = 0;
};
