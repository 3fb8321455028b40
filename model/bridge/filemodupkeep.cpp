// The decode-ahead list of the main playlist, the pruning of the decoder
// instances it keeps, the clean-up of decoded files that no reader uses,
// and temporary copies of audio files.
#include "model/lists/songlistsview.h"
#include "model/bridge/filemod.h"

#include "base/common/module1.h"
#include "model/files/audiofiletypes.h"
#include "base/files/fileops.h"
#include "base/files/folders.h"
#include "base/files/paths.h"
#include "base/settings/prefmo.h"
#include "base/settings/prefs.h"
#include "base/system/systemqueries.h"
#include "model/bridge/amo.h"
#include "model/bridge/pconv.h"
#include "model/lists/plit.h"
#include "model/songs/song.h"
#include "model/transitions/mixsettings.h"
#include "platform/softlib.h"
#include "platform/thread.h"
#include "vorta.h"

#include <algorithm>

using platform::FolderItem;
using platform::Ref;

namespace filemod {

namespace {

// "releaseaudiofileafter" in minutes: 0 at once (-1 to the engine: every
// file without a reader), else 2, 5, 10, or 3 for another value.
std::int64_t releaseMinutes()
{
    switch (Globals::Prefs->Int(QStringLiteral("releaseaudiofileafter"), 2)) {
    case 0: return -1;
    case 1: return 2;
    case 2: return 5;
    case 3: return 10;
    default: return 3;
    }
}

// Whether the reader is among those the engine's conversion threads were
// last given.
bool listed(const convs* reader)
{
    const auto end = convlistmb.begin() + std::min<std::int64_t>(returnv, std::int64_t(convlistmb.size()));
    return std::find(convlistmb.begin(), end, reader) != end;
}

enum class Walk { Done, StartOver };

// One walk over the coming entries of the main playlist.
Walk collect(std::int64_t listMode, QList<Ref<pconv>>& instances)
{
    SongListsView& lists = songListsView();
    const Ref<songListsc> list = lists.mainList();
    if (!list)
        return Walk::Done;
    const std::int64_t limit = prefmo::convlist_processupto_asnumitems;
    // The entries after the current one (AudioItemT counts from it).
    const std::int64_t m = lists.audioCountT(list) - 1;
    if (m <= 1)
        return Walk::Done;
    for (std::int64_t i = 0; i <= m; ++i) {
        if (limit != -1 && i >= lists.audioNavi(list) + limit && listMode != 1)
            break;
        const Ref<plit> entry = lists.audioItemT(list, i, 0);
        // A file that failed is not asked for again until it changes; the
        // list goes on with the entries after it.
        if (failedUnchanged(entry))
            continue;
        Ref<pconv> instance;
        if (entry && convlistdict && convlistdict->contains(entry.get())) {
            instance = convlistdict->value(entry.get()).conv;
        } else {
            instance = Getpconv(entry, nullptr);
            if (instance && convlistdict)
                convlistdict->insert(entry.get(), {entry, instance});
        }
        // A failed request took the entry off the main playlist (and a list
        // that shrank meanwhile ends early), so the walk starts over on the
        // shorter list. It marked the file failed, so the new walk passes
        // over the entry where its row stays (rows on air are held): every
        // failure restarts the walk once. The entry of a recording in
        // progress stays where it is and is passed over too.
        const bool recording = entry && entry->oso && entry->oso->rare().clRecFlag >= 0;
        if (!instance && !Globals::mmoMan() && !recording)
            return Walk::StartOver;
        if (instance && instance->handle != nullptr)
            instances.append(instance);
        platform::YieldToNextThread();
    }
    return Walk::Done;
}

} // namespace

void UpdateConverterList(bool quitting, std::int64_t listMode)
{
    if (modeflag != 0 && listMode == 0)
        return;
    QList<Ref<pconv>> instances;
    if (!Globals::mmoMan() && !quitting) {
        while (collect(listMode, instances) == Walk::StartOver)
            instances.clear();
    }
    const std::int64_t k = instances.size();
    if (std::int64_t(convlistmb.size()) < k)
        convlistmb.resize(std::size_t(k));
    for (std::int64_t j = 0; j < k; ++j)
        convlistmb[std::size_t(j)] = instances[j]->handle;
    // Before the decoder module is set up there is no list to hand them to.
    if (convlisthandle != nullptr)
        VORTA(convthread_setItems)(convlisthandle, k == 0 ? nullptr : convlistmb.data(), int(k));
    returnv = k;
    modeflag = listMode;
    if (Globals::Prefs->Int(QStringLiteral("releaseaudiofileafter"), 2) == 0) {
        RemoveOldRefs(11);
        ClearOld(5);
    }
}

void RemoveOldRefs(std::int64_t caller)
{
    if (caller != 11)
        UpdateConverterList(false, 0);
    SongListsView& lists = songListsView();
    const Ref<songListsc> list = lists.mainList();
    if (!list)
        return;
    QHash<const plit*, convlistItem> kept;
    const std::int64_t keep =
        std::max(prefmo::convlist_processupto_asnumitems, prefmo::convlist_keepupto_asnumitems);
    const std::int64_t count = lists.audioCount(list);
    if (count - 1 > 1 && convlistdict) {
        for (std::int64_t i = 0; i < count; ++i) {
            if (keep == -1 || (lists.topRow(list) - keep < i && i < lists.topRow(list) + keep)) {
                const Ref<plit> entry = lists.audioItem(list, i);
                if (entry && convlistdict->contains(entry.get()))
                    kept.insert(entry.get(), convlistdict->value(entry.get()));
            }
            platform::YieldToNextThread();
        }
    }
    // A reader the conversion threads still decode from stays valid until
    // the next list replaces it.
    if (convlistdict) {
        for (auto item = convlistdict->cbegin(); item != convlistdict->cend(); ++item) {
            if (!kept.contains(item.key()) && listed(item->conv->handle))
                kept.insert(item.key(), item.value());
        }
    }
    convlistdict = std::move(kept);
}

void ClearOld(std::int64_t kind)
{
    std::int64_t minutes = 3;
    if (kind == 2 || kind == 5)
        minutes = releaseMinutes();
    else if (kind == 0)
        minutes = 0;
    else if (kind == -1)
        minutes = -1;
    else if (kind == -2)
        minutes = 1;
    if (kind == 0)
        convlistdict.reset();
    else if (kind != 5)
        RemoveOldRefs(0);
    // At quit a sound system that would not stop may still decode: the
    // engine's decoded files and their lock stay for it.
    if (kind == 0 && amo::StillRunning())
        return;
    VORTA(conv_module_clean)(int(minutes), nullptr);
}

void ClearOldFile(const Ref<FolderItem>& file)
{
    RemoveOldRefs(0);
    if (!file)
        return;
    VORTA(conv_module_clean)(-1, file->URLPath().toUtf8().constData());
    // Native WAV files are decoded under their POSIX path.
    if (getConvUsed(file) != 0)
        VORTA(conv_module_clean)(-1, Globals::POSIXPath(file).toUtf8().constData());
}

Ref<FolderItem> copyAudioFileTemp(const Ref<FolderItem>& file)
{
    const Ref<FolderItem> folder = Globals::GetAudioCacheFolder(0);
    if (!folder || !file)
        return nullptr;
    const QString ext = Module1::namext(file->Name());
    const bool copied = (AudioFileTypes::IsM4A(file) && Globals::QuicktimeAvailable()) || AudioFileTypes::IsWMA(file)
                        || AudioFileTypes::IsFLAC(file) || AudioFileTypes::IsOgg(file);
    if (!copied)
        return nullptr;
    const QString name = QStringLiteral("temp.") + prefmo::alphasNumsEn(ext);
    const Ref<FolderItem> destination = libpaths::ChildMultiple(folder, name, 0, 0);
    if (!destination)
        return nullptr;
    file->CopyFileTo(*destination);
    tempAudioDict.insert(libpaths::AbsolutePathd(file), destination);
    return destination;
}

void ClearAll() {}

} // namespace filemod
