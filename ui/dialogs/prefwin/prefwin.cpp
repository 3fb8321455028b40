/*
 * Builds the preferences window and runs it from opening to Done or Cancel. The constructor makes
 * the controls and ties their handlers to them, Construct fills the lists once, and adders gives
 * each placed control a page and a position. Drawing stays locked from Construct until Ready,
 * which loads the last values and draws the canvas. A row picked in the page list goes through
 * showPage, which turns its caption into a page number with groupn and switches the canvas to it.
 * Done, by button or by key, runs Saver before the application's own save, while Cancel goes
 * straight to the application and writes nothing here.
 */
#include "ui/dialogs/prefwin/prefwin.h"

#include "app/appobject.h"
#include "app/system/chooserservice.h"
#include "base/globals/globalobjects.h"
#include "base/globals/globalsettings.h"
#include "base/settings/prefs.h"
#include "base/settings/prefvalue.h"
#include "platform/folderitem.h"
#include "ui/dialogs/prefwin/prefwincontrols.h"
#include "ui/kit/dialogs/dialogbuttons.h"
#include "ui/kit/dialogs/shareddialog.h"
#include "ui/kit/editfields/editfieldsc.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/labels/labelsc.h"
#include "ui/kit/labels/labelscmultiline.h"
#include "ui/kit/menus/dmenu.h"
#include "ui/kit/menus/popupsc.h"
#include "ui/kit/widgets/checks/checkboxsc.h"
#include "ui/kit/widgets/sliders/slidersc.h"
#include "ui/kit/widgets/smalldisplays/separatorsc.h"
#include "ui/kit/windows/dwindowbar.h"
#include "ui/kit/windows/windowm.h"

#include <QFontDatabase>

#include <cmath>
#include <utility>

using platform::New;
using platform::Ref;
using namespace prefwincontrols;

namespace {

SharedDialog<PrefWin>& sharedPrefWin()
{
    // Made on the first call and kept until the program ends, so instance and exists ask the same
    // holder.
    static SharedDialog<PrefWin> holder;
    return holder;
}

void setRows(Popupsc& control, std::initializer_list<const char*> texts)
{
    // The old rows go first, so filling a pop-up again replaces its list instead of adding to it.
    // Captions are read as Latin-1, so other characters can't be passed this way.
    control.DeleteAllRows(false);
    for (const char* text : texts)
        control.AddRow(QLatin1String(text), false);
}

} // namespace

// The captions of the page list in the order shown. A row's index here is not its page number:
// groupn finds the page by the caption, so a caption added or reworded here must get the same text
// there, or its row opens page 0.
const QStringList& PrefWin::rowtext()
{
    // Static because the page list keeps a pointer to it, which must stay valid as long as the
    // window lives.
    static const QStringList rows{QStringLiteral("External XML Library"), QStringLiteral("Audio"),
                                  QStringLiteral("Temp Audio Data"),      QStringLiteral("Recording"),
                                  QStringLiteral("Misc"),                 QStringLiteral("Tempo & BPM"),
                                  QStringLiteral("Play Logs"),            QStringLiteral("Font & Sizes"),
                                  QStringLiteral("Library"),              QStringLiteral("More")};
    return rows;
}

// Turns a page caption into the number that adders uses to place controls. The match is exact,
// case included. "Temp Audio Data", for instance, is row 2 of the list but page 9, while
// "Recording" is row 3 but page 2.
std::int64_t PrefWin::groupn(const QString& name)
{
    static const std::pair<const char*, std::int64_t> groups[] = {
        {"External XML Library", 0}, {"Audio", 1},         {"Recording", 2}, {"Misc", 3},
        {"Misc 2", 4},               {"Tempo & BPM", 5},   {"Play Logs", 6}, {"Font & Sizes", 7},
        {"More", 8},                 {"Temp Audio Data", 9}, {"Library", 10}};
    for (const auto& [page, group] : groups)
        if (name == QLatin1String(page))
            return group;
    // An unknown caption falls back to page 0, the same page as "External XML Library", so a
    // misspelling shows up as the wrong page and not as an error.
    return 0;
}

Ref<PrefWin> PrefWin::instance() { return sharedPrefWin().instance(); }

bool PrefWin::exists() { return sharedPrefWin().exists(); }

// Every control of the window, made once with its size, caption and
// handlers; placed by adders.
PrefWin::PrefWin() : DrawnDialog(windowWidth, windowHeight, DialogFrame::Modal)
{
    window()->setWindowTitle(QStringLiteral("Preferences"));
    auto list = named<prefRowList>("PrefList", 163, 344);
    list->rowheight = 20;
    list->ts = 13;
    // The list gets the address of the captions, not a copy.
    list->names = &rowtext();
    list->changed = [this](std::int64_t row) { showPage(row); };
    PrefList = list;

    for (std::size_t k = 0; k < 2; ++k) {
        AudioPopupText[k] = label("", k == 0 ? 220 : 250);
        auto audio = popup("AudioPopup", 250, std::int64_t(k));
        audio->changed = [this](std::int64_t) { updatepopups(); };
        AudioPopup[k] = audio;
        ChannelText[k] = label("Channels", 120);
    }
    // The channel pop-ups are made second first.
    for (std::size_t k : {std::size_t(1), std::size_t(0)}) {
        auto channels = popup("ChannelPopup", 90, std::int64_t(k));
        channels->changed = [this](std::int64_t) {
            UpdateTexts();
            updatepopups();
        };
        ChannelPopup[k] = channels;
    }
    static const char* const bufferCaptions[] = {"Buffer Size", "Mic Buffer Size", "Mic Initial Delay"};
    // The highest slider positions, index for index with the captions above. With the formula
    // below they reach (9 - 1) * 512 = 4096 samples, (17 - 1) * 256 = 4096 and (14 - 1) * 512 =
    // 6656.
    static const std::int64_t bufferTops[] = {9, 17, 14};
    for (std::size_t k = 0; k < 3; ++k) {
        BufferSizeText[k] = label(bufferCaptions[k], 264);
        BufferSizeValueText[k] = label("Default", 105);
        auto buffer = slider("BufferSlider", 1, bufferTops[k]);
        // k is captured by value because the handler runs long after the loop has ended; a
        // reference to it would dangle.
        buffer->changed = [this, k](std::int64_t v) {
            // The position as samples; position 1 is the device's default,
            // except for the initial delay, where it is none.
            if (v == 1 && k != 2)
                BufferSizeValueText[k]->Text(QStringLiteral("Default"));
            else
                BufferSizeValueText[k]->Text(QString::number((v - 1) * (k == 1 ? 256 : 512))
                                             + QStringLiteral(" samples"));
        };
        BufferSlider[k] = buffer;
    }
    ExternalBox = box("ExternalBox", "Separate Deck A/B Outputs", 180, [this](bool v) { ExternalBox_ValueChanged(v); });
    SplitBox = box("SplitBox", "Split Single Output", 180, [this](bool) {
        // While skipsplit is set, a change of this box leaves the texts and pop-ups alone, which
        // lets code set the box without starting a refresh. MonoMicBox heeds the same flag.
        if (skipsplit)
            return;
        UpdateTexts();
        updatepopups();
    });
    MicrophoneText = label("Microphone / Line In", 240);
    MicPopup = popup("MicPopup", 250);
    MonoMicBox = box("MonoMicBox", "Mono Mic", 180, [this](bool) {
        if (skipsplit)
            return;
        UpdateTexts();
        updatepopups();
    });
    monobox = box("monobox", "Mono Output", 180, [this](bool v) {
        // Switching mono on runs the handler of the separate outputs again with that box's present
        // value, as if it had just been clicked. Switching it off only refreshes the texts.
        if (v)
            ExternalBox_ValueChanged(ExternalBox->Value());
        else
            UpdateTexts();
    });
    audiodb = popup("audiodb", 240);
    audiodb->labeli = QStringLiteral("Long Buffer");
    audiodbopts = popup("audiodbopts", 240);
    audiodbopts->labeli = QStringLiteral("Db Options");
    longbufferpop = popup("longbufferpop", 540);
    longbufferpop->labeli = QStringLiteral("In Auto Mode use Long Buffer (safer)");

    iTunesFileText = label("Location of XML Library File", 220);
    iTunesFilePath = multiLine("iTunesFilePath");
    iTunesBox = box("iTunesBox", "Mirror iTunes Music Library to Zembrio", 380, [this](bool) {
        UpdateTexts();
        updatepopups();
    });
    iTunesSelectButton = folderButton("iTunesSelectButton");
    OnClick(iTunesSelectButton, [this] {
        // Any file; the library reads it once the window is saved.
        if (const Ref<platform::FolderItem> file =
                FileBrowserModule::UIGetopenfolderitem(nullptr, QString(), 0, QString())) {
            // The file item and the path on show are set together. A null result from the chooser
            // skips both, so the earlier choice stays.
            pitunesfile = file;
            iTunesFilePath->Text(file->NativePath());
        }
    });

    AutoTrackMarkersText = label("New Track Marker (Track Change)  When Gain Reaches", 260);
    AutoTrackFieldUnitText = label("0 %", 260);
    MarkerThresholdSlider = slider("MarkerThresholdSlider", 0, 100);
    // The member's type does not offer the changed handler, hence the cast. It holds only because
    // slider() made this object; the other sliders avoid it by setting the handler on a local
    // before storing it in the member.
    static_cast<prefSlider&>(*MarkerThresholdSlider).changed = [this](std::int64_t v) {
        AutoTrackFieldUnitText->Text(QString::number(v) + QStringLiteral(" %"));
    };
    holdrecbox = box("holdrecbox", "Wait for Playback to Start", 380, [this](bool) {
        UpdateTexts();
        updatepopups();
    });
    autostoprecbox = box("autostoprecbox", "Stop Recording When Playback Stops", 380, [this](bool) {
        UpdateTexts();
        updatepopups();
    });
    recsingletrackbox = box("recsingletrackbox", "Single File as Default", 380, [this](bool) {
        UpdateTexts();
        updatepopups();
    });

    LogText1 = label("Log Songs That Played at Least", 260);
    clearplaylogsbox = box("clearplaylogsbox", "Limit Play Log to the Last", 380, [this](bool v) {
        // The field is made a few lines further down. The handler reads the member when it runs,
        // so the box must not change before the field exists.
        logclearfield->Enabled(v);
        UpdateTexts();
        updatepopups();
    });
    logclearfield = field("logclearfield", 70);
    // Starts disabled; after that each change of clearplaylogsbox sets it to match the tick.
    logclearfield->Enabled(false);
    LogText2 = label("Days", 260);
    logpercentfield = label("%", 260);
    auto percent = slider("logpercentslider", 1, 80);
    percent->changed = [this](std::int64_t v) { logpercentfield->Text(QString::number(v) + QStringLiteral(" %")); };
    logpercentslider = percent;
    writeplaylogstodiskbox = box("writeplaylogstodiskbox", "Save Play Logs to a Location", 220);
    logfolderfield = multiLine("logfolderfield");
    LogFolderButton = folderButton("LogFolderButton");
    OnClick(LogFolderButton, [this] {
        if (const Ref<platform::FolderItem> folder =
                FileBrowserModule::UIselectFolder(nullptr, QString(), 1, QString(), 0, nullptr))
            TempLoggingItem(folder);
    });

    existingbpmbox = box("existingbpmbox", "Skip Auto BPM Detection If BPM Exists", 440);
    resettempobox = box("resettempobox", "Keep Deck Tempo/Rate On File Change (Manual Mode)", 380);
    ControlSnapBox = box("ControlSnapBox", "Control Key for Snap", 380);
    ItunesBPMBox = box("ItunesBPMBox", "Save BPM Values to iTunes", 380);
    BPMRangeText = label("BPM Minimum / Maximum", 260);
    BPMAdjustTitle = label("Maximum Automatic BPM Adjust", 260);
    BPMMinField = field("BPMMinField", 52);
    BPMMaxField = field("BPMMaxField", 52);
    bpmadjusttext = label("BPM Minimum / Maximum", 260);
    auto adjust = slider("bpmadjustslider", 1, 30);
    adjust->changed = [this](std::int64_t v) { bpmadjusttext->Text(QString::number(v) + QStringLiteral(" %")); };
    bpmadjustslider = adjust;
    BPMToText = label("-", 13);
    quitbox = box("quitbox", "Confirm Exit", 350);
    protectbox = box("protectbox", "Prevent Load if Playing", 350);
    MarkSongsText = label("Mark Songs", 260);
    UpdateBox = box("UpdateBox", "Check for Update Weekly", 350);
    MarkPop = popup("MarkPop", 220);
    brakelengthtext = label("Brake Start/Stop Length", 260);
    brakefield = field("brakefield", 80);
    brakeposttext = label("ms", 260);
    talkovertext = label("Microphone Talkover", 260);
    talkovertext2 = label("Reduce Other Audio Down To", 260);
    talkoverfield = label("0 %", 50);
    auto talkover = slider("talkoverslider", 0, 100);
    talkover->changed = [this](std::int64_t v) { talkoverfield->Text(QString::number(v) + QStringLiteral(" %")); };
    talkoverslider = talkover;
    SourceRowHeightField = field("SourceRowHeightField", 80);
    SourceTextSizeField = field("SourceTextSizeField", 80);
    ListRowHeightField = field("ListRowHeightField", 80);
    ListTextSizeField = field("ListTextSizeField", 80);
    at1 = label("Source List Row Height", 148);
    at2 = label("Source List Text Size", 148);
    at3 = label("Lists Row Height", 148);
    at4 = label("Lists Text Size", 148);
    at5 = label("Font", 148);
    auto fonts = named<prefRowList>("FontList", 200, 234);
    fonts->rowheight = 20;
    fonts->ts = 11;
    fonts->alternate = true;
    // The list points at the member TempFonts, which is still empty here; Construct fills both
    // with the same families.
    fonts->names = &TempFonts;
    fonts->changed = [this](std::int64_t row) {
        // A row outside TempFonts, such as a negative one, leaves the preview in its present font.
        if (row >= 0 && row < TempFonts.size())
            FontPreview->TextFont(TempFonts[row]);
    };
    FontList = fonts;
    FontPreview = label("Font Sample 12345", 200);
    FontPreview->hei = 26;
    FontPreview->TextSize = 14;
    FontPreview->UseSystemFont = false;
    FontPreview->FreeFont = true;
    Sep = named<Separatorsc>("Sep", 0, 1);
    Bar = named<DWindowBar>("Bar", 0, 16);
    Bar->hasxb = 0;
    BPMDecimalText = label("Show BPM with Decimals", 150);
    auto decimals = popup("BPMDecimalPopup", 90);
    decimals->changed = [this](std::int64_t) {
        UpdateTexts();
        updatepopups();
    };
    BPMDecimalPopup = decimals;
    mictalkoverbox = box("mictalkoverbox", "Link Mic and Talkover", 350);
    clock24hourbox = box("clock24hourbox", "24 Hour Clock", 350);
    RememberSearchesbox = box("RememberSearchesbox", "Remember List States", 350);
    audiofilebpmbox = box("audiofilebpmbox", "Save BPM Values to Audio Files", 380);
    scrollingwaveformsbox = box("scrollingwaveformsbox", "Scrolling Waveforms", 350);
    SecondaryScreenBox = box("SecondaryScreenBox", "Use on 2nd Screen", 350);
    deckbpmbox = box("deckbpmbox", "Auto Detect BPM of Song Loaded to Decks", 460);
    waveheighttext = label("Wave Height", 260);
    waveheightfield = field("waveheightfield", 90);
    wavezoomtext = label("Wave Zoom Min Max (1-400)", 260);
    wavezoomminfield = field("wavezoomminfield", 90);
    wavezoommaxfield = field("wavezoommaxfield", 90);
    wavezoomdtext = label("-", 15);
    valuesetter = label("Log Songs That Played at Least", 260);
    reversemousewheelbox = box("reversemousewheelbox", "Reverse Mouse Wheel Direction", 350);

    // The three tables: a label pop-up whose list opening first stores the
    // shown value, and the value control below it.
    auto values = popup("ValueSetter", 540);
    values->labeli = QStringLiteral("Values");
    // Picking a label brings up that label's value. The order matters: beforeMenu has to store the
    // old value first, while the old label is still the selected one.
    values->changed = [this](std::int64_t) { ValueSetterUpdate(); };
    values->beforeMenu = [this] { ValueSetterSave(); };
    valuesetterpop = values;
    valuesetterfield = field("valuesetterfield", 450);
    auto choices = popup("ValueSetter2", 540);
    choices->labeli = QStringLiteral("Selects");
    choices->changed = [this](std::int64_t) { ValueSetter2Update(); };
    choices->beforeMenu = [this] { ValueSetter2Save(); };
    valuesetterpop2 = choices;
    valuesetterpop2set = popup("ValueSetter2set", 540);
    auto switches = popup("ValueSetter2", 540);
    switches->labeli = QStringLiteral("Selects");
    switches->changed = [this](std::int64_t) { ValueSetter3Update(); };
    switches->beforeMenu = [this] { ValueSetter3Save(); };
    valuesetterpop3 = switches;
    valuesetterpop3set = popup("ValueSetter2set", 540);

    cancelbutton = New<dialogbutton>(QStringLiteral("Cancel"), 0);
    cancelbutton->s_name = QStringLiteral("cancelbutton");
    cancelbutton->wid = 106;
    cancelbutton->hei = 22;
    donebutton = New<dialogbutton>(QStringLiteral("Done"), 1);
    donebutton->s_name = QStringLiteral("donebutton");
    donebutton->wid = 106;
    donebutton->hei = 22;
    // Saver is not called here, so neither the panel's values nor "long buffer" is written.
    OnClick(cancelbutton, [] { app().OpenPreferencesCancel(); });
    OnClick(donebutton, [this] {
        // The panel's values and "long buffer" must be in the settings before the application's
        // save step runs. keydown keeps the same order.
        Saver();
        app().OpenPreferencesSave();
    });

    // Every pop-up whose list the window opens itself.
    for (const Ref<Popupsc>& each :
         {AudioPopup[0], AudioPopup[1], ChannelPopup[0], ChannelPopup[1], MicPopup, audiodb, audiodbopts,
          longbufferpop, BPMDecimalPopup, MarkPop, valuesetterpop, valuesetterpop2, valuesetterpop2set,
          valuesetterpop3, valuesetterpop3set})
        static_cast<prefPopup&>(*each).show = [this](Popupsc& from, std::int64_t x, std::int64_t y,
                                                     const Ref<DMenu>& menu) { showMenuOf(from, x, y, menu); };
}

// Fills the lists and builds the canvas, once in the window's life. The advanced panel comes
// first, then the rows, then the canvas with drawing locked, and last the selections, which need
// the rows to be there.
void PrefWin::Construct()
{
    if (built_)
        return;
    // Set before the work starts, so a call that comes in during the build returns as well instead
    // of adding every row twice.
    built_ = true;
    // Must exist before adders runs, since adders places the panel's rows through it.
    prefsscp = New<prefssc>();
    prefsscp->Construct();
    for (const QString& row : rowtext())
        PrefList->Addrowone(row);
    // Replaces the caption the constructor gave this box.
    iTunesBox->Text = QStringLiteral("Songs and Playlists from Apple Music/iTunes");
    setRows(*audiodb, {"50 ms", "100 ms", "250 ms", "500 ms", "750 ms", "1 second", "1.25 second", "1.5 seconds"});
    // The row index equals the number of decimals: row 0 is none, row 2 is two.
    setRows(*BPMDecimalPopup, {"None", "1", "2"});
    // Saver stores the index of the chosen row, not its caption, so changing the order of these
    // rows would change the meaning of values already saved.
    longbufferpop->AddRows("Off", "half sec", "1 sec", "3 sec");
    for (const QString& label : valueSetterLabels())
        valuesetterpop->AddRow(label, true);
    for (const QString& label : valueSetter2Labels())
        valuesetterpop2->AddRow(label, true);
    for (const QString& label : valueSetter3Labels())
        valuesetterpop3->AddRow(label, true);
    valuesetterpop->titlecase();
    valuesetterpop2->titlecase();
    valuesetterpop3->titlecase();

    ConstructCanvas();
    // The canvas draws once Ready has run.
    Main->LockDrawing = true;
    Main->LockDrawingSecond = true;
    Sep->wid = Width() - 20;
    // Opens on the first page. The locks are already set, so a page change made here selects the
    // page without drawing it.
    SelectedTab(0);

    for (const QString& family : QFontDatabase::families()) {
        // Each family goes to the list and to TempFonts in the same order, so a row number in the
        // list is also the index the preview handler looks up. Sorting or filtering just one of
        // them would preview the wrong font.
        FontList->Addrowone(family);
        TempFonts.append(family);
    }
    for (const Ref<Popupsc>& channels : ChannelPopup)
        setRows(*channels, {"1+2", "3+4"});
    setRows(*MarkPop, {"None", "This Session", "Played Today", "Past 1h", "Past 3h", "Past 6h", "Past 12h",
                       "Past 24h", "Past 48h"});
    // Each table starts on its first label, which is possible only now that the rows have been
    // added.
    valuesetterpop->listn(0);
    valuesetterpop2->listn(0);
    valuesetterpop3->listn(0);
    updatepopups();
}

// Gives every placed control its name, page and position. The first argument is the number from
// groupn, and the blocks below don't follow page order. Some positions are worked out from
// controls placed earlier, so those calls can't be moved freely.
bool PrefWin::adders()
{
    const auto at = [this](std::int64_t group, const Ref<sc>& control, const char* name, std::int64_t left,
                           std::int64_t top) {
        // Sets the name before the control joins the canvas. Controls made under one name are told
        // apart here, as with "audiopopup(0)" and "audiopopup(1)".
        control->s_name = QLatin1String(name);
        Main->adder(group, control, left, top, false, false);
    };

    // The frame, on every page.
    Bar->wid = Width();
    at(-1, Bar, "bar", 0, 0);
    at(-1, PrefList, "preflistview", 10, 27);
    at(-1, Sep, "sep", 10, 376);
    Sep->wid = Width() - 20;
    // Done goes first because Cancel is placed from its left edge. Both are 106 wide with gaps of
    // 10, so Done starts at Width() - 116 and Cancel at Width() - 232.
    at(-1, donebutton, "donebutton", Width() - donebutton->wid - 10, 384);
    at(-1, cancelbutton, "cancelbutton", donebutton->lef - cancelbutton->wid - 10, 384);

    at(0, iTunesBox, "itunesbox", 188, 27);
    at(0, iTunesFileText, "itunesfiletext", 188, 59);
    at(0, iTunesSelectButton, "itunesselectButton", 517, 53);
    at(0, iTunesFilePath, "itunesfilepath", 188, 79);

    at(1, AudioPopupText[0], "audiopopuptext(0)", 188, 27);
    at(1, AudioPopup[0], "audiopopup(0)", 188, 49);
    at(1, AudioPopupText[1], "AudioPopupText(1)", 188, 74);
    at(1, AudioPopup[1], "audiopopup(1)", 188, 96);
    at(1, ChannelText[0], "channeltext(0)", 448, 27);
    at(1, ChannelPopup[0], "channelpopup(0)", 448, 49);
    at(1, ChannelText[1], "channeltext(1)", 448, 74);
    at(1, ChannelPopup[1], "channelpopup(1)", 448, 96);
    at(1, monobox, "monobox", 188, 166);
    at(1, ExternalBox, "externalBox", 188, 188);
    at(1, SplitBox, "splitbox", 188, 210);
    at(1, BufferSizeText[0], "buffersizetext(0)", 188, 238);
    at(1, BufferSlider[0], "bufferslider(0)", 188, 257);
    at(1, BufferSizeValueText[0], "buffersizevalueText(0)", 340, 257);
    // Sits 8 below the value text of the first buffer slider and follows that label's height, so
    // the label must be placed before it.
    at(1, audiodb, "audiodb", 188, BufferSizeValueText[0]->topp + BufferSizeValueText[0]->hei + 8);
    at(1, MicrophoneText, "microphoneText", 448, 166);
    at(1, MicPopup, "micpopup", 448, 186);
    at(1, MonoMicBox, "monomicbox", 448, 206);
    at(1, BufferSizeText[1], "buffersizetext(1)", 448, 226);
    at(1, BufferSlider[1], "bufferslider(1)", 448, 246);
    at(1, BufferSizeValueText[1], "buffersizevalueText(1)", 600, 246);
    at(1, BufferSizeText[2], "buffersizetext(2)", 448, 276);
    at(1, BufferSlider[2], "bufferslider(2)", 448, 296);
    at(1, BufferSizeValueText[2], "buffersizevalueText(2)", 600, 296);

    at(2, AutoTrackMarkersText, "autotrackmarkersText", 188, 27);
    at(2, MarkerThresholdSlider, "markerthresholdSlider", 188, 49);
    at(2, AutoTrackFieldUnitText, "autotrackfieldUnitText", 335, 51);
    at(2, holdrecbox, "holdrecbox", 188, 79);
    at(2, recsingletrackbox, "recsingletrackbox", 188, 101);

    at(6, LogText1, "logtext1", 188, 27);
    at(6, logpercentslider, "logpercentslider", 188, 49);
    at(6, logpercentfield, "logpercentfield", 336, 49);
    at(6, clearplaylogsbox, "clearplayLogsbox", 188, 85);
    at(6, logclearfield, "logclearfield", 188, 107);
    at(6, LogText2, "logtext2", 262, 107);
    at(6, writeplaylogstodiskbox, "writeplaylogstodiskbox", 188, 153);
    at(6, LogFolderButton, "logfolderbutton", 517, 153);
    at(6, logfolderfield, "logfolderfield", 188, 178);
    at(6, MarkSongsText, "marksongstext", 188, 248);
    at(6, MarkPop, "markpop", 188, 270);

    at(5, resettempobox, "resettempobox", 188, 49);
    at(5, deckbpmbox, "deckbpmbox", 188, 71);
    at(5, existingbpmbox, "existingbpmbox", 188, 93);
    at(5, BPMDecimalText, "bpmdecimaltext", 188, 131);
    at(5, BPMDecimalPopup, "bpmdecimalpopup", 188, 153);
    at(5, BPMRangeText, "bpmrangeText", 188, 191);
    at(5, BPMMinField, "bpmminField", 188, 213);
    at(5, BPMToText, "bpmtotext", 248, 213);
    at(5, BPMMaxField, "bpmmaxField", 264, 213);

    // "Misc": the right column of switches, then the left column.
    at(3, UpdateBox, "updatebox", 494, 182);
    at(3, quitbox, "quitbox", 494, 204);
    at(3, protectbox, "protectbox", 494, 226);
    at(3, mictalkoverbox, "mictalkoverbox", 494, 248);
    at(3, clock24hourbox, "clock24hourbox", 494, 270);
    at(3, SecondaryScreenBox, "secondaryscreenbox", 494, 292);
    at(3, valuesetterpop, "valuesetterpop", 188, 27);
    at(3, valuesetterfield, "valuesetterfield", 188, 49);
    at(3, valuesetterpop2, "valuesetterpop2", 188, 77);
    at(3, valuesetterpop2set, "valuesetterpop2set", 188, 99);
    at(3, valuesetterpop3, "valuesetterpop3", 188, 127);
    at(3, valuesetterpop3set, "valuesetterpop3set", 188, 149);
    at(3, talkovertext, "talkovertext", 188, 177);
    at(3, talkovertext2, "talkovertext2", 188, 199);
    at(3, talkoverslider, "talkoverslider", 188, 221);
    at(3, talkoverfield, "talkoverfield", 335, 221);
    at(3, waveheighttext, "waveheighttext", 188, 251);
    at(3, waveheightfield, "waveheightfield", 188, 271);
    at(3, wavezoomtext, "wavezoomtext", 188, 297);
    at(3, wavezoomminfield, "wavezoomminfield", 188, 317);
    // The dash and the second field are chained to the control on their left, 4 apart. With widths
    // of 90 and 15 the dash starts at 188 + 90 + 4 = 282 and the second field at 282 + 15 + 4 =
    // 301.
    at(3, wavezoomdtext, "wavezoomdtext", wavezoomminfield->lef + wavezoomminfield->wid + 4, 317);
    at(3, wavezoommaxfield, "wavezoommaxfield", wavezoomdtext->lef + wavezoomdtext->wid + 4, 317);

    at(7, at1, "at1", 188, 27);
    at(7, SourceRowHeightField, "sourcerowHeightfield", 188, 49);
    at(7, at2, "at2", 188, 75);
    at(7, SourceTextSizeField, "sourcetextSizefield", 188, 97);
    at(7, at3, "at3", 188, 123);
    at(7, ListRowHeightField, "listrowHeightfield", 188, 145);
    at(7, at4, "at4", 188, 171);
    at(7, ListTextSizeField, "listtextsizefield", 188, 193);
    at(7, at5, "at5", 348, 27);
    at(7, FontList, "fontlistview", 348, 49);
    at(7, FontPreview, "fontpreview", 348, 299);

    // The advanced rows after the window's own.
    prefsscp->place(*Main);
    return false;
}

// Shows the page that belongs to a row of the page list; a row outside the list is ignored. Row 8,
// "Library", becomes page 10, for example.
void PrefWin::showPage(std::int64_t row)
{
    if (row < 0 || row >= rowtext().size())
        return;
    Main->Currentgroup(groupn(rowtext()[row]));
    // While drawing is locked only the page is switched, and the DrawAll in Ready brings it to the
    // screen.
    if (!Main->LockDrawing)
        Main->DrawAll(nullptr, false, 0);
}

// Selects a row from code and then has the list act on it as a pick. listn has to come first so
// that picked finds the new row. A negative row does nothing.
void PrefWin::SelectedTab(std::int64_t row)
{
    if (row < 0)
        return;
    PrefList->listn(row);
    // The cast relies on the constructor having made PrefList as a prefRowList.
    static_cast<prefRowList&>(*PrefList).picked();
}

// Keeps the folder chosen for the play logs and shows its path. A null folder clears the held item
// but leaves the text as it is.
void PrefWin::TempLoggingItem(const Ref<platform::FolderItem>& folder)
{
    temploggingfileitem = folder;
    if (folder)
        logfolderfield->Text(folder->NativePath());
}

// Stores the value now on show in each of the three tables. Opening a table's list stores its
// value too, but an edit made after that is caught only by a call like this one.
void PrefWin::SaveAny()
{
    ValueSetterSave();
    ValueSetter2Save();
    ValueSetter3Save();
}

// Writes the panel's working values and then the long buffer row. Before Construct there is no
// panel, and without a settings object the long buffer is not written; either part is then skipped
// on its own.
void PrefWin::Saver()
{
    if (prefsscp)
        prefsscp->Saver();
    if (Globals::Prefs)
        Globals::Prefs->SetInt(QStringLiteral("long buffer"), longbufferpop->listn());
}

// Brings in the values that come last, then releases the canvas. Both locks are cleared before
// DrawAll, so the first picture already has the final values.
void PrefWin::Ready()
{
    updatepopups();
    // A box already marked dirty keeps its state; only an untouched one takes hardwaremixervalue.
    if (!ExternalBox->s_dirty)
        ExternalBox->Value(hardwaremixervalue);
    // With no stored value the row is 2, which is "1 sec" in the list filled by Construct.
    longbufferpop->listn(Globals::PrefInt(u"long buffer", 2));
    Main->LockDrawing = false;
    Main->LockDrawingSecond = false;
    Main->DrawAll(nullptr, false, 0);
}

void PrefWin::showMenuOf(Popupsc& popup, std::int64_t x, std::int64_t y, const Ref<DMenu>& menu)
{
    // The position arrives relative to the pop-up, and the canvas wants its own coordinates. A
    // menu asked for at 0, 22 by a pop-up whose real position is 188, 49 opens at 188, 71.
    Main->ShowMenu(menu, x + popup.RealLeft(), y + popup.RealTop());
}

// A row picked in a menu the window opened: the three pop-ups the window
// names take it by name, any other its own pop-up.
void PrefWin::MenuSelection(const Ref<DMenu>& menu, const Ref<DMenu>&)
{
    if (!menu)
        return;
    const std::pair<const char*, Ref<Popupsc>> byName[] = {
        {"MicPopup", MicPopup}, {"BPMDecimalPopup", BPMDecimalPopup}, {"MarkPop", MarkPop}};
    for (const auto& [name, control] : byName) {
        // The comparison ignores case, and the first match ends the search, so the menu's own
        // pop-up isn't set as well.
        if (menu->name.compare(QLatin1String(name), Qt::CaseInsensitive) == 0) {
            control->listn(menu->SelectedItem());
            return;
        }
    }
    // Pop-ups made under a shared name, such as the two audio ones, can only be told apart this
    // way. A menu with no pop-up of its own is ignored.
    if (menu->popper)
        menu->popper->listn(menu->SelectedItem());
}

void PrefWin::keydown(const QString& key)
{
    // With a menu open, keys must not answer the dialog, or a key meant for the menu could close
    // the whole window.
    if (Main->CurrentMenu)
        return;
    // Holds a reference until the method returns, so the window object outlives the calls below
    // even if closing it drops the others.
    const Ref<PrefWin> keep = platform::Self(this);
    switch (dialogbuttons::answerOf(key, false)) {
    case dialogbuttons::KeyAnswer::Negative:
        app().OpenPreferencesCancel();
        break;
    case dialogbuttons::KeyAnswer::Affirmative:
        // As the Done button: the panel and "long buffer" first.
        Saver();
        app().OpenPreferencesSave();
        break;
    case dialogbuttons::KeyAnswer::None:
        break;
    }
}
