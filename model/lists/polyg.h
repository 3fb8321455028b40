// One polygon drawn on a picture with the picture tools: its corners, the
// tool parameters and its kind (the tool that made it).
#pragma once

#include "platform/ref.h"

#include <QList>

#include <array>
#include <cstdint>

class polyg : public platform::Object {
public:
    platform::Ref<polyg> Duplicate() const { return platform::New<polyg>(*this); }
    std::int64_t Count() const { return x.size(); }

    QList<std::int64_t> x;
    QList<std::int64_t> y;
    std::array<double, 20> prop{};
    std::int64_t type = 0;
};
