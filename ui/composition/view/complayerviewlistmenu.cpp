// The context menu of the editor's lists ("list menu n"), chosen with the
// mouse or through a list key action: what each item does to the document,
// the undo step it stores first and what it refreshes. A missing target (no
// array for the list, no current part, no selected layer, an empty
// clipboard, objects of a kind the list does not hold, no current row for
// "Up" and "Down") makes an item change nothing.
#include "ui/composition/view/complayerview.h"

#include "composition/clext.h"
#include "composition/complayercopy.h"
#include "composition/complayermod.h"
#include "composition/complayerpart.h"
#include "base/files/fileops.h"
#include "model/files/filelookup.h"
#include "model/lists/plit.h"
#include "model/songs/song.h"
#include "model/transitions/playbackoptions.h"
#include "platform/folderitem.h"
#include "ui/composition/complayerlistsc.h"
#include "ui/composition/view/viewnames.h"
#include "ui/decks/deckaltview.h"
#include "ui/kit/menus/dmenu.h"
#include "ui/library/filebrowserwin.h"
#include "ui/registry/panelhost.h"

using platform::Ref;

namespace {

// Whether the object belongs in list n: parts in 0 and 2, layers in 1 and
// 3, folders in 4.
bool cllFits(std::int64_t n, const Ref<compLayerObj>& object)
{
    if (n == 0 || n == 2)
        return bool(complayerview::asA<compLayerPart>(object));
    if (n == 1 || n == 3)
        return bool(complayerview::asA<complayerLayer>(object));
    return bool(complayerview::asA<clFolder>(object));
}

// Each kind has its own prepareDelete, so the object is tried as a part, a layer and a folder in
// turn; one of another kind is left alone.
void cllPrepareDelete(const Ref<compLayerObj>& object)
{
    if (const Ref<compLayerPart> part = complayerview::asA<compLayerPart>(object))
        part->prepareDelete();
    else if (const Ref<complayerLayer> layer = complayerview::asA<complayerLayer>(object))
        layer->prepareDelete();
    else if (const Ref<clFolder> folder = complayerview::asA<clFolder>(object))
        folder->prepareDelete();
}

} // namespace

// The item is recognised by its text, so a renamed menu entry must be renamed here too. Most
// branches run on to the common end, which matters just for the two part toggles; a branch that
// returns early skips it.
void complayerview::listmenu(const Ref<DMenu>& menu, std::int64_t n)
{
    if (!menu || !clp || n < 0 || n > 4)
        return;
    compLayer& c = *clp;
    const QString t = menu->text();
    const Ref<compLayerListsc> drawn = listviewbyindex(n);
    const Ref<compLayerListsc> parts = listviewbyindex(0);
    const bool partToggle = clview::is(t, "Enable Part") || clview::is(t, "Disable Part");
    // The mark left by a click in the part list is used up here, whichever list the menu belongs
    // to. Any item other than a part toggle carries out the change of part now, before the current
    // part is read below; a toggle leaves the current part alone.
    if (parts && parts->cellclicktrue1 == 1) {
        parts->cellclicktrue1 = 0;
        if (!partToggle)
            c.Change();
    }
    // Lists 0, 2 and 4 always count as having an array, while 1 and 3 need a part that owns the
    // layers.
    const bool hasArray = n == 0 || n == 2 || n == 4 || c.partOfLayers(n);
    const Ref<compLayerPart> part = c.Curp();
    const auto redraw = [](const Ref<compLayerListsc>& list) {
        if (list)
            list->Draw(-1);
    };

    if (clview::is(t, "Add Part")) {
        c.undoStore(QStringLiteral("add part"), 0);
        c.addPart(0, nullptr);
    } else if (clview::is(t, "Add Storage")) {
        c.undoStore(QStringLiteral("add storage"), 0);
        c.addStorage();
    } else if (clview::is(t, "Copy")) {
        if (!hasArray)
            return;
        auto copy = platform::New<compLayerCopy>();
        copy->clp = &c;
        for (const Ref<compLayerObj>& each : c.listArr(n))
            if (each && each->selected)
                copy->add(each, 0);
        // The shared clipboard is replaced only when something was selected, so copying an empty
        // selection keeps the earlier contents.
        if (copy->Count() > 0)
            complayermod::copied = copy;
    } else if (clview::is(t, "Paste")) {
        if (!complayermod::copied || !hasArray)
            return;
        // A duplicate of the clipboard is pasted, made for this document, so the clipboard's own
        // copy stays available for another paste.
        const Ref<compLayerCopy> buffer = complayermod::copied->Duplicate(&c);
        if (buffer->items.empty())
            return;
        const bool layerList = n == 1 || n == 3;
        // The first item decides for the whole buffer whether parts are unpacked into their
        // layers.
        const bool partsAsLayers = layerList && complayerview::asA<compLayerPart>(buffer->items.front());
        // Only objects of the list's own kind are put (parts' layers in a
        // layer list); anything else is refused before the undo step.
        if (!partsAsLayers)
            for (const Ref<compLayerObj>& each : buffer->items)
                if (!cllFits(n, each))
                    return;
        c.undoStore(QStringLiteral("paste"), 0);
        compLayerPart* owner = c.partOfLayers(n).get();
        c.listEdit(n, [&](std::vector<Ref<compLayerObj>>& entries) {
            const std::int64_t at = complayermod::arrLastSel(entries);
            complayermod::deselectArr(entries);
            // offset counts the layers already placed, since parts differ in size. With at = 2 and
            // parts of 3 and 2 layers, the first part fills positions 2, 3 and 4 and the second 5
            // and 6. A part without layers adds nothing and leaves no gap.
            std::int64_t offset = 0;
            for (std::int64_t k = 0; k < buffer->Count(); ++k) {
                if (partsAsLayers) {
                    const Ref<compLayerPart> p = buffer->itemCp(k);
                    for (std::int64_t m = 0; m < p->layerCount(); ++m)
                        complayermod::arrPasteRename(entries, at + offset + m, p->layer[std::size_t(m)], -1, owner,
                                                     &c, nullptr);
                    offset += p->layerCount();
                } else {
                    complayermod::arrPasteRename(entries, at + k, buffer->items[std::size_t(k)], -1, owner, &c,
                                                 nullptr);
                }
            }
        });
        if (const Ref<compLayerList> shown = c.list(n))
            shown->Update(1);
        c.cp_updateLayers(1);
        c.listChange(n);
    } else if (clview::is(t, "Duplicate")) {
        Duplicate(n, QString());
    } else if (clview::is(t, "Add Continue")) {
        Duplicate(n, QStringLiteral("continue"));
    } else if (clview::is(t, "Rename...")) {
        // Renaming is offered for lists 0, 1 and 4; in 2 and 3 the item does nothing.
        if (drawn && (n == 0 || n == 1 || n == 4))
            drawn->rename();
    } else if (clview::is(t, "Fade to This")) {
        c.transitionToPart(c.listN());
    } else if (clview::is(t, "Up") || clview::is(t, "Down")) {
        if (!drawn)
            return;
        const std::int64_t row = drawn->listn();
        // Without a current row there is nothing to move.
        if (row < 0)
            return;
        // The first row cannot go up nor the last one down. From row 3 of 6, "Down" passes 5 and
        // "Up" passes 2 as the target; from row 5, "Down" returns because 6 equals row + 1.
        if (clview::is(t, "Down")) {
            if (drawn->ListCount() == row + 1)
                return;
            drawn->bMoveSelectedRows(row + 2);
        } else {
            if (row == 0)
                return;
            drawn->bMoveSelectedRows(row - 1);
        }
    } else if (clview::is(t, "Remove") || clview::is(t, "Remove All")) {
        const bool all = clview::is(t, "Remove All");
        // The folder list must keep at least one folder, so with a single one left the item ends
        // before an undo step is stored.
        if (!hasArray || (n == 4 && c.nfolds() == 1))
            return;
        c.undoStore(QStringLiteral("remove"), 0);
        const std::size_t floor = n == 4 ? 1 : 0;
        std::int64_t lowest = 0;
        c.listEdit(n, [&](std::vector<Ref<compLayerObj>>& entries) {
            // Going from the back keeps the indexes still to be visited valid after an erase. With
            // three folders, "Remove All" erases 2 and 1, then stops at the floor of one, so the
            // first folder is the one that stays.
            for (std::int64_t i = std::int64_t(entries.size()) - 1; i >= 0; --i) {
                if (entries.size() == floor)
                    break;
                if (all || entries[std::size_t(i)]->selected) {
                    // The object is prepared while the array still holds it, because the erase may
                    // drop the last reference.
                    cllPrepareDelete(entries[std::size_t(i)]);
                    entries.erase(entries.begin() + i);
                    lowest = i;
                }
            }
        });
        if (const Ref<compLayerList> shown = c.list(n))
            shown->Update(0);
        c.cp_updateLayers(0);
        // As the loop runs downwards, lowest ends as the smallest index removed, and the row above
        // it becomes current: 4 gives row 3. An index of 0 gives -1, and so does a pass that
        // removed nothing.
        if (drawn)
            drawn->listn(true, lowest - 1);
    } else if (clview::is(t, "Select All")) {
        if (!hasArray)
            return;
        complayermod::selectArr(c.listArr(n));
        redraw(drawn);
    } else if (clview::is(t, "Disable Part")) {
        c.undoStore(QStringLiteral("disable"), 0);
        c.DisableSelected(0);
        redraw(parts);
    } else if (clview::is(t, "Enable Part")) {
        c.undoStore(QStringLiteral("enable"), 0);
        // "Enable Part" works as a toggle: when every selected part is already enabled it passes
        // 0, the same value "Disable Part" uses.
        c.DisableSelected(c.allSelectedEnabled() ? 0 : 1);
        redraw(parts);
    } else if (clview::is(t, "Disable Track")) {
        if (part) {
            part->DisableSelected(1);
            redraw(listviewbyindex(1));
        }
    } else if (clview::is(t, "Enable Track")) {
        if (part) {
            part->DisableSelected(part->allSelectedAreDisabled(1) ? 1 : 0);
            redraw(listviewbyindex(1));
        }
    } else if (clview::is(t, "Link")) {
        c.undoStore(QStringLiteral("link"), 0);
        if (part)
            part->LinkSelected(part->allSelectedAreLinked() ? 1 : 0);
        redraw(listviewbyindex(1));
    } else if (clview::is(t, "Mute") || clview::is(t, "Solo")) {
        const bool mute = clview::is(t, "Mute");
        c.undoStore(mute ? QStringLiteral("mute") : QStringLiteral("solo"), 0);
        if (!hasArray)
            return;
        std::vector<Ref<complayerLayer>> chosen;
        // The first pass only collects the selected layers and finds out whether all of them have
        // the flag; the second sets them all alike. One muted and one unmuted layer both become
        // muted, and two muted ones both become unmuted. Setting flags during the first pass would
        // spoil the test.
        bool all = true;
        for (const Ref<compLayerObj>& each : c.listArr(n))
            if (const Ref<complayerLayer> layer = complayerview::asA<complayerLayer>(each))
                if (layer->selected) {
                    chosen.push_back(layer);
                    all = all && (mute ? layer->mute : layer->solo);
                }
        for (const Ref<complayerLayer>& layer : chosen) {
            (mute ? layer->mute : layer->solo) = !all;
            layer->update();
        }
        DrawAllControls2();
    } else if (clview::is(t, "Replace File...")) {
        c.undoStore(QStringLiteral("replace file"), 0);
        // The layer comes from the current part's selection, not from list n.
        if (part)
            if (const Ref<complayerLayer> layer = part->selLayer())
                c.clextp->replacefile_oflayer(layer);
    } else if (clview::is(t, "Add Files...")) {
        FileBrowserWin::ShowForDocument(c);
    } else if (clview::is(t, "Show in Finder")) {
        if (!hasArray)
            return;
        // Each selected track's file is revealed in turn; one not found is
        // passed over.
        for (const Ref<compLayerObj>& each : c.listArr(n))
            if (const Ref<complayerLayer> layer = complayerview::asA<complayerLayer>(each); layer && layer->selected)
                if (const Ref<platform::FolderItem> file =
                        FileLookupModule::ResolvePath(layer->item, QString(), false, 0))
                    Globals::Reveal(file, false);
    } else {
        return;
    }
    if (partToggle && parts) {
        // The click that led to the toggle may have moved the current row, so the row from before
        // the mouse press is put back. lockchange is cleared only after that.
        parts->listn(true, parts->listnBeforeMouseDown);
        c.lockchange = 0;
    }
}

// Loads the song of a selected track into a deck. Everything the load needs is checked first, and
// the menu text is then matched against the deck letters; another text does nothing.
void complayerview::layerLoadMenu(const Ref<DMenu>& menu, std::int64_t n)
{
    if (!menu || !clp || (n != 1 && n != 3))
        return;
    // The selected track of the current part (1) or of the current storage
    // part (3). Without one there is no song, and an entry without a song
    // is not handed to a deck.
    const Ref<compLayerPart> part = n == 1 ? clp->Curp() : clp->Curs();
    const Ref<complayerLayer> layer = part ? part->selLayer() : nullptr;
    if (!layer || !layer->item || !layer->item->Song())
        return;
    const Ref<Song> song = layer->itemSongLib();
    if (!song)
        return;
    // The deck gets a new entry made from the song, not the track's own entry, whose state belongs
    // to the composition.
    const Ref<plit> entry = platform::New<plit>(song);
    const QString t = menu->text();
    if (clview::is(t, "A") || clview::is(t, "B")) {
        // A and B go through the panel host as deck numbers 0 and 1.
        panelhost::Host().DeckSongLoad(clview::is(t, "A") ? 0 : 1, entry);
        return;
    }
    static const char* const others[] = {"C", "D", "E"};
    for (std::size_t k = 0; k < 3; ++k)
        if (clview::is(t, others[k])) {
            // C, D and E map to indexes 0, 1 and 2 of deckaltview. If that view does not exist,
            // the choice ends without loading anything.
            if (const Ref<deckaltviewsc>& view = playbackOptions::deckaltview[k])
                view->OpenFileEsOne(entry, 0);
            return;
        }
}
