// Confirming the preferences window: every value it shows goes back to the
// setting it edits, with the clamps and conversions below; what must take
// effect at once is applied, the settings file written and the window
// closed. Values are never refused: out-of-range numbers are clamped.
#include "app/appobject.h"

#include "base/common/timetext.h"
#include "base/dialogs/messageboxes.h"
#include "base/globals/globalsettings.h"
#include "app/library/import/itunesbaselibrary.h"
#include "base/settings/loggingmodule.h"
#include "base/settings/prefmo.h"
#include "base/settings/prefs.h"
#include "base/system/device.h"
#include "model/bridge/amo.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "model/tempomodes/bpmlib.h"
#include "ui/dialogs/prefwin/prefwin.h"
#include "base/dialogs/actioncontainer.h"
#include "ui/kit/editfields/editfieldsc.h"
#include "ui/kit/lists/plainlistsc.h"
#include "ui/kit/menus/dmenubar.h"
#include "ui/kit/menus/popupsc.h"
#include "ui/main/window/mainreskin.h"
#include "ui/kit/widgets/checks/checkboxsc.h"
#include "ui/kit/widgets/sliders/slidersc.h"
#include "ui/kit/windowmod.h"
#include "ui/main/maw.h"

#include <algorithm>

using platform::Ref;

namespace {

double numberIn(const Ref<editfieldsc>& field) { return platform::Val(field->Text()); }

// The field's number within low..high, as a whole number (toward zero).
std::int64_t clamped(const Ref<editfieldsc>& field, double low, double high)
{
    return platform::Trunc(std::clamp(numberIn(field), low, high));
}

void runAction(const char* name)
{
    if (const Ref<maw> main = Globals::mainWindow)
        main->ActionBuffer(ActionContainer(QLatin1String(name)));
}

// The sound input: the device row and the two input buffers; restarted only
// when one of them differs from the running input.
void saveInput(PrefWin& w)
{
    const std::int64_t row = w.MicPopup->listn();
    const std::int64_t buffer1 = w.BufferSlider[1]->Value();
    const std::int64_t buffer2 = w.BufferSlider[2]->Value();
    if (row == amo::CurrentInputIndex && buffer1 == Globals::BufferSize[1] && buffer2 == Globals::BufferSize[2])
        return;
    Globals::BufferSize[1] = buffer1;
    Globals::BufferSize[2] = buffer2;
    if (row >= 0 && row < amo::InputDevice.size() && amo::InputDevice[row])
        amo::CurrentInput = amo::InputDevice[row]->Duplicate();
    app().RestartSoundSystemInput();
}

// The double buffer's row; a note when it leaves the default while the
// "Mix" menu's double buffer is off.
void saveDoubleBuffer(PrefWin& w)
{
    pprefs& prefs = *Globals::Prefs;
    const std::int64_t old = prefs.Int(QStringLiteral("audio double buffer"), 3);
    prefs.SetInt(QStringLiteral("audio double buffer"), std::max<std::int64_t>(0, w.audiodb->listn()));
    if (old == 3 && prefs.Int(QStringLiteral("audio double buffer"), 3) != 3
        && prefs.Int(QStringLiteral("audio double buffer 2"), 0) == 0)
        Globals::MessD(QStringLiteral("Also enable double buffer from 'Mix' menu"), 0);
}

} // namespace

void App::OpenPreferencesSave()
{
    const Ref<PrefWin> w = PrefWin::instance();
    const bool usedITunes = Globals::useituneslibrary;
    w->SaveAny();
    const Ref<prefsedit> more = w->prefsscp ? w->prefsscp->prefseditp : nullptr;

    Globals::MarkSongs = std::max<std::int64_t>(std::min<std::int64_t>(w->MarkPop->listn(), 7), 0);
    Globals::LinkMicandTalkover = w->mictalkoverbox->Value();
    Globals::clock24hour = w->clock24hourbox->Value();
    Globals::resetdecktempoval = !w->resettempobox->Value();
    Globals::UseExistingBPM = w->existingbpmbox->Value();
    Globals::BPMDetectionDecimal = std::max<std::int64_t>(0, w->BPMDecimalPopup->listn());
    Globals::RecAutoMarkersThreshold = double(w->MarkerThresholdSlider->Value()) / 100;
    Globals::RecDoneSingleTrack = w->recsingletrackbox->Value();
    BpmLib::BPMGAPMin = clamped(w->BPMMinField, 40, 180);
    BpmLib::BPMGapMax = clamped(w->BPMMaxField, 40, 300);
    Globals::waveheight = platform::Trunc(std::max(std::min(numberIn(w->waveheightfield), 400.0), 16.0));
    Globals::wavezoommin = clamped(w->wavezoomminfield, 1, 400);
    Globals::wavezoommax =
        platform::Trunc(std::min(std::max(numberIn(w->wavezoommaxfield), double(Globals::wavezoommin)), 400.0));
    Globals::SaveBPMToAudioFile = w->audiofilebpmbox->Value();
    Globals::ControlKeySnapval = w->ControlSnapBox->Value();
    BpmLib::AutomixMaxBPMAdjustment = w->bpmadjustslider->Value();
    LoggingModule::ClearPlayLogsValue = w->clearplaylogsbox->Value();
    LoggingModule::ClearPlaylogsDaysValue = platform::Trunc(std::max(numberIn(w->logclearfield), 1.0));
    LoggingModule::LogToDiskvalue = w->writeplaylogstodiskbox->Value();
    LoggingModule::LogPercentvalue = double(w->logpercentslider->Value()) / 100;
    LoggingModule::LoggingFolder = w->TempLoggingItem();
    if (w->SecondaryScreenBox->Value() != windowmod::useSecondaryScreen) {
        windowmod::useSecondaryScreen = w->SecondaryScreenBox->Value();
        windowmod::updatescreen();
    }
    Globals::Prefs->SetInt(QStringLiteral("reverse mouse wheel direction"),
                           w->reversemousewheelbox->Value() ? 1 : 0);
    Globals::DetectDeckBPM = w->deckbpmbox->Value();
    Globals::RememberSearches = w->RememberSearchesbox->Value();
    Globals::StopRecordingAutomatically = w->autostoprecbox->Value();
    const std::int64_t font = w->FontList->listn();
    if (font >= 0 && font < w->TempFonts.size())
        Globals::ListTextFont = w->TempFonts[font];
    Globals::ListTextSize = clamped(w->ListTextSizeField, 8, 32);
    Globals::SourceTextSize = clamped(w->SourceTextSizeField, 8, 32);
    Globals::ListRowHeight = clamped(w->ListRowHeightField, 8, 32);
    Globals::SourceRowHeight = clamped(w->SourceRowHeightField, 8, 32);
    Globals::ProtectActiveDeck = w->protectbox->Value();
    Globals::BrakeDuration = numberIn(w->brakefield) / 1000;
    LastPreferencesTab = w->PrefList->listn();
    Globals::TalkoverAmount = double(w->talkoverslider->Value()) / 100;
    amo::SetMonoMic(w->MonoMicBox->Value());
    Globals::IsAutoupdate = w->UpdateBox->Value();
    Globals::ConfirmQuit = w->quitbox->Value();
    Globals::HoldRec = w->holdrecbox->Value();

    // The library file is compared as an object: another item for the same
    // file counts as a change.
    if (w->pitunesfile != Globals::itunesxml) {
        Globals::itunesxml = w->pitunesfile;
        if (iTunesSync)
            iTunesSync->LibraryFile = w->pitunesfile;
        runAction("disableituneslibrary");
        runAction("refreshlibrary");
    } else {
        Globals::itunesxml = w->pitunesfile;
    }
    Globals::SendBPMToiTunes = w->ItunesBPMBox->Value();
    Globals::useituneslibrary = w->iTunesBox->Value();
    if (!usedITunes && Globals::useituneslibrary)
        runAction("refreshlibrary");
    else if (usedITunes && !Globals::useituneslibrary)
        runAction("disableituneslibrary");

    saveDoubleBuffer(*w);
    saveInput(*w);
    OpenPreferencesAudio();
    prefmo::UpdateValues(1);
    if (more && more->resizedeviceschanged)
        imageModul::Updatemaw();
    runAction("prefssave");
    // The now-playing panel has no clock display yet; the menu bar's clock
    // shows the new clock format.
    if (const Ref<maw> main = Globals::mainWindow) {
        if (main->mawMenuBar)
            main->mawMenuBar->Clock(Globals::GetCurrentClock());
    }
    maw::UpdUI(true, 0, 0);
    Globals::Prefs->Write();
    OpenPreferencesClose();
}
