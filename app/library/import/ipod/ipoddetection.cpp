// Finding the mounted iPods and reading them: a complete run, and the test
// that starts one only when the volumes holding an iPod changed.
#include "app/library/import/ipod/ipodparser.h"

#include "base/files/fileops.h"
#include "base/globals/globalobjects.h"
#include "base/settings/prefs.h"
#include "platform/exceptions.h"
#include "platform/text.h"
#include "platform/volumes.h"

#include <algorithm>

using platform::FolderItem;
using platform::Ref;

namespace {

// The items of the folder with that name, letter case aside, counted once.
QList<Ref<FolderItem>> itemsNamed(const FolderItem& folder, const QString& name)
{
    QList<Ref<FolderItem>> found;
    const int count = folder.Count();
    for (int i = 1; i <= count; ++i) {
        const Ref<FolderItem> item = folder.Item(i);
        if (item && item->Exists() && platform::TextEquals(item->Name(), name))
            found.append(item);
    }
    return found;
}

} // namespace

void iPodParser::FindLibraryFiles()
{
    iPods.clear();
    iPodDatabasefile.clear();
    iPodVolume.clear();
    iPodVolumeName.clear();
    for (int v = 0; v < platform::VolumeCount(); ++v) {
        const Ref<FolderItem> volume = platform::Volume(v);
        if (!volume || Globals::isonremotevolume(volume))
            continue;
        const QString name = v == 0 ? platform::StartupVolumeName : volume->Name();
        for (const Ref<FolderItem>& control : itemsNamed(*volume, QStringLiteral("Ipod_Control"))) {
            for (const Ref<FolderItem>& itunes : itemsNamed(*control, QStringLiteral("iTunes"))) {
                for (const Ref<FolderItem>& database : itemsNamed(*itunes, QStringLiteral("iTunesDB"))) {
                    // A volume's display name is its name here.
                    iPodVolumeName.append(name);
                    iPodVolume.append(volume);
                    iPods += name + QLatin1Char(':');
                    iPodDatabasefile.append(database);
                }
            }
        }
    }
}

void iPodParser::ParseiPods()
{
    ++reads;
    if (!Globals::Prefs || Globals::Prefs->Int(QStringLiteral("ipod support"), 0) != 1)
        return;
    iPodDatabasefile.clear();
    iPodVolume.clear();
    iPodVolumeName.clear();
    Module2::iPodLibrary.clear();
    FindLibraryFiles();
    for (const Ref<platform::Dictionary>& tracks : Module2::iPodDict) {
        if (!tracks)
            throw platform::MissingObjectException("iPodParser::ParseiPods: an iPod track dictionary is missing");
        tracks->Clear();
    }
    // Two track dictionaries: at most the first two iPods are read.
    const std::int64_t last = std::min<std::int64_t>(iPodDatabasefile.size() - 1, 1);
    for (std::int64_t i = 0; i <= last; ++i) {
        const Ref<iPodPlaylist> library = ParseiPodDatabaseFile(i);
        library->Build();
        Module2::iPodLibrary.append(library);
    }
    UpdatePlaylists();
}

bool iPodParser::RefreshIfNeeded()
{
    const QString before = iPods;
    FindLibraryFiles();
    if (platform::TextEquals(before, iPods))
        return false;
    ParseiPods();
    return true;
}
