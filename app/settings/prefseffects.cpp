// The effect chains section: "effect chains_", or the older program's
// "effect chains" while the current file does not exist
// (effectchainsfile.h).
#include "model/records/playback/effectpresetrecords.h"
#include "app/settings/effectchainsfile.h"
#include "base/settings/prefs.h"
#include "base/settings/sectionfiles.h"

using platform::Ref;

namespace {

const QString effectChainsFileName = QStringLiteral("effect chains_");
const QString olderFileName = QStringLiteral("effect chains");

// Saving and both ways of reading share this one record, so a preset goes through the same reader
// and writer whichever file it lies in. It is built on the first call.
const effectchainsfile::PresetRecord& presetRecord()
{
    static const effectchainsfile::PresetRecord record{
        [](const Ref<bmStream>& stream) { return writers::REffePreset(stream); },
        [](const Ref<bmStream>& stream, const Ref<effepres>& preset) { writers::WEffePreset(stream, preset); }};
    return record;
}

} // namespace

// Saves under the current name only; the older file is read but not written here.
void pprefs::putEff()
{
    sectionfiles::write(effectChainsFileName, [](const Ref<bmStream>& stream) {
        effectchainsfile::write(stream, presetRecord(), effectchainsfile::savedPreset);
    });
}

void pprefs::getEff()
{
    // The older file is tried only when this read answers false, so the two are not loaded
    // together.
    if (!sectionfiles::read(effectChainsFileName,
                            [](const Ref<bmStream>& stream) { effectchainsfile::read(stream, presetRecord()); }))
        getEff678();
}

void pprefs::getEff678()
{
    // The answer is dropped, because there is no further file to fall back on.
    sectionfiles::read(olderFileName,
                       [](const Ref<bmStream>& stream) { effectchainsfile::readOlder(stream, presetRecord()); });
}
