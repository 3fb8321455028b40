// A song's cue points and stored loops, and the active loop of a deck.
#pragma once

#include "platform/ref.h"

#include <QString>

#include <array>
#include <cstdint>

// A start (cue) point: a position in seconds and a name.
class bookmarkp : public platform::Object {
public:
    bookmarkp() = default;
    explicit bookmarkp(double position) : p(position) {}
    bookmarkp(double position, const QString& name) : p(position), s(name) {}

    double p = 0;
    QString s;
};

// A stored loop (loop memory): start and length in seconds, a length of 0 or
// less meaning empty, the crossfade, a name and ten further values.
class bookmarkpl : public platform::Object {
public:
    // Element 0 of val from the setting "prev loop as sample" (default 0),
    // the crossfade from "prev loop cf" (default 0.25).
    void loop_init();

    double p = 0;
    double l = 0;
    double cr = 0;
    QString s;
    std::array<double, 10> val{};
};

// A deck's active loop: loopout is the length counted from loopin.
class pplaloop : public platform::Object {
public:
    double loopin = 0;
    double loopout = 0;
    double cr = 0;
    std::array<double, 10> val{};
    bool active = false;
    std::int64_t modindex = 0;
};
