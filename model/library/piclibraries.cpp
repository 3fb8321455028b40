// The image libraries (named picture lists that live while the program
// runs) and the import of picture folders into the current one.
#include "model/library/picmod.h"

#include "base/common/installedanswer.h"
#include "base/settings/prefs.h"
#include "model/files/audiofiletypes.h"
#include "model/lists/playlistkinds.h"
#include "model/lists/plit.h"
#include "model/lists/plitli.h"
#include "model/lists/plitlivie.h"
#include "model/songs/song.h"
#include "platform/exceptions.h"
#include "platform/usercancel.h"

#include <algorithm>
#include <deque>
#include <numeric>

using platform::Ref;

namespace picmod {

namespace {

InstalledAnswer<ImportHost> importHostAnswer;

// Letter case is ignored, so "new library" counts as taken when "New Library" exists.
bool libraryNameTaken(const QString& candidate)
{
    for (const Ref<plitli>& library : imglib) {
        if (platform::need(library, "an image library").Name().compare(candidate, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

} // namespace

ImportHost& importHost() { return importHostAnswer.get(); }
ImportHost* setImportHost(ImportHost* host) { return importHostAnswer.set(host); }

Ref<plitli> curImgLib()
{
    // Makes sure there is a first library, but the index may still be out of range, hence the
    // check that follows.
    ensureLists();
    if (imglibListn < 0 || imglibListn >= imglib.size())
        throw platform::OutOfRangeException("picmod::curImgLib: no library at the current index");
    return imglib[qsizetype(imglibListn)];
}

// Compares by identity. An empty reference matches nothing, and a library that is not in the list
// leaves the selection alone.
void selectImgLib(const Ref<plitli>& library)
{
    for (qsizetype i = 0; i < imglib.size(); ++i) {
        if (imglib[i] && imglib[i] == library) {
            imglibListn = i;
            return;
        }
    }
}

// imglib and imglibv belong together by index, so one order is worked out and applied to both. For
// "b", "A", "c" it is 1, 0, 2, and the view of "A" moves to the front with its library.
void sortImgLibs()
{
    // Held as an object, because after the sort the old index may mean another library.
    const Ref<plitli> current = curImgLib();
    std::vector<QString> keys;
    for (const Ref<plitli>& library : imglib)
        keys.push_back(platform::need(library, "an image library").Name());
    std::vector<qsizetype> order(keys.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&keys](qsizetype a, qsizetype b) {
        return keys[size_t(a)].compare(keys[size_t(b)], Qt::CaseInsensitive) < 0;
    });
    QList<Ref<plitli>> libraries;
    QList<Ref<plitlivie>> views;
    for (qsizetype index : order) {
        libraries.append(imglib[index]);
        // value gives an empty view where the view list is shorter than the library list, so the
        // two stay aligned.
        views.append(imglibv.value(index));
    }
    imglib = libraries;
    imglibv = views;
    selectImgLib(current);
}

Ref<plitli> newimglib(const QString& name)
{
    ensureLists();
    const Ref<plitli> library = Module2::NewEditPlaylist();
    const QString base = name.isEmpty() ? QStringLiteral("New Library") : name;
    QString candidate = base;
    // The first repeat gets 2: with "Trips" and "Trips2" taken, the result is "Trips3".
    for (int k = 2; libraryNameTaken(candidate); ++k)
        candidate = base + QString::number(k);
    library->Name(candidate);
    // The library and its view are appended together, before the sort that moves them as a pair.
    imglib.append(library);
    imglibv.append(platform::New<plitlivie>(library));
    sortImgLibs();
    // sortImgLibs selects the previously current library again, so the new one can be chosen only
    // after it.
    selectImgLib(library);
    return library;
}

void addImageFolders(const Ref<plitli>& /*playlist*/, const std::vector<Ref<platform::FolderItem>>& folders)
{
    // A queue rather than recursion: the depth of the tree costs memory only.
    std::deque<Ref<platform::FolderItem>> queue(folders.begin(), folders.end());
    ImportHost& host = importHost();
    host.openWait();
    quickimport = Globals::Prefs && Globals::Prefs->Int(QStringLiteral("pic quick import"), 0) == 1;
    while (!queue.empty()) {
        const Ref<platform::FolderItem> item = queue.front();
        queue.pop_front();
        // Asked for every item, so a long run of folders or skipped files can be stopped too.
        // Leaving the loop, not the function, lets the wait display close and the list reload;
        // pictures already added stay.
        if (platform::UserCancelled())
            break;
        // Hidden names, folders among them, are never walked or imported.
        if (!item || item->Name().startsWith(QLatin1Char('.')))
            continue;
        if (item->IsFolder()) {
            // Item counts from 1, so the loop includes Count itself.
            for (int i = 1; i <= item->Count(); ++i) {
                if (Ref<platform::FolderItem> child = item->Item(i))
                    queue.push_back(std::move(child));
            }
            continue;
        }
        // Decided by the name alone; the file is not opened for this test.
        if (!AudioFileTypes::IsSupportedImage(item->Name()))
            continue;
        const Ref<Song> song = platform::New<Song>();
        fileSongApply(*song, item);
        curImgLib()->AddItem(platform::New<plit>(song), false, false);
        if (platform::UserCancelled())
            break;
    }
    host.closeWait();
    host.reloadImageLibraryList();
}

} // namespace picmod
