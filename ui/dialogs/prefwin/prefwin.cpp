#include "ui/dialogs/prefwin/prefwin.h"

#include "app/appobject.h"
#include "base/globals/globalobjects.h"
#include "base/globals/globalsettings.h"
#include "base/settings/prefs.h"
#include "platform/folderitem.h"
#include "ui/kit/dialogs/dialogbuttons.h"
#include "ui/kit/dialogs/shareddialog.h"
#include "ui/kit/editfields/editfieldsc.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/labels/labelsc.h"
#include "ui/kit/labels/labelscmultiline.h"
#include "ui/kit/lists/plainlistsc.h"
#include "ui/kit/menus/popupsc.h"
#include "ui/kit/skin/textdrawing.h"
#include "ui/kit/skinmanager/digitdrawing.h"
#include "ui/kit/widgets/checks/checkboxsc.h"
#include "ui/kit/widgets/sliders/slidersc.h"

#include <QFontDatabase>

#include <cmath>
#include <functional>
#include <utility>
#include <vector>

using platform::New;
using platform::Ref;

namespace {

SharedDialog<PrefWin>& sharedPrefWin()
{
    static SharedDialog<PrefWin> holder;
    return holder;
}

// Kit controls that tell the window of a change.
class changeBox : public CheckBoxsc {
public:
    void ValueChanged(bool) override
    {
        if (changed)
            changed();
    }
    std::function<void()> changed;
};

class changePopup : public Popupsc {
public:
    void Changed(std::int64_t) override
    {
        if (changed)
            changed();
    }
    std::function<void()> changed;
};

// A list that reports a row picked by the mouse or the keys.
class pageList : public plainListsc {
public:
    bool MouseDown(std::int64_t x, std::int64_t y, bool flag) override
    {
        const bool taken = plainListsc::MouseDown(x, y, flag);
        picked();
        return taken;
    }
    bool KeyDown(const QString& key) override
    {
        const bool taken = plainListsc::KeyDown(key);
        picked();
        return taken;
    }
    void picked()
    {
        if (listn() != last && changed) {
            last = listn();
            changed(last);
        }
    }
    std::int64_t last = -2;
    std::function<void(std::int64_t)> changed;
};

template <class T> Ref<T> named(const char* name, std::int64_t width, std::int64_t height)
{
    Ref<T> control = New<T>();
    control->s_name = QLatin1String(name);
    control->wid = width;
    control->hei = height;
    return control;
}

Ref<CheckBoxsc> box(const char* name, const char* caption)
{
    Ref<changeBox> made = named<changeBox>(name, 300, 18);
    made->Text = QLatin1String(caption);
    return made;
}

Ref<Popupsc> popup(const char* name, std::initializer_list<const char*> rows)
{
    Ref<Popupsc> made = named<changePopup>(name, 180, 20);
    made->directlistn = true;
    for (const char* row : rows)
        made->Item.append(QLatin1String(row));
    return made;
}

Ref<Slidersc> slider(const char* name, std::int64_t minimum, std::int64_t maximum)
{
    Ref<Slidersc> made = named<Slidersc>(name, 200, 18);
    made->MinValue = minimum;
    made->MaxValue = maximum;
    return made;
}

Ref<editfieldsc> field(const char* name) { return named<editfieldsc>(name, 80, 20); }

Ref<labelsc> caption(const QString& text)
{
    Ref<labelsc> made = named<labelsc>("", 150, 18);
    made->TextSize = 11;
    made->IconColorb = true;
    made->Text(text);
    return made;
}

void onChange(const Ref<CheckBoxsc>& control, std::function<void()> handler)
{
    static_cast<changeBox&>(*control).changed = std::move(handler);
}
void onChange(const Ref<Popupsc>& control, std::function<void()> handler)
{
    static_cast<changePopup&>(*control).changed = std::move(handler);
}

} // namespace

const QStringList& PrefWin::rowtext()
{
    static const QStringList rows{QStringLiteral("External XML Library"), QStringLiteral("Audio"),
                                  QStringLiteral("Temp Audio Data"),      QStringLiteral("Recording"),
                                  QStringLiteral("Misc"),                 QStringLiteral("Tempo & BPM"),
                                  QStringLiteral("Play Logs"),            QStringLiteral("Font & Sizes"),
                                  QStringLiteral("Library"),              QStringLiteral("More")};
    return rows;
}

Ref<PrefWin> PrefWin::instance() { return sharedPrefWin().instance(); }

bool PrefWin::exists() { return sharedPrefWin().exists(); }

void prefsedit::apply()
{
    const double stored = Globals::Prefs ? Globals::Prefs->Float(QStringLiteral("resizedevicesf2"), 1) : 1;
    if (std::abs(resizefactor - stored) > 0.005) {
        resizedeviceschanged = true;
        if (Globals::Prefs)
            Globals::Prefs->SetFloat(QStringLiteral("resizedevicesf2"), resizefactor);
    }
}

void prefssc::Saver() { prefseditp->apply(); }

PrefWin::PrefWin() : DrawnDialog(windowWidth, windowHeight, DialogFrame::Floating)
{
    auto list = named<pageList>("PrefList", 150, 10 * 18);
    list->rowheight = 18;
    list->ts = 11;
    list->changed = [this](std::int64_t row) { showPage(row); };
    PrefList = list;

    iTunesBox = box("iTunesBox", "Use External XML Library");
    iTunesFilePath = named<labelscMultiLine>("iTunesFilePath", 440, 40);

    SplitBox = box("SplitBox", "Split Output (one device)");
    ExternalBox = box("ExternalBox", "External Mixer");
    MonoMicBox = box("MonoMicBox", "Mono Microphone Input");
    monobox = box("monobox", "Mono Master Output");
    for (std::size_t k = 0; k < 2; ++k) {
        AudioPopup[k] = popup("AudioPopup", {});
        AudioPopup[k]->wid = 260;
        ChannelPopup[k] = popup("ChannelPopup", {"1+2", "3+4"});
        ChannelPopup[k]->wid = 80;
        AudioCaption[k] = caption(QString());
        ChannelCaption[k] = caption(QStringLiteral("Channels"));
        onChange(AudioPopup[k], [this] {
            if (!noupdatepopups)
                updatepopups();
        });
    }
    onChange(SplitBox, [this] { UpdateTexts(); });
    onChange(ExternalBox, [this] { UpdateTexts(); });
    for (std::size_t k = 0; k < 3; ++k)
        BufferSlider[k] = slider("BufferSlider", 0, 4096);
    MicPopup = popup("MicPopup", {});
    MicPopup->wid = 260;
    audiodb = popup("audiodb", {});

    recsingletrackbox = box("recsingletrackbox", "Single Track When Done");
    holdrecbox = box("holdrecbox", "Hold Recording");
    MarkerThresholdSlider = slider("MarkerThresholdSlider", 0, 100);

    protectbox = box("protectbox", "Protect Playing Deck");
    clock24hourbox = box("clock24hourbox", "24-Hour Clock");
    UpdateBox = box("UpdateBox", "Check for Updates");
    mictalkoverbox = box("mictalkoverbox", "Link Microphone and Talkover");
    quitbox = box("quitbox", "Confirm Quit");
    SecondaryScreenBox = box("SecondaryScreenBox", "Use Secondary Screen");
    waveheightfield = field("waveheightfield");
    wavezoomminfield = field("wavezoomminfield");
    wavezoommaxfield = field("wavezoommaxfield");
    talkoverslider = slider("talkoverslider", 0, 100);

    existingbpmbox = box("existingbpmbox", "Use Existing BPM");
    resettempobox = box("resettempobox", "Keep Deck Tempo");
    deckbpmbox = box("deckbpmbox", "Detect BPM on Deck");
    BPMDecimalPopup = popup("BPMDecimalPopup", {});
    BPMMinField = field("BPMMinField");
    BPMMaxField = field("BPMMaxField");

    MarkPop = popup("MarkPop", {});
    clearplaylogsbox = box("clearplaylogsbox", "Clear Old Play Logs");
    writeplaylogstodiskbox = box("writeplaylogstodiskbox", "Write Play Logs to Disk");
    logclearfield = field("logclearfield");
    logpercentslider = slider("logpercentslider", 0, 100);
    logfolderfield = named<labelscMultiLine>("logfolderfield", 440, 40);

    FontList = named<plainListsc>("FontList", 260, 200);
    FontList->rowheight = 16;
    FontList->ts = 11;
    ListTextSizeField = field("ListTextSizeField");
    ListRowHeightField = field("ListRowHeightField");
    SourceTextSizeField = field("SourceTextSizeField");
    SourceRowHeightField = field("SourceRowHeightField");

    audiofilebpmbox = box("audiofilebpmbox", "");
    ItunesBPMBox = box("ItunesBPMBox", "");
    reversemousewheelbox = box("reversemousewheelbox", "");
    autostoprecbox = box("autostoprecbox", "");
    RememberSearchesbox = box("RememberSearchesbox", "");
    ControlSnapBox = box("ControlSnapBox", "");
    bpmadjustslider = slider("bpmadjustslider", 0, 100);
    brakefield = field("brakefield");
    longbufferpop = popup("longbufferpop", {});

    cancelbutton = New<dialogbutton>(QStringLiteral("Cancel"), 0);
    cancelbutton->s_name = QStringLiteral("cancelbutton");
    donebutton = New<dialogbutton>(QStringLiteral("Done"), 1);
    donebutton->s_name = QStringLiteral("donebutton");
    OnClick(cancelbutton, [] { app().OpenPreferencesCancel(); });
    OnClick(donebutton, [this] {
        Saver();
        app().OpenPreferencesSave();
    });
}

void PrefWin::Construct()
{
    // A second construction fills the rows again from the start.
    PrefList->Clear();
    for (const QString& row : rowtext())
        PrefList->Addrowone(row);
    const auto rows = [](const Ref<Popupsc>& control, std::initializer_list<const char*> texts) {
        control->Item.clear();
        for (const char* text : texts)
            control->Item.append(QLatin1String(text));
    };
    rows(audiodb, {"50 ms", "100 ms", "250 ms", "500 ms", "750 ms", "1 second", "1.25 second", "1.5 seconds"});
    rows(BPMDecimalPopup, {"None", "1", "2"});
    rows(longbufferpop, {"Off", "half sec", "1 sec", "3 sec"});
    rows(MarkPop, {"None", "This Session", "Played Today", "Past 1h", "Past 3h", "Past 6h", "Past 12h", "Past 24h",
                   "Past 48h"});
    for (const Ref<Popupsc>& channels : ChannelPopup)
        rows(channels, {"1+2", "3+4"});
    FontList->Clear();
    TempFonts.clear();
    for (const QString& family : QFontDatabase::families()) {
        FontList->Addrowone(family);
        TempFonts.append(family);
    }
    // A fresh panel each time; its font fields stand on the canvas, which is
    // built once, so they carry over.
    const Ref<prefssc> previous = prefsscp;
    prefsscp = New<prefssc>();
    prefsscp->devicefontf = previous ? previous->devicefontf : field("devicefontf");
    prefsscp->digitsfontf = previous ? previous->digitsfontf : field("digitsfontf");
    prefsscp->devicefontf->Text(Globals::Prefs ? Globals::Prefs->Str(QStringLiteral("device font"),
                                                                      Globals::defaultdevicefont())
                                               : Globals::defaultdevicefont());
    prefsscp->digitsfontf->Text(Globals::Prefs ? Globals::Prefs->Str(QStringLiteral("digits font"),
                                                                      imageModul::defaultdigitsfont())
                                               : imageModul::defaultdigitsfont());
    if (Globals::Prefs)
        prefsscp->prefseditp->resizefactor = Globals::Prefs->Float(QStringLiteral("resizedevicesf2"), 1);
    if (!built_) {
        built_ = true;
        ConstructCanvas();
        // The canvas draws once Ready has run.
        Main->LockDrawing = true;
    }
}

bool PrefWin::adders()
{
    Main->adder(-1, PrefList, 10, 10, false, false);
    const std::int64_t left = 180;
    // Each page's controls one under the other, a caption beside those that
    // carry none.
    std::int64_t group = 0;
    std::int64_t top = 0;
    const auto page = [&](std::int64_t g) {
        group = g;
        top = 12;
    };
    const auto put = [&](const Ref<sc>& control) {
        Main->adder(group, control, left, top, false, false);
        top += control->hei + 6;
    };
    const auto labelled = [&](const QString& text, const Ref<sc>& control) {
        Main->adder(group, caption(text), left, top, false, false);
        Main->adder(group, control, left + 160, top, false, false);
        top += std::max<std::int64_t>(control->hei, 18) + 6;
    };

    page(0);
    put(iTunesBox);
    put(iTunesFilePath);

    page(1);
    for (std::size_t k = 0; k < 2; ++k) {
        Main->adder(group, AudioCaption[k], left, top, false, false);
        AudioCaption[k]->wid = 200;
        top += 20;
        Main->adder(group, AudioPopup[k], left, top, false, false);
        Main->adder(group, ChannelCaption[k], left + 280, top, false, false);
        ChannelCaption[k]->wid = 60;
        Main->adder(group, ChannelPopup[k], left + 340, top, false, false);
        top += 26;
    }
    put(SplitBox);
    put(ExternalBox);
    put(monobox);
    labelled(QStringLiteral("Output Buffer"), BufferSlider[0]);
    labelled(QStringLiteral("Input"), MicPopup);
    labelled(QStringLiteral("Input Buffer"), BufferSlider[1]);
    labelled(QStringLiteral("Input Buffer 2"), BufferSlider[2]);
    put(MonoMicBox);
    labelled(QStringLiteral("Double Buffer"), audiodb);

    page(3);
    put(recsingletrackbox);
    put(holdrecbox);
    labelled(QStringLiteral("Auto Marker Threshold"), MarkerThresholdSlider);

    page(4);
    put(protectbox);
    put(clock24hourbox);
    put(UpdateBox);
    put(mictalkoverbox);
    put(quitbox);
    put(SecondaryScreenBox);
    labelled(QStringLiteral("Wave Height"), waveheightfield);
    labelled(QStringLiteral("Wave Zoom Min"), wavezoomminfield);
    labelled(QStringLiteral("Wave Zoom Max"), wavezoommaxfield);
    labelled(QStringLiteral("Talkover Amount"), talkoverslider);

    page(5);
    put(existingbpmbox);
    labelled(QStringLiteral("BPM Decimals"), BPMDecimalPopup);
    labelled(QStringLiteral("BPM Minimum"), BPMMinField);
    labelled(QStringLiteral("BPM Maximum"), BPMMaxField);
    put(resettempobox);
    put(deckbpmbox);

    page(6);
    labelled(QStringLiteral("Mark Played Songs"), MarkPop);
    put(clearplaylogsbox);
    labelled(QStringLiteral("Clear After Days"), logclearfield);
    put(writeplaylogstodiskbox);
    labelled(QStringLiteral("Count as Played"), logpercentslider);
    put(logfolderfield);

    page(7);
    put(FontList);
    labelled(QStringLiteral("List Text Size"), ListTextSizeField);
    labelled(QStringLiteral("List Row Height"), ListRowHeightField);
    labelled(QStringLiteral("Source Text Size"), SourceTextSizeField);
    labelled(QStringLiteral("Source Row Height"), SourceRowHeightField);
    labelled(QStringLiteral("Device Font"), prefsscp->devicefontf);
    labelled(QStringLiteral("Digits Font"), prefsscp->digitsfontf);

    page(noPage);
    for (const Ref<sc>& hidden :
         std::vector<Ref<sc>>{audiofilebpmbox, ItunesBPMBox, reversemousewheelbox, bpmadjustslider, autostoprecbox,
                              brakefield, RememberSearchesbox, ControlSnapBox, longbufferpop})
        put(hidden);

    dialogbuttons::placeBottomRight(*Main, {donebutton, cancelbutton}, Width(), Height());
    donebutton->group = cancelbutton->group = -1;
    return false;
}

void PrefWin::showPage(std::int64_t row)
{
    Main->Currentgroup(row);
    if (!Main->LockDrawing)
        Main->DrawAll(nullptr, false, 0);
}

void PrefWin::SelectedTab(std::int64_t row)
{
    PrefList->listn(row);
    static_cast<pageList&>(*PrefList).picked();
}

void PrefWin::TempLoggingItem(const Ref<platform::FolderItem>& folder)
{
    temploggingfileitem = folder;
    if (folder)
        logfolderfield->Text(folder->NativePath());
}

void PrefWin::SaveAny()
{
    if (!Globals::Prefs || !prefsscp)
        return;
    if (prefsscp->devicefontf)
        Globals::Prefs->SetStr(QStringLiteral("device font"), prefsscp->devicefontf->Text());
    if (prefsscp->digitsfontf)
        Globals::Prefs->SetStr(QStringLiteral("digits font"), prefsscp->digitsfontf->Text());
}

void PrefWin::Saver()
{
    if (prefsscp)
        prefsscp->Saver();
    if (Globals::Prefs)
        Globals::Prefs->SetInt(QStringLiteral("long buffer"), longbufferpop->listn());
}

void PrefWin::Ready()
{
    updatepopups();
    ExternalBox->Value(hardwaremixervalue);
    longbufferpop->listn(Globals::Prefs ? Globals::Prefs->Int(QStringLiteral("long buffer"), 2) : 2);
    Main->LockDrawing = false;
    Main->LockDrawingSecond = false;
    Main->DrawAll(nullptr, false, 0);
}

void PrefWin::keydown(const QString& key)
{
    if (Main->CurrentMenu)
        return;
    const Ref<PrefWin> keep = platform::Self(this);
    switch (dialogbuttons::answerOf(key, false)) {
    case dialogbuttons::KeyAnswer::Negative:
        app().OpenPreferencesCancel();
        break;
    case dialogbuttons::KeyAnswer::Affirmative:
        app().OpenPreferencesSave();
        break;
    case dialogbuttons::KeyAnswer::None:
        break;
    }
}
