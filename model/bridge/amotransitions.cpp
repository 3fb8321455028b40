// Following and steering the engine's automatic hand-over (which deck plays
// now, closeness to the transition point, transition done, the pause after
// the current song, offset play), the transition sample of the default
// template, and previews of sample data through the engine's preview pad.
#include "model/bridge/amo.h"

#include "model/transitions/mixsettings.h"
#include "model/decks/ppla.h"
#include "base/globals/globalsettings.h"
#include "platform/memoryblock.h"
#include "platform/softlib.h"
#include "model/decks/mawradecks.h"
#include "model/bridge/samplerclipclass.h"
#include "vorta.h"

#include <algorithm>

using platform::MemoryBlock;
using platform::Ref;

namespace amo {

namespace {

// Frames of float stereo data: 8 bytes each, a remainder dropped.
int floatFrames(const MemoryBlock& data) { return int(data.Size() / 8); }

float* floats(MemoryBlock& data) { return reinterpret_cast<float*>(data.Data()); }

} // namespace

// Sends the value that Globals::NowPlaying has at the time of the call, so this has to run again
// after that value changes.
void SetSoundSystemNowPlaying()
{
    for (SC* system : syshap) {
        if (system != nullptr)
            VORTA(SoundSystem_SetNowPlaying)(system, int(Globals::NowPlaying));
    }
}

bool IsCloseToTransition(const Ref<ppla>& deck)
{
    SC* system = syshap[0];
    if (system == nullptr)
        return false;
    // A null deck skips this test and asks about the hand-over in general; a deck other than the
    // two main players gets false without asking the engine.
    if (deck && deck != mawra::deckPlayer(0) && deck != mawra::deckPlayer(1))
        return false;
    return VORTA(SoundSystem_IsCloseToTransition)(system);
}

bool TransitionDone() { return syshap[0] != nullptr && VORTA(SoundSystem_TransitionDone)(syshap[0]); }

std::int64_t GetPauseAfterCurrentSong()
{
    return syshap[0] != nullptr ? VORTA(SoundSystem_GetPauseAfterCurrentSong)(syshap[0]) : 0;
}

void SetPauseAfterCurrentSong(std::int64_t value)
{
    if (syshap[0] != nullptr)
        VORTA(SoundSystem_SetPauseAfterCurrentSong)(syshap[0], int(value));
}

void SetOffsetPlayParametes(std::int64_t entry, std::int64_t deck, std::int64_t mark, std::int64_t start)
{
    for (SC* system : syshap) {
        if (system == nullptr)
            continue;
        // With mmoAS() set, the entry's parameters are cleared instead, and deck, mark and start
        // go unused.
        if (Globals::mmoAS())
            VORTA(SoundSystem_ClearOffsetPlayParameters)(system, int(entry));
        else
            VORTA(SoundSystem_SetOffsetPlayParameters)(system, int(entry), int(deck), int(mark), int(start), false);
    }
}

bool mauto() { return Globals::MixMode() == 2; }

void playSimpleSound(const QString&, std::int64_t, bool, bool) {}

void CleatransiSample()
{
    if (SC* system = syshap[0])
        VORTA(SoundSystem_ClearTransitionSample)(system);
}

// The data must be set. Without a main system this returns before touching TransitionSampleData,
// so the previous copy stays.
void LoadTransitionSample(const Ref<MemoryBlock>& data, double gain, double offset)
{
    CleatransiSample();
    SC* system = syshap[0];
    if (system == nullptr)
        return;
    // The engine reads the copy in place while it plays it; the copy stays
    // until the next load, which clears the engine's pointer first.
    TransitionSampleData = platform::New<MemoryBlock>(data->Bytes());
    // Pointer and frame count both come from the stored copy, not from data, so the caller may
    // change or release its own block afterwards.
    VORTA(SoundSystem_LoadTransitionSample)(system, floats(*TransitionSampleData), floatFrames(*TransitionSampleData),
                                            float(gain), float(offset));
}

// Turns interleaved 16-bit stereo samples into a new block of normalised floats, with optional
// fades. The second parameter is ignored.
Ref<MemoryBlock> UpdateTransitionSampleData(const Ref<MemoryBlock>& data, double, double fadeIn, double fadeOut,
                                            bool applyFades)
{
    // Each 2-byte sample becomes a 4-byte float, hence twice the size: 4000 bytes hold 2000
    // samples and need 8000 bytes, which are 1000 stereo frames.
    auto converted = platform::New<MemoryBlock>(data->Size() * 2);
    const int samples = int(data->Size() / 2);
    VORTA(Short2Float)(reinterpret_cast<short*>(data->Data()), floats(*converted), samples);
    NormalizeA(converted);
    // The fades come after NormalizeA because it may resize the block and floatFrames reads the
    // new size: 400 bytes of input make 100 float frames, which are raised to 128 and faded as
    // 128.
    if (applyFades)
        VORTA(UpdateFadeInOut)(floats(*converted), floatFrames(*converted), float(fadeIn), float(fadeOut));
    return converted;
}

// Works in place and returns the same block, so a caller may ignore the result. Null gives null.
Ref<MemoryBlock> NormalizeA(const Ref<MemoryBlock>& data)
{
    if (!data)
        return nullptr;
    // Whole 8-byte stereo frames, at least 128. A block of 2005 bytes gives 250 frames and is
    // trimmed to 2000 bytes; one of 80 bytes gives 10 frames, raised to 128, and grows to 1024
    // bytes.
    const std::int64_t frames = std::max<std::int64_t>(data->Size() / 4 / 2, 128);
    data->SetSize(frames * 8);
    VORTA(Normalize)(floats(*data), int(frames));
    return data;
}

void StartPlayingTransitionSamplePreview(const Ref<MemoryBlock>& data, double gain, const Ref<SamplerClipClass>& clip,
                                         double lengthFactor, double pitch)
{
    // Read before the check for a preview system, so clip must be set even when nothing can play.
    const SamplerClipClass& c = *clip;
    // A looped clip gets a fade of at least 0.01, so a loopfade of 0 is sent as 0.01; an unlooped
    // clip sends 0 whatever its loopfade says.
    const double loopFade = c.isloop ? std::max(c.loopfade, 0.01) : 0.0;
    SC* system = Previewsyshap();
    if (system == nullptr)
        return;
    VORTA(SoundSystem_StartPlayingTransitionSamplePreview)(system, floats(*data), floatFrames(*data),
                                                           int(c.samplerate), float(gain), float(loopFade),
                                                           float(lengthFactor), float(pitch));
}

void StopPlayingTransitionSamplePreview(bool keep)
{
    if (SC* system = Previewsyshap())
        VORTA(SoundSystem_StopPlayingTransitionSamplePreview)(system, keep);
}

void SetTransitionPreviewSoloMode(std::int64_t mode)
{
    if (SC* system = Previewsyshap())
        VORTA(SoundSystem_SetTransitionPreviewSoloMode)(system, int(mode));
}

bool UpdateTransitionSamplePreview(const Ref<MemoryBlock>& data, std::int64_t rate)
{
    SC* system = Previewsyshap();
    return system != nullptr
           && VORTA(SoundSystem_UpdateTransitionSamplePreview)(system, floats(*data), floatFrames(*data), float(rate));
}

void UpdateTransitionSamplePreviewGain(double gain)
{
    if (SC* system = Previewsyshap())
        VORTA(SoundSystem_UpdateTransitionSamplePreviewGain)(system, float(gain));
}

void TransitionSamplePreviewClearLoop()
{
    if (SC* system = Previewsyshap())
        VORTA(SoundSystem_TransitionSamplePreviewClearLoop)(system);
}

double TransitionSamplePreviewPosition()
{
    SC* system = Previewsyshap();
    // 0 is also the answer without a preview system, where isPlayingTransitionSamplePreview
    // answers false.
    return system != nullptr ? VORTA(SoundSystem_GetTransitionSamplePreviewPosition)(system) : 0;
}

bool isPlayingTransitionSamplePreview()
{
    SC* system = Previewsyshap();
    return system != nullptr && VORTA(SoundSystem_IsPlayingTransitionSamplePreview)(system);
}

} // namespace amo
