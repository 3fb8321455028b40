// A fade template: a named recipe for the hand-over from one entry to the
// next. Either its simple fields describe it (fade lengths and the offset in
// whole milliseconds, the two curves' intermediate points, an optional
// transition sample), or rtrans holds a complete transition that stands for
// the whole recipe (made by ttransi::ToTemplate, which stores the transition
// itself, not a copy).
//
// On the time line of a simple template, in milliseconds from the earlier of
// the fade-out start and the next entry's start: the fade-out starts at
// S = max(0, -OffsetMS - FadeOutMS) and ends at E = S + FadeOutMS, the next
// entry starts at N = E + OffsetMS and its fade-in ends at F = N + FadeInMS.
#pragma once

#include "platform/memoryblock.h"
#include "platform/ref.h"

#include <QString>

#include <cstdint>

class ttransi;

class fadtem : public platform::Object {
public:
    // The sample's gain 0.33, its pitch and tempo 0.5; everything else 0,
    // empty or nothing.
    fadtem();

    // Deletes the sample's copy in the settings folder's "SamplerData"; the
    // fields stay. Nothing happens without a name or folder, and a failed
    // deletion is not reported.
    void DeleteSampleFile() const;
    // A copy of every field but gro and mode, with its own copies of the
    // stored transition and the sample data.
    platform::Ref<fadtem> Duplicate() const;
    // Whether the hand-over leaves a gap rather than an overlap: the stored
    // transition's answer, else OffsetMS >= 0.
    bool Gapped() const;
    // The span of the hand-over in milliseconds, max(E, F) - min(S, N).
    std::int64_t Length() const;
    // The sample's start in seconds from the fade-out's start.
    double SampleOffsetv() const;

    QString name;
    // Templates of one non-empty group are listed together in the menus.
    QString gro;
    std::int64_t FadeOutMS = 0;
    // 0 volume, 1 low-pass filter, 2 high-pass filter.
    std::int64_t FadeOutType = 0;
    double FadeoutIntermedStart = 0;
    // Depth at the intermediate point: 0 full level, 1 silent.
    double FadeOutIntermedAmount = 0;
    std::int64_t FadeInMS = 0;
    std::int64_t FadeInType = 0;
    double FadeInIntermedStart = 0;
    // Level reached at the intermediate point: 0 silent, 1 full level.
    double FadeinIntermedAmount = 0;
    // Negative: the entries overlap by that much; positive: a gap.
    std::int64_t OffsetMS = 0;
    // 0 at the end of the current entry (every stored template); 1 from the
    // current play position (a working copy only). Neither stored nor copied.
    std::int64_t mode = 0;
    platform::Ref<ttransi> rtrans;
    // The sample's audio, frames of 8 bytes.
    platform::Ref<platform::MemoryBlock> SampleData;
    QString SampleName;
    double SampleGain = 0;
    // The sample's start as a fraction of the hand-over's span.
    double SampleOffset = 0;
    double SamplePitch = 0;
    double SampleTempo = 0;
    // Seconds the displays draw the sample over; not stored.
    double SampleLengthDisplay = 0;

private:
    // S, E, N and F of the time line above.
    struct Times {
        std::int64_t fadeOutStart;
        std::int64_t fadeOutEnd;
        std::int64_t nextStart;
        std::int64_t fadeInEnd;
    };
    Times times() const;
};

// The value of a template's curves at a relative position x (0 the fade's
// start, 1 its end, not clamped), as a depth: 0 full level, 1 silent. Each
// curve is two straight segments meeting at its intermediate point. A nil
// template raises MissingObjectException.
namespace TransitionStuff {

double FadeOutAtPoint(const platform::Ref<fadtem>& templ, double x);
double FadeInAtPoint(const platform::Ref<fadtem>& templ, double x);

} // namespace TransitionStuff
