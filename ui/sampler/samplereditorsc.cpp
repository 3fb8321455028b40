#include "ui/sampler/samplereditorsc.h"

#include "model/decks/ppla.h"

void samplereditorsc::Construct()
{
    if (!samplersource)
        samplersource = platform::New<SamplerSourceView>();
    if (!samplertimeline)
        samplertimeline = platform::New<RemixerTimeline>();
    if (!samplerpreviewplayer)
        samplerpreviewplayer = platform::New<ppla>();
    scContainer::Construct();
}
