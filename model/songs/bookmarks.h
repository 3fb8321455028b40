// A song's cue points and stored loops, and the active loop of a deck.
#pragma once

#include "platform/ref.h"

#include <QString>

#include <algorithm>
#include <array>
#include <cstdint>

// A start (cue) point: a position in seconds and a name.
class bookmarkp : public platform::Object {
public:
    bookmarkp() = default;
    // A copy of another cue point; MissingObjectException without one.
    explicit bookmarkp(const platform::Ref<bookmarkp>& source) : p(source->p), s(source->s) {}
    explicit bookmarkp(double position) : p(position) {}
    bookmarkp(double position, const QString& name) : p(position), s(name) {}

    double p = 0;
    QString s;
};

// A stored loop (loop memory): start and length in seconds, a length of 0 or
// less meaning empty, the crossfade, a name and ten further values.
class bookmarkpl : public platform::Object {
public:
    bookmarkpl() = default;
    // A memory at a cue point's position and with its name;
    // MissingObjectException without one.
    explicit bookmarkpl(const platform::Ref<bookmarkp>& point) : p(point->p), s(point->s) {}
    explicit bookmarkpl(double start) : p(start) {}
    bookmarkpl(double start, const QString& name) : p(start), s(name) {}

    // The crossfade the engine gets for a loop from a memory, as a fraction
    // of the loop length: shorter than the active loop's for the same cr.
    double Cro() const { return std::max(0.02, 0.5 * cr); }
    // A separate copy with its own values.
    platform::Ref<bookmarkpl> Duplicate() const;
    // Snaps the length to whole steps of unit (0: two beats, 2: half a beat,
    // any other: one beat) at bpm, at least one step; nothing at bpm 0.
    void lSync(double bpm, std::int64_t unit);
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
    // The crossfade the engine gets at the loop wrap, as a fraction of the
    // loop length.
    double Cro() const { return std::max(0.02, 0.8 * cr); }

    double loopin = 0;
    double loopout = 0;
    double cr = 0;
    std::array<double, 10> val{};
    bool active = false;
    std::int64_t modindex = 0;
};
