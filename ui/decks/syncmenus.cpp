// The sync menus of a deck: the sync-tempo menu of the deck panels and the
// sync menu of the loop panel. Items carry no tags; their texts, compared
// without regard to case, name the choice.
#include "ui/decks/syncmenus.h"

#include "composition/complayer.h"
#include "model/decks/deckview.h"
#include "model/decks/ppla.h"
#include "model/decks/pplasettings.h"
#include "model/decks/pplastate.h"
#include "model/transitions/playbackoptions.h"
#include "model/lists/plit.h"
#include "model/songs/bookmarks.h"
#include "ui/decks/deckaltview.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/menus/dmenu.h"
#include "ui/registry/panelhost.h"
#include "model/decks/mawradecks.h"

#include <QStringList>

#include <array>
#include <utility>

using platform::Ref;

namespace playbackOptions {

namespace {

// The submenus copy the name of the menu they hang on, so a choice made in a submenu carries the
// same name as one made in the top menu.
const QString kTempoMenu = QStringLiteral("synctempo_menu");
const QString kLoopMenu = QStringLiteral("synctempo_menu_SL");

// Decks A and B as shown on screen, then the decks of the five further deck
// views; an entry is nothing where a view has no deck.
std::array<Ref<ppla>, 7> deckList()
{
    // The remaining five slots start as nothing. A deck's slot is also the position of its letter
    // in the letter lists below, so the order here must match "A,B,C,D,E,F,G": the view at index 0
    // lands in slot 2 and is C. There is room for at most five views.
    std::array<Ref<ppla>, 7> decks{mawra::GuiPlayer(0), mawra::GuiPlayer(1)};
    for (std::size_t i = 0; i < deckaltview.size(); ++i)
        if (const Ref<deckaltviewsc>& view = deckaltview[i])
            decks[i + 2] = view->pla;
    return decks;
}

// The loop endings of both menus' submenus and the ratio each passes.
const std::array<std::pair<QString, double>, 9>& loopEndings()
{
    // Each ending starts with a blank because it is joined straight to the letter: "Sync to A" and
    // " Loop 1/8" give "Sync to A Loop 1/8", which passes 0.125. The same table builds the items
    // and recognises them afterwards, so a changed text stays matched.
    static const std::array<std::pair<QString, double>, 9> endings{{
        {QStringLiteral(" Loop 1"), 1},
        {QStringLiteral(" Loop 1/8"), 0.125},
        {QStringLiteral(" Loop 1/4"), 0.25},
        {QStringLiteral(" Loop Half"), 0.5},
        {QStringLiteral(" Loop 2/3"), 2.0 / 3.0},
        {QStringLiteral(" Loop 1.5x"), 1.5},
        {QStringLiteral(" Loop 2x"), 2},
        {QStringLiteral(" Loop 4x"), 4},
        {QStringLiteral(" Loop 8x"), 8},
    }};
    return endings;
}

bool same(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// The ratio of a loop item "Sync to " + letter + ending; false for any
// other text.
bool loopRatio(const QString& text, const QString& letter, double& ratio)
{
    // Whole texts are compared, so " Loop 1" does not catch "Loop 1/8" or "Loop 1.5x". Without a
    // match the caller's ratio is left as it was.
    for (const auto& [ending, value] : loopEndings()) {
        if (same(text, QStringLiteral("Sync to ") + letter + ending)) {
            ratio = value;
            return true;
        }
    }
    return false;
}

// Appends, for every lettered deck but the menu's own, the item "Sync to " +
// letter + " Loop" whose submenu lists the nine loop items of that letter.
void addLoopSubmenus(DMenu& menu, const Ref<ppla>& deck, const std::array<Ref<ppla>, 7>& decks,
                     const QStringList& letters)
{
    // The letters may be fewer than the decks; with five letters, slots 5 and 6 are not looked at.
    // An empty slot still gets its item, and choosing it changes nothing because the handlers test
    // for a deck first.
    for (qsizetype i = 0; i < letters.size(); ++i) {
        if (decks[std::size_t(i)] == deck)
            continue;
        auto sub = platform::New<DMenu>();
        // Name and deck are repeated on the submenu so that it identifies itself just as its
        // parent does.
        sub->name = menu.name;
        sub->extra = platform::Variant(deck);
        for (const auto& [ending, ratio] : loopEndings())
            sub->AddItem(QStringLiteral("Sync to ") + letters[i] + ending, QString());
        menu.AddItem(QStringLiteral("Sync to ") + letters[i] + QStringLiteral(" Loop"), QString());
        // The submenu goes to the item appended last, so this must directly follow the AddItem
        // call.
        menu.LastItem()->SubMenu = sub;
    }
}

void showTempo(ppla& deck)
{
    deck.Rate();
    deckView().tempoChanged(deck);
}

// The current part of the deck's composition, or nothing.
Ref<compLayerPart> currentPart(const ppla& deck)
{
    // The deck's clp may hold something other than a compLayer, so its type is tested before the
    // cast.
    if (!platform::IsA<compLayer>(deck.clp.Get()))
        return nullptr;
    return platform::Cast<compLayer>(deck.clp.Get())->Curp();
}

void syncToPartLength(ppla& deck)
{
    const Ref<compLayerPart> part = currentPart(deck);
    // Zero stands both for no current part and for a part without a usable tempo; either way the
    // deck keeps its tempo.
    const double bpm = part ? part->lenBPMInfo() : 0;
    if (bpm == 0)
        return;
    deck.pst()->tempoRateB(1, bpm);
    showTempo(deck);
}

// Works from the ratio of the deck's loop to its current part. A missing loop, a missing part or a
// zero length on either side leaves the deck unchanged, which also keeps the division below from
// having a zero divisor.
void syncLoopToPartLength(ppla& deck)
{
    const double loop = deck.LoopInstance ? deck.LoopInstance->loopout : 0;
    if (loop == 0)
        return;
    const Ref<compLayerPart> part = currentPart(deck);
    const double partLength = part ? part->lenSecsScaled() : 0;
    if (partLength == 0)
        return;
    // A loop of 8 against a part of 4 gives 2, and a loop of 2 gives 0.5.
    const double r = loop / partLength;
    const Ref<pplastate> state = deck.pst();
    // With a known BPM the ratio passes through addOther and becomes a target BPM for tempoRateB.
    // Without one there is nothing to multiply, so the ratio itself is stored, in ratev or tempov
    // depending on viewmodev.
    if (deck.BPM() != 0) {
        const double bpm = deck.BPM() * state->addOther(r);
        if (bpm == 0)
            return;
        state->tempoRateB(1, bpm);
    } else if (state->viewmodev != 0) {
        state->ratev = r;
    } else {
        state->tempov = r;
    }
    showTempo(deck);
}

void openAt(const Ref<DMenu>& menu, const Ref<sc>& control)
{
    const Ref<pgui> canvas = panelhost::Host().Canvas();
    canvas->ShowMenu(menu, control);
}

} // namespace

// The deck must exist, since its clMode selects the items: mode 1 offers just the two part-length
// items, any other mode the reset and the syncs to other decks. The texts must stay equal to those
// compared in synctempoMenuDone.
void syncTempoMenu(const Ref<sc>& control, const Ref<ppla>& deck)
{
    auto menu = platform::New<DMenu>();
    menu->name = kTempoMenu;
    const std::array<Ref<ppla>, 7> decks = deckList();
    const QStringList letters = (QStringLiteral("A,B") + QStringLiteral(",C,D,E,F,G")).split(QLatin1Char(','));
    if (deck->clMode == 1) {
        menu->AddItem(QStringLiteral("Sync to Part Length"), QString());
        menu->AddItem(QStringLiteral("Sync Loop to Part Length"), QString());
    } else {
        menu->AddItem(QStringLiteral("Not Changed"), QString());
        menu->addsep();
        for (qsizetype i = 0; i < letters.size(); ++i)
            if (decks[std::size_t(i)] != deck)
                menu->AddItem(QStringLiteral("Sync to ") + letters[i], QString());
        menu->addsep();
        addLoopSubmenus(*menu, deck, decks, letters);
    }
    menu->extra = platform::Variant(deck);
    openAt(menu, control);
}

void synctempoMenuDone(const Ref<ppla>& deck, const Ref<DMenu>& menu)
{
    // The decks are looked up anew when the choice arrives, so a letter means the deck in that
    // slot now, not when the menu opened.
    const std::array<Ref<ppla>, 7> decks = deckList();
    const QStringList letters = (QStringLiteral("A,B") + QStringLiteral(",C,D,E,F,G")).split(QLatin1Char(','));
    const QString text = menu->text();
    if (same(text, QStringLiteral("Sync to Part Length"))) {
        syncToPartLength(*deck);
        return;
    }
    if (same(text, QStringLiteral("Sync Loop to Part Length"))) {
        syncLoopToPartLength(*deck);
        return;
    }
    // "Not Changed" matches on every pass and so resets each deck in turn, while a sync text
    // matches only the pass of its own letter.
    for (qsizetype i = 0; i < letters.size(); ++i) {
        const Ref<ppla>& other = decks[std::size_t(i)];
        double ratio = 0;
        if (same(text, QStringLiteral("Not Changed"))) {
            // Every deck of the list, this one included.
            if (other) {
                other->pst()->resetTempoAndRate();
                showTempo(*other);
            }
        } else if (same(text, QStringLiteral("Sync to ") + letters[i])) {
            if (other)
                SyncTempo(other, deck, false);
        } else if (loopRatio(text, letters[i], ratio)) {
            if (other)
                SyncTempoL(other, deck, ratio);
        }
    }
}

void syncTempoMenuSL(const Ref<sc>& control, const Ref<ppla>& deck)
{
    auto menu = platform::New<DMenu>();
    menu->name = kLoopMenu;
    const std::array<Ref<ppla>, 7> decks = deckList();
    // Five letters: the fourth and fifth further deck views are never offered.
    const QStringList letters = (QStringLiteral("A,B") + QStringLiteral(",C,D,E")).split(QLatin1Char(','));
    // These texts are matched again in synctempoMenuSLDone without regard to case, so "Halve" here
    // meets "halve" there.
    for (const char* item : {"Sync", "1/4", "Halve", "2/3", "1.5X", "Double", "4X"})
        menu->AddItem(QString::fromLatin1(item), QString());
    menu->addsep();
    for (qsizetype i = 0; i < letters.size(); ++i)
        if (decks[std::size_t(i)] != deck)
            menu->AddItem(QStringLiteral("Sync to ") + letters[i] + QStringLiteral(" BPM"), QString());
    addLoopSubmenus(*menu, deck, decks, letters);
    menu->extra = platform::Variant(deck);
    openAt(menu, control);
}

// Changes the current loop memory of the deck's entry rather than the deck's tempo state directly.
void synctempoMenuSLDone(const Ref<ppla>& deck, const Ref<DMenu>& menu)
{
    const std::array<Ref<ppla>, 7> decks = deckList();
    const QStringList letters = QStringLiteral("A,B,C,D,E").split(QLatin1Char(','));
    const QString text = menu->text();
    static const std::array<std::pair<const char*, double>, 6> factors{{
        {"1/4", 0.25}, {"halve", 0.5}, {"2/3", 2.0 / 3.0}, {"1.5X", 1.5}, {"double", 2}, {"4X", 4}}};
    // The deck was emptied while the menu was open: nothing to change.
    const Ref<bookmarkpl> memory = deck->TheItem ? deck->TheItem->loopMemGet() : nullptr;
    if (memory) {
        if (same(text, QStringLiteral("Sync")))
            memory->lSync(deck->BPM(), deck->Settingsp->loopsync);
        // The length is scaled in place, so repeated choices add up: a length of 8 halved twice is
        // 2, and "2/3" turns 6 into 4. "Sync" is not in the table, since it has no fixed factor.
        for (const auto& [item, factor] : factors)
            if (same(text, QString::fromLatin1(item)))
                memory->l *= factor;
        for (qsizetype i = 0; i < letters.size(); ++i) {
            const Ref<ppla>& other = decks[std::size_t(i)];
            double ratio = 0;
            if (!other)
                continue;
            // The tempo comes from the other deck's outBPM, but the loopsync setting is still that
            // of the menu's own deck, as with plain "Sync".
            if (same(text, QStringLiteral("Sync to ") + letters[i] + QStringLiteral(" BPM")))
                memory->lSync(other->outBPM(), deck->Settingsp->loopsync);
            else if (loopRatio(text, letters[i], ratio))
                SyncTempoSL(other, deck, ratio);
        }
    }
    // Sent after every choice, even when there was no memory or no text matched.
    deckView().loopsChanged(*deck);
}

} // namespace playbackOptions
