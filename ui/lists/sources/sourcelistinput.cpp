// The source list's clicks, keys, focus and mouse movement: a click on a
// folder's disclosure area or the left and right arrows open and close it, a
// double click on an editable playlist's name starts renaming, and mouse
// movement or scrolling hides the artwork while rows lie under it. Everything
// else goes on to the owner.
#include "ui/lists/sourcelistbox.h"

#include "input/keytests.h"
#include "model/lists/playlistkinds.h"
#include "model/lists/plitli.h"
#include "platform/clock.h"
#include "platform/numbers.h"
#include "model/lists/plitlivie.h"

using platform::Ref;

namespace {

constexpr int leftArrow = 28;
constexpr int rightArrow = 29;

} // namespace

// The right edge of a folder row's disclosure area: its triangle with a
// margin of 2 (at scale 1).
static std::int64_t disclosureLimit(std::int64_t depth, double scale)
{
    return platform::Trunc(double(depth * 16) * scale) + platform::Trunc(12 * scale);
}

bool SourceListbox::CellClick(std::int64_t row, std::int64_t column, std::int64_t x, std::int64_t y,
                              std::int64_t, std::int64_t listY)
{
    if (row != -1) {
        cellclickrow = row;
        // Deletion acts on this row only while it still shows this playlist.
        const Ref<plitlivie> clicked = row >= 0 && row < CellTag.size() ? CellTag[row] : nullptr;
        cellclickplaylist = clicked ? clicked->playlist : nullptr;
    }
    const Ref<PaddedPocture> record = row >= 0 && row < MyRowPocture.size() ? MyRowPocture[row] : nullptr;
    if (row != -1 && column == 0 && record && row < ListCount() && record->Folder && 0 < y
        && y < DefaultRowHeight() && x < disclosureLimit(record->Depth, Iconscaling())) {
        const Ref<plitlivie> view = row < CellTag.size() ? CellTag[row] : nullptr;
        if (view && view->playlist) {
            view->playlist->IsOpen = !view->playlist->IsOpen;
            LoadList(-1, false);
            return true;
        }
    }
    const std::int64_t shownY = row != -1 ? y + (row - ScrollPosition()) * DefaultRowHeight() : listY;
    return CellClicke(row, column, x, shownY);
}

bool SourceListbox::Testcellclick(std::int64_t x, std::int64_t y)
{
    // The row under that y of the visible rows, counting the rows scrolled
    // away, so that a scrolled list tests the row that was clicked.
    const std::int64_t row = y < 0 || DefaultRowHeight() <= 0 ? -1 : y / DefaultRowHeight() + ScrollPosition();
    if (row < 0 || row >= ListCount())
        return true;
    const Ref<PaddedPocture> record = row >= 0 && row < MyRowPocture.size() ? MyRowPocture[row] : nullptr;
    return record && row < ListCount() && record->Folder && x < disclosureLimit(record->Depth, Iconscaling());
}

void SourceListbox::DoubleClick(std::int64_t y, std::int64_t x)
{
    if (Testcellclick(x, y))
        return;
    const std::int64_t row = listn();
    const Ref<plitlivie> view = row >= 0 && row < CellTag.size() ? CellTag[row] : nullptr;
    if (!view || !view->playlist)
        return;
    if (Module2::IsEditablePlaylist(view->playlist) || view->playlist->editableplaylist)
        Rename(view, y);
}

bool SourceListbox::KeyDown(const QString& key)
{
    const Ref<plitlivie> view = SelectedPlaylist();
    if (view && view->playlist && (view->playlist->IsFolder || view->playlist->KeepContentFolder)) {
        const int code = Globals::KeyCharCode(key);
        const bool open = view->playlist->IsOpen;
        if ((!open && code == rightArrow) || (open && code == leftArrow)) {
            view->playlist->IsOpen = !open;
            LoadList(-1, false);
            return true;
        }
    }
    return keydown(key);
}

// Fades the artwork out while the list holds at least as many rows as fit
// above it, so that no row stays hidden under it.
void SourceListbox::hideArtworkOverRows()
{
    if (ArtworkHidden() || DefaultRowHeight() <= 0)
        return;
    if (double(Height() - Width()) / double(DefaultRowHeight()) <= double(ListCount()))
        ArtworkHidden(true);
}

void SourceListbox::MouseMove(std::int64_t x, std::int64_t y)
{
    lasty = y;
    LastMouseMovementTicks = platform::Ticks();
    hideArtworkOverRows();
    mousex = x;
    mousey = y;
}

void SourceListbox::Scrolled()
{
    LastMouseMovementTicks = platform::Ticks();
    hideArtworkOverRows();
}

void SourceListbox::Event_GotFocus()
{
    HasFocus = true;
    plister::Event_GotFocus();
}

void SourceListbox::Event_LostFocus()
{
    HasFocus = false;
    plister::Event_LostFocus();
}

bool SourceListbox::Event_KeyDown(const QString& key) { return plister::Event_KeyDown(key); }

void SourceListbox::Event_MouseMove(std::int64_t x, std::int64_t y) { plister::Event_MouseMove(x, y); }

void SourceListbox::Event_Open() { Open(); }
