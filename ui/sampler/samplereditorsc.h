// The sampler editor panel of the main window, as far as the program has it
// yet: a container whose background the re-skin pass sets, its source
// waveform view and its timeline.
#pragma once

#include "platform/ref.h"
#include "ui/kit/controls/sccontainer.h"
#include "ui/sampler/samplersourceview.h"

#include <cstdint>

// The sampler editor's timeline; its drawing comes with the editor.
class RemixerTimeline : public sc {
public:
    // Makes the wave picture again from the current skin; until the drawing
    // exists the requests are counted.
    virtual void CreateWavePocture() { ++skinRebuilds; }
    std::int64_t skinRebuilds = 0;
};

class ppla;
class SamplerDisplayClass;

class samplereditorsc : public scContainer {
public:
    // Makes the source view, the timeline and the preview player the
    // window's construction and shutdown reach, then builds the container.
    void Construct() override;
    // The editor's preview player; nothing until the editor builds it.
    platform::Ref<ppla> samplerpreviewplayer;
    // The sampler panel the editor was last placed under.
    platform::WeakRef<SamplerDisplayClass> lastsampler;
    platform::Ref<SamplerSourceView> samplersource;
    platform::Ref<RemixerTimeline> samplertimeline;
};
