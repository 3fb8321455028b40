// The sources panel's layout pass: the pop-ups at the top, the button row,
// then the playlist source list down to the panel's bottom edge.
#include "ui/library/sourcescontainer.h"

#include "base/globals/globalobjects.h"
#include "base/globals/globalsettings.h"
#include "ui/kit/menus/menutextsizes.h"
#include "base/settings/prefs.h"
#include "ui/kit/lists/plisterscrollbars.h"
#include "ui/kit/widgets/popupscra.h"
#include "base/values/tabclass.h"
#include "ui/kit/lists/plistertsyd.h"
#include "ui/controls/genbutra.h"

#include <algorithm>

// The wider minimum makes room for the iTunes button: after the three 34-wide buttons it ends at 4
// + 102 + 4 + 64 = 174, within 176.
std::int64_t SourcesContainer::eMinWidth() { return Globals::useituneslibrary ? 176 : 150; }

namespace {

// A pop-up at the top of the free rows: 20 × s high and 280 × s wide, but
// never wider than the panel. Answers the height taken, the gap included.
std::int64_t placePopup(PopupscRA& pop, std::int64_t left, std::int64_t y, std::int64_t width, double s)
{
    pop.topp = y;
    pop.lef = left;
    // Both products are cut to whole units. At s = 1.25 the pop-up is 25 high and asks for 350 in
    // width; in a panel 300 wide it gets 300, and the answer is 29.
    pop.hei = std::int64_t(20 * s);
    pop.wid = std::min(std::int64_t(280 * s), width);
    return pop.hei + 4;
}

// The graphic is made again only when the flag really changes, as the layout pass calls this each
// time it runs.
void setRightSide(genbutra& button, bool value)
{
    if (button.RightSide == value)
        return;
    button.RightSide = value;
    button.Recreate_buttongraphic();
}

} // namespace

// Does nothing until the buttons have been made. Positions are computed for a hidden panel too;
// isVisible only affects what is shown at the end.
void SourcesContainer::eSetPositions()
{
    if (!DeletePlaylistButton)
        return;
    const std::int64_t L = left, T = top, W = width, H = height;
    const bool V = isVisible;
    const double s = prefmo::contextualMenutextsize_scaling();
    std::int64_t y = T;
    // While the pop-ups are placed, y is the absolute top of the next free row and o the height
    // already used, so y equals T + o.
    std::int64_t o = 0;

    const bool multipleLibs = Globals::Prefs && Globals::Prefs->Int(QStringLiteral("multiple libs"), 0) == 1;
    if (multipleLibs) {
        const std::int64_t taken = placePopup(*libpopup, L, y, W, s);
        y += taken;
        o = taken;
    }
    libpopup->s_visible(false, multipleLibs);

    const platform::Ref<TabClass>& ctab = Globals::ctab;
    // Without a current tab both flags are false, which leaves out the dual-select button and the
    // top-folder pop-up.
    const bool S7 = ctab && ctab->ShowLibrarySub[7];
    const bool S14 = ctab && ctab->ShowLibrarySub[14];

    if (S14) {
        const std::int64_t taken = placePopup(*topfolderpop, L, y, W, s);
        y += taken;
        o += taken;
    }

    // Each button starts where the one before it ends. With widths of 34 they stand at L + 4, L +
    // 38 and L + 72, and x becomes L + 106. The iTunes button then goes to L + 110, or to L + 144
    // when the dual-select button comes between.
    NewPlaylistButton->lef = L + 4;
    NewFolderButton->lef = L + 4 + NewPlaylistButton->wid;
    DeletePlaylistButton->lef = NewFolderButton->lef + NewFolderButton->wid;
    for (genbutra* b : {NewPlaylistButton.get(), NewFolderButton.get(), DeletePlaylistButton.get()})
        b->topp = y;
    std::int64_t x = DeletePlaylistButton->lef + DeletePlaylistButton->wid;

    if (!S7) {
        setRightSide(*DeletePlaylistButton, true);
    } else {
        dualselectformainb->lef = x;
        dualselectformainb->topp = y;
        dualselectformainb->scdisabled(!S7);
        x += dualselectformainb->wid;
        setRightSide(*DeletePlaylistButton, false);
    }

    iTunesButton->lef = x + 4;
    iTunesButton->topp = y;

    // The list takes the height that is left. With H = 600, s = 1 and both pop-ups placed, o is
    // 48: the list starts at T + 76 and is 524 high, so it ends exactly at T + 600.
    playlistmenucviewp->ActualLeft(L);
    playlistmenucviewp->ActualTop(y + 28);
    playlistmenucviewp->ActualWidth(W);
    playlistmenucviewp->ActualHeight(H - o - 28);

    iTunesButton->s_visible(false, Globals::useituneslibrary && V);
    iTunesButton->Toggle(Globals::ShowiTunesPlaylistsValue);
    NewPlaylistButton->s_visible(false, V);
    NewFolderButton->s_visible(false, V);
    DeletePlaylistButton->s_visible(false, V);
    dualselectformainb->s_visible(false, S7 && V);
    topfolderpop->s_visible(false, S14 && V);
    playlistmenucviewp->s_visible(false, V);
    ListScrollbar->s_visible(false, V);

    Refreshtopfolders();
}
