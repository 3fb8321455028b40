// The composition editor's preferences file "complayers prefs" (one record,
// no section number).
#include "app/records/playback/compositionrecords.h"
#include "base/settings/prefs.h"
#include "base/settings/sectionfiles.h"
#include "composition/complayermod.h"

using platform::Ref;

namespace {

const QString compositionFile = QStringLiteral("complayers prefs");

const Ref<complayerprefs>& compositionPrefs()
{
    if (!complayermod::complayerprefsp)
        complayermod::complayerprefsp = platform::New<complayerprefs>();
    return complayermod::complayerprefsp;
}

} // namespace

// Read into the existing preferences; a record of another version changes
// nothing.
void pprefs::getCompileLayersPrefs()
{
    const Ref<complayerprefs>& prefs = compositionPrefs();
    sectionfiles::read(compositionFile, [&prefs](const Ref<bmStream>& stream) { writers::rCompLayerPrefs(stream, prefs); });
}

void pprefs::putCompileLayersPrefs()
{
    const Ref<complayerprefs>& prefs = compositionPrefs();
    sectionfiles::write(compositionFile, [&prefs](const Ref<bmStream>& stream) { writers::wCompLayerPrefs(stream, prefs); });
}
