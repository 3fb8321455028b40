// "No Sound?": the controls that most often leave the output silent, put
// back to working values.
#include "ui/mixer/amonosound.h"

#include "model/bridge/amo.h"
#include "base/dialogs/messageboxes.h"
#include "base/settings/prefmo.h"
#include "composition/complayer.h"
#include "model/decks/ppla.h"
#include "model/decks/pplasettings.h"
#include "model/transitions/playbackoptions.h"
#include "ui/composition/view/complayerview.h"
#include "ui/decks/faders/volumesliderra.h"
#include "ui/mixer/cfmixersc.h"
#include "ui/decks/deckaltview.h"
#include "ui/registry/mawra.h"
#include "ui/sampler/samplerclass.h"

#include <algorithm>

using platform::Ref;

namespace amo {

namespace {

// The controls that are missing before the main window is built are
// skipped.
void checkMaster(QString& finding)
{
    // An empty slot and a panel of another type both give null here, and the test below then skips
    // the check.
    const Ref<cfmixersc> mixer(std::dynamic_pointer_cast<cfmixersc>(mawra::cfmixerp.shared()));
    if (!mixer || !mixer->masterslider)
        return;
    // Levels from 0.1 upward are left alone; 0.05, for example, becomes 0.5, the reset value the
    // mixer panel gives this slider.
    if (mixer->masterslider->value() < 0.1) {
        finding = QStringLiteral("Master level was set too low");
        mixer->masterslider->value(0.5);
    }
}

void checkSamplers(QString& finding)
{
    // The setting is bounded by the array that is indexed: 6 banks over an array of 4 give 4, and
    // a negative setting gives 0.
    const std::int64_t banks = std::clamp<std::int64_t>(prefmo::numSamplers, 0, std::int64_t(sampmo::Main.size()));
    for (std::int64_t i = 0; i < banks; ++i) {
        const Ref<SamplerClass>& sampler = sampmo::Main[std::size_t(i)];
        // 0.5 has an exact binary form, so a crossfade stored as the middle compares equal and is
        // not reported.
        if (sampler && sampler->fvalv(0, 1) != 0.5) {
            finding = QStringLiteral("Sampler crossfade was not at middle");
            sampler->fvalL(0, 1, 0.5);
        }
    }
}

void checkEditors(QString& finding)
{
    for (const Ref<complayerview>& view : playbackOptions::complview) {
        if (view && view->clp && view->clp->crossf != 0.5) {
            finding = QStringLiteral("Editor crossfade was not at middle");
            view->clp->Cross(0.5);
        }
    }
}

// Decks C, D and E: the first three alternative deck views.
void checkDecks(QString& finding)
{
    for (std::size_t k = 0; k < 3; ++k) {
        const Ref<deckaltviewsc>& view = playbackOptions::deckaltview[k];
        if (!view || !view->pla || !view->pla->Settingsp)
            continue;
        pplaSettings& settings = *view->pla->Settingsp;
        if (settings.crossf != 0.5) {
            finding = QStringLiteral("Deck C/D/E crossfade was not at middle");
            settings.crossf = 0.5;
            settings.upd();
        }
    }
}

} // namespace

// Each check runs whatever the earlier ones found, and a later finding overwrites an earlier one.
// With the master at 0.05 and a deck off the middle, both are put right but the message names only
// the deck.
void testNoSound()
{
    QString finding;
    checkMaster(finding);
    checkSamplers(finding);
    checkEditors(finding);
    checkDecks(finding);
    // Still empty only when no check changed a control; controls skipped for being absent leave it
    // empty too.
    if (finding.isEmpty())
        finding = QStringLiteral("None of the volume/crossfader controls being checked were incorrect.");
    Globals::MessD(finding, 0);
}

} // namespace amo
