// The master adjust section file "mainadjust prefs": the master tempo, rate
// and pitch, the master tempo switch and the master tempo-mode set-up.
//
//   int32 100        format number, not tested
//   double ×3        tempo, rate, pitch, taken as stored
//   int32            tempo switch
//   record           the tempo-mode set-up
//
// Reading does not apply the values to the decks; the master adjust panel
// does when the audio runs.
#include "model/records/playback/tempomoderecords.h"
#include "base/settings/prefs.h"
#include "base/settings/sectionfiles.h"
#include "model/tempomodes/tempomodesetup.h"
#include "model/decks/mainadjustmodule.h"

using platform::Ref;

namespace {

const QString mainAdjustFileName = QStringLiteral("mainadjust prefs");
constexpr std::int64_t formatNumber = 100;
// The format number, three doubles and the switch.
constexpr std::int64_t numbersBytes = 4 + 3 * 8 + 4;

} // namespace

void pprefs::getMainAdjust()
{
    sectionfiles::read(mainAdjustFileName, [](const Ref<bmStream>& stream) {
        // A file cut short would read as a tempo and rate of 0: it changes
        // nothing.
        if (stream->Length() - stream->Position() < numbersBytes)
            return;
        stream->rnn();
        mainadjustmodule::tempov = stream->rdd();
        mainadjustmodule::ratev = stream->rdd();
        mainadjustmodule::pitchv = stream->rdd();
        mainadjustmodule::tempo_enabled = stream->rnn();
        if (const Ref<tempoModeSetup> setup = writers::RTempoMode(stream, nullptr)) {
            mainadjustmodule::tempo_preset = setup;
            setup->PresetLoaded();
        }
    });
}

void pprefs::putMainAdjust()
{
    sectionfiles::write(mainAdjustFileName, [](const Ref<bmStream>& stream) {
        stream->wnn(formatNumber);
        stream->wdd(mainadjustmodule::tempov);
        stream->wdd(mainadjustmodule::ratev);
        stream->wdd(mainadjustmodule::pitchv);
        stream->wnn(mainadjustmodule::tempo_enabled);
        writers::WTempoMode(stream, mainadjustmodule::tempo_preset);
    });
}
