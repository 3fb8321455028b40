// The mixer's information display and cross-fader, as the deck controls of
// the kit reach them.
#include "ui/mixer/mixerdisplayinstall.h"

#include "ui/decks/faders/crossfadersliderra.h"
#include "ui/kit/values/mixerdisplay.h"
#include "ui/mixer/cfmixersc.h"
#include "ui/registry/mawra.h"

using platform::Ref;

namespace {

class MixerAnswer final : public MixerDisplay {
public:
    void showValue(const QString& label, const QString& value) override { mawra::ViewValue(label, value); }

    void crossfaderReapply() override
    {
        if (const auto mixer = std::dynamic_pointer_cast<cfmixersc>(mawra::cfmixerp.shared()))
            if (const Ref<crossfadersliderra>& slider = mixer->crossfaderslider)
                slider->value(slider->value());
    }
};

} // namespace

void InstallMixerDisplay()
{
    static MixerAnswer answer;
    setMixerDisplay(&answer);
}
