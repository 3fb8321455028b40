// Recording the master output: the record toggle and its menu, stopping
// into the review window or throwing the recording away, and the length of
// the running recording. A finished recording has one owner at a time: the
// review window given it, or RecDelete, which frees it.
#include "model/bridge/amo.h"

#include "base/globals/globalsettings.h"
#include "base/settings/prefs.h"
#include "model/bridge/pconv.h"
#include "model/lists/plit.h"
#include "model/songs/song.h"
#include "platform/softlib.h"
#include "model/bridge/recdonewin.h"
#include "model/bridge/recsettings.h"
#include "model/bridge/mainwindowrequests.h"
#include "vorta.h"

using platform::New;
using platform::Ref;

namespace amo {

namespace {

// The shared settings, made by the first start of the sound system.
recSettings& settingsRecord()
{
    if (!precsetting)
        precsetting = New<recSettings>();
    return *precsetting;
}

void showRecordMenu(const Ref<sc>& source) { mainwindow::requests().ShowRecordMenu(source); }

// Stops the engine's recording: the reader of what was recorded, which the
// caller owns.
convs* stopRecording()
{
    IsRecording = false;
    mainwindow::requests().UpdateRec();
    return VORTA(SoundSystem_RecordStop)(syshap[0]);
}

} // namespace

bool Bouncing() { return syshap[0] != nullptr && VORTA(SC_IsBouncing)(syshap[0]); }

void RecStart(std::int64_t flag, const Ref<sc>& source)
{
    if (Bouncing() || preventRec == 1)
        return;
    SC* main = syshap[0];
    if (main == nullptr)
        return;
    const bool wait = Globals::HoldRec || Globals::Prefs->Int(QStringLiteral("always rec"), 0) == 1;
    if (VORTA(SoundSystem_RecordStart)(main, wait, float(Globals::RecAutoMarkersThreshold))) {
        IsRecording = true;
        mainwindow::requests().UpdateRec();
        if (flag == 0) {
            recSettings& series = settingsRecord();
            series.counter = 0;
            series.dontask = 0;
            series.singler = -1;
            series.art.clear();
            series.alb.clear();
        }
        return;
    }
    if (source && mainwindow::requests().RightClick(source)) {
        showRecordMenu(source);
        return;
    }
    RecStop(false, false, 0, 0);
}

void RecStop(bool quitOnClose, bool discard, std::int64_t mode, std::int64_t stopOpt)
{
    if (!IsRecording || IsRecordingEditor)
        return;
    const double length = GetRecPosition();
    convs* handle = stopRecording();
    IsRecordingEditor = true;
    if (discard || stopOpt == 4 || length == 0) {
        RecDelete(handle);
        IsRecordingEditor = false;
        return;
    }
    auto window = RecDoneWin::Make();
    window->stopOpt = stopOpt;
    settingsRecord().mode = mode;
    window->QuitOnClose = quitOnClose;
    window->settings = precsetting;
    window->Construct();
    recdonewin1 = window;
    window->Load(handle);
    if (mode > 0 && precsetting->dontask == 1) {
        window->dontask = true;
        window->Show();
        window->Noquestions();
    }
}

void RecStopOpt(std::int64_t stopOpt) { RecStop(false, false, 0, stopOpt); }

void RecStopFormatBitRatedestName(std::int64_t format, std::int64_t bitRate,
                                  const Ref<platform::FolderItem>& folder, const QString& name,
                                  const QString& afterMode)
{
    if (!IsRecording || IsRecordingEditor)
        return;
    convs* handle = stopRecording();
    IsRecordingEditor = true;
    auto window = RecDoneWin::Make();
    window->stopOpt = 8;
    settingsRecord().mode = 0;
    window->QuitOnClose = false;
    window->settings = precsetting;
    window->Construct();
    window->FormatPopup = format;
    window->BitRatePopup = bitRate;
    window->AftermodeStr = afterMode;
    window->DirectSaveFolder = folder;
    window->DirectSaveName = name;
    window->Load(handle);
}

void RecOpenEditor(convs* handle)
{
    if (IsRecordingEditor) {
        // Only one review window at a time: the handle would otherwise be
        // nobody's.
        RecDelete(handle);
        return;
    }
    IsRecordingEditor = true;
    auto window = RecDoneWin::Make();
    settingsRecord().mode = 0;
    window->QuitOnClose = false;
    window->settings = precsetting;
    window->Construct();
    window->Load(handle);
    window->Show();
}

void RecDelete(convs* handle)
{
    auto song = New<Song>();
    song->path(QString());
    auto entry = New<plit>(song);
    // The decoder instance owns the handle and frees it as it goes.
    (void)New<pconv>(entry, handle);
}

double GetRecPosition()
{
    if (!IsRecording || syshap[0] == nullptr)
        return 0;
    const auto frames = std::uint32_t(VORTA(SoundSystem_GetRecordPosition)(syshap[0]));
    return double(frames) / double(OutputSampleRate);
}

} // namespace amo
