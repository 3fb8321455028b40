/*
 * Binds the controls of the preferences panel to a set of plain values and moves those between the
 * panel and the stored preferences. Construct makes the controls, notes their places in rows_ and
 * a way to show each bound value in show_, then has prefsedit::Load read the preferences and runs
 * the show_ entries. place puts the controls on a canvas. User changes go into the fields of
 * prefsedit, and Saver writes these out through prefsedit::apply. The text fields hold their own
 * values, and one box writes its preference at once.
 */
#include "ui/dialogs/prefwin/prefspanel.h"

#include "base/globals/globalsettings.h"
#include "base/settings/prefs.h"
#include "model/bridge/filemod.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "ui/dialogs/prefwin/prefwincontrols.h"
#include "ui/kit/editfields/editfieldsc.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/labels/labelsc.h"
#include "ui/kit/menus/menutextsizes.h"
#include "ui/kit/skinmanager/digitdrawing.h"

#include <algorithm>
#include <array>
#include <cmath>

using platform::Ref;
using namespace prefwincontrols;

namespace {

// Every read and write here goes through this reference, so Globals::Prefs must be set before the
// panel is constructed.
pprefs& prefsStored() { return *Globals::Prefs; }

// The megabytes of the RAM cache choices, "Off (Hard Drive Only)" first.
constexpr std::array<std::int64_t, 8> prefsRamMegabytes{0, 512, 1024, 1536, 2048, 3072, 4096, 6144};

// A slider works on a position 0..1 in these many steps.
constexpr std::int64_t prefsSliderSteps = 1000;

// The processing and the keeping pop-up share this list. That makes their row numbers comparable,
// which the maximum taken in Load relies on.
const QStringList prefsPreprocessChoices{"Up to 3", "Up to 5 ", "Up to 10", "Up to 25",
                                    "Up to 50", "Up to 100", "Up to 200", "Entire List"};

} // namespace

// Writes into the panel's text fields as well as its own members, so Construct has to make those
// fields first.
void prefsedit::Load(prefssc& panel)
{
    const std::int64_t megabytes = prefsStored().Int(QStringLiteral("rammode mbytes"), filemod::defaultRAM());
    const auto ram = std::find(prefsRamMegabytes.begin(), prefsRamMegabytes.end(), megabytes);
    // ramuseint is a row of the RAM pop-up, whose rows stand in the order of prefsRamMegabytes. A
    // stored 1536 gives row 3; a size not in the table, such as 1000, gives row 2, which is 1024
    // MB.
    ramuseint = ram == prefsRamMegabytes.end() ? 2 : ram - prefsRamMegabytes.begin();
    panel.menubarsizef->Text(QString::number(prefmo::menubartextsize()));
    panel.cmenusizef->Text(QString::number(prefmo::contextualmenutextsize()));
    releaseaudiofileafterint = prefsStored().Int(QStringLiteral("releaseaudiofileafter"), 2);
    panel.libtabssizef->Text(QString::number(prefsStored().Int(QStringLiteral("libtabssize"), 11)));
    bpm_myrating_int = prefsStored().Int(QStringLiteral("bpm_myrating_int"), 1);
    drawdigitsusingfont = prefsStored().Int(QStringLiteral("digits as string"), 0);
    panel.digitsfontf->Text(prefsStored().Str(QStringLiteral("digits font"), imageModul::defaultdigitsfont()));
    panel.devicefontf->Text(prefsStored().Str(QStringLiteral("device font"), Globals::defaultdevicefont()));
    // The preference holds the slider's position in hundredths, not the width beside it: 33 gives
    // the position 0.33, shown as 5 + 95 * 0.33, rounded to 36.
    prelistenwidthf = double(prefsStored().Int(QStringLiteral("preview width"), 33)) / 100;
    // Four keys are kept the other way round from their boxes.
    autosizecolumnsint = 1 - prefsStored().Int(QStringLiteral("auto size columns on load"), 0);
    searchestonewlibtabsint = prefsStored().Int(QStringLiteral("search to new tab"), 3);
    // A missing key reads as 0 and so ticks the box. apply subtracts from 1 once more, which
    // brings back the stored 0 or 1; both sides have to be changed together.
    removelibtabwhenint = 1 - prefsStored().Int(QStringLiteral("search clear del"), 0);
    confirmremovefromlibraryint = prefsStored().Int(QStringLiteral("confirm lib remove"), 1);
    autosaveplaylistsint = prefsStored().Int(QStringLiteral("autosave playlists"), 1);
    capslockdisabletextfieldint = 1 - prefsStored().Int(QStringLiteral("caps lock allows"), 0);
    browserwithcounts = 1 - prefsStored().Int(QStringLiteral("show browser list with counts"), 0);
    searchautocompleteint = prefsStored().Int(QStringLiteral("search autocomp"), 2);
    // Must be read before bkprocessingkeepint, which is raised to it below: with processing at row
    // 5 and keeping at row 3, keeping becomes 5.
    bkprocessingint = prefsStored().Int(QStringLiteral("convlist_processupto_index"), 2);
    bkprocessingspeedint = prefsStored().Int(QStringLiteral("convlist_processspeed_index"), 0);
    // The audio kept reaches at least as far as the audio preprocessed.
    bkprocessingkeepint = std::max(prefsStored().Int(QStringLiteral("convlist_keepupto_index"), 3), bkprocessingint);
    // The factor 0.25..3 becomes a position 0..1: 0.25 gives 0, 1.0 gives 0.75 / 2.75 = 0.273 and
    // 3 gives 1. A stored factor beyond these ends is held at the nearer one.
    resizedevicesf = std::clamp((prefsStored().Float(QStringLiteral("resizedevicesf2"), 1.0) - 0.25) / 2.75, 0.0, 1.0);
    tempowaveformint = prefsStored().Int(QStringLiteral("tempowaveformvisible"), 0);
    tempoequalupdownint = prefsStored().Int(QStringLiteral("tempoequalupdownint"), 0);
    tempopercentdisplaymodeint = prefsStored().Int(QStringLiteral("tempopercentdisplaymode"), 1);
    tempopercentwithdecimalsint = prefsStored().Int(QStringLiteral("tempopercentwithdecimals"), 2);
}

void prefsedit::apply(prefssc& panel)
{
    // The row is turned back into megabytes. A row outside the table stores 1024, the same size
    // Load falls back to.
    prefsStored().SetInt(QStringLiteral("rammode mbytes"),
                    ramuseint >= 0 && ramuseint < std::int64_t(prefsRamMegabytes.size()) ? prefsRamMegabytes[ramuseint] : 1024);
    prefsStored().SetInt(QStringLiteral("releaseaudiofileafter"), releaseaudiofileafterint);
    prefsStored().SetInt(QStringLiteral("digits as string"), drawdigitsusingfont);
    prefsStored().SetInt(QStringLiteral("preview width"), platform::Trunc(100 * prelistenwidthf));
    prefsStored().SetInt(QStringLiteral("auto size columns on load"), 1 - autosizecolumnsint);
    prefsStored().SetInt(QStringLiteral("search to new tab"), searchestonewlibtabsint);
    prefsStored().SetInt(QStringLiteral("search clear del"), 1 - removelibtabwhenint);
    prefsStored().SetInt(QStringLiteral("confirm lib remove"), confirmremovefromlibraryint);
    prefsStored().SetInt(QStringLiteral("autosave playlists"), autosaveplaylistsint);
    prefsStored().SetInt(QStringLiteral("caps lock allows"), 1 - capslockdisabletextfieldint);
    prefsStored().SetInt(QStringLiteral("show browser list with counts"), 1 - browserwithcounts);
    prefsStored().SetInt(QStringLiteral("search autocomp"), searchautocompleteint);
    prefsStored().SetInt(QStringLiteral("convlist_processupto_index"), bkprocessingint);
    prefsStored().SetInt(QStringLiteral("convlist_processspeed_index"), bkprocessingspeedint);
    prefsStored().SetInt(QStringLiteral("convlist_keepupto_index"), bkprocessingkeepint);
    // The sizes are read from the fields themselves and cut to whole numbers, so "12.7" is stored
    // as 12.
    prefsStored().SetInt(QStringLiteral("menubartextsize"), platform::Trunc(platform::CDbl(panel.menubarsizef->Text())));
    prefsStored().SetInt(QStringLiteral("cmenutextsize"), platform::Trunc(platform::CDbl(panel.cmenusizef->Text())));
    prefsStored().SetInt(QStringLiteral("libtabssize"), platform::Trunc(platform::CDbl(panel.libtabssizef->Text())));
    prefsStored().SetStr(QStringLiteral("digits font"), panel.digitsfontf->Text());
    prefsStored().SetStr(QStringLiteral("device font"), panel.devicefontf->Text());
    prefsStored().SetInt(QStringLiteral("bpm_myrating_int"), bpm_myrating_int);
    // Device size: a factor 0.25..3, within 0.05 of 1 exactly 1.
    double factor = 0.25 + 2.75 * resizedevicesf;
    // The slider moves in steps of 0.00275 and would hardly meet 1 by itself. Position 0.273 gives
    // 1.00075, which becomes 1, while position 0.3 gives 1.075 and stays.
    if (std::abs(factor - 1) < 0.05)
        factor = 1.0;
    // Read before SetFloat below replaces it, or the comparison would find no change.
    const double previous = prefsStored().Float(QStringLiteral("resizedevicesf2"), 1.0);
    // The flag marks a difference above 0.005, so one slider step of 0.00275 does not set it but
    // two steps do. The factor is stored either way.
    resizedeviceschanged = std::abs(factor - previous) > 0.005;
    prefsStored().SetFloat(QStringLiteral("resizedevicesf2"), factor);
    prefsStored().SetInt(QStringLiteral("tempowaveformvisible"), tempowaveformint);
    prefsStored().SetInt(QStringLiteral("tempoequalupdownint"), tempoequalupdownint);
    prefsStored().SetInt(QStringLiteral("tempopercentdisplaymode"), tempopercentdisplaymodeint);
    prefsStored().SetInt(QStringLiteral("tempopercentwithdecimals"), tempopercentwithdecimalsint);
}

void prefssc::Construct()
{
    // Made before any control, because the callbacks keep references to its members. They hold for
    // as long as this object does, so prefseditp must not be replaced while the controls live.
    prefseditp = platform::New<prefsedit>();
    prefsedit& v = *prefseditp;
    const auto add = [this](std::int64_t page, const Ref<sc>& control, std::int64_t left, std::int64_t top) {
        // Nothing reaches a canvas yet; place works through this list later. rows_ and show_ only
        // grow here, so a second Construct would enter each control twice.
        rows_.append(row{page, control, left, top});
    };
    // A pop-up in its direct mode: its list opens at the control and the
    // choice goes into the field.
    const auto choice = [&](Ref<Popupsc>& into, const char* name, const char* caption, const QStringList& rows,
                            std::int64_t width, std::int64_t& field, std::int64_t page, std::int64_t left,
                            std::int64_t top) {
        Ref<prefPopup> made = popup(name, width);
        made->labeli = QLatin1String(caption);
        for (const QString& text : rows)
            made->AddRow(text, true);
        made->directlistn = true;
        // field refers to a member of the value object, not to something local to this call, so
        // the callback can still use it after Construct has returned.
        made->changed = [this, &field](std::int64_t row) {
            // While the stored values are being shown, the clamped row must not get into the
            // field.
            if (!loading_)
                field = row;
        };
        // The clamp is for showing only: with four rows a stored 7 shows row 3, but the field
        // keeps 7 until the user chooses. The list must have at least one row, since std::clamp
        // needs its lower bound not above the upper.
        show_.append([made, &field] { made->listn(std::clamp<std::int64_t>(field, 0, made->Count() - 1)); });
        into = made;
        add(page, made, left, top);
    };
    const auto check = [&](Ref<CheckBoxsc>& into, const char* caption, std::int64_t& field, std::int64_t page,
                           std::int64_t left, std::int64_t top) {
        // The caption also serves as the control's name. The width of 0 is a start that Autosizew
        // replaces.
        Ref<prefBox> made = box(caption, caption, 0, [this, &field](bool on) {
            if (!loading_)
                field = on ? 1 : 0;
        });
        made->Autosizew();
        made->hei = 21;
        // Only 1 counts as ticked; any other number in the field shows an empty box.
        show_.append([made, &field] { made->Value(field == 1); });
        into = made;
        add(page, made, left, top);
    };
    // A slider on a position 0..1, its caption at the left and the shown
    // value (low..high) at the right.
    const auto slide = [&](Ref<Slidersc>& into, const char* name, const char* caption, double low, double high,
                           double& field, std::int64_t page, std::int64_t left, std::int64_t top) {
        const Ref<labelsc> title = label(caption, 150);
        const Ref<labelsc> shown = label("", 50);
        Ref<prefSlider> made = slider(name, 0, prefsSliderSteps);
        made->wid = 176;
        // shown is captured so that the number follows the slider. It is set during loading too,
        // when only the field is protected.
        made->changed = [this, &field, shown, low, high](std::int64_t steps) {
            const double position = double(steps) / prefsSliderSteps;
            if (!loading_)
                field = position;
            // The position is spread over low..high and rounded: for the device size, 0.273 gives
            // 25 + 275 * 0.273, shown as 100.
            shown->Text(QString::number(std::lround(low + (high - low) * position)));
        };
        // Rounds to the nearest of the 1000 steps, so 0.2727 stands at 273. The field keeps its
        // finer value until the user moves the slider.
        show_.append([made, &field] { made->Value(std::lround(std::clamp(field, 0.0, 1.0) * prefsSliderSteps)); });
        into = made;
        add(page, title, left, top);
        // The slider starts where the 150 wide title ends, and the number 6 after the 176 wide
        // slider: from a left of 188 that makes 338 and 520.
        add(page, made, left + 150, top + 2);
        add(page, shown, left + 150 + 176 + 6, top);
    };
    // A text field gets no callback and no entry in show_: Load fills it and apply reads it. One
    // added here therefore needs a line in both.
    const auto text = [&](Ref<editfieldsc>& into, const char* name, const char* caption, std::int64_t width,
                          std::int64_t page, std::int64_t left, std::int64_t top) {
        add(page, label(caption, 148), left, top);
        into = field(name, width);
        add(page, into, left, top + 20);
    };

    // "Library".
    choice(searchautocompletepop, "search autocomplete pop", "Search Auto Complete",
           {"Disabled", "Enabled", "Artists, Albums, Genres", "Including Song Titles"}, 350, v.searchautocompleteint,
           10, 188, 27);
    // The chosen row's number is what gets stored, here as in the other pop-ups bound directly to
    // a preference. New rows belong at the end, since moving the old ones would change the meaning
    // of stored values.
    choice(searchestonewtabspop, "searches to new lib tabs", "Searches and Playlists to New Lib Tabs",
           {"If a New Search Or Playlist", "If Search Field Was Empty", "If a New Playlist", "Never"}, 450,
           v.searchestonewlibtabsint, 10, 188, 55);
    // 5 and 100 set only the number shown; the field holds the position 0..1.
    slide(prelistenplayerwidthsl, "prelisten player width", "Prelisten Player Width", 5, 100, v.prelistenwidthf, 10,
          188, 85);
    check(autosizecolumnsb, "Autosize Columns on Playlist Open", v.autosizecolumnsint, 10, 188, 117);
    check(closelibtabwhenclearingb, "Close Lib Tab When Clearing Search Field", v.removelibtabwhenint, 10, 188, 141);
    check(confirmlibremoveb, "Confirm Remove From Library", v.confirmremovefromlibraryint, 10, 188, 165);
    check(autosaveplaylistsb, "Autosave Edited Playlists Periodically", v.autosaveplaylistsint, 10, 188, 189);
    check(capslockdisablesb, "Caps-Lock Disables Text Field If A Shortcut Exists", v.capslockdisabletextfieldint,
          10, 188, 213);
    check(browserlistsdisplaycountb, "Browser Lists Display (Count)", v.browserwithcounts, 10, 188, 237);
    // "Audio", below the inputs.
    choice(ramusepop, "ramusepop", "RAM Audio File Temporary",
           {"Off (Hard Drive Only)", "512 MB", "1 GB", "1.5 GB", "2 GB", "3 GB", "4 GB", "6 GB"}, 350, v.ramuseint, 1,
           188, 330);
    // "Temp Audio Data".
    choice(unloadpop, "releaseaudiofilesafterpop", "Unload Files",
           {"Rightaway", "After 2 minutes", "After 5 minutes", "After 10 minutes"}, 350, v.releaseaudiofileafterint, 9,
           188, 27);
    {
        // Written at the click itself, not through the value object.
        Ref<prefBox> made = box("Load Uncompressed Formats to Memory", "Load Uncompressed Formats to Memory", 0,
                                [this](bool on) {
                                    // Without this test, showing the stored value could write it
                                    // back. A click is stored at once and does not wait for Saver.
                                    if (!loading_)
                                        prefsStored().SetInt(QStringLiteral("load uncompressed formats to memory"),
                                                        on ? 1 : 0);
                                });
        made->Autosizew();
        made->hei = 21;
        // prefsedit has no member for this box, so its state is read from the preferences when the
        // entry runs.
        show_.append([made] {
            made->Value(prefsStored().Int(QStringLiteral("load uncompressed formats to memory"), 0) == 1);
        });
        uncompressedtomemorybox = made;
        add(9, made, 188, 55);
    }
    choice(bkprocessingpop, "preprocesspopup", "Playlist Preprocess Audio", prefsPreprocessChoices, 350, v.bkprocessingint,
           9, 188, 87);
    choice(bkprocessingkeeppop, "preprocesskeeppopup", "Playlist Keep Audio", prefsPreprocessChoices, 350,
           v.bkprocessingkeepint, 9, 188, 111);
    choice(bkprocessingspeedpop, "preprocessspeed", "Preprocessing Speed", {"Fast", "Mid", "Slow"}, 350,
           v.bkprocessingspeedint, 9, 188, 135);
    // "Play Logs", the right column.
    text(cmenusizef, "contextual menu sizef", "Contextual Menu Size", 80, 6, 560, 27);
    // Each text field takes its caption's line and the field 20 below it, so the three stand 48
    // apart, at 27, 75 and 123.
    text(libtabssizef, "libtabs text sizef", "Library Tabs Size", 80, 6, 560, 75);
    text(menubarsizef, "menu bar sizef", "Menubar Size", 80, 6, 560, 123);
    // "Font & Sizes": the device size below the fields, the font column at
    // the right.
    slide(resizedevicesp, "resizedevicesp", "Device Size", 25, 300, v.resizedevicesf, 7, 188, 336);
    check(digitsfontb, "Draw Digits Using Font", v.drawdigitsusingfont, 7, 560, 27);
    text(digitsfontf, "digits font", "Digits Font", 120, 7, 560, 53);
    text(devicefontf, "device font", "Device Font", 120, 7, 560, 101);
    // "Tempo & BPM", below the BPM range.
    choice(bpm_myrating_pop, "bpmmyratingbackuppop", "Save Tapped BPM and My Ratings to Documents",
           {"User Data Folder Only", "Save"}, 420, v.bpm_myrating_int, 5, 188, 250);
    choice(tempowaveformpop, "tempowaveform", "Tempo/Rate Change Visible in Waveforms",
           {"If Wider Waves", "Enabled", "Disabled"}, 420, v.tempowaveformint, 5, 188, 274);
    choice(tempoequalupdownpop, "tempoequalupdownpop", "Equal Slowdown/Speed-up", {"50% / 150 %", "50% / 200%"}, 420,
           v.tempoequalupdownint, 5, 188, 298);
    choice(tempoperecentdisplaymodepop, "tempopercentdisplaymode", "Percent Display As",
           {"+/- %", "100%", "100% Opposite"}, 420, v.tempopercentdisplaymodeint, 5, 188, 322);
    // The row number is itself the number of decimals, so these rows must keep counting up from 0.
    choice(tempopercentdecimalpop, "tempopercentdecimals", "Percent Decimals", {"0", "1", "2"}, 210,
           v.tempopercentwithdecimalsint, 5, 188, 346);

    // Comes after all controls are made, since Load writes into the text fields, and before the
    // loop below, whose entries read the fields it fills.
    prefseditp->Load(*this);
    // The controls' callbacks may run while their values are set. With the flag up they leave the
    // fields alone, so clamping and rounding for display do not alter what Saver would store.
    loading_ = true;
    for (const auto& showIt : show_)
        showIt();
    // Needed for the user's changes to count: with the flag left up, every bound control would
    // ignore them.
    loading_ = false;
}

// Has to follow Construct; before it rows_ is empty and nothing would be added. The page number
// recorded with each control goes to the canvas as the first argument.
void prefssc::place(pgui& canvas)
{
    for (const row& each : rows_)
        canvas.adder(each.page, each.control, each.left, each.top, false, false);
}

// Needs Construct to have run, because the value object and the text fields read by apply are made
// there.
void prefssc::Saver() { prefseditp->apply(*this); }
