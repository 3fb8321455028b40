// The crossfader keys: three put the mixer's crossfader on its left side, in
// the middle or on its right side; nine move it one step towards a side or
// the middle at a slow, mid or fast speed. A held key repeats its event on
// every poll, so holding it glides the crossfader one step per pass. The
// position is the one the user sees (0 left, 0.5 middle, 1 right), read and
// written through the crossfader's user value, which clamps to 0..1.
#include "ui/main/maw.h"

#include "input/keys/modifierkeys.h"
#include "base/values/keyshortcutcontainer.h"
#include "platform/text.h"
#include "ui/decks/faders/crossfadersliderra.h"
#include "ui/registry/mawra.h"
#include "ui/mixer/cfmixersc.h"

#include <algorithm>

using platform::Ref;

namespace {

// The key group of the crossfader and temporary crossfader shortcuts.
constexpr std::int64_t crossfaderGroup = 10;

// The step of one move by speed: 0.035 / (3 x sqrt 3), 0.035 / (2 x sqrt 2)
// and 0.035. From one end to the other 149, 81 and 29 steps.
constexpr double slowStep = 0.006735753140545635;
constexpr double midStep = 0.012374368670764581;
constexpr double fastStep = 0.035;

enum class Towards { Left, Middle, Right };

struct Set {
    const char* name;
    double position;
};

struct Move {
    const char* name;
    Towards towards;
    double step;
};

constexpr Set sets[] = {
    {"Crossfader set to Left Side", 0},
    {"Crossfader set to Middle", 0.5},
    {"Crossfader set to Right Side", 1},
};

// In the order they are tried; the last one acts in any key group.
constexpr Move moves[] = {
    {"crossfadetoleftslow", Towards::Left, slowStep},   {"crossfadetocenterslow", Towards::Middle, slowStep},
    {"crossfadetorightslow", Towards::Right, slowStep}, {"crossfadetoleftmid", Towards::Left, midStep},
    {"crossfadetocentermid", Towards::Middle, midStep}, {"crossfadetorightmid", Towards::Right, midStep},
    {"crossfadetoleftfast", Towards::Left, fastStep},   {"crossfadetocenterfast", Towards::Middle, fastStep},
    {"crossfadetorightfast", Towards::Right, fastStep},
};
constexpr std::size_t anyGroupMove = std::size(moves) - 1;

Ref<crossfadersliderra> crossfader()
{
    if (!platform::IsA<cfmixersc>(mawra::cfmixerp))
        return nullptr;
    return platform::Cast<cfmixersc>(mawra::cfmixerp)->crossfaderslider;
}

// One step of the move; a move with nothing left to do takes its own name
// out of the simulated hold set, which ends a glide the set keeps going.
void step(crossfadersliderra& slider, const Move& move, const QString& name)
{
    const double v = slider.ValueUser();
    switch (move.towards) {
    case Towards::Left:
        if (v > 0)
            return slider.ValueUser(v - move.step);
        break;
    case Towards::Right:
        if (v < 1)
            return slider.ValueUser(v + move.step);
        break;
    case Towards::Middle:
        // Never past the middle.
        if (v < 0.5)
            return slider.ValueUser(std::min(0.5, v + move.step));
        if (v > 0.5)
            return slider.ValueUser(std::max(0.5, v - move.step));
        break;
    }
    Globals::SimulateKey(name, false);
}

} // namespace

void maw::KeyCrossfader(const QString& name, bool, const KeyRef& key)
{
    const Ref<crossfadersliderra> slider = crossfader();
    if (!slider)
        return;
    if (key && key->grouping == crossfaderGroup) {
        for (const Set& set : sets)
            if (platform::TextEquals(name, QLatin1String(set.name)))
                slider->ValueUser(set.position);
        for (std::size_t i = 0; i < anyGroupMove; ++i)
            if (platform::TextEquals(name, QLatin1String(moves[i].name)))
                step(*slider, moves[i], name);
    }
    if (platform::TextEquals(name, QLatin1String(moves[anyGroupMove].name)))
        step(*slider, moves[anyGroupMove], name);
}
