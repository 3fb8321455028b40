// Opening the preferences window: every control shows the current setting
// it edits; the controls hold copies until the window is confirmed.
#include "app/appobject.h"

#include "base/globals/globalobjects.h"
#include "base/globals/globalsettings.h"
#include "base/settings/loggingmodule.h"
#include "base/settings/prefs.h"
#include "model/bridge/amo.h"
#include "platform/folderitem.h"
#include "model/tempomodes/bpmlib.h"
#include "ui/dialogs/prefwin/prefwin.h"
#include "ui/kit/editfields/editfieldsc.h"
#include "ui/kit/labels/labelscmultiline.h"
#include "ui/kit/lists/plainlistsc.h"
#include "ui/kit/menus/popupsc.h"
#include "ui/kit/widgets/checks/checkboxsc.h"
#include "ui/kit/widgets/sliders/slidersc.h"
#include "ui/kit/windowmod.h"

#include <algorithm>
#include <cmath>

namespace {

// A fraction on a 0-100 slider, at the nearest step: a value the slider
// stored reads back unchanged, so confirming without a change keeps it.
std::int64_t percent(double fraction) { return std::llround(fraction * 100); }

// Seconds as whole milliseconds, the fraction of a millisecond dropped; a
// value that already is whole milliseconds stays whole, whatever the product
// in doubles gives.
std::int64_t milliseconds(double seconds) { return std::int64_t(std::floor(seconds * 1000 + 1e-7)); }

QString number(std::int64_t value) { return QString::number(value); }

} // namespace

void App::OpenPreferences(std::int64_t tab)
{
    const platform::Ref<PrefWin> w = PrefWin::instance();
    w->Construct();

    w->SplitBox->Value(Globals::IsSplit);
    w->hardwaremixervalue = amo::UseExternalMixer;
    w->LoadOutputs();

    w->iTunesBox->Value(Globals::useituneslibrary);
    w->protectbox->Value(Globals::ProtectActiveDeck);
    w->audiofilebpmbox->Value(Globals::SaveBPMToAudioFile);
    w->clock24hourbox->Value(Globals::clock24hour);
    w->UpdateBox->Value(Globals::IsAutoupdate);
    w->mictalkoverbox->Value(Globals::LinkMicandTalkover);
    w->existingbpmbox->Value(Globals::UseExistingBPM);
    w->BPMDecimalPopup->listn(Globals::BPMDetectionDecimal);
    w->quitbox->Value(Globals::ConfirmQuit);
    w->MonoMicBox->Value(amo::monomicval);
    w->BPMMinField->Text(number(BpmLib::BPMGAPMin));
    w->BPMMaxField->Text(number(BpmLib::BPMGapMax));
    w->ItunesBPMBox->Value(Globals::SendBPMToiTunes);
    w->SecondaryScreenBox->Value(windowmod::useSecondaryScreen);
    w->reversemousewheelbox->Value(Globals::Prefs->Int(QStringLiteral("reverse mouse wheel direction"), 0) == 1);
    w->resettempobox->Value(!Globals::resetdecktempoval);
    w->waveheightfield->Text(number(Globals::waveheight));
    w->wavezoomminfield->Text(number(Globals::wavezoommin));
    w->wavezoommaxfield->Text(number(Globals::wavezoommax));
    w->bpmadjustslider->Value(BpmLib::AutomixMaxBPMAdjustment);
    // The same upper row as the save keeps, so that every stored marking
    // shows as itself.
    w->MarkPop->listn(std::clamp<std::int64_t>(Globals::MarkSongs, 0, 7));
    w->deckbpmbox->Value(Globals::DetectDeckBPM);
    w->autostoprecbox->Value(Globals::StopRecordingAutomatically);
    w->recsingletrackbox->Value(Globals::RecDoneSingleTrack);
    w->MarkerThresholdSlider->Value(percent(Globals::RecAutoMarkersThreshold));
    w->brakefield->Text(number(milliseconds(Globals::BrakeDuration)));
    for (std::size_t k = 0; k < 3; ++k)
        w->BufferSlider[k]->Value(Globals::BufferSize[k]);
    w->RememberSearchesbox->Value(Globals::RememberSearches);
    w->ControlSnapBox->Value(Globals::ControlKeySnapval);
    w->monobox->Value(amo::sysmonomix);

    if (Globals::itunesxml) {
        w->iTunesFilePath->Text(Globals::itunesxml->NativePath());
        w->pitunesfile = Globals::itunesxml;
    }

    w->talkoverslider->Value(percent(Globals::TalkoverAmount));
    w->clearplaylogsbox->Value(LoggingModule::ClearPlayLogsValue);
    w->logclearfield->Text(number(LoggingModule::ClearPlaylogsDaysValue));
    w->writeplaylogstodiskbox->Value(LoggingModule::LogToDiskvalue);
    w->logpercentslider->Value(percent(LoggingModule::LogPercentvalue));
    w->TempLoggingItem(LoggingModule::LoggingFolder);
    w->holdrecbox->Value(Globals::HoldRec);

    w->LoadInputs();
    w->UpdateTexts();

    w->audiodb->listn(Globals::Prefs->Int(QStringLiteral("audio double buffer"), 3));

    w->SelectedTab(tab);

    w->FontList->listn(std::max<qsizetype>(0, w->TempFonts.indexOf(Globals::ListTextFont)));
    w->ListTextSizeField->Text(number(Globals::ListTextSize));
    w->ListRowHeightField->Text(number(Globals::ListRowHeight));
    w->SourceTextSizeField->Text(number(Globals::SourceTextSize));
    w->SourceRowHeightField->Text(number(Globals::SourceRowHeight));

    w->Ready();
    w->ShowModeless();
}

void App::OpenPreferencesCancel() { OpenPreferencesClose(); }

void App::OpenPreferencesClose()
{
    if (PrefWin::exists())
        PrefWin::instance()->CloseWindow();
}
