// The deck's level controls from its deck state to its engine players:
// volume with its fader curve and mute, gain, automatic gain, pan and mono,
// the headphone routing of decks A and B, and the microphone input.
#include "base/globals/globalsettings.h"
#include "base/settings/prefs.h"
#include "model/bridge/amo.h"
#include "model/decks/ppla.h"
#include "model/decks/pplastate.h"
#include "platform/softlib.h"
#include "platform/text.h"
#include "vorta.h"

#include <algorithm>
#include <cmath>

using platform::Ref;

void ppla::Volume()
{
    const pplastate& state = *pst();
    const double v = state.volumeval;
    // The fader's knee at 0.6: 0.45 of the level there on an ordinary deck,
    // 0.3 on a composition's.
    const double knee = clp ? 0.3 : 0.45;
    const double fiveThirds = 5.0 / 3.0;
    double level = v <= 0.6 ? knee * (v * fiveThirds) : knee + (1 - knee) * (v - 0.6) * 2.5;
    if (state.mutevolume == 1)
        level = 0;
    eachPlayer([&](BC* player) { VORTA(SetVolume)(player, 0, float(level)); });
}

void ppla::VolumeNoFade()
{
    const double v = pst()->volumeval;
    eachPlayer([&](BC* player) { VORTA(SetVolume)(player, 1, float(v)); });
}

void ppla::UpdateGain(std::int64_t flag)
{
    double g = pst()->gainval;
    if (clp)
        g = 3 * (g > 0.5 ? 0.5 + (g - 0.5) * 2 : g);
    else if (g > 0.5)
        g = 0.5 + (g - 0.5) * 4;
    const double factor = Globals::Prefs->Float(QStringLiteral("gain gain"), 2.0);
    // The engine ignores the flag; it is passed on as it came.
    const int passed = flag == 1 ? 1 : 0;
    eachPlayer([&](BC* player) { VORTA(SetGain)(player, passed, float(factor * g)); });
}

void ppla::UpdateAutogain()
{
    const bool on = Globals::IsNormalizeValue;
    eachPlayer([&](BC* player) { VORTA(player_controls_autogain)(player, on); });
}

double ppla::GetDisplayLastGain()
{
    BC* player = phan(0);
    return player ? double(VORTA(GetDisplayLastAmixGain)(player)) : 0;
}

void ppla::UpdatePan(bool immediate)
{
    if (NoFXFlag)
        return;
    const pplastate& state = *pst();
    eachPlayer([&](BC* player) { VORTA(SetDeckPan)(player, immediate, float(state.panval)); });
    BC_setIVal(1, 0, state.mono);
}

void ppla::IsHeadphones(bool value)
{
    if (indd > 1 || !platform::TextEquals(connector, QStringLiteral("main")))
        return;
    IsHeadphonesValue = value;
    if (amo::UseExternalMixer)
        return;
    for (SC* system : amo::syshap) {
        if (system != nullptr)
            VORTA(SoundSystem_SetHeadphoneActive)(system, int(indd), value);
    }
}

void ppla::micInputSet(std::int64_t mode)
{
    if (phan(0) == nullptr)
        return;
    micInput = mode;
    if (micinputlatency == 0)
        micinputlatency = Globals::Prefs->Int(QStringLiteral("mic input latency pla"), 0);
    const double step = double(std::clamp<std::int64_t>(micinputlatency, 1, 10));
    const auto latency = std::int64_t(std::pow(step / 20, 1.5) * 4500);
    if (mode == 1) {
        // The microphone is heard only through the decks that play it.
        if (!amo::IsMic)
            amo::MicStart(true);
    } else if (mode == 0) {
        // A microphone started for another purpose keeps running.
        if (amo::IsMic && amo::ismicnosound)
            amo::MicStop();
    }
    BC_setIVal(7, 0, latency);
    BC_setIVal(6, 0, mode);
}
