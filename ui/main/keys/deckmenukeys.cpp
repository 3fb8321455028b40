// The deck keys that open a deck's menus and windows or flip its options:
// the playlist-files menu at the pointer, the file's sample rate ignored,
// video, song information and comment, notes, the whole wave, and clearing
// the deck by where it stands.
#include "ui/main/keys/deckactions.h"

#include "model/decks/mawradecks.h"
#include "model/decks/ppla.h"
#include "model/decks/pplastate.h"
#include "model/transitions/playbackoptions.h"
#include "platform/gui/cursor.h"
#include "ui/decks/deckaltview.h"
#include "ui/decks/decknotes.h"
#include "ui/decks/playlistfilesmenu.h"
#include "ui/decks/wave/wavec.h"
#include "ui/kit/host/pgui.h"
#include "ui/main/maw.h"

#include <QWidget>

using platform::Ref;

namespace {

// The main window's host canvas; nothing without a main window.
Ref<pgui> menuKeysCanvas()
{
    return Globals::mainWindow ? Globals::mainWindow->interf : nullptr;
}

} // namespace

namespace deckkeys {

void playlistFileMenu(const Pass& pass)
{
    const Ref<pgui> canvas = menuKeysCanvas();
    if (!canvas)
        return;
    // The pointer relative to the canvas, negative left of or above it.
    const QPoint at = canvas->canvas()->mapFromGlobal(platform::cursor::Position());
    prefmo::viewPlaylistFilesMenu(nullptr, at.x(), at.y(), pass.deck);
}

void ignoreFileSamplerate(const Pass& pass)
{
    const Ref<pplastate> state = pass.deck->PlayerState();
    if (!state)
        return;
    state->rateIgnore = 1 - state->rateIgnore;
    pass.deck->RateDual();
}

void openAsVideo(const Pass& pass) { pass.deck->openAsVideo(); }

void songInfo(const Pass& pass)
{
    // Any deck's key closes the box shown, whichever deck it was for.
    const Ref<pgui> canvas = menuKeysCanvas();
    if (canvas && canvas->OverPocture) {
        canvas->OverStop(false);
        return;
    }
    if (pass.deck->TheItem)
        playbackOptions::songInfo(pass.deck->TheItem, 0);
}

void comment(const Pass& pass)
{
    if (pass.deck->TheItem)
        playbackOptions::songInfo(pass.deck->TheItem, 1);
}

void notesWindow(const Pass& pass) { deckoptions::notes(*pass.deck); }

void wholeWave(const Pass& pass)
{
    const Ref<wavec> wave = pass.deck->wave.Get();
    if (!wave)
        return;
    pass.deck->wholewave = 1 - pass.deck->wholewave;
    wave->updateWhole();
}

void clearDeck(const Pass& pass)
{
    const std::int64_t index = pass.resolved;
    if (index == 0 || index == 1 || index == 2) {
        if (Globals::mainWindow)
            Globals::mainWindow->ClearDeckUser(mawra::TrueIndex(index == 2 ? mawra::SwitchDeckKeysv : index));
    } else if (index == 3) {
        maw::ClearPreview();
    } else if (index == 4) {
        maw::ClearSubPreview();
    } else if (index >= 5 && index <= 9) {
        if (const Ref<deckaltviewsc>& view = playbackOptions::deckaltview[std::size_t(index - 5)])
            view->Reset(1);
    }
}

} // namespace deckkeys
