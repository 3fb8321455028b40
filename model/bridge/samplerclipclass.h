// A clip cut from a sampler source on its way to a slot: 16-bit stereo as
// the source view extracts it, float stereo (fades applied) once the loading
// caller has converted it. A transition-sample preview reads its audio, rate
// and loop. Every field starts empty or 0.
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
    std::int64_t samplerate = 0;
    double tempo = 0;
};
