// The preferences window: a page list at the left and, beside it, the
// controls of the selected page. Every control is made once with the window
// and placed once on its canvas with a page group; choosing a page makes
// that page's group the canvas's current one, so only its controls draw and
// take the mouse. Some controls carry a setting but stand on no page.
//
// Nothing reaches the running program until Done: App::OpenPreferences
// fills the window and App::OpenPreferencesSave reads it back. The only
// values stored earlier are those of the three settings tables on "Misc",
// each stored when its label pop-up is about to open its list. One shared
// instance, made on first use and let go when it closes.
#pragma once

#include "platform/ref.h"
#include "ui/dialogs/prefwin/prefspanel.h"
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
class genbutsc;
class Separatorsc;
class DWindowBar;
class DMenu;
namespace platform {
class FolderItem;
}

class PrefWin : public DrawnDialog {
public:
    static constexpr int windowWidth = 757;
    static constexpr int windowHeight = 416;
    // The page rows of PrefList.
    static const QStringList& rowtext();
    // The canvas group of a page name; 0 for a name that is no page.
    static std::int64_t groupn(const QString& name);

    // The one window, made on first use.
    static platform::Ref<PrefWin> instance();
    static bool exists();

    PrefWin();

    // Fills the page list, the fixed pop-up rows, the three tables' labels
    // (title-cased) and the font list with TempFonts, and builds the canvas;
    // it ends on page row 0 with each table's first row shown.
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
    // The audio page's rules: split only on one device, channel pairs only
    // on one multichannel device, separate deck outputs only on two pairs.
    void updatepopups();
    // Pop-ups refreshed, ExternalBox again, the "long buffer" row, then the
    // canvas draws.
    void Ready();
    // Selects the page-list row and shows that page.
    void SelectedTab(std::int64_t row);
    void TempLoggingItem(const platform::Ref<platform::FolderItem>& folder);
    platform::Ref<platform::FolderItem> TempLoggingItem() const { return temploggingfileitem; }
    // The three tables' saves: numeric, choice, on/off.
    void SaveAny();
    // The advanced rows' values stored, and the "long buffer" row.
    void Saver();
    // Shows the page of the page-list row.
    void showPage(std::int64_t row);

    // ---- The three settings tables ----------------------------------------
    static std::int64_t valueSettern(const QString& label);
    static std::int64_t valueSetter2n(const QString& label);
    void ValueSetterUpdate();
    void ValueSetterSave();
    void ValueSetter2Update();
    void ValueSetter2Save();
    void ValueSetter3Update();
    void ValueSetter3Save();
    // The labels of the numeric, choice and on/off tables, as stored.
    static const QStringList& valueSetterLabels();
    static const QStringList& valueSetter2Labels();
    static const QStringList& valueSetter3Labels();

    bool adders() override;
    void keydown(const QString& key) override;
    void MenuSelection(const platform::Ref<DMenu>& menu, const platform::Ref<DMenu>& sub) override;

    // Opens a pop-up's menu on the canvas at the pop-up's place; x and y
    // relative to the pop-up.
    void showMenuOf(Popupsc& popup, std::int64_t x, std::int64_t y, const platform::Ref<DMenu>& menu);

    // ---- Frame --------------------------------------------------------------
    platform::Ref<plainListsc> PrefList;
    platform::Ref<dialogbutton> donebutton;
    platform::Ref<dialogbutton> cancelbutton;
    platform::Ref<Separatorsc> Sep;
    // The title strip: it moves the window (the frame has no close box).
    platform::Ref<DWindowBar> Bar;

    // ---- "External XML Library" -------------------------------------------
    platform::Ref<CheckBoxsc> iTunesBox;
    platform::Ref<labelsc> iTunesFileText;
    platform::Ref<dialogbutton> iTunesSelectButton;
    platform::Ref<labelscMultiLine> iTunesFilePath;

    // ---- "Audio" -----------------------------------------------------------
    platform::Ref<CheckBoxsc> SplitBox, ExternalBox, MonoMicBox, monobox;
    std::array<platform::Ref<Popupsc>, 2> AudioPopup;
    std::array<platform::Ref<Popupsc>, 2> ChannelPopup;
    std::array<platform::Ref<labelsc>, 2> AudioPopupText;
    std::array<platform::Ref<labelsc>, 2> ChannelText;
    std::array<platform::Ref<Slidersc>, 3> BufferSlider;
    std::array<platform::Ref<labelsc>, 3> BufferSizeText;
    std::array<platform::Ref<labelsc>, 3> BufferSizeValueText;
    platform::Ref<labelsc> MicrophoneText;
    platform::Ref<Popupsc> MicPopup, audiodb;

    // ---- "Recording" ------------------------------------------------------
    platform::Ref<labelsc> AutoTrackMarkersText, AutoTrackFieldUnitText;
    platform::Ref<CheckBoxsc> recsingletrackbox, holdrecbox;
    platform::Ref<Slidersc> MarkerThresholdSlider;

    // ---- "Misc" -------------------------------------------------------------
    platform::Ref<CheckBoxsc> protectbox, clock24hourbox, UpdateBox, mictalkoverbox, quitbox, SecondaryScreenBox;
    platform::Ref<Popupsc> valuesetterpop, valuesetterpop2, valuesetterpop2set, valuesetterpop3, valuesetterpop3set;
    platform::Ref<editfieldsc> valuesetterfield;
    platform::Ref<labelsc> talkovertext, talkovertext2, talkoverfield, waveheighttext, wavezoomtext, wavezoomdtext;
    platform::Ref<editfieldsc> waveheightfield, wavezoomminfield, wavezoommaxfield;
    platform::Ref<Slidersc> talkoverslider;

    // ---- "Tempo & BPM" ----------------------------------------------------
    platform::Ref<CheckBoxsc> existingbpmbox, resettempobox, deckbpmbox;
    platform::Ref<labelsc> BPMDecimalText, BPMRangeText, BPMToText;
    platform::Ref<Popupsc> BPMDecimalPopup;
    platform::Ref<editfieldsc> BPMMinField, BPMMaxField;

    // ---- "Play Logs" ------------------------------------------------------
    platform::Ref<labelsc> LogText1, LogText2, logpercentfield, MarkSongsText;
    platform::Ref<Popupsc> MarkPop;
    platform::Ref<CheckBoxsc> clearplaylogsbox, writeplaylogstodiskbox;
    platform::Ref<editfieldsc> logclearfield;
    platform::Ref<Slidersc> logpercentslider;
    platform::Ref<dialogbutton> LogFolderButton;
    platform::Ref<labelscMultiLine> logfolderfield;

    // ---- "Font & Sizes" ---------------------------------------------------
    platform::Ref<labelsc> at1, at2, at3, at4, at5, FontPreview;
    platform::Ref<plainListsc> FontList;
    platform::Ref<editfieldsc> ListTextSizeField, ListRowHeightField, SourceTextSizeField, SourceRowHeightField;

    // ---- On no page ---------------------------------------------------------
    platform::Ref<CheckBoxsc> audiofilebpmbox, ItunesBPMBox, reversemousewheelbox, autostoprecbox,
        RememberSearchesbox, ControlSnapBox, scrollingwaveformsbox;
    platform::Ref<labelsc> BPMAdjustTitle, bpmadjusttext, brakelengthtext, brakeposttext, valuesetter;
    platform::Ref<Slidersc> bpmadjustslider;
    platform::Ref<editfieldsc> brakefield;
    platform::Ref<Popupsc> longbufferpop, audiodbopts;

    // ---- Properties ---------------------------------------------------------
    bool hardwaremixervalue = false;
    platform::Ref<platform::FolderItem> pitunesfile;
    platform::Ref<platform::FolderItem> temploggingfileitem;
    // The font names of FontList's rows, row 0 first.
    QStringList TempFonts;
    // The advanced rows and their value object.
    platform::Ref<prefssc> prefsscp;
    // Set while LoadOutputs fills the pop-ups: updatepopups waits.
    bool noupdatepopups = false;
    // Set while updatepopups clears SplitBox: its handler waits.
    bool skipsplit = false;

private:
    void ExternalBox_ValueChanged(bool value);
    bool built_ = false;
};
