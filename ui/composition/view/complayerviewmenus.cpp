// The one entry of every drawn menu whose return target is the editor
// view: the branch is chosen by the menu's name (letter case aside), then
// the item by its text or position; a name or text no branch knows changes
// nothing. This file holds the frame, the record options, the sync menu and
// the background-file menu; the list menus are
// complayerviewlistmenu.cpp, the video menu complayerviewvideomenu.cpp.
#include "ui/composition/view/complayerview.h"

#include "base/settings/prefs.h"
#include "composition/clext.h"
#include "composition/complayerpart.h"
#include "ui/composition/complayerlistsc.h"
#include "ui/composition/view/viewnames.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/menus/dmenu.h"
#include "ui/registry/panelhost.h"

using platform::Ref;

void complayerview::MenuSelectionev(const Ref<DMenu>& menu)
{
    // The branches below use clp without testing it again, so this guard must stay ahead of them.
    if (!menu || !clp)
        return;
    const QString& name = menu->name;
    const QString t = menu->text();
    // The fixed names, in the order they are tested; the branches of the
    // menus not answered here belong to the controls that build them.
    static const char* const fixed[] = {"quickrender menu", "multi apply", "video menu", "includefadeinfxmenu",
                                        "param smoothing menu", "titleopts", "BK File menu", "comp recent",
                                        "prefsmenu", "title", "set len menu", "set len menu prev", "set len menu FX",
                                        "grid len menu", "rec options", "bpm menu", "sync menu"};
    const char* chosen = nullptr;
    // The match ignores letter case, but chosen points at the table's own spelling. A menu named
    // "Video Menu" therefore gives "video menu", which is what lets the later branches compare
    // with a plain ==.
    for (const char* each : fixed)
        if (clview::is(name, each)) {
            chosen = each;
            break;
        }
    // Only names missing from the table reach the numbered menus, where the digit becomes the
    // list's index: "layer load menu 3" calls layerLoadMenu with 3, "list menu 0" calls listmenu
    // with 0.
    if (!chosen) {
        for (std::int64_t n = 0; n <= 4; ++n) {
            if (name.compare(QStringLiteral("layer load menu ") + QString::number(n), Qt::CaseInsensitive) == 0) {
                layerLoadMenu(menu, n);
                return;
            }
            if (name.compare(QStringLiteral("list menu ") + QString::number(n), Qt::CaseInsensitive) == 0) {
                listmenu(menu, n);
                return;
            }
        }
        return;
    }
    const QString branch = QString::fromLatin1(chosen);
    // Each of the two helpers returns true once it has dealt with the menu. The order matters:
    // documentMenus is asked only if editMenus declines, and the branches below see only what both
    // declined.
    if (editMenus(branch, menu) || documentMenus(branch, menu))
        return;
    if (branch == QLatin1String("video menu")) {
        videoMenuChoice(t);
    } else if (branch == QLatin1String("rec options")) {
        // "Stop" makes the same call as "Line In / Mic", record with 0. The two multi settings are
        // integers flipped by 1 - x, which turns 0 into 1 and 1 into 0 and relies on them holding
        // nothing else.
        if (clview::is(t, "Line In / Mic"))
            clp->record(0, nullptr);
        else if (clview::is(t, "Zembrio Output"))
            clp->record(1, nullptr);
        else if (clview::is(t, "Multi Re-Rec"))
            clp->multirerec = 1 - clp->multirerec;
        else if (clview::is(t, "Multi Re-Rec Mute"))
            clp->multirerecmute = 1 - clp->multirerecmute;
        else if (clview::is(t, "Cancel"))
            clp->recordCancel(0);
        else if (clview::is(t, "Stop"))
            clp->record(0, nullptr);
        // Runs for an unmatched text too, which costs a redraw but changes no setting.
        DrawAllControls2();
    } else if (branch == QLatin1String("sync menu")) {
        const Ref<compLayerPart> p = clp->Curp();
        if (!p)
            return;
        // Here the item's position, not its text, is passed on as the length mode, so reordering
        // the menu's items would change what they select.
        p->lenMode(menu->SelectedItem());
        DrawAllControls2();
        waveDrawDirt();
    } else if (branch == QLatin1String("BK File menu")) {
        clext& extras = *clp->clextp;
        if (clview::is(t, "Select File..."))
            extras.bkfile_selectfile();
        else if (clview::is(t, "Remove File"))
            extras.bkfile_clear(1);
        else if (clview::is(t, "Deck Visible")) {
            // The flag is flipped before UpdUI so that the layout pass works from the new state.
            extras.bkfilepla_view_visible = 1 - extras.bkfilepla_view_visible;
            panelhost::Host().UpdUI(false, 0, 0);
        } else if (clview::is(t, "Sync Waveform with Layer Zoom")) {
            // A missing preferences object skips only the write; prefsLoad still runs, so the
            // document takes in the setting as it stands.
            if (Globals::Prefs)
                Globals::Prefs->intrev(QStringLiteral("comp same bk file zoom"), 0);
            clp->prefsLoad();
        } else if (clview::is(t, "Waveform Only")) {
            extras.bkfile_waveformonly = 1 - extras.bkfile_waveformonly;
            clp->prefsLoad();
        } else if (clview::is(t, "Mute")) {
            // The same name reads and writes: the inner call fetches the state, the outer one
            // stores its opposite.
            extras.bkfile_muted(1 - extras.bkfile_muted());
        }
    }
}

void complayerview::showMenuAt(const Ref<DMenu>& menu, const Ref<sc>& control, const QString& name)
{
    if (!menu)
        return;
    // MenuSelectionev finds its branch by this name, so it must be in place before the menu is
    // shown. An empty argument keeps the name the menu already has.
    if (!name.isEmpty())
        menu->name = name;
    menu->returnto(Ref<sc>(platform::Self(this)));
    // Without a canvas nothing is shown, though the menu keeps its new name and return target. A
    // null control makes the view itself the anchor.
    if (const Ref<pgui> canvas = panelhost::Host().Canvas())
        canvas->ShowMenu(menu, control ? control : Ref<sc>(platform::Self(this)));
}

// Puts the parts list back on the row it had before the mouse press, provided the press left
// cellclicktrue1 at 1.
void complayerview::MenuSelectionNoneev(const Ref<DMenu>& menu)
{
    if (!menu || !clp)
        return;
    bool listMenu = false;
    for (std::int64_t n = 0; n <= 3; ++n)
        listMenu = listMenu || menu->name.compare(QStringLiteral("list menu ") + QString::number(n),
                                                  Qt::CaseInsensitive) == 0;
    const Ref<compLayerListsc> parts = listviewbyindex(0);
    if (!listMenu || !parts || parts->cellclicktrue1 != 1)
        return;
    // Cleared before the row is restored, so one press is undone at most once.
    parts->cellclicktrue1 = 0;
    // lockchange is 1 only while listn restores the row, and ends at 0 whatever it held before.
    clp->lockchange = 1;
    parts->listn(true, parts->listnBeforeMouseDown);
    clp->lockchange = 0;
}
