/*
 * Keeps one slot's audio and settings in fields and mirrors them on the engine voices xh[0] to
 * xh[mpolyset]. A setter stores its value first and sends it on only while allocb says that voices
 * exist, so a slot can be set up without an engine. New voices know nothing: they need alloc, then
 * setdata for the audio, then UpdateSampleValues for the settings, as ival does when the number of
 * voices changes. Pitch and tempo are the exception, since they reach the voices only as arguments
 * of setdata.
 */
#include "ui/sampler/sampleritemclass.h"

#include "model/bridge/amo.h"
#include "model/bridge/samplerclipclass.h"
#include "platform/checked.h"
#include "platform/format.h"
#include "platform/softlib.h"
#include "platform/thread.h"
#include "ui/sampler/samplerclass.h"
#include "ui/sampler/samplerdatafile.h"

#include <algorithm>
#include <chrono>
#include <cmath>

using platform::MemoryBlock;
using platform::Ref;

// No voices exist yet, so Init only stores the middle values and derives pitchvalu 0 and tempovalu
// 1 from them.
SamplerItemClass::SamplerItemClass() { Init(); }

SamplerItemClass::~SamplerItemClass()
{
    // A slot that goes after its owner (at quit, once the sound systems are
    // down) only deletes its voices.
    dealloc();
}

sampler* SamplerItemClass::ownerEngine() const
{
    return par != nullptr ? par->handle : nullptr;
}

// ---- Engine voices ---------------------------------------------------------------------

void SamplerItemClass::alloc()
{
    if (allocb)
        return;
    // This is the highest voice index, not a count: 0 makes one voice and 15 makes sixteen, which
    // fills xh exactly.
    const std::int64_t voices = mpoly();
    for (std::int64_t i = 0; i <= voices; ++i)
        xh[std::size_t(i)] = VORTA(CreateSamplerItem)(int(samplerate));
    // Remembers what was really made, so dealloc frees exactly those voices even after ivalv has
    // changed.
    mpolyset = voices;
    if (sampler* engine = ownerEngine())
        for (std::int64_t i = 0; i <= voices; ++i)
            VORTA(samp_setItem)(engine, int(ind_), int(i), xh[std::size_t(i)]);
    if (par != nullptr)
        par->fval(0, par->fval(0));
    allocb = true;
}

void SamplerItemClass::dealloc()
{
    // The engine's places are emptied before the deletions below, or it would be left holding
    // pointers to deleted voices. This part runs even when the slot has no voices.
    if (sampler* engine = ownerEngine())
        for (std::int64_t i = 0; i <= mpolyset; ++i)
            VORTA(samp_setItem)(engine, int(ind_), int(i), nullptr);
    if (!allocb)
        return;
    allocb = false;
    for (std::int64_t i = 0; i <= mpolyset; ++i) {
        VORTA(DeleteSamplerItem)(xh[std::size_t(i)]);
        xh[std::size_t(i)] = nullptr;
    }
}

void SamplerItemClass::setdata(const Ref<MemoryBlock>& block)
{
    if (!allocb)
        return;
    datamodif = 1;
    for (std::int64_t i = 0; i <= mpolyset; ++i) {
        SamplerItem* voice = xh[std::size_t(i)];
        // Eight bytes make one stereo frame of two floats, so a block of 352800 bytes counts as
        // 44100 frames.
        if (block)
            VORTA(SamplerItem_SetData)(voice, reinterpret_cast<float*>(block->Data()), int(block->Size() / 8),
                                       int(samplerate), i == 0, float(tempovalu), float(pitchvalu));
        else
            VORTA(SamplerItem_SetData)(voice, nullptr, 0, int(samplerate), false, 0.0f, 0.0f);
    }
}

void SamplerItemClass::UpdateSampleValues()
{
    // Each setter gets its own stored value back, which changes nothing in the slot but sends the
    // value to voices that were just built.
    Rate(rateval);
    Reverse(reverseval);
    LoopFade(loopfadeval);
    for (std::int64_t k = 0; k < 10; ++k)
        fval(k, fvalv[std::size_t(k)]);
    Gain(gainval);
}

// ---- Contents ---------------------------------------------------------------------------

void SamplerItemClass::Load(const Ref<SamplerClipClass>& clip)
{
    const SamplerClipClass& c = platform::need(clip, "SamplerClipClass");
    // Voices must exist before Stop and setdata, which do nothing without them, and samplerate
    // must be the clip's before setdata passes it on.
    alloc();
    Stop(1);
    samplerate = c.samplerate;
    setdata(c.data);
    data = c.data;
    length = data ? data->Size() / 8 : 0;
    Name = c.name;
    fid = c.fid;
    fpa = c.path;
    // The loop fade follows the data: the engine bounds it by the data's
    // length.
    if (c.isloop) {
        // Set before the LoopFade call, which sends loopfadesecs and not its argument. The floor
        // of 0.01 on the marker keeps a looping clip away from 0, the value that Multi takes for a
        // slot without a loop.
        loopfadesecs = std::max(0.01, c.loopfadesecs);
        LoopFade(std::max(0.01, c.loopfade));
    } else {
        loopfadesecs = 0;
        LoopFade(0);
    }
    fadein = c.fadein;
    fadeout = c.fadeout;
}

void SamplerItemClass::Clear(const QString& fileName)
{
    if (IsPlaying(-1)) {
        Stop(0);
        // The fade-out ends only while an output runs; without a sound
        // system there is nothing to wait for, and the wait is bounded so
        // a stalled output cannot hold the program.
        if (amo::syshap[0] != nullptr) {
            const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(500);
            while (IsPlaying(-1) && std::chrono::steady_clock::now() < until)
                platform::SleepYielding(5);
        }
    }
    setdata(nullptr);
    data = nullptr;
    length = 0;
    Name.clear();
    fid.clear();
    fpa.clear();
    // With an empty name the slot is emptied but no cache file is deleted.
    if (!fileName.isEmpty())
        sampmo::deleteCacheFile(fileName);
}

std::int64_t SamplerItemClass::lengthl() const
{
    // 88200 frames at 44100 with a fade of 0.5 seconds give 66150. A fade longer than the audio
    // gives 0, not a negative length.
    return std::int64_t(std::max(0.0, double(length) - double(samplerate) * loopfadesecs));
}

// ---- Playing ----------------------------------------------------------------------------

void SamplerItemClass::Play(std::int64_t mode)
{
    if (!allocb)
        return;
    const auto firstFree = [this]() -> SamplerItem* {
        for (std::int64_t i = 0; i <= mpolyset; ++i)
            if (!VORTA(SamplerItem_IsPlaying)(xh[std::size_t(i)]))
                return xh[std::size_t(i)];
        // With every voice busy there is none to start, and the callers drop the trigger.
        return nullptr;
    };
    // Mode 6 with several voices skips this block and reaches the poly branch below, so it adds a
    // voice without stopping the others.
    if (mode == 5 || (mode == 6 && !poly())) {
        Stop(1);
        if (poly()) {
            if (SamplerItem* voice = firstFree())
                VORTA(SamplerItem_PlayPause)(voice, true, 2, false);
        } else {
            VORTA(SamplerItem_PlayPause)(xh[0], true, 0, false);
        }
        return;
    }
    if (poly()) {
        if (SamplerItem* voice = firstFree())
            VORTA(SamplerItem_PlayPause)(voice, true, 2, false);
        return;
    }
    VORTA(SamplerItem_PlayPause)(xh[0], !IsPlaying(-1), 0, false);
}

void SamplerItemClass::Stop(std::int64_t immediate)
{
    if (!allocb)
        return;
    for (std::int64_t i = 0; i <= mpolyset; ++i)
        VORTA(SamplerItem_PlayPause)(xh[std::size_t(i)], false, 1, immediate != 0);
}

bool SamplerItemClass::IsPlaying(std::int64_t voice) const
{
    if (!allocb)
        return false;
    // An index above mpolyset answers false before xh is read, because entries past the last voice
    // are null.
    if (voice >= 0)
        return voice <= mpolyset && VORTA(SamplerItem_IsPlaying)(xh[std::size_t(voice)]);
    for (std::int64_t i = 0; i <= mpolyset; ++i)
        if (VORTA(SamplerItem_IsPlaying)(xh[std::size_t(i)]))
            return true;
    return false;
}

double SamplerItemClass::Progress() const
{
    if (!allocb)
        return 0;
    if (!poly())
        return VORTA(SamplerItem_GetPosition)(xh[0]);
    // Several voices share one position display, so the playing voice with the lowest index
    // supplies it.
    for (std::int64_t i = 0; i <= mpolyset; ++i)
        if (VORTA(SamplerItem_IsPlaying)(xh[std::size_t(i)]))
            return VORTA(SamplerItem_GetPosition)(xh[std::size_t(i)]);
    return 0;
}

void SamplerItemClass::Progress(double value)
{
    if (!allocb)
        return;
    for (std::int64_t i = 0; i <= mpolyset; ++i)
        VORTA(SamplerItem_SetPosition)(xh[std::size_t(i)], float(value));
}

QString SamplerItemClass::secondsText(double fraction) const
{
    // With 66150 playable frames at 44100, a fraction of 0.5 gives 0.75 seconds. The rate control
    // plays no part, so this is time within the audio.
    const double seconds = samplerate > 0 ? fraction * double(lengthl()) / double(samplerate) : 0;
    return platform::Format(std::min(99.9, seconds), QStringLiteral("00.0"));
}

QString SamplerItemClass::ElapsedString() const { return secondsText(Progress()); }

QString SamplerItemClass::RemainingString() const { return secondsText(1 - Progress()); }

// ---- Settings ---------------------------------------------------------------------------

void SamplerItemClass::Gain(double value)
{
    gainval = value;
    if (allocb)
        for (std::int64_t i = 0; i <= mpolyset; ++i)
            VORTA(SamplerItem_SetGain)(xh[std::size_t(i)], float(value));
}

double SamplerItemClass::RateFactor(double x)
{
    // Two straight lines that meet at 1: control 0 gives 0.1, 0.25 gives 0.55, 0.75 gives 1.5 and
    // 1 gives 2.
    if (x > 0.5)
        return (x - 0.5) * 2 + 1;
    if (x < 0.5)
        return x * 2 * 0.9 + 0.1;
    return 1;
}

double SamplerItemClass::TempoFactor(double x)
{
    // The lower half equals RateFactor's, while the upper half is twice as steep: 0.75 gives 2 and
    // 1 gives 3. For controls from 0 to 1 the result is at least 0.1, so Tempo can divide by it.
    if (x < 0.5)
        return (0.5 - (0.5 - x) * 0.9) * 2;
    return 1 + (x - 0.5) * 2 * 2;
}

void SamplerItemClass::Rate(double value)
{
    rateval = value;
    if (allocb)
        for (std::int64_t i = 0; i <= mpolyset; ++i)
            VORTA(SamplerItem_SetRate)(xh[std::size_t(i)], float(RateFactor(value)));
}

void SamplerItemClass::Pitch(double value)
{
    pitchval = value;
    // Hundredths of a semitone, from -1200 to 1200: a control of 0.75 gives 600. The voices get it
    // with the next setdata.
    pitchvalu = (value * 24 - 12) * 100;
}

void SamplerItemClass::Tempo(double value)
{
    tempoval = value;
    // The inverse makes it a length factor: a control of 0.75 doubles the tempo and halves the
    // length, giving 0.5.
    tempovalu = 1 / TempoFactor(value);
}

void SamplerItemClass::Reverse(bool value)
{
    reverseval = value;
    if (allocb)
        for (std::int64_t i = 0; i <= mpolyset; ++i)
            VORTA(SamplerItem_SetReverse)(xh[std::size_t(i)], value);
}

void SamplerItemClass::LoopFade(double value)
{
    loopfadeval = value;
    if (allocb)
        for (std::int64_t i = 0; i <= mpolyset; ++i)
            VORTA(SamplerItem_SetLoopFade)(xh[std::size_t(i)], float(loopfadesecs));
}

void SamplerItemClass::fval(std::int64_t index, double value)
{
    platform::At(fvalv, index) = value;
    if (allocb)
        for (std::int64_t i = 0; i <= mpolyset; ++i)
            VORTA(sampItem_setFV)(xh[std::size_t(i)], int(index), float(value));
}

void SamplerItemClass::ival(std::int64_t index, std::int64_t value)
{
    // A change of mode can delete and rebuild the voices, so during play the value is dropped, not
    // kept for later.
    if (index != 0 || IsPlaying(-1))
        return;
    ivalv[0] = value;
    // The old voices go before the new ones are made, then the stored audio and settings are sent
    // again. A slot that had no voices gets them here too when several are asked for.
    if (mpoly() != mpolyset) {
        dealloc();
        alloc();
        setdata(data);
        UpdateSampleValues();
    }
    if (allocb)
        VORTA(sampItem_setIV)(xh[0], 0, int(mpoly() + 1));
}

void SamplerItemClass::Init()
{
    Gain(0.5);
    Pitch(0.5);
    Tempo(0.5);
    Rate(0.5);
}

QString SamplerItemClass::Textvalue(std::int64_t kind) const
{
    switch (kind) {
    case 0:
        return platform::Format(RateFactor(rateval), QStringLiteral("#.##%"));
    case 1:
        return platform::Format(tempovalu, QStringLiteral("#.#%"));
    case 2: {
        const double semitones = 24 * pitchval - 12;
        // The middle control gives exactly 0 and gets its own text, without a plus sign.
        return semitones == 0 ? QStringLiteral("0") : platform::Format(semitones, QStringLiteral("+#.##"));
    }
    default:
        return QString();
    }
}
