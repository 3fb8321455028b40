// A clip in one of a sampler's forty slots, as far as the program has one
// yet: the clip the sample editor put there with its float data, its tempo
// and pitch, the play state of its voices, its reverse flag and its integer
// parameters (0: 1 = several voices). The engine pads that sound it come
// with the loading of sample data; until then the clip keeps its play state
// itself, so that the panel and the keys act on it as they will on a sounding
// clip.
#pragma once

#include "platform/memoryblock.h"
#include "platform/ref.h"

#include <array>
#include <cstdint>

class SamplerClipClass;

class SamplerItemClass : public platform::Object {
public:
    // The clip put into the slot (its 16-bit data, rate, loop and fades) and
    // its data as the float samples the engine plays, fades applied.
    platform::Ref<SamplerClipClass> clip;
    platform::Ref<platform::MemoryBlock> data;
    // The tempo and pitch the clip plays at.
    double tempovalu = 1;
    double pitchvalu = 0;
    // The clip's volume, 0 to 1.
    double Gain = 1;

    // A polyphonic clip plays at most this many voices at once, one per pad
    // of the engine sampler's row.
    static constexpr std::size_t kVoices = 16;

    // Mode 0 toggles the clip between playing and paused; mode 6 starts it
    // from its beginning, stopping it first. A polyphonic clip starts its
    // first voice that is not playing instead, in either mode (nothing when
    // all play). Other modes do nothing.
    void Play(std::int64_t mode);
    // Stops every voice; the next start is from the beginning.
    void Stop();
    bool IsPlaying() const;
    std::int64_t VoicesPlaying() const;
    bool Polyphonic() const { return ival(0) == 1; }

    // Whether the clip plays backwards; every voice follows.
    bool Reverse() const { return reversev; }
    void Reverse(bool value) { reversev = value; }

    // The clip's integer parameters; parameter 0 (1 = several voices)
    // changes only while the clip is not playing.
    std::int64_t ival(std::int64_t index) const;
    void ival(std::int64_t index, std::int64_t value);

    // Starts from the beginning so far (a voice started, or the clip
    // restarted), and resumes after a pause.
    std::int64_t starts = 0;
    std::int64_t resumes = 0;

private:
    std::array<bool, kVoices> playing{};
    // The one voice of a clip that is not polyphonic was paused (not stopped):
    // the next toggle resumes it where it was.
    bool paused = false;
    bool reversev = false;
    std::array<std::int64_t, 16> ivals{};
};
