// Deck addressing between slots and player indices, the headphone cue of the
// main decks with the mixer's cue buttons, and the selected deck.
#include "ui/registry/mawra.h"

#include "base/globals/globalobjects.h"
#include "base/globals/globalsettings.h"
#include "model/decks/ppla.h"
#include "model/transitions/mixsettings.h"
#include "platform/checked.h"
#include "ui/decks/wave/wavec.h"
#include "ui/kit/host/pgui.h"
#include "ui/controls/advancedbuttonra.h"
#include "ui/main/maw.h"
#include "ui/mixer/cfmixersc.h"
#include "ui/transitions/transviewsc.h"

#include <array>

using platform::Ref;

namespace mawra {

namespace {

// The transition view's navigator: 1 while a later transition than the
// coming one is previewed. No view yet reads as the coming transition.
std::int64_t editIndex() { return fadeview ? fadeview->EditIndex() : 0; }

QString switchDeckKeysName(std::int64_t code)
{
    static const std::array<const char*, 13> names{
        "Left Deck", "Right Deck", "",       "List Prelisten", "Playlist Prelisten", "Deck C",  "Deck D",
        "Deck E",    "Deck F",     "Deck G", "Editor A",       "Editor B",           "Editor C"};
    return code >= 0 && code < std::int64_t(names.size()) ? QString::fromLatin1(names[std::size_t(code)])
                                                          : QString();
}

// The slot of the cue button for a main player. Its own rule: while a later
// transition is previewed the other deck's button is the left one, and an
// index matching neither deck still picks slot 1.
std::int64_t cueButtonSlot(std::int64_t index)
{
    if (!Globals::mmoAS())
        return index;
    if (editIndex() == 1)
        return index == Globals::otherdeck ? 0 : 1;
    if (!Globals::ismanualdeckview)
        return index == Globals::NowPlaying ? 0 : 1;
    return index;
}

} // namespace

void ToggleHeadphones(std::int64_t player)
{
    ToggleHeadphonesWithValue(player, !platform::At(pla, player)->IsHeadphones());
}

void ToggleHeadphonesWithValue(std::int64_t player, bool on)
{
    const Ref<ppla>& deck = platform::At(pla, player);
    if (deck->IsHeadphones() == on)
        return;
    deck->IsHeadphones(on);
    const std::int64_t slot = cueButtonSlot(player);
    const Ref<cfmixersc> mixer(std::dynamic_pointer_cast<cfmixersc>(cfmixerp.shared()));
    if (mixer && slot >= 0 && slot < std::int64_t(mixer->mixercuebutton.size()) &&
        mixer->mixercuebutton[std::size_t(slot)])
        mixer->mixercuebutton[std::size_t(slot)]->Value(on);
}

void SwitchDeckKeys(std::int64_t flag, std::int64_t code)
{
    SwitchDeckKeysv = code;
    const Ref<pgui> canvas = Globals::mainWindow ? Globals::mainWindow->interf : nullptr;
    if (!canvas)
        return;
    const QString text = QStringLiteral("Sel: ") + switchDeckKeysName(code);
    Ref<sc> wave;
    if (code == 0 || code == 1)
        wave = horizontalwave[std::size_t(code)];
    if (wave && wave->s_Visibleget())
        canvas->DisplayBoxnm(text, 14, 50, wave, 0);
    else if (flag == 0)
        canvas->DisplayBoxnm(text, 14, 50, nullptr, 0);
    else
        canvas->DisplayBox(text, 14, 70);
}

} // namespace mawra
