// The panels' canvas menus: the application launcher, the temp knobs, the
// source list and its top-folder submenus, the library pop-up, the X/Y
// adjust pads, the main playlist's insert menu, the transition view's fade
// filters and an effect's presets.
#include "ui/main/menus/canvasmenurows.h"

#include "ui/kit/dialogs/namedialogs.h"
#include "input/midi/midimod.h"
#include "ui/kit/controls/tempknobs.h"
#include "model/effects/effe.h"
#include "model/effects/effepres.h"
#include "ui/dialogs/silenttrackwin.h"
#include "ui/kit/widgets/panels/effedisp.h"
#include "ui/kit/menus/dmenu.h"
#include "ui/kit/values/pads/dualadjustsc.h"
#include "ui/library/sourcescontainer.h"
#include "ui/library/sourceslibselect.h"
#include "ui/library/sourcesext.h"
#include "ui/lists/songlistsc.h"
#include "ui/lists/sourcelistbox.h"
#include "ui/main/maw.h"
#include "ui/registry/mawra.h"
#include "ui/mixer/applaunchmenu.h"
#include "ui/transitions/transviewsc.h"

using platform::Ref;

namespace canvasmenus {

namespace {

// Shared by both pads, with pad counted from 0. It returns true, which ends the handling of the
// choice, even when the window or the pad's background is missing; the other menus here return
// false and let the later steps run.
bool dualAdjust(std::int64_t pad, const MenuRef& m)
{
    if (const Ref<maw> window = Globals::mainWindow)
        if (const Ref<DualAdjustsc> background = window->DualAdjustBackground(pad))
            background->MenuSelection(m->SelectedItem());
    return true;
}

} // namespace

bool appLaunch(const MenuRef& m, const MenuRef&)
{
    prefmo::ApplaunchingSelect(m);
    return false;
}

bool tempKnobAssign(const MenuRef& m, const MenuRef&)
{
    midiMod::tempKnobAssignB(m);
    return false;
}

bool moveToTopFolder(const MenuRef& m, const MenuRef&)
{
    // Without the panel nothing is moved, but the choice still goes on to the later steps.
    if (mawra::sourcesextp)
        mawra::sourcesextp->movetotopfolder(m, 0);
    return false;
}

bool duplicateToTopFolder(const MenuRef& m, const MenuRef&)
{
    if (mawra::sourcesextp)
        mawra::sourcesextp->duplicatetotopfolder(m);
    return false;
}

bool libraries(const MenuRef& m, const MenuRef&)
{
    // The selector takes the choice; the pop-up step then sets the pop-up's
    // row as well.
    if (mawra::sourcesarea && mawra::sourcesarea->libselect)
        mawra::sourcesarea->libselect->MenuSelection(m);
    // Has to stay false: true would end the handling before the pop-up's own row is set, and the
    // pop-up would disagree with the selector.
    return false;
}

// The menus are numbered from 1 and the pads from 0, so menu 1 adjusts pad 0 and menu 2 pad 1.
bool dualAdjust1(const MenuRef& m, const MenuRef&) { return dualAdjust(0, m); }

bool dualAdjust2(const MenuRef& m, const MenuRef&) { return dualAdjust(1, m); }

// Picks the command by the row's text and not by its position, so rows may be moved or left out
// freely. The comparison is exact, letter case included: a renamed menu row has to be renamed here
// too, or choosing it does nothing.
bool sourceList(const MenuRef& m, const MenuRef&)
{
    const Ref<SourceListbox>& list = mawra::playlistmenuc;
    const Ref<maw> window = Globals::mainWindow;
    const std::int64_t index = m->SelectedItem();
    // Guards the access to Items below. With nine rows, 0 to 8 pass, while -1 for no choice and 9
    // leave without doing anything.
    if (index < 0 || index >= m->CoUNT())
        return false;
    const QString text = m->Items[std::size_t(index)]->text;
    // The new playlist or folder goes to the root when the menu was opened
    // on an empty area of the list.
    const std::int64_t where = m->extra.IsNull() ? 1 : 0;
    if (text == QLatin1String("New Playlist")) {
        if (window)
            window->NewPlaylist(1, where);
    } else if (text == QLatin1String("New Folder")) {
        if (window)
            window->NewFolder(1, where);
    } else if (!list) {
        // The two creating commands above need only the main window and work without the list.
        // Everything below calls the list, so this test has to stay between them.
        return false;
    } else if (text == QLatin1String("Copy")) {
        list->Copyplaylist();
    } else if (text == QLatin1String("Paste")) {
        list->pasteplaylist();
    } else if (text == QLatin1String("Delete")) {
        list->DeletePlaylist();
    } else if (text == QLatin1String("Duplicate")) {
        list->DuplicatePlaylist();
    } else if (text == QLatin1String("Rebuild")) {
        list->RebuildFolders();
    } else if (text == QLatin1String("Move to the Root")) {
        list->MovetoRoot();
    } else if (text == QLatin1String("Rename")) {
        list->RenamePlaylist();
    }
    return false;
}

// Here the row number picks the command, so the cases must follow the order in which the menu is
// built. The first two rows insert at once; the last two only open a window, and the track is
// inserted later from its answer.
bool addToPlaylist(const MenuRef& m, const MenuRef&)
{
    const Ref<songListsc>& list = mawra::sublist;
    switch (m->SelectedItem()) {
    case 0:
        if (list)
            list->InsertSpecialTrack(1, QString(), 0);
        break;
    case 1:
        if (list)
            list->InsertSpecialTrack(3, QString(), 0);
        break;
    case 2: {
        const Ref<SilentTrackWin> window = SilentTrackWin::instance();
        // The window is a shared instance, so it is constructed for each use before it is shown.
        window->Construct();
        window->Show();
        break;
    }
    case 3:
        // The answer comes back to the action buffer as "insert text".
        Globals::AskForName(QStringLiteral("insert text"), nullptr, QString(), nullptr);
        break;
    default:
        break;
    }
    return false;
}

// The row number itself is the filter type, so reordering the menu's rows would change what each
// of them filters. The type is set before the view is drawn, so the drawing already uses it.
bool fadeOutFilter(const MenuRef& m, const MenuRef&)
{
    if (const Ref<transViewsc>& view = mawra::fadeview) {
        view->FadeOutType(m->SelectedItem());
        view->DrawM();
    }
    return false;
}

// The counterpart for fades in; it leaves the fade-out filter as it was, so the two can be
// combined.
bool fadeInFilter(const MenuRef& m, const MenuRef&)
{
    if (const Ref<transViewsc>& view = mawra::fadeview) {
        view->FadeInType(m->SelectedItem());
        view->DrawM();
    }
    return false;
}

// The menu carries its effect in extra. Rows 0, 1 and 3 are fixed commands, and any other row
// loads the preset held in its Tag: choosing row 5 applies the preset of row 5. A new fixed
// command needs a case of its own, or it is taken for a preset.
bool effectPreset(const MenuRef& m, const MenuRef&)
{
    const Ref<effe> effect = m->extra.ObjectValue<effe>();
    if (!effect)
        return false;
    const std::int64_t index = m->SelectedItem();
    switch (index) {
    case 0:
        // Saving goes through the effect's panel, so without one this row does nothing.
        if (const Ref<effedisp> panel = effect->Display())
            panel->Savepreset();
        break;
    case 1:
        if (const Ref<effedisp> panel = effect->Display())
            panel->Savepresetname();
        break;
    case 3:
        // This acts on the effect itself and needs no panel.
        effect->makeDefaultPreset();
        break;
    default:
        // The test keeps a cancelled menu, with -1 as its row, from reading outside Items.
        if (index >= 0 && index < m->CoUNT())
            effect->FromPreset(m->Items[std::size_t(index)]->Tag.ObjectValue<effepres>());
        break;
    }
    return false;
}

} // namespace canvasmenus
