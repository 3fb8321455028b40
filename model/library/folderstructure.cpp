#include "model/library/folderstructure.h"

#include "base/globals/globalobjects.h"
#include "base/settings/prefmo.h"
#include "model/lists/playlistkinds.h"
#include "model/lists/plit.h"
#include "model/lists/sourceplaylists.h"
#include "model/songs/song.h"
#include "platform/text.h"
#include "model/library/tabmodule.h"
#include "model/lists/plitlivie.h"
#include "model/lists/songlistsview.h"

#include <QString>
#include <QStringView>

using platform::New;
using platform::Ref;

namespace LibFunctions {

namespace {

// The sub-playlist of the key under the level: the one its dictionary holds,
// or a new one with a group row appended to the level.
Ref<Groupplitli> folderLevel(const Ref<Groupplitli>& level, const QString& key, const Ref<Groupplitli>& root)
{
    const platform::Variant asKey(key);
    const platform::Variant known = level->Dict->Lookup(asKey, platform::Variant());
    if (known.type() == platform::Variant::Type::Object)
        return known.ObjectValue<Groupplitli>();
    Ref<Groupplitli> folder = NewFolderLevel();
    folder->isfoldersplaylist = true;
    folder->Parent = level;
    folder->Name(key);
    folder->Group = true;
    folder->Root = root;
    level->Dict->SetValue(asKey, folder);
    auto row = New<plit>(New<Song>(true));
    auto view = New<plitlivie>(folder);
    if (!GroupPlaylistViewDict->HasKey(folder))
        GroupPlaylistViewDict->SetValue(folder, view);
    row->PlaylistLink = view;
    row->SetTitle(key);
    level->AddItem(row, false, false);
    return folder;
}

// The views of the levels below the level leave the registry, and each of
// those levels lets go of its parent, whose dictionary holds it: either would
// otherwise keep every tree a rebuild discards.
void forgetLevels(const Ref<Groupplitli>& level)
{
    for (const platform::Variant& value : level->Dict->Values()) {
        if (value.type() != platform::Variant::Type::Object || !platform::IsA<Groupplitli>(value.ObjectValue()))
            continue;
        const Ref<Groupplitli> folder = value.ObjectValue<Groupplitli>();
        forgetLevels(folder);
        if (GroupPlaylistViewDict->HasKey(folder))
            GroupPlaylistViewDict->Remove(folder);
        folder->Parent = nullptr;
    }
}

// The root whose tree waits to be made; a new root is never deferred.
platform::WeakRef<Groupplitli> deferredRoot;

// Empties the tree, its levels' views leaving the registry, and names the
// root as the shown level until the placing finds another.
void emptyTree(const Ref<Groupplitli>& root)
{
    forgetLevels(root);
    root->RemoveAll();
    root->Name(QStringLiteral("Folders"));
    GroupPlaylistFolderStructureForView = root;
}

void placeAll(const Ref<plitli>& library, const Ref<Groupplitli>& root)
{
    const std::int64_t last = library->Ubound();
    for (std::int64_t i = 0; i <= last; ++i) {
        const Ref<plit> entry = library->Item(i);
        AddToFolderStructurePlaylist(root, entry, entry->Path(), root);
    }
}

} // namespace

Ref<Groupplitli> NewFolderLevel()
{
    Ref<Groupplitli> level = Module2::NewGroupPlaylist();
    level->Dict = New<platform::Dictionary>(platform::Dictionary::KeyCompare::ExactTexts);
    return level;
}

void AddToFolderStructurePlaylist(const Ref<Groupplitli>& level, const Ref<plit>& entry, const QString& path,
                                  const Ref<Groupplitli>& root)
{
    // The same as placing by the rest of the path one level down, step by
    // step: the prefix and the blanks are taken out of every rest again. The
    // rest is the text from `from` on; it is copied only when one of them
    // is there to take out.
    static const QString prefix = QStringLiteral("file://localhost/");
    static const QString blank = QStringLiteral("%20");
    Ref<Groupplitli> into = level;
    QString text = path;
    qsizetype from = 0;
    // A rest of a text that holds neither holds neither: once the text is
    // clean, the rests need no look.
    bool clean = false;
    for (;;) {
        QStringView rest = QStringView(text).sliced(from);
        if (!clean && (rest.contains(prefix) || rest.contains(blank))) {
            text = rest.toString()
                       .replace(prefix, QString(), Qt::CaseSensitive)
                       .replace(blank, QStringLiteral(" "), Qt::CaseSensitive);
            from = 0;
            rest = text;
        } else {
            clean = true;
        }
        if (rest.isEmpty())
            return;
        const qsizetype slash = rest.indexOf(QLatin1Char('/'));
        if (slash < 0) {
            into->HoldEntry(entry);
            return;
        }
        into = folderLevel(into, rest.first(slash).toString(), root);
        if (rest.indexOf(QLatin1Char('/'), slash + 1) < 0) {
            into->HoldEntry(entry);
            return;
        }
        from += slash + 1;
    }
}

void RebuildFolderStructure()
{
    if (prefmo::liboption[2] == 0)
        return;
    deferredRoot = nullptr;
    const Ref<Groupplitli>& root = Globals::GroupPlaylistFolderStructure;
    emptyTree(root);
    placeAll(tabmodule::libraryPlaylist(), root);
    UpdateFolderStructureViewPlaylist(nullptr);
    songListsView().folderStructureRebuilt();
}

void DeferFolderStructure() { deferredRoot = Globals::GroupPlaylistFolderStructure; }

bool FolderStructureDeferred()
{
    return Globals::GroupPlaylistFolderStructure && deferredRoot == Globals::GroupPlaylistFolderStructure;
}

void EnsureFolderStructure()
{
    if (!FolderStructureDeferred() || prefmo::liboption[2] == 0)
        return;
    deferredRoot = nullptr;
    const Ref<Groupplitli>& root = Globals::GroupPlaylistFolderStructure;
    emptyTree(root);
    for (const Ref<plitLibrary>& library : tabmodule::libraries())
        placeAll(library->library, root);
    UpdateFolderStructureViewPlaylist(nullptr);
}

bool UpdateFolderStructureViewPlaylist(const Ref<Groupplitli>& start)
{
    Ref<plitli> level = start ? Ref<plitli>(start) : Ref<plitli>(Globals::GroupPlaylistFolderStructure);
    for (;;) {
        if (level->Ubound() > 0) {
            if (!platform::IsA<Groupplitli>(level))
                return false;
            const auto shown = platform::Cast<Groupplitli>(level);
            GroupPlaylistFolderStructureForView = shown;
            shown->Name(QStringLiteral("Folders"));
            return true;
        }
        if (level->Ubound() < 0 || !level->itemvalue[0]->PlaylistLink)
            return false;
        level = level->itemvalue[0]->PlaylistLink->playlist;
    }
}

} // namespace LibFunctions
