// Decoder instances of playlist entries: which file an entry stands for and
// how it is decoded, sharing the decoded file that a live instance of the
// same song holds, creating and registering a new reader in the engine in
// its fixed order, and reporting failed requests.
#include "model/lists/songlistsview.h"
#include "model/bridge/filemod.h"
#include "model/bridge/mainwindowrequests.h"

#include "model/files/audiofiletypes.h"
#include "model/files/filelookup.h"
#include "base/files/paths.h"
#include "base/globals/globalsettings.h"
#include "base/settings/prefmo.h"
#include "model/lists/openfailed.h"
#include "model/bridge/decoderbounds.h"
#include "model/bridge/pconv.h"
#include "model/lists/plit.h"
#include "model/songs/song.h"
#include "model/transitions/mixsettings.h"
#include "model/transitions/playbackoptions.h"
#include "platform/softlib.h"
#include "model/tempomodes/bpmlib.h"
#include "vorta.h"

using platform::FolderItem;
using platform::Ref;

namespace filemod {

namespace {

constexpr std::int64_t failureLimit = 200;

// The kind of a request and the path text that names its decoded file in
// the engine.
struct Source {
    int kind = 0;
    QByteArray path;
};

// The file may be null only for a silent song, which is why that test comes first. The path must
// match the name ClearOldFile() frees by: POSIX for the two WAV kinds, URL for the rest.
Source sourceOf(const Song& song, const Ref<FolderItem>& file)
{
    // Seventeen significant digits tell any two different lengths apart, so silent songs share a
    // name only when timev is equal; 2.5 gives "silent2.5".
    if (song.Silentnew)
        return {10, "silent" + QByteArray::number(song.timev, 'g', 17)};
    if (AudioFileTypes::Iswave32d(file))
        return {7, Globals::POSIXPath(file).toUtf8()};
    if (AudioFileTypes::Iswave16d(file))
        return {8, Globals::POSIXPath(file).toUtf8()};
    return {0, file->URLPath().toUtf8()};
}

// The state of the entry's file now.
failedFile stateOf(const plit& entry)
{
    const Ref<FolderItem> file = FolderItem::FromURLPath(entry.Path());
    // A missing file yields the default state, so it counts as unchanged while it stays missing
    // and as changed once it appears.
    if (!file || !file->Exists())
        return {};
    const std::optional<platform::Date> modified = file->ModificationDate();
    return {true, file->Length(), modified ? modified->TotalSeconds() : 0};
}

} // namespace

Ref<pconv> Getpconv(const Ref<plit>& entry, const Ref<converterSettings>& settings)
{
    if (!entry)
        return nullptr;
    convs* reader = GetpconvN(entry, settings);
    return reader != nullptr ? platform::New<pconv>(entry, reader) : nullptr;
}

convs* GetpconvN(const Ref<plit>& entry, const Ref<converterSettings>& settings)
{
    if (!entry)
        return nullptr;
    const Ref<converterSettings> wishes = settings ? settings : platform::New<converterSettings>();
    const std::int64_t song = entry->libIdent();
    // A live instance of the song holds its decoded file: a new reader onto
    // it, without looking for the file again.
    if (wishes->finishonload == 0 && pconvsDict.count.value(song, 0) > 0) {
        if (econv* file = pconvsDict.file.value(song, nullptr)) {
            FailCount = 0;
            return VORTA(conv_refer)(file);
        }
    }
    // Mode 1 only shares: with no decoded file to join, the request ends here without counting as
    // a failure, and the entry keeps its place in the playlist.
    if (wishes->mode == 1)
        return nullptr;
    convs* reader = Getpconv_(entry, wishes, false);
    if (reader != nullptr)
        FailCount = 0;
    return reader;
}

convs* Getpconv_(const Ref<plit>& entry, const Ref<converterSettings>& settings, bool copyFirst)
{
    const Ref<Song>& song = entry->oso;
    // A recording in progress gives no reader, and loadFailed() is not called, so neither the
    // failure count nor the playlist changes.
    if (song->rare().clRecFlag >= 0)
        return nullptr;
    Ref<FolderItem> file;
    if (settings->af)
        file = settings->af;
    else if (!song->Silentnew)
        file = FileLookupModule::ResolvePath(entry, QString(), false, 0);
    if (copyFirst && file)
        file = copyAudioFileTemp(file);
    mainwindow::requests().sleepTest(2);
    if (!song->Silentnew && !(file && file->Exists())) {
        loadFailed(true, entry, 0);
        return nullptr;
    }
    const Source source = sourceOf(*song, file);
    const double silence = song->timev;

    convs* reader = VORTA(conv_createInstance)();
    VORTA(conv_setParamInt)(reader, 0, settings->disableRAMuse ? 0 : 1);
    VORTA(conv_setParamInt)(reader, 1, settings->forcomplayer ? 1 : 0);
    int status = 0;
    VORTA(conv_create)(reader, source.path.constData(), source.kind, int(settings->finishonload), &status,
                       source.kind == 10 ? &silence : nullptr);
    // Status 1 stands for a new decoded file; only then are the song and its settings registered,
    // ahead of conv_create_finish and conv_create_add.
    if (status == 1) {
        rbuniqueiddict.insert(song->LibraryUniqueID, song);
        VORTA(convs_setrbhandle)(reader, int(song->LibraryUniqueID));
        // While detection is on and UseExistingBPM is set, an entry at 128 BPM is passed over and
        // one at 0 gets the range.
        if (Globals::DetectDeckBPM && (!Globals::UseExistingBPM || entry->BPM() == 0))
            VORTA(convs_bpmsettings)(reader, true, int(BpmLib::BPMGAPMin), int(BpmLib::BPMGapMax));
        // Maps 0 to 1, 0.5 to 5000 (5000.5 cut off) and 1 to 10000.
        VORTA(convs_settings)(reader, 0, int(1 + 9999 * playbackOptions::param[0]), 0.0);
        VORTA(convs_settings)(reader, 1, 0, playbackOptions::param[1]);
    }
    // The call may return null, so the earlier pointer must not be used afterwards; both checks
    // below rely on the new value.
    if (settings->finishonload > 0)
        reader = VORTA(conv_create_finish)(reader, int(settings->finishonload), status);
    if (reader != nullptr && status == 1)
        VORTA(conv_create_add)(reader);
    if (reader == nullptr)
        loadFailed(false, entry, source.kind);
    return reader;
}

void loadFailed(bool missing, const Ref<plit>& entry, std::int64_t kind)
{
    if (!entry)
        return;
    ++FailCount;
    // A silent song has no file whose change could lift the mark, so it gets none.
    if (entry->oso && !entry->oso->Silentnew)
        failedFiles.insert(entry->Path(), stateOf(*entry));
    if (const Ref<songListsc> list = songListsView().mainList())
        songListsView().removeItem(list, entry, true);
    std::int64_t limit = 0;
    // The count has already gone up, so the 199th failure passes and the 200th switches; after the
    // reset, another 200 are needed.
    if (FailCount > failureLimit - 1) {
        Globals::SetMixMode(false, 0);
        FailCount = 0;
        limit = 1;
    }
    prefmo::openFailedwinAdd(missing, entry, kind, limit);
}

bool failedUnchanged(const Ref<plit>& entry)
{
    if (!entry || !entry->oso)
        return false;
    // The disk is asked only when the path is marked; then existence, length and time must all
    // match.
    const auto failed = failedFiles.constFind(entry->Path());
    return failed != failedFiles.cend() && *failed == stateOf(*entry);
}

// Keep these tests in step with sourceOf(): ClearOldFile() takes a non-zero result as the sign to
// clean under the POSIX path too.
std::int64_t getConvUsed(const Ref<FolderItem>& file)
{
    if (AudioFileTypes::Iswave32d(file))
        return 7;
    if (AudioFileTypes::Iswave16d(file))
        return 8;
    return 0;
}

} // namespace filemod
