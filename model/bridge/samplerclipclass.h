// A sampler clip: the sound data and the play settings of one sampler
// slot, as the sampler panel fills it and a transition-sample preview reads
// it.
#pragma once

#include "platform/memoryblock.h"
#include "platform/ref.h"

#include <QString>

#include <cstdint>

class SamplerClipClass : public platform::Object {
public:
    platform::Ref<platform::MemoryBlock> data;
    double fadein = 0;
    double fadeout = 0;
    QString fid;
    bool isloop = false;
    double loopfade = 0;
    double loopfadesecs = 0;
    QString name;
    bool NoNormalize = false;
    QString path;
    double pitch = 0;
    std::int64_t samplerate = 44100;
    double tempo = 1;
};
