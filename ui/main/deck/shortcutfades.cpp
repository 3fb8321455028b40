// Shortcut fades: the volume fader of a main deck moves on its own in a
// straight line, down to silence (fade-out) or up to full level (fade-in),
// over the lengths set in the preferences. Each step is computed from the
// time since the fade started, so the steps' spacing does not matter; the
// fader clamps the last step's overshoot to 0 or 1.
#include "ui/main/maw.h"

#include "base/globals/globalsettings.h"
#include "platform/checked.h"
#include "platform/clock.h"
#include "ui/decks/faders/volumesliderra.h"
#include "ui/registry/mawra.h"
#include "ui/mixer/cfmixersc.h"

namespace {

// The part of the fade done after `elapsedTicks`; a length of 0 or less
// (or one that is no number) is done at once.
double fadeDone(std::int64_t elapsedTicks, double lengthSeconds)
{
    if (!(lengthSeconds > 0))
        return 1;
    return double(elapsedTicks) / 60.0 / lengthSeconds;
}

} // namespace

void maw::UpdateShortcutFades()
{
    for (std::size_t i = 0; i < mawra::FadeDirection.size(); ++i) {
        std::int64_t& direction = mawra::FadeDirection[i];
        if (direction != -1 && direction != 1)
            continue;
        // A player without a place on a main on-screen deck waits.
        const std::int64_t deck = mawra::TrueIndexBack(std::int64_t(i));
        if (deck == -1)
            continue;
        const double start = FadeStartValue[i];
        const double f = fadeDone(platform::Ticks() - FadeStart[i],
                                  direction == -1 ? Globals::ShortcutFadeOut : Globals::ShortcutFadeIn);
        const double value = direction == -1 ? start * (1 - f) : start + (1 - start) * f;
        if (f >= 1)
            direction = 0;
        const auto& fader = platform::At(platform::Cast<cfmixersc>(mawra::cfmixerp)->volumeslider, deck);
        fader->Valuev(true, value);
    }
}
