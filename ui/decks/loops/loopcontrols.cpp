// What the loop panel's children report and how the panel answers: lit
// states, captions and texts for drawing, presses, knob turns and display
// drags. Also the panel's loop operations that the keys and MIDI reach:
// lengthen or shorten, shift, crossfade, and move or resize by a step. All
// engine effects go through the deck; other views of the same song follow
// through Globals::updateLoopers.
#include "ui/decks/loops/looppanel.h"

#include "base/globals/globalsettings.h"
#include "base/settings/prefs.h"
#include "model/decks/ppla.h"
#include "model/decks/pplasettings.h"
#include "model/lists/plit.h"
#include "model/songs/bookmarks.h"
#include "model/transitions/playbackoptions.h"
#include "platform/clock.h"
#include "platform/gui/keystate.h"
#include "platform/text.h"
#include "ui/decks/deckcontrols.h"
#include "ui/decks/loops/loopnumbers.h"
#include "ui/decks/wave/wavec.h"
#include "ui/kit/buttons/fourmodebuttonra.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/menus/dmenu.h"
#include "ui/kit/values/knobs/knob28ra.h"
#include "ui/registry/mawra.h"
#include "ui/controls/nameis.h"
#include "ui/registry/panelhost.h"
#include "ui/decks/syncmenus.h"

#include <algorithm>
#include <array>
#include <cmath>

using platform::Ref;
using platform::Variant;

namespace {

// Event kinds as the children send them. The asking kinds take their answer from the returned
// Variant, and an empty Variant means the panel has none to give.
constexpr std::int64_t KindAskState = 0;
constexpr std::int64_t KindPressed = 2;
constexpr std::int64_t KindAskCentreMark = 7;
constexpr std::int64_t KindMouseDown = 8;
constexpr std::int64_t KindAskLabel = 30;

// Ticks (1/60 s) the deck keeps its loop view after a drag or an opened
// step menu, and after a length or shift operation.
constexpr std::int64_t ViewAfterDrag = 160;
constexpr std::int64_t ViewAfterAdjust = 100;

// Captions of the snap and step selectors by their setting.
QString stepLabel(std::int64_t setting, std::int64_t steps)
{
    static const std::array<QString, 5> labels{QStringLiteral("1/2"), QStringLiteral("1/4"), QStringLiteral("1/8"),
                                               QStringLiteral("1/12"), QStringLiteral("1/16")};
    // steps cuts the table short for selectors with fewer choices: setting 3 reads "Off" with 3
    // steps but "1/12" with 5.
    if (setting < 0 || setting >= steps)
        return QStringLiteral("Off");
    return labels[std::size_t(setting)];
}

// The entry's current loop memory, or none without an entry.
Ref<bookmarkpl> memoryOf(const ppla& deck) { return deck.TheItem ? deck.TheItem->loopMemGet() : nullptr; }

} // namespace

// Routes a child's event by the child's name. The deck is checked here once, and the three
// handlers below use pla.Get() without checking it again, so they must be reached through this
// method.
Variant Loopsc::interfacEvents(const QString& name, const Variant& value, std::int64_t kind, std::int64_t,
                               const Ref<sc>& control, bool, bool)
{
    if (!pla.Get())
        return {};
    if (is(name, "loopcrossfade"))
        return knobEvent(value, kind, control);
    if (is(name, "digits") || is(name, "digitsst"))
        return displayEvent(is(name, "digitsst"), value, kind, control);
    return buttonEvent(name, kind, control);
}

// Answers the buttons: asking for the state returns whether the button is lit, asking for the
// label returns its caption, and a press changes the deck or its settings. The names must match
// the s_name values given in adders.
Variant Loopsc::buttonEvent(const QString& name, std::int64_t kind, const Ref<sc>& control)
{
    const Ref<ppla> deck = pla.Get();
    pplaSettings& settings = *deck->Settingsp;
    const Ref<pplaloop>& loop = deck->LoopInstance;

    if (is(name, "loopcue")) {
        if (kind == KindAskState)
            return Variant(deck->loopcuemode == 1);
        if (kind == KindPressed) {
            deck->loopcuemode = (deck->loopcuemode + 1) % 2;
            // Leaving the mode after the end was edited on the waveform
            // brings a stopped deck back to its cue point.
            if (ppla_endedited == 1 && deck->loopcuemode == 0 && !deck->IsPlaying())
                deck->Cue(false, 0, 0);
            // Cleared on each press, whether the mode is entered or left, so an old edit cannot
            // trigger the cue on a later switch.
            ppla_endedited = 0;
            if (const Ref<wavec> wave = deck->wave.Get())
                wave->DrawUpdate();
        }
        return {};
    }
    if (is(name, "bpb")) {
        // Setting 3 is "Off", so the button is lit for the settings 0 to 2.
        if (kind == KindAskState)
            return Variant(settings.loopsync != 3);
        // Cycles through the three steps and Off: 2 goes to 3, and 3 goes back to 0.
        if (kind == KindPressed)
            settings.loopsync = (settings.loopsync + 1) % 4;
        if (kind == KindAskLabel)
            return Variant(stepLabel(settings.loopsync, 3));
        return {};
    }
    if (is(name, "bpbm0")) {
        if (kind == KindAskState)
            return Variant(settings.loopsyncm[0] != 5);
        // Same cycle with five steps, so here 5 is Off and the next press returns to 0.
        if (kind == KindPressed)
            settings.loopsyncm[0] = (settings.loopsyncm[0] + 1) % 6;
        if (kind == KindAskLabel)
            return Variant(stepLabel(settings.loopsyncm[0], 5));
        return {};
    }
    if (is(name, "loopin")) {
        if (kind == KindAskState)
            return Variant(loop && loop->loopin > 0);
        if (kind == KindPressed) {
            // A secondary click offers lengths, and the choice comes back through MenuSelectionev,
            // which calls LoopIn with seconds instead of 0.
            if (RightClick())
                showPartLengthMenu();
            else
                deck->LoopIn(0);
        }
        return {};
    }
    if (is(name, "loopout")) {
        if (kind == KindAskState)
            return Variant(loop && loop->loopout > 0);
        if (kind == KindPressed) {
            deck->LoopOut(control && control->RightClick() ? -1 : 0);
            if (LoopIn)
                LoopIn->Draw(nullptr, false, false);
            if (const Ref<wavec> wave = deck->wave.Get())
                wave->DrawDirt();
        }
        return {};
    }
    // The order matters: the index is passed on as the kind of Setloopmodify, so "loopminus" is 2
    // and "loopplus" is 3.
    static const std::array<const char*, 4> modifiers{"loopleft", "loopright", "loopminus", "loopplus"};
    for (std::size_t k = 0; k < modifiers.size(); ++k)
        if (is(name, modifiers[k])) {
            if (kind == KindPressed)
                Setloopmodify(std::int64_t(k), RightClick(), control);
            return {};
        }
    if (is(name, "go")) {
        if (kind == KindAskState)
            return Variant(deck->loopingnotset());
        if (kind != KindPressed || !deck->TheItem)
            return {};
        if (RightClick()) {
            // A secondary click hands the active loop to the entry as its loop memory and redraws
            // the controls to show it. Without an active loop it does nothing.
            if (loop) {
                deck->TheItem->loopMemSet(loop);
                DrawAllControls2();
            }
        } else {
            deck->looppGo(nullptr, deck->IsPaused(false), 0);
        }
    }
    return {};
}

// Handles the crossfade knob, which has two jobs: turning sets the crossfade, and a secondary
// mouse-down toggles the loop-as-sample flag. Its position and centre mark are read from the
// entry's loop memory, not from the global value, so the knob follows the loaded track.
Variant Loopsc::knobEvent(const Variant& value, std::int64_t kind, const Ref<sc>& control)
{
    const Ref<ppla> deck = pla.Get();
    const bool secondary = control && control->RightClick();
    switch (kind) {
    case KindMouseDown:
        // -1 asks Loopsampleswit to toggle rather than to set a given value.
        if (secondary)
            Loopsampleswit(-1);
        return {};
    case KindPressed:
        // The knob's own reset on a secondary click changes nothing here.
        if (secondary)
            return Variant(std::int64_t(0));
        Setloopcrossfade(value.DoubleValue());
        mawra::ViewValue(QStringLiteral("Crossfade"), loopCrossfadeText(value.DoubleValue()));
        return {};
    case KindAskCentreMark:
        if (!deck->HasContent() || !deck->TheItem)
            return {};
        // The centre mark shows the loop-as-sample flag, which is kept in val[0].
        return Variant(memoryOf(*deck)->val[0] > 0);
    case KindAskState:
        if (!deck->HasContent() || !deck->TheItem)
            return {};
        return Variant(memoryOf(*deck)->cr);
    default:
        return {};
    }
}

// Serves both time displays; start selects the memory's start p, otherwise its length l is meant.
// A drag takes two kinds of event: the mouse-down stores the value in dragLength, and each later
// step computes the new time from that stored value, so steps do not add up on each other.
Variant Loopsc::displayEvent(bool start, const Variant& value, std::int64_t kind, const Ref<sc>& control)
{
    const Ref<ppla> deck = pla.Get();
    // Null for an empty deck as well as for a deck without an entry, so the cases below test only
    // memory.
    const Ref<bookmarkpl> memory = deck->HasContent() ? memoryOf(*deck) : nullptr;
    switch (kind) {
    case KindAskState:
        // Without a memory the time is 0, which loopSecondsText turns into an empty display.
        return Variant(loopSecondsText(memory ? (start ? memory->p : memory->l) : 0));
    case KindMouseDown:
        if (start) {
            if (memory)
                dragLength = std::int64_t(std::trunc(memory->p * 1000));
            return Variant(true);
        }
        if (!memory)
            return {};
        if (RightClick()) {
            playbackOptions::syncTempoMenuSL(control, deck);
            return Variant(false);
        }
        dragLength = std::int64_t(std::trunc(memory->l * 1000));
        return Variant(true);
    case KindPressed: {
        if (!memory)
            return Variant(true);
        // The whole distance from the press, rescaled at each step by
        // whether Shift is held now.
        const double factor = platform::KeyState::Shift() ? 10 : 1;
        // One unit of drag is a millisecond, or ten with Shift. From a start of 1.5 s (dragLength
        // 1500) a distance of 40 gives 1.54 s, with Shift 1.9 s. Dragging far below zero stops at
        // 0.001 s.
        const double seconds = std::max(0.001, (value.DoubleValue() * factor + double(dragLength)) / 1000);
        (start ? memory->p : memory->l) = seconds;
        deck->Settingsp->loopviewtimer = platform::Ticks() + ViewAfterDrag;
        // The memory was changed directly, so the other views of the song have to be told.
        Globals::updateLoopers(deck, nullptr, 0);
        return Variant(true);
    }
    default:
        return {};
    }
}

// Names the panel as the menu's receiver, which is what brings the choice to MenuSelectionev. The
// control is dereferenced for its position, so it must not be null.
void Loopsc::showMenuAt(const Ref<DMenu>& menu, const Ref<sc>& control)
{
    menu->returnto(platform::Self(static_cast<sc*>(this)));
    panelhost::Host().Canvas()->ShowMenu(menu, control->RealLeft(), control->RealTop());
}

void Loopsc::showPartLengthMenu()
{
    const Ref<ppla> deck = pla.Get();
    auto menu = platform::New<DMenu>();
    // Part lengths are offered only when the deck has a composition layer; they come before the
    // note values.
    if (deck->clp)
        for (const QString& item : partLengthItems())
            menu->AddItem(item, QString());
    for (const QString& item : noteValueItems())
        menu->AddItem(item, QString());
    // MenuSelectionev tells the panel's two menus apart by this name.
    menu->name = QStringLiteral("loopin");
    showMenuAt(menu, LoopIn);
}

void Loopsc::Looplenadj(std::int64_t direction, double amount)
{
    const Ref<ppla> deck = pla.Get();
    if (!deck || !deck->TheItem)
        return;
    const Ref<bookmarkpl> memory = deck->TheItem->loopMemGet();
    // A memory of 2 s shortened by 0.5 becomes 1.5 s; shortened by 3 it stops at 0.001 s instead
    // of turning negative.
    memory->l = std::max(0.001, memory->l + double(direction) * amount);
    deck->Settingsp->loopviewtimer = platform::Ticks() + ViewAfterAdjust;
    Globals::updateLoopers(deck, nullptr, 0);
}

void Loopsc::Loopshift(std::int64_t direction, double amount)
{
    const Ref<ppla> deck = pla.Get();
    if (!deck || !deck->TheItem)
        return;
    const Ref<bookmarkpl> memory = deck->TheItem->loopMemGet();
    // Only the start changes. The length stays as it is, so the loop's end moves along with it.
    memory->p = std::max(0.001, memory->p + double(direction) * amount);
    deck->Settingsp->loopviewtimer = platform::Ticks() + ViewAfterAdjust;
    Globals::updateLoopers(deck, nullptr, 0);
}

// Writes the value to each place that holds it: the global setting, the active loop, the entry's
// memory and the preferences. The global and the preference are set even without a loaded deck.
void Loopsc::Setloopcrossfade(double value)
{
    Globals::loopcrossfade = value;
    const Ref<ppla> deck = pla.Get();
    if (deck && deck->HasContent()) {
        // The active loop gets the value before the player is called, because the call passes -1,
        // which is outside the 0 to 1 range, and not the value itself.
        if (deck->LoopInstance)
            deck->LoopInstance->cr = value;
        deck->player_loopcrossfade(-1);
        if (deck->TheItem)
            deck->TheItem->loopMemGet()->cr = value;
    }
    Globals::Prefs->SetFloat(QStringLiteral("last loop crossfade"), value);
    if (cf)
        cf->Draw(nullptr, false, false);
    Globals::updateLoopers(deck, nullptr, 0);
}

// Runs in two passes when a menu is wanted: the secondary click only shows the menu, and
// MenuSelectionev then calls again without a control, which takes the direct branch to LoopModify.
void Loopsc::Setloopmodify(std::int64_t kind, bool secondary, const Ref<sc>& control)
{
    const Ref<ppla> deck = pla.Get();
    if (!deck)
        return;
    if (!control || !secondary) {
        deck->LoopModify(kind, 2, 0);
        return;
    }
    auto menu = platform::New<DMenu>();
    // The order is part of the contract: MenuSelectionev stores the index of the chosen item, not
    // its text. The first five follow the order of stepLabel's captions.
    for (const char* step : {"1/2", "1/4", "1/8", "1/12", "1/16", "f"})
        menu->AddItem(QString::fromLatin1(step), QString());
    menu->name = QStringLiteral("modifym");
    // Carries the kind through the menu, since the choice arrives later and MenuSelectionev needs
    // to know which button it was for.
    menu->extra = Variant(kind);
    menu->extra2 = Variant(control);
    showMenuAt(menu, control);
    deck->Settingsp->loopviewtimer = platform::Ticks() + ViewAfterDrag;
}
