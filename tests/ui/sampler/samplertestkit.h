// What the sampler tests share: the sample editor fixture (the real engine
// with a sound system that has no device stream, sampler 0 as the editor's,
// the editor panel on an offscreen canvas) and tones of any length written
// as list entries.
#pragma once

#include "tests/ui/deckextras/sampler/samplereditortest.h"

#include "model/songs/songfromfile.h"
#include "platform/folderitem.h"
#include "tests/support/wavefile.h"

#include <QString>

#include <cmath>
#include <cstdlib>
#include <string>

namespace samplerkit {

// A stereo tone of that many seconds at 44.1 kHz, half scale, written to
// $HOME/<name> and made a list entry.
inline platform::Ref<plit> tone(const char* name, double seconds, double frequency = 440)
{
    const std::string path = std::string(std::getenv("HOME")) + "/" + name;
    const auto frames = std::uint32_t(std::lround(seconds * samplertest::kRate));
    writeWave16(path, frames, samplertest::kRate, [frequency](std::uint32_t i) {
        const auto s = std::int16_t(16000 * std::sin(2 * M_PI * frequency * i / double(samplertest::kRate)));
        return std::pair{s, s};
    });
    return Globals::FileToplit(QString(), platform::New<platform::FolderItem>(QString::fromStdString(path)), false,
                               nullptr);
}

// A float stereo clip of that many frames of a constant level.
inline platform::Ref<SamplerClipClass> floatClip(std::int64_t frames, float level = 0.25f)
{
    auto clip = platform::New<SamplerClipClass>();
    clip->data = platform::New<platform::MemoryBlock>(frames * 8);
    auto* f = reinterpret_cast<float*>(clip->data->Data());
    for (std::int64_t i = 0; i < frames * 2; ++i)
        f[i] = level;
    clip->samplerate = samplertest::kRate;
    clip->name = QStringLiteral("clip");
    return clip;
}

} // namespace samplerkit
