/*
 * Carries out one choice from the file-browser options menu. The two submenus are recognised by
 * the menu's name and store the chosen index; other entries are told by their text, and many of
 * them flip a preference. FileBrowserModule::updateopts is called after the preferences have
 * changed, and choices that alter what the shown folder lists also go through rebuildShownListing.
 * The compare entries keep listings in FileBrowserModule::selectcompare, side A in slot 0 and side
 * B in slot 1.
 */
#include "ui/library/filebrowser/locationslistviewsc.h"

#include "base/globals/globalobjects.h"
#include "base/settings/prefmo.h"
#include "base/settings/prefs.h"
#include "model/lists/plitli.h"
#include "ui/kit/menus/dmenu.h"
#include "ui/library/filebrowsermodule.h"
#include "model/lists/filebrowserplitli.h"
#include "ui/library/librarycontainer.h"
#include "model/lists/plitlivie.h"
#include "ui/lists/songlistsc.h"
#include "ui/registry/mawra.h"
#include "ui/registry/panelhost.h"

#include <QHash>

using platform::Ref;

namespace {

// The folder listing the library track list shows; nothing when it shows
// anything else.
Ref<filebrowserplitli> shownListing()
{
    // A missing track list, one with nothing loaded and one showing another kind of playlist all
    // give null, and the compare entries then change nothing.
    const Ref<songListsc>& tracks = mawra::tlist;
    if (!tracks || !tracks->Current)
        return nullptr;
    const Ref<plitli>& shown = tracks->Current->playlist;
    return platform::IsA<filebrowserplitli>(shown) ? platform::Cast<filebrowserplitli>(shown) : nullptr;
}

// Reads the shown folder listing again, if the library track list shows
// one, and reloads the list.
void rebuildShownListing()
{
    const Ref<songListsc>& tracks = mawra::tlist;
    if (!tracks)
        return;
    // The call goes to whatever playlist is shown, without a type test here; the list is loaded
    // again even when it shows none.
    if (tracks->Current && tracks->Current->playlist)
        tracks->Current->playlist->updatefilebrowserlist();
    tracks->Load(-1);
}

void toggle(const QString& key) { Globals::Prefs->intrev(key, 0); }

// The comparison entries: compMode and compNot of side B.
struct Comparison {
    // 1 for the Name entries and 2 for the Name Size entries; copied to the listing's compMode.
    std::int64_t mode;
    // 1 for the Not entries, otherwise 0; copied to the listing's compNot.
    std::int64_t invert;
};

} // namespace

void locationsListViewsc::menuselectionev(const Ref<DMenu>& menu)
{
    if (!menu)
        return;
    pprefs& prefs = *Globals::Prefs;
    if (menu->name == QStringLiteral("filesize min")) {
        prefs.SetInt(QStringLiteral("file min file size"), menu->SelectedItem());
        FileBrowserModule::updateopts();
        rebuildShownListing();
        return;
    }
    if (menu->name == QStringLiteral("limit to k items")) {
        // Takes effect at the next folder load.
        prefs.SetInt(QStringLiteral("file browser limit"), menu->SelectedItem());
        FileBrowserModule::updateopts();
        return;
    }

    static const QHash<QString, Comparison> comparisons{
        {QStringLiteral("Name Size"), {2, 0}},
        {QStringLiteral("Name Size Not"), {2, 1}},
        {QStringLiteral("Name"), {1, 0}},
        {QStringLiteral("Name Not"), {1, 1}},
    };
    // The texts are the keys of this dispatch: an entry renamed in the menu but not here matches
    // no branch and only reaches the updateopts call at the end.
    const QString entry = menu->text();
    if (entry == QStringLiteral("Import All File Types")) {
        toggle(QStringLiteral("file all file types import"));
        prefmo::UpdateValues(0);
    } else if (entry == QStringLiteral("All File Types")) {
        toggle(QStringLiteral("file all file types"));
        FileBrowserModule::updateopts();
        rebuildShownListing();
    } else if (entry == QStringLiteral("Video File Viewing")) {
        toggle(QStringLiteral("file video file viewing"));
    } else if (entry == QStringLiteral("Entire Folder Contents as List (Caps-Lock)")) {
        toggle(QStringLiteral("file entire contents"));
    } else if (entry == QStringLiteral("Folders Only (Shift)")) {
        toggle(QStringLiteral("file entire folders"));
        // The module keeps its own copy of this setting, so it is read back right after the toggle
        // to hold the two equal.
        FileBrowserModule::folderListMode = prefs.Int(QStringLiteral("file entire folders"), 0);
    } else if (entry == QStringLiteral("Compare Select A")) {
        // Only remembers side A; the relisting happens when one of the four side B entries is
        // chosen.
        if (const Ref<filebrowserplitli> listing = shownListing())
            FileBrowserModule::selectcompare[0] = listing;
    } else if (entry == QStringLiteral("Use Cache")) {
        toggle(QStringLiteral("file browser cache"));
    } else if (const auto c = comparisons.constFind(entry); c != comparisons.constEnd()) {
        if (const Ref<filebrowserplitli> listing = shownListing()) {
            FileBrowserModule::selectcompare[1] = listing;
            listing->compMode = c->mode;
            listing->compNot = c->invert;
            // The slot and both compare fields are set before UpdateList, so the relisting runs
            // with them in place. A listing without a location, the volumes, is remembered as side
            // B but not listed again.
            if (listing->Location()) {
                listing->UpdateList(false, 0);
                mawra::sublist->Load(-1);
            }
        }
    } else if (entry == QStringLiteral("Right-Click Options")) {
        toggle(QStringLiteral("file conversion opt"));
    } else if (entry == QStringLiteral("Browser Lists")) {
        toggle(QStringLiteral("file browser browser"));
        mawra::libraryarea->SetPositions(Globals::ctab);
        panelhost::Host().UpdUI(true, 0, 0);
    } else if (entry == QStringLiteral("Refresh Entire Folder Contents Cache")) {
        // The cache is emptied first, so the listing read next cannot be served from the old
        // entries.
        FileBrowserModule::cachedict.clear();
        rebuildShownListing();
    }
    // Reached by every text entry, matched or not; the two submenus return earlier after a call of
    // their own.
    FileBrowserModule::updateopts();
}
