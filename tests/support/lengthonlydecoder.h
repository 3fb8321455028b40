// A decoder that reads nothing: done, and of a given length, for views and
// players that only ask a decoder how long its file is.
#pragma once

#include "model/bridge/pconv.h"

namespace testsupport {

class LengthOnlyDecoder : public pconv {
public:
    explicit LengthOnlyDecoder(double length) : pconv(nullptr, nullptr), length(length) { nodelet = 1; }
    bool Done() override { return true; }
    double Duration() override { return length; }
    double length;
};

} // namespace testsupport
