// The controller LEDs' questions to the interface, answered from the main
// mixer panel, the composition editor views and the samplers of the moment.
#include "ui/main/assembly/midiledsinstall.h"

#include "composition/complayer.h"
#include "input/midi/ledsources.h"
#include "model/transitions/playbackoptions.h"
#include "ui/composition/view/complayerview.h"
#include "ui/decks/faders/crossfadersliderra.h"
#include "ui/mixer/cfmixersc.h"
#include "ui/registry/mawra.h"
#include "ui/sampler/samplerclass.h"
#include "ui/sampler/sampleritemclass.h"

using platform::Ref;

namespace {

class InterfaceLedSources final : public midiMod::LedSources {
public:
    std::optional<double> crossfader() override
    {
        // Looked up anew at each question, since the mixer panel may be made after the sources are
        // installed.
        const Ref<cfmixersc> mixer = platform::Cast<cfmixersc>(mawra::cfmixerp);
        // An empty answer keeps "no slider yet" apart from a real position such as 0.
        if (!mixer || !mixer->crossfaderslider)
            return std::nullopt;
        return mixer->crossfaderslider->ValueASMode();
    }

    // Of an editor's states only recording is known to its composition;
    // the others stay off.
    bool editorLed(std::int64_t editor, std::int64_t word) override
    {
        // Compared while still signed: a negative number cast to size_t would become a huge index.
        if (editor < 0 || editor >= std::int64_t(playbackOptions::complview.size()))
            return false;
        const Ref<complayerview>& view = playbackOptions::complview[std::size_t(editor)];
        const compLayer* composition = view ? view->Cp() : nullptr;
        // Word 3 is the recording state; any other word gives false even while the composition
        // records.
        return composition && word == 3 && composition->isrec;
    }

    bool samplerLed(std::int64_t sampler, std::int64_t form, std::int64_t item) override
    {
        // The slot is tested for an object here because s below is a plain reference to it.
        if (sampler < 0 || sampler >= std::int64_t(sampmo::Main.size()) || !sampmo::Main[std::size_t(sampler)])
            return false;
        const SamplerClass& s = *sampmo::Main[std::size_t(sampler)];
        // False for a slot out of range or empty, so callers need no bounds check of their own.
        const auto plays = [&](std::int64_t slot) {
            return slot >= 0 && slot < std::int64_t(s.items.size()) && s.items[std::size_t(slot)]
                   && s.items[std::size_t(slot)]->IsPlaying();
        };
        if (form == 0)
            return s.IsPlayingAny();
        if (form == 2) {
            // Form 2 asks about a group of five: item 1 covers slots 5 to 9. With 7 items in the
            // sampler, only slots 5 and 6 can light it.
            for (std::int64_t slot = 5 * item; slot < 5 * item + 5; ++slot)
                if (item >= 0 && plays(slot))
                    return true;
            return false;
        }
        return plays(item);
    }
};

} // namespace

void InstallMidiLedSources()
{
    static InterfaceLedSources sources;
    midiMod::installLedSources(&sources);
}
