// The additional settings section and the product section of "ppreffs".
// Their writers also store keys that the machine-specific section reads back:
// the file-browser locations, the picture folders and the audio devices.
#include "base/globals/globalsettings.h"
#include "base/settings/prefmo.h"
#include "base/settings/prefs.h"
#include "base/settings/prefsteps.h"
#include "model/bridge/amo.h"
#include "model/transitions/transitionrotation.h"
#include "model/library/picmod.h"
#include "model/library/filebrowserstate.h"

using platform::FolderItem;
using platform::Ref;

namespace {

// A counted list of folders: the count, then one numbered key per entry.
void putFolders(pprefFile& store, const char* countKey, const char* itemKey, const QList<Ref<FolderItem>>& folders)
{
    // Entries are not filtered, so the count always equals the number of item keys written and the
    // indexes have no gaps. appendFolders depends on that when it reads from 0 up to the count.
    store.pin(folders.size(), QString::fromUtf8(countKey));
    for (qsizetype i = 0; i < folders.size(); ++i)
        store.PutFolderitem(folders[i], prefsteps::key(itemKey, i));
}

} // namespace

// Loads the transition rotation, the sampler side chains, the search flag and the deck zooms. The
// folder keys PutMore writes are left to getnotdef, which skips them while a factory defaults set
// is read; reading them here would bypass that.
void pprefs::Getmore()
{
    pprefFile& store = *st;
    TransitionRotationmodule::IsTransitionRotation = store.GetBoolean(QStringLiteral("transitionrotationis"));
    // The names are added after those already in the array, so the array has to be empty
    // beforehand if it is to match the stored list.
    const std::int64_t names = prefsteps::listCount(store, QStringLiteral("numtransitionrotationarray"));
    for (std::int64_t j = 0; j < names; ++j)
        TransitionRotationmodule::TransitionRotationArray.append(
            store.GetString(prefsteps::key("transitionrotation", j)));
    // Loading goes through the setter for each bank, while PutMore takes the values straight from
    // amo::samplersidechainval.
    for (int bank = 0; bank < 10; ++bank)
        amo::SetSamplerSideChain(bank, store.GetBoolean(prefsteps::key("samplersidechain", bank)));
    Globals::RememberSearches = store.GetBoolean(QStringLiteral("remembersearches"));
    prefmo::deckzoom_dualpreference[0] =
        store.GetDouble(QStringLiteral("deckzoom_dualpreference_0"), prefsteps::builtIn);
    prefmo::deckzoom_dualpreference[1] =
        store.GetDouble(QStringLiteral("deckzoom_dualpreference_1"), prefsteps::builtIn);
    // Two zeros count as no preference and are replaced by 0.15 and 0.06. A single zero is kept: 0
    // and 0.06 stay as read. A pair of zeros therefore cannot be carried over from one run to the
    // next.
    if (prefmo::deckzoom_dualpreference[0] == 0 && prefmo::deckzoom_dualpreference[1] == 0)
        prefmo::deckzoom_dualpreference = {0.15, 0.06};
}

// Requires st to be set, as the other methods here do. Lists are written as a count followed by
// numbered items, in the layout their readers loop over.
void pprefs::PutMore()
{
    pprefFile& store = *st;
    store.PutBoolean(TransitionRotationmodule::IsTransitionRotation, QStringLiteral("transitionrotationis"));
    const QList<QString>& rotation = TransitionRotationmodule::TransitionRotationArray;
    store.pin(rotation.size(), QStringLiteral("numtransitionrotationarray"));
    for (qsizetype j = 0; j < rotation.size(); ++j)
        store.PutString(rotation[j], prefsteps::key("transitionrotation", j));
    store.PutBoolean(Globals::RememberSearches, QStringLiteral("remembersearches"));
    for (int bank = 0; bank < 10; ++bank)
        store.PutBoolean(amo::samplersidechainval[bank], prefsteps::key("samplersidechain", bank));
    // This and the other folder keys below are spelled out in three places: here, in getnotdef and
    // in the tables of machineSpecific. Renaming one means changing all three, or the value is no
    // longer found or no longer kept apart from factory sets.
    putFolders(store, "numlocations", "locations", FileBrowserModule::Locations);
    store.PutFolderitem(FileBrowserModule::LastLocation, QStringLiteral("lastlocation"));
    store.PutDouble(prefmo::deckzoom_dualpreference[0], QStringLiteral("deckzoom_dualpreference_0"));
    store.PutDouble(prefmo::deckzoom_dualpreference[1], QStringLiteral("deckzoom_dualpreference_1"));
    putFolders(store, "mawnumlocations", "mawlocations", FileBrowserModule::mawLocations);
    store.PutFolderitem(FileBrowserModule::mawLastLocation, QStringLiteral("mawlastlocation"));
    putFolders(store, "numsinglelocations", "singlelocations", FileBrowserModule::SingleLocations);
    store.PutFolderitem(FileBrowserModule::LastSingleLocation, QStringLiteral("lastsinglelocation"));
    store.PutFolderitem(picmod::ImagesaveFolder, QStringLiteral("web images save folder"));
    store.PutFolderitem(picmod::downloadFolder, QStringLiteral("web images down folder"));
    store.PutFolderitem(picmod::imglibsavef, QStringLiteral("img lib save f"));
    store.PutFolderitem(picmod::picplaylistfolder, QStringLiteral("picplaylistfolderopen"));
}

// Reads only three of the eight keys PutZembrio writes. The devices and channel assignments come
// back through getnotdef, so loading this section does not touch the audio set-up.
void pprefs::GetZembrio()
{
    pprefFile& store = *st;
    Globals::HoldRec = store.GetBoolean(QStringLiteral("holdrec"));
    Globals::BPMSyncedLoop = store.GetBoolean(QStringLiteral("bpmsyncedloop"));
    Globals::lastrecformat = store.gin(QStringLiteral("lastrecformat"), prefsteps::builtIn);
}

void pprefs::PutZembrio()
{
    pprefFile& store = *st;
    // The device and channel keys are listed in machineSpecific, unlike the three recording and
    // loop keys at the end, which GetZembrio reads back.
    store.PutDevice(amo::CurrentOutput, QStringLiteral("amocurrentoutput"));
    store.PutDevice(amo::CurrentCueOutput, QStringLiteral("amocurrentcueoutput"));
    store.PutDevice(amo::CurrentInput, QStringLiteral("amocurrentinput"));
    store.pin(amo::MainChannelAssignment, QStringLiteral("amomainchannelassignment"));
    store.pin(amo::CueChannelAssignment, QStringLiteral("amocuechannelassignment"));
    store.PutBoolean(Globals::HoldRec, QStringLiteral("holdrec"));
    store.PutBoolean(Globals::BPMSyncedLoop, QStringLiteral("bpmsyncedloop"));
    store.pin(Globals::lastrecformat, QStringLiteral("lastrecformat"));
}
