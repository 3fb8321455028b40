#include "ui/main/maw.h"

#include "model/decks/ppla.h"
#include "ui/kit/controls/sccontainer.h"
#include "ui/kit/widgets/bpmdisplaysc.h"
#include "ui/registry/mawra.h"
#include "ui/mixer/mainadjust.h"

using platform::Ref;

namespace {

// The mixer panel's BPM display of the on-screen deck, found by its name.
Ref<bpmdisplaysc> mixerDisplay(std::int64_t slot)
{
    const Ref<scContainer> mixer{std::dynamic_pointer_cast<scContainer>(mawra::cfmixerp.shared())};
    if (!mixer)
        return nullptr;
    const QString name = QStringLiteral("deckBPM%1").arg(slot);
    for (const Ref<sc>& control : mixer->Controls)
        if (control && control->s_name == name)
            return Ref<bpmdisplaysc>(std::dynamic_pointer_cast<bpmdisplaysc>(control.shared()));
    return nullptr;
}

} // namespace

void maw::UpdateBPMDisplay()
{
    const Ref<mainadjust> master{std::dynamic_pointer_cast<mainadjust>(mawra::mainadjustp.shared())};
    for (std::int64_t slot = 0; slot < 2; ++slot) {
        const Ref<ppla> deck = mawra::GuiPlayer(slot);
        const double bpm = deck && deck->HasContent() ? deck->outBPM() : 0;
        double shown = bpm;
        if (const Ref<bpmdisplaysc> display = mixerDisplay(slot)) {
            display->BPMf(false, bpm);
            // The master read-out follows the mixer's, also while the mixer's
            // is held by a drag.
            shown = display->bpmfv;
        }
        if (master && master->masterDeckBPM[std::size_t(slot)])
            master->masterDeckBPM[std::size_t(slot)]->BPMf(false, shown);
    }
}
