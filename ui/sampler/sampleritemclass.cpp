#include "ui/sampler/sampleritemclass.h"

#include "platform/checked.h"

#include <algorithm>

void SamplerItemClass::Play(std::int64_t mode)
{
    if (mode != 0 && mode != 6)
        return;
    if (Polyphonic()) {
        const auto free = std::find(playing.begin(), playing.end(), false);
        if (free == playing.end())
            return;
        *free = true;
        ++starts;
        return;
    }
    if (mode == 6) {
        Stop();
        playing[0] = true;
        ++starts;
        return;
    }
    if (playing[0]) {
        playing[0] = false;
        paused = true;
    } else {
        playing[0] = true;
        if (paused)
            ++resumes;
        else
            ++starts;
        paused = false;
    }
}

void SamplerItemClass::Stop()
{
    playing.fill(false);
    paused = false;
}

bool SamplerItemClass::IsPlaying() const { return VoicesPlaying() > 0; }

std::int64_t SamplerItemClass::VoicesPlaying() const { return std::count(playing.begin(), playing.end(), true); }

std::int64_t SamplerItemClass::ival(std::int64_t index) const { return platform::At(ivals, index); }

void SamplerItemClass::ival(std::int64_t index, std::int64_t value)
{
    if (index == 0 && IsPlaying())
        return;
    platform::At(ivals, index) = value;
}
