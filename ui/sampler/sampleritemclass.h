// One of a sampler's forty slots: a clip's float stereo audio, its texts,
// its play settings and the engine voices that play it. The voices are
// engine sampler items placed in the owner's engine sampler at the slot's
// index: one, or sixteen in several-voice mode (integer parameter 0 = 1),
// where every trigger starts a free voice while earlier ones go on.
//
// The voices play `data` in place: the slot gives them a new block before it
// lets go of the old one, and gives them none before it drops its block. A
// voice is taken out of the engine sampler before it is deleted.
#pragma once

#include "platform/memoryblock.h"
#include "platform/ref.h"
#include "vorta.h"

#include <QString>

#include <array>
#include <cstdint>

class SamplerClass;
class SamplerClipClass;

class SamplerItemClass : public platform::Object {
public:
    SamplerItemClass();
    ~SamplerItemClass() override;

    // ---- Engine voices --------------------------------------------------
    // Makes the voices and places them in the owner's engine sampler, then
    // sends the owner's bank level again so that new voices of the current
    // bank hear it. Nothing when they exist.
    void alloc();
    // Takes the voices out of the owner's engine sampler and deletes them.
    void dealloc();
    // Gives the block (or none) to every voice; only voice 0 may apply tempo
    // and pitch. Does not keep the block. Nothing without voices.
    void setdata(const platform::Ref<platform::MemoryBlock>& block);
    // Sends every stored setting to the voices again (tempo and pitch travel
    // with the audio only).
    void UpdateSampleValues();

    // ---- Contents -------------------------------------------------------
    // Takes the clip's float audio, texts and loop; stops the voices at once
    // first. The other settings stay.
    void Load(const platform::Ref<SamplerClipClass>& clip);
    // Empties the slot and deletes its source cache file of that name in
    // "SamplerData" when it exists. A playing slot fades out first; with an
    // output running the wait is at most half a second, without a sound
    // system there is none.
    void Clear(const QString& fileName);
    // Byte size of the audio; 0 without.
    std::int64_t bytes() const { return data ? data->Size() : 0; }
    // Frames before the loop crossfade tail.
    std::int64_t lengthl() const;

    // ---- Playing --------------------------------------------------------
    // Mode 5: stops at once and plays from the start; mode 6: the same with
    // one voice, a free voice restarts with several; other modes toggle play
    // and pause with one voice and start a free voice with several.
    void Play(std::int64_t mode);
    // Every voice stops (immediate 1: at once; 0: with the short fade-out)
    // and goes back to its start.
    void Stop(std::int64_t immediate);
    // Whether that voice (-1: any) plays; false without voices.
    bool IsPlaying(std::int64_t voice = -1) const;
    // The play position, 0 to 1 of the playable length; setting moves every
    // voice.
    double Progress() const;
    void Progress(double value);
    // Seconds played and left, at most 99.9, as "00.0" in the user's
    // number format.
    QString ElapsedString() const;
    QString RemainingString() const;

    // ---- Settings -------------------------------------------------------
    // Every setter stores its value; only a slot with voices sends it on.
    double Gain() const { return gainval; }
    void Gain(double value);
    double Rate() const { return rateval; }
    void Rate(double value);
    double Pitch() const { return pitchval; }
    void Pitch(double value);
    double Tempo() const { return tempoval; }
    void Tempo(double value);
    bool Reverse() const { return reverseval; }
    void Reverse(bool value);
    // Stores the loop marker and sends loopfadesecs to the voices.
    void LoopFade(double value);
    // Reads false on a looping slot.
    bool Multi() const { return loopfadeval == 0 && Multival; }
    void Multi(bool value) { Multival = value; }
    void fval(std::int64_t index, double value);
    // Only index 0 counts (1 = several voices); ignored while a voice plays.
    void ival(std::int64_t index, std::int64_t value);
    // Gain, pitch, tempo and rate to the middle.
    void Init();
    bool poly() const { return ivalv[0] == 1; }
    std::int64_t mpoly() const { return poly() ? 15 : 0; }
    // Rate and tempo factors of the controls.
    static double RateFactor(double control);
    static double TempoFactor(double control);
    // Texts of the controls strip: 0 the rate factor, 1 the length factor
    // (percent), 2 semitones; others empty.
    QString Textvalue(std::int64_t kind) const;

    // ---- Fields ---------------------------------------------------------
    bool allocb = false;
    platform::Ref<platform::MemoryBlock> data;
    std::int64_t datamodif = 0;
    double fadein = 0;
    double fadeout = 0;
    QString fid;
    QString fpa;
    std::array<double, 10> fvalv{};
    double gainval = 0.5;
    std::int64_t ind_ = 0;
    std::array<std::int64_t, 10> ivalv{};
    std::int64_t length = 0;
    double loopfadesecs = 0;
    double loopfadeval = 0;
    std::int64_t mpolyset = 0;
    bool Multival = false;
    QString Name;
    // The owning sampler; none once it has let the slot go.
    SamplerClass* par = nullptr;
    double pitchval = 0.5;
    double pitchvalu = 0;
    double rateval = 0.5;
    bool reverseval = false;
    std::int64_t samplerate = 44100;
    double tempoval = 0.5;
    double tempovalu = 1;
    std::array<SamplerItem*, 16> xh{};

private:
    sampler* ownerEngine() const;
    QString secondsText(double fraction) const;
};
