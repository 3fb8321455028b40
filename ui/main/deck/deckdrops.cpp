// Drops on the main window's decks: every deck drop target ends here. In
// manual mixing a copy of the first dragged entry is loaded as the user's
// load; in the automatic modes the entry joins the main playlist beside the
// entry that plays (or the one the transition navigator points at).
#include "ui/main/maw.h"

#include "base/globals/globalsettings.h"
#include "model/decks/ppla.h"
#include "model/lists/deckplace.h"
#include "model/lists/plit.h"
#include "model/songs/song.h"
#include "model/transitions/mixsettings.h"
#include "ui/decks/display/wavedeckdisplaysc.h"
#include "ui/decks/panel/playercontainer.h"
#include "ui/decks/readouts/digitdisplaysc.h"
#include "ui/decks/wave/wavec.h"
#include "ui/decks/wavedeckbottomsc.h"
#include "ui/kit/controls/internaldragitem.h"
#include "ui/registry/mawra.h"

using platform::Ref;

void maw::LoadToDeckFromDrag(std::int64_t slot, const Ref<InternalDragItem>& item, const QString& target)
{
    if (!item || item->plit.empty())
        return;
    const Ref<plit> first = item->plit.front();
    if (Globals::mmoAS()) {
        // The dropped entry takes the deck's turn: a playing deck there goes
        // first.
        mainplaylist::InsertAtDeck(mawra::TrueIndex(slot), first,
                                   [this](std::int64_t deck) { ClearDeck(deck, false); });
        return;
    }
    // A drag dropped back onto the control it came from does nothing.
    if (item->Origin == target)
        return;
    const std::int64_t player = mawra::TrueIndex(slot);
    ClearDeckBeforeLoadUser(player);
    if (item->Count() < 1)
        return;
    const Ref<plit> copy = first->Duplicate(QString());
    // A file browser's row becomes a library song before it is loaded.
    if (first->rare().IsFileBrowser && copy->Song())
        copy->Song(copy->Song()->FileBrowserScan(nullptr));
    LoadTrackAsUser(player, copy);
}

void maw::entwa_DropObject(const Ref<wavec>& wave, const Ref<InternalDragItem>& item)
{
    for (std::int64_t i = 0; i < 2; ++i)
        if (wave && entwa(i) == wave)
            LoadToDeckFromDrag(i, item, QStringLiteral("wave") + QString::number(i));
}

void maw::entwa_PositionChange(const Ref<wavec>& wave, double position, bool)
{
    for (std::int64_t i = 0; i < 2; ++i) {
        if (!wave || entwa(i) != wave)
            continue;
        if (const Ref<PlayerContainer>& panel = mawra::plaview[std::size_t(i)]) {
            if (panel->Elapsed)
                panel->Elapsed->Time(0, position);
            if (panel->Remaining)
                panel->Remaining->Time(0, position);
        }
        if (const Ref<wavedeckbottomsc>& strip = mawra::wavedeckbottom[std::size_t(i)])
            if (strip->wavedeckdisplay)
                strip->wavedeckdisplay->Position(position);
    }
}

void maw::ConnectDeckWaveViews()
{
    const platform::WeakRef<maw> weak = platform::Self(this);
    for (std::int64_t i = 0; i < 2; ++i) {
        const Ref<wavec> view = entwa(i);
        if (!view)
            continue;
        const platform::WeakRef<wavec> weakView = view;
        view->events.DropObject = [weak, weakView](const Ref<InternalDragItem>& item) {
            if (const Ref<maw> main = weak.Get())
                main->entwa_DropObject(weakView.Get(), item);
        };
        view->events.PositionChange = [weak, weakView](double position, bool flag) {
            if (const Ref<maw> main = weak.Get())
                main->entwa_PositionChange(weakView.Get(), position, flag);
        };
    }
}
