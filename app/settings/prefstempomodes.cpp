// The tempo-mode section file "681u": the user's stored default set-up of
// each tempo-mode type and the user's tempo-mode presets.
//
//   int32 n          the number of default slots (14 as written)
//   n records        slot i's set-up, an absent record for an empty slot
//   int32 m
//   m records        the presets in list order
//
// The slot decides which type a default belongs to, not the type in its
// record. A file of more slots than there are types reads the extra records
// and drops them.
#include "model/records/playback/tempomoderecords.h"
#include "base/settings/prefs.h"
#include "base/settings/sectionfiles.h"
#include "model/tempomodes/tempomodesetup.h"
#include "model/tempomodes/tempomodestore.h"

using platform::Ref;

namespace {

const QString tempoModesFileName = QStringLiteral("681u");

// A set-up just read, checked against its type's definition.
Ref<tempoModeSetup> loaded(const Ref<tempoModeSetup>& setup)
{
    if (setup)
        setup->PresetLoaded();
    return setup;
}

} // namespace

void pprefs::putprefs68u()
{
    sectionfiles::write(tempoModesFileName, [](const Ref<bmStream>& stream) {
        stream->wnn(std::int64_t(Module2::tempoModeDefaultv.size()));
        for (const Ref<tempoModeSetup>& setup : Module2::tempoModeDefaultv)
            writers::WTempoMode(stream, setup);
        stream->wnn(Module2::tempoModePreset.size());
        for (const Ref<tempoModeSetup>& preset : Module2::tempoModePreset)
            writers::WTempoMode(stream, preset);
    });
}

void pprefs::getprefs68u()
{
    sectionfiles::read(tempoModesFileName, [](const Ref<bmStream>& stream) {
        const std::int64_t slotCount = std::int64_t(Module2::tempoModeDefaultv.size());
        const std::int64_t defaults = stream->rnn();
        for (std::int64_t i = 0; i < defaults && !stream->Eof(); ++i) {
            if (i >= slotCount) {
                writers::RTempoMode(stream, nullptr);
                continue;
            }
            auto setup = platform::New<tempoModeSetup>();
            setup->type_set(i);
            Module2::tempoModeDefaultv[std::size_t(i)] = loaded(writers::RTempoMode(stream, setup));
        }
        const std::int64_t presets = stream->rnn();
        for (std::int64_t j = 0; j < presets && !stream->Eof(); ++j)
            if (const Ref<tempoModeSetup> preset = loaded(writers::RTempoMode(stream, nullptr)))
                Module2::tempoModePreset.append(preset);
    });
}
