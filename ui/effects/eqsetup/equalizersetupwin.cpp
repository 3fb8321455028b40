/*
 * Carries the equaliser window from opening to closing and moves values between its fields, the
 * EQModule table and the stored split frequencies. LoadEqualizer fills the fields for an entry and
 * notes in lastequalizer and equalizermode_loaded where they belong; SaveEqualizer writes them
 * back by those two. A change of entry, mode or knob count therefore saves first and loads
 * afterwards. UpdateDisplays saves and redraws after an edit, while Apply has the decks and the
 * engine update themselves.
 */
#include "ui/effects/eqsetup/equalizersetupwin.h"
#include "ui/effects/eqsetup/eqsetupparts.h"

#include "base/settings/prefs.h"
#include "input/keytests.h"
#include "model/bridge/amo.h"
#include "model/bridge/eqmodule.h"
#include "model/decks/mawradecks.h"
#include "model/decks/ppla.h"
#include "model/transitions/playbackoptions.h"
#include "platform/softlib.h"
#include "platform/text.h"
#include "platform/timer.h"
#include "ui/decks/deckaltview.h"
#include "ui/kit/dialogs/dialogparts.h"
#include "ui/kit/gfx/grophics.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/kit/labels/labelsc.h"
#include "ui/kit/skin/picturecreation.h"
#include "ui/kit/windows/dwindowbar.h"
#include "ui/library/tabs/devicetablists.h"
#include "ui/library/tabs/tabeditorparts.h"
#include "vorta.h"

#include <algorithm>
#include <cmath>

using platform::New;
using platform::Ref;

namespace {

// Holds the one window. Doner and closedByPlatform clear it, so the next instance() call makes a
// fresh one.
Ref<EqualizerSetupWin>& sharedEqSetupWin()
{
    static Ref<EqualizerSetupWin> window;
    return window;
}

// The split-frequency settings of the "Bands" mode, entry 0 to 2.
struct SplitFrequency {
    const char* key;
    std::int64_t fallback;
};
constexpr SplitFrequency eqSplitFrequencies[3] = {
    {"triple wave low freq", 200}, {"triple wave mid freq", 1000}, {"triple wave high freq", 5000}};

// A value's bounds as stored: frequency, Q, mix.
constexpr double eqLowerBounds[3] = {20, 1, 0};
constexpr double eqUpperBounds[3] = {20000, 100, 100};

// Limits what is stored, not what the field shows: while 500 is being typed, the first 5 is stored
// as 20.
double eqFieldValue(const QString& text, std::int64_t quantity)
{
    return std::max(eqLowerBounds[quantity], std::min(eqUpperBounds[quantity], platform::Val(text)));
}

// Twelve significant digits keep fractions that QString::number's default of six would cut.
QString eqNumberText(double value) { return QString::number(value, 'g', 12); }

// In mode 0 the rows are split points, one fewer than the knobs: 4 knobs give 3 rows. In mode 1
// each knob has a row. Another mode or count gives an empty list.
QStringList eqEntryNames(std::int64_t mode, std::int64_t count)
{
    if (mode == 0 && count == 3)
        return {QStringLiteral("Low"), QStringLiteral("Mid")};
    if (mode == 0 && count == 4)
        return {QStringLiteral("Low"), QStringLiteral("Mid Low"), QStringLiteral("Mid Hi")};
    if (mode == 1 && count == 3)
        return {QStringLiteral("Low"), QStringLiteral("Mid"), QStringLiteral("High")};
    if (mode == 1 && count == 4)
        return {QStringLiteral("Low"), QStringLiteral("Mid Low"), QStringLiteral("Mid Hi"), QStringLiteral("High")};
    return {};
}

} // namespace

Ref<EqualizerSetupWin> EqualizerSetupWin::instance()
{
    if (!sharedEqSetupWin())
        sharedEqSetupWin() = New<EqualizerSetupWin>();
    return sharedEqSetupWin();
}

// Also serves a window that is already open: Construct finds controls on the canvas and returns,
// and the window just comes to the front.
Ref<EqualizerSetupWin> EqualizerSetupWin::Open()
{
    const Ref<EqualizerSetupWin> w = instance();
    w->Construct();
    w->win->show();
    w->win->raise();
    return w;
}

windowm* EqualizerSetupWin::window() const { return win.get(); }

// The band table has four slots. With three knobs, entries 0, 1 and 2 use slots 0, 1 and 3, so the
// "High" band keeps its slot for either count. Slot 3 maps to itself, which lets SaveEqualizer map
// a loaded slot again.
std::int64_t EqualizerSetupWin::parametricSlot(std::int64_t entry)
{
    return amo::equalizercount() == 3 && entry == 2 ? 3 : entry;
}

void EqualizerSetupWin::Construct()
{
    if (!win || !Main->Controls.empty())
        return;
    Main->bd = Globals::DNewPocture(windowWidth, windowHeight);
    Main->bd->Grophics()->ForeColor(platform::Color{24, 24, 24});
    Main->bd->Grophics()->FillRect(0, 0, windowWidth, windowHeight);
    Main->Construct();
    countpopup->AddRow(QStringLiteral("3 Knobs"), true);
    countpopup->AddRow(QStringLiteral("4 Knobs"), true);
    modepopup->AddRow(QStringLiteral("Bands"), true);
    modepopup->AddRow(QStringLiteral("Parametric"), true);
    modepopup->labeli = QStringLiteral("Use");
    // A stored mode outside 0 to 1 is brought to the nearer of the two. loadmode is not called
    // from here directly; it is reached through the pop-ups' change handlers.
    modepopup->listn(std::clamp<std::int64_t>(amo::equalizermode(), 0, 1));
    const std::int64_t count = amo::equalizercount();
    if (count == 3 || count == 4)
        countpopup->listn(count - 3);
    Bar->wid = windowWidth;
    Main->canvas()->setFocus();
    LoadEqualizer(0);
    Main->LockDrawing = false;
    Main->LockDrawingSecond = false;
    Main->DrawAll(nullptr, false, 0);
}

void EqualizerSetupWin::loadmode(std::int64_t mode)
{
    EQPopup->DeleteAllRows(true);
    // LoadEqualizer reads the mode back from amo, so it is stored before a row is chosen below.
    amo::equalizermode(mode);
    for (const QString& name : eqEntryNames(mode, amo::equalizercount()))
        EQPopup->AddRow(name, true);
    EQPopup->listn(0);
    const bool parametric = mode == 1;
    for (std::size_t filter = 0; filter < 2; ++filter) {
        for (std::size_t q = 0; q < 3; ++q) {
            // The "Bands" mode shows filter A's frequency row only.
            const bool shown = parametric || (filter == 0 && q == 0);
            sliders[filter][q]->s_visible(false, shown);
            fields[filter][q]->s_visible(false, shown);
        }
        visual[filter]->s_visible(false, parametric);
    }
    for (std::size_t i = 0; i < captions.size(); ++i)
        if (!captionInBands[i])
            captions[i]->s_visible(false, parametric);
    Main->DrawAll(nullptr, false, 0);
}

// Writes only the fields; the sliders follow through field_TextChanged1.
void EqualizerSetupWin::LoadEqualizer(std::int64_t entry)
{
    // lastequalizer still names the old slot here, so a save between two field changes would put
    // the new entry's values into it.
    noupdateflag = true;
    const std::int64_t mode = amo::equalizermode();
    std::int64_t slot = entry;
    if (mode != 0) {
        slot = parametricSlot(entry);
        if (slot >= 0 && slot < 4)
            for (std::size_t filter = 0; filter < 2; ++filter) {
                const std::size_t s = std::size_t(slot);
                fields[filter][0]->Text(QString::number(EQModule::FilterFreqF[s][filter]));
                fields[filter][1]->Text(eqNumberText(EQModule::FilterQF[s][filter]));
                fields[filter][2]->Text(eqNumberText(EQModule::FilterMixF[s][filter]));
            }
    } else if (entry >= 0 && entry < 3) {
        const SplitFrequency& split = eqSplitFrequencies[entry];
        freqfield(0)->Text(QString::number(Globals::Prefs->Int(QLatin1String(split.key), split.fallback)));
        freqfield(1)->Text(QString());
    }
    equalizermode_loaded = mode;
    lastequalizer = slot;
    noupdateflag = false;
    UpdateDisplays();
}

// Goes by the mode the fields were loaded under, not the current one, so text loaded before a mode
// change still goes back to where it came from.
void EqualizerSetupWin::SaveEqualizer(std::int64_t slot)
{
    if (slot == -1)
        return;
    if (equalizermode_loaded == 1) {
        const std::int64_t target = parametricSlot(slot);
        if (target < 0 || target > 3)
            return;
        for (std::size_t filter = 0; filter < 2; ++filter) {
            const std::size_t s = std::size_t(target);
            EQModule::FilterFreqF[s][filter] = std::int64_t(std::trunc(eqFieldValue(fields[filter][0]->Text(), 0)));
            EQModule::FilterQF[s][filter] = eqFieldValue(fields[filter][1]->Text(), 1);
            EQModule::FilterMixF[s][filter] = eqFieldValue(fields[filter][2]->Text(), 2);
        }
    } else if (equalizermode_loaded == 0 && slot >= 0 && slot < 3) {
        Globals::Prefs->SetInt(QLatin1String(eqSplitFrequencies[slot].key),
                               std::int64_t(std::trunc(eqFieldValue(freqfield(0)->Text(), 0))));
    }
}

void EqualizerSetupWin::UpdateDisplays()
{
    if (noupdateflag)
        return;
    SaveEqualizer(lastequalizer);
    visual[0]->Draw(nullptr, false, false);
    visual[1]->Draw(nullptr, false, false);
}

std::vector<std::int64_t> EqualizerSetupWin::GetMagnitudeArray(std::int64_t slot, std::int64_t filter) const
{
    std::vector<std::int64_t> heights(100, 0);
    if (slot < 0 || slot > 3 || filter < 0 || filter > 1)
        return heights;
    // With 3 or 4 knobs filter B has kind 1 in each slot. Filter A gets kind 0 in slot 0, 1 in
    // slot 1 and 2 in slot 3.
    const std::int64_t b = filter == 1 ? 1 : slot;
    const std::int64_t count = amo::equalizercount();
    std::int64_t kind = 0;
    if (count == 3)
        kind = std::min<std::int64_t>(b, 2);
    else if (count == 4)
        kind = b == 0 ? 0 : b == 3 ? 2 : 1;
    const std::size_t s = std::size_t(slot);
    const std::size_t f = std::size_t(filter);
    // Q is passed as a fraction and mix on a scale of 24, so 50 and 50 become 0.5 and 12. The
    // curve has to reach EQMagnitude_Destroy below, so no return may come in between.
    deq* const curve = VORTA(EQMagnitude_Create)(int(kind), float(EQModule::FilterFreqF[s][f]),
                                                 float(EQModule::FilterQF[s][f] / 100.0),
                                                 float(EQModule::FilterMixF[s][f] / 100.0 * 24.0));
    for (std::size_t i = 0; i < heights.size(); ++i) {
        // A cube law like the slider's spreads the points, here from 20 Hz at i = 0 to 16000 Hz at
        // i = 99. A magnitude of 24 fills the height of 77, and 12 gives 38.
        const double x = std::pow(double(i) / 99.0, 3.0);
        const double m = VORTA(EQMagnitude_Value)(curve, float(15980.0 * x + 20.0));
        heights[i] = std::int64_t(std::trunc(std::max(0.0, std::min(77.0, m / 24.0 * 77.0))));
    }
    VORTA(EQMagnitude_Destroy)(curve);
    return heights;
}

// Saves first, so that the updates below come after the last edit is stored. Empty player places
// are skipped. The question about loaded songs needs both ask and the "Bands" mode.
void EqualizerSetupWin::Apply(bool ask)
{
    SaveEqualizer(lastequalizer);
    for (std::int64_t deck = 0; deck < 2 && deck < mawra::pla.size(); ++deck)
        if (const Ref<ppla>& player = mawra::pla[deck])
            player->UpdateEQPreferences();
    for (const Ref<deckaltviewsc>& view : playbackOptions::deckaltview)
        if (view && view->pla)
            view->pla->UpdateEQPreferences();
    amo::UpdateSystemEQPreferences();
    if (ask && amo::equalizermode() == 0)
        amo::refreshloadedsongs_ask();
}

// Apply comes before teardown because it still reads the fields. self keeps the object alive after
// the shared reference is dropped, so the remaining steps can use its members.
void EqualizerSetupWin::Doner()
{
    if (closed || !win)
        return;
    closed = true;
    Apply(false);
    const Ref<EqualizerSetupWin> self = platform::Self(this);
    if (sharedEqSetupWin().get() == this)
        sharedEqSetupWin() = nullptr;
    teardown();
    dialogparts::closeLater(self, win, nullptr);
}

void EqualizerSetupWin::eqpopup_change(std::int64_t index)
{
    if (lastequalizer != -1)
        SaveEqualizer(lastequalizer);
    LoadEqualizer(index);
}

void EqualizerSetupWin::modepopup_change(std::int64_t index)
{
    if (lastequalizer != -1)
        SaveEqualizer(lastequalizer);
    loadmode(index);
    EQPopup->listn(0);
}

void EqualizerSetupWin::countpopup_change(std::int64_t index)
{
    if (lastequalizer != -1)
        SaveEqualizer(lastequalizer);
    // Rows 0 and 1 stand for 3 and 4 knobs. The count is stored before loadmode, which picks the
    // band names by it.
    if (index == 0 || index == 1)
        amo::equalizercount(index + 3);
    loadmode(modepopup->listn());
    EQPopup->listn(0);
}

void EqualizerSetupWin::Restorebutton_UpActionValid()
{
    // At -1 SaveEqualizer returns at once, so old text in the fields cannot overwrite the restored
    // values before LoadEqualizer replaces it.
    lastequalizer = -1;
    EQModule::restore();
    LoadEqualizer(EQPopup->listn());
}

// Setting closed first turns a later Doner into a no-op. Apply is not called here: stored edits
// stay stored, but the decks are not told to update.
void EqualizerSetupWin::closedByPlatform()
{
    const Ref<EqualizerSetupWin> self = platform::Self(this);
    closed = true;
    teardown();
    if (sharedEqSetupWin().get() == this)
        sharedEqSetupWin() = nullptr;
    dialogparts::releaseLater(self, win);
}

// The timer stops first because its handler walks Main's controls. The destructor calls this too
// if win is still set.
void EqualizerSetupWin::teardown()
{
    if (Timer1)
        Timer1->SetMode(platform::TimerMode::Off);
    if (Main) {
        Main->Destruct(0);
        Main->focusedcontrol(nullptr);
    }
}

EqualizerSetupWin::~EqualizerSetupWin()
{
    if (win)
        teardown();
    win.reset();
}
