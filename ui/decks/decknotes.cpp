#include "ui/decks/decknotes.h"

#include "model/decks/ppla.h"
#include "model/lists/plit.h"
#include "model/songs/song.h"
#include "ui/kit/dialogs/edittextwin.h"

namespace deckoptions {

void notes(ppla& deck)
{
    if (!deck.TheItem)
        return;
    // The window stays bound to the song it was made for until the deck
    // unloads.
    if (!deck.notesw) {
        deck.notesw = platform::New<edittextwin>();
        deck.notesw->cont = deck.TheItem->Song()->notes();
        deck.notesw->Construct();
    }
    deck.notesw->Show();
}

} // namespace deckoptions
