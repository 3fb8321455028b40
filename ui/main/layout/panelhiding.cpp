/*
 * Turns a key action into a new set of hidden panel ids, then runs the layout pass, which applies
 * that set. Each hiding step first copies the set, so that type 4 can go back one step, and then
 * adds the visible panels that lie clear of the pointer's row. Steps add up until one finds
 * nothing more to hide and empties the set.
 */
#include "ui/main/layout/panelhiding.h"

#include "base/common/dictcopy.h"
#include "base/common/prefmotext.h"
#include "platform/gui/cursor.h"
#include "ui/kit/controls/sc.h"
#include "ui/kit/host/pgui.h"
#include "ui/main/maw.h"

#include <QWidget>

namespace prefmo {

namespace {

void layOut() { maw::UpdUI(false, 0, 0); }

// Comparisons are strict, so a panel touching the row stays: with tophei() 100, type 0 hides it at
// row 101 but not at row 100.
bool hides(std::int64_t type, const sc& panel, std::int64_t row)
{
    switch (type) {
    case 0:
        return panel.tophei() < row;
    case 2:
        return row < panel.topp;
    case 3:
        return row < panel.topp || panel.tophei() < row;
    default:
        return false;
    }
}

} // namespace

void showhidedevicesabovecursor(std::int64_t type)
{
    const platform::Ref<maw> main = Globals::mainWindow;
    const platform::Ref<pgui> canvas = main->interf;
    // The pointer's row in canvas coordinates.
    const std::int64_t row = canvas->canvas()->mapFromGlobal(platform::cursor::Position()).y();

    if (type == 1) {
        showhidedevicesabovecursordict = platform::New<platform::Dictionary>();
        layOut();
        return;
    }
    // With no copy taken yet, type 4 falls through to the hiding step, where it matches no panel
    // and so empties a filled set.
    if (type == 4 && showhidedevicesabovecursordictb) {
        showhidedevicesabovecursordict = Globals::DuplicateDict(showhidedevicesabovecursordictb, 0);
        layOut();
        return;
    }

    if (!showhidedevicesabovecursordict)
        showhidedevicesabovecursordict = platform::New<platform::Dictionary>();
    showhidedevicesabovecursordictb = Globals::DuplicateDict(showhidedevicesabovecursordict, 0);

    bool hidSome = false;
    for (const platform::Ref<sc>& panel : canvas->Controls) {
        if (!panel->s_Visibleget())
            continue;
        // The id is the key in the set; panels left at 0 would share one entry.
        if (panel->scid == 0)
            panel->scid = newscid();
        if (hides(type, *panel, row)) {
            showhidedevicesabovecursordict->SetValue(platform::Variant(panel->scid), platform::Variant(true));
            hidSome = true;
        }
    }

    if (hidSome) {
        layOut();
    } else if (showhidedevicesabovecursordict->Count() > 0) {
        // Nothing more to hide: the same action shows all panels again.
        showhidedevicesabovecursordict = platform::New<platform::Dictionary>();
        layOut();
    }
}

} // namespace prefmo
