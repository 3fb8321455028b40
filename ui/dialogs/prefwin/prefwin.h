// The preferences window: a page list at the left and, beside it, the
// controls of the selected page, each page a group of the host canvas, so
// only the chosen page's controls draw and take the mouse. The controls are
// stacked one under the other without a layout pass. Some controls carry a
// setting but stand on no page (their group is never shown).
//
// The window fills nothing from the settings itself except the device
// pop-ups, the "long buffer" row and the "More" page's panel-size factor;
// App::OpenPreferences fills it and
// App::OpenPreferencesSave reads it back. One shared instance, made on first
// use and let go when it closes.
#pragma once

#include "platform/ref.h"
#include "ui/kit/dialogs/drawndialog.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

class CheckBoxsc;
class Popupsc;
class Slidersc;
class editfieldsc;
class labelsc;
class labelscMultiLine;
class plainListsc;
class dialogbutton;
namespace platform {
class FolderItem;
}

// The "More" page's editor: the panel-size factor the page edits. apply
// stores it under "resizedevicesf2" and notes whether it moved by more than
// 0.005 from what was stored.
class prefsedit : public platform::Object {
public:
    void apply();
    double resizefactor = 1;
    bool resizedeviceschanged = false;
};

// The "More" page's panel, holding its editor, and the two font fields of
// the "Font & Sizes" page, "Device Font" and "Digits Font".
class prefssc : public platform::Object {
public:
    // Applies the page.
    void Saver();
    platform::Ref<prefsedit> prefseditp = platform::New<prefsedit>();
    platform::Ref<editfieldsc> devicefontf;
    platform::Ref<editfieldsc> digitsfontf;
};

class PrefWin : public DrawnDialog {
public:
    static constexpr int windowWidth = 640;
    static constexpr int windowHeight = 420;
    // The page rows of PrefList.
    static const QStringList& rowtext();
    // The canvas group of the controls that stand on no page.
    static constexpr std::int64_t noPage = 99;

    // The one window, made on first use.
    static platform::Ref<PrefWin> instance();
    static bool exists();

    PrefWin();

    // Builds the pages, the page list and the pop-up rows, the font list with
    // TempFonts, and the "More" page's panel; the canvas is built once.
    void Construct();
    // The output device pop-ups from the engine bridge's list, the current
    // outputs selected; the channel pop-ups from the channel assignments;
    // ExternalBox from hardwaremixervalue.
    void LoadOutputs();
    // The input pop-up from the bridge's input list, the current input
    // selected.
    void LoadInputs();
    // The captions of the output pop-ups after SplitBox and ExternalBox.
    void UpdateTexts();
    // Hides the channel pop-ups and their captions while the two outputs
    // differ (their rows stay).
    void updatepopups();
    // Pop-ups refreshed, ExternalBox again, the "long buffer" row, then the
    // canvas draws.
    void Ready();
    // Selects the page-list row and shows that page.
    void SelectedTab(std::int64_t row);
    void TempLoggingItem(const platform::Ref<platform::FolderItem>& folder);
    platform::Ref<platform::FolderItem> TempLoggingItem() const { return temploggingfileitem; }
    // The fields that go to their settings keys as they stand: the panel's
    // "Device Font" and "Digits Font" as "device font" and "digits font".
    void SaveAny();
    // The "More" page applied, and the "long buffer" row stored.
    void Saver();
    // Shows the page of the page-list row.
    void showPage(std::int64_t row);

    bool adders() override;
    void keydown(const QString& key) override;

    // ---- Page list and buttons --------------------------------------------
    platform::Ref<plainListsc> PrefList;
    platform::Ref<dialogbutton> donebutton;
    platform::Ref<dialogbutton> cancelbutton;

    // ---- "External XML Library" -------------------------------------------
    platform::Ref<CheckBoxsc> iTunesBox;
    platform::Ref<labelscMultiLine> iTunesFilePath;

    // ---- "Audio" -----------------------------------------------------------
    platform::Ref<CheckBoxsc> SplitBox, ExternalBox, MonoMicBox, monobox;
    std::array<platform::Ref<Popupsc>, 2> AudioPopup;
    std::array<platform::Ref<Popupsc>, 2> ChannelPopup;
    std::array<platform::Ref<labelsc>, 2> AudioCaption;
    std::array<platform::Ref<labelsc>, 2> ChannelCaption;
    std::array<platform::Ref<Slidersc>, 3> BufferSlider;
    platform::Ref<Popupsc> MicPopup, audiodb;

    // ---- "Recording" ------------------------------------------------------
    platform::Ref<CheckBoxsc> recsingletrackbox, holdrecbox;
    platform::Ref<Slidersc> MarkerThresholdSlider;

    // ---- "Misc" -------------------------------------------------------------
    platform::Ref<CheckBoxsc> protectbox, clock24hourbox, UpdateBox, mictalkoverbox, quitbox, SecondaryScreenBox;
    platform::Ref<editfieldsc> waveheightfield, wavezoomminfield, wavezoommaxfield;
    platform::Ref<Slidersc> talkoverslider;

    // ---- "Tempo & BPM" ----------------------------------------------------
    platform::Ref<CheckBoxsc> existingbpmbox, resettempobox, deckbpmbox;
    platform::Ref<Popupsc> BPMDecimalPopup;
    platform::Ref<editfieldsc> BPMMinField, BPMMaxField;

    // ---- "Play Logs" ------------------------------------------------------
    platform::Ref<Popupsc> MarkPop;
    platform::Ref<CheckBoxsc> clearplaylogsbox, writeplaylogstodiskbox;
    platform::Ref<editfieldsc> logclearfield;
    platform::Ref<Slidersc> logpercentslider;
    platform::Ref<labelscMultiLine> logfolderfield;

    // ---- "Font & Sizes" ---------------------------------------------------
    platform::Ref<plainListsc> FontList;
    platform::Ref<editfieldsc> ListTextSizeField, ListRowHeightField, SourceTextSizeField, SourceRowHeightField;

    // ---- On no page ---------------------------------------------------------
    platform::Ref<CheckBoxsc> audiofilebpmbox, ItunesBPMBox, reversemousewheelbox, autostoprecbox,
        RememberSearchesbox, ControlSnapBox;
    platform::Ref<Slidersc> bpmadjustslider;
    platform::Ref<editfieldsc> brakefield;
    platform::Ref<Popupsc> longbufferpop;

    // ---- Properties ---------------------------------------------------------
    bool hardwaremixervalue = false;
    platform::Ref<platform::FolderItem> pitunesfile;
    platform::Ref<platform::FolderItem> temploggingfileitem;
    // The font names of FontList's rows, row 0 first.
    QStringList TempFonts;
    // The "More" page's panel.
    platform::Ref<prefssc> prefsscp;
    // Set while LoadOutputs fills the pop-ups: their change handlers wait.
    bool noupdatepopups = false;

private:
    bool built_ = false;
};
