// The composition's metronome (the editor's "Beat") and its cue-length
// mode, sent to the engine composition as its numbered settings: float 3 the
// level (the engine plays the click at twice it), integer 27 the cue-length
// mode, 28 part sync, 29 on/off. A click file replaces the engine's own
// click, decoded to one channel of 16-bit samples.
#include "composition/clext.h"

#include "base/dialogs/messageboxes.h"
#include "composition/complayer.h"
#include "composition/complayermod.h"
#include "model/bridge/audiodata.h"
#include "model/bridge/filemod.h"
#include "platform/softlib.h"

using platform::FolderItem;
using platform::New;
using platform::Ref;

void clext::metronome_level(double level)
{
    metronome_levelv = level;
    clp->Cp_setf(3, 0, 0, level);
}

void clext::metronome_update()
{
    clp->Cp_setInt(28, 0, 0, compSetting(QStringLiteral("comp metronome partsync"), 1));
    clp->Cp_setInt(29, 0, 0, metronome_enabledv);
}

void clext::setMetronomeSoundFile(const Ref<FolderItem>& file)
{
    metronomesoundfile = file;
    if (!file)
        return;
    if (complayermod::complayerprefsp)
        complayermod::complayerprefsp->metronomesoundfile = file;
    auto options = New<audiofiletodataoptions>();
    options->outchans = 1;
    const Ref<audioData> decoded = filemod::audiofileToData(file, options);
    if (!decoded || !decoded->data || decoded->lensamples == 0) {
        Globals::MessD(QStringLiteral("Metronome Sound: Unable to open audio file"), 0);
        return;
    }
    auto* const metronome = static_cast<::metronome*>(clp->cp_compLayer_getptr(3, 0, 0, 0));
    if (!metronome)
        return;
    VORTA(metronome_setSoundData)(metronome, reinterpret_cast<short*>(decoded->data->Data()),
                                  int(decoded->samplerate), int(decoded->lensamples));
}

void clext::Cp_cuelengthmode() { clp->Cp_setInt(27, 0, 0, clp->cuelengthmodev); }
