// The settings of this machine and this user's folders: audio and MIDI
// devices with their channel pairs, first-run flags, folders last used,
// the iTunes library file, the file-browser locations, the watched folders
// and the list fonts. A factory defaults set never supplies them: while one
// is read they keep what they hold, and only the list fonts and sizes are
// set, from the built-in defaults.
#include "base/globals/globalsettings.h"
#include "base/settings/loggingmodule.h"
#include "base/settings/prefmo.h"
#include "base/settings/prefs.h"
#include "base/settings/prefsteps.h"
#include "model/bridge/amo.h"
#include "model/bridge/pmidimodule.h"
#include "model/library/picmod.h"
#include "platform/volumes.h"
#include "model/library/filebrowserstate.h"
#include "model/library/itunesfiles.h"
#include "model/library/watchedfolders.h"

#include <algorithm>

using platform::FolderItem;
using platform::Ref;

namespace {

using FolderList = QList<Ref<FolderItem>>& (*)();

// A counted list of folders, added to the list `target` gives, which is
// asked for only when there is something to add.
void appendFolders(const pprefFile& store, const char* countKey, const char* itemKey, FolderList target)
{
    const std::int64_t count = prefsteps::listCount(store, QString::fromUtf8(countKey));
    // A count of zero or less ends here, before target() is called.
    if (count <= 0)
        return;
    // The list is fetched once and held by reference, so the loop appends to the module's own
    // list, after whatever it already contains.
    QList<Ref<FolderItem>>& list = target();
    for (std::int64_t j = 0; j < count; ++j)
        list.append(store.GetFolderitem(prefsteps::key(itemKey, j)));
}

} // namespace

// Tells whether a settings key belongs to this machine, first by whole-name match and then by
// family. Both tests ignore case, so the spelling in a store need not match the table's.
bool pprefs::machineSpecific(const QString& key)
{
    // Each key that getnotdef reads from the store is covered by this table or by the families
    // below, so a key added there needs an entry here too. The counts of the folder lists are
    // whole names; their numbered items are families.
    static const char* const keys[] = {
        "listtextfont", "listtextsize", "listrowheight", "audiosetupdone", "amocurrentoutput",
        "amocurrentcueoutput", "amocurrentinput", "amomainchannelassignment", "amocuechannelassignment",
        "checkfornewfilescount", "defaultfadesv1created", "loggingfolder", "lastrecsavefolder", "lastsamplefolder",
        "itunesxmlabsolutepath", "useituneslibrary", "numlocations", "lastlocation", "mawnumlocations",
        "mawlastlocation", "numsinglelocations", "lastsinglelocation", "web images save folder",
        "web images down folder", "img lib save f", "picplaylistfolderopen"};
    // Families: the base key followed by digits (the MIDI slot 0 by none).
    static const char* const families[] = {"selectedmidiinputdevice", "selectedmidioutputdevice",
                                           "checkfornewfilesitem", "locations", "mawlocations", "singlelocations"};
    for (const char* k : keys)
        if (key.compare(QLatin1String(k), Qt::CaseInsensitive) == 0)
            return true;
    for (const char* base : families) {
        // For "locations12" the prefix "locations" matches and "12" remains, which is all digits,
        // so the key belongs. "mawlocations3" does not start with "locations" and is caught by its
        // own family instead.
        const QLatin1String prefix(base);
        if (!key.startsWith(prefix, Qt::CaseInsensitive))
            continue;
        const QStringView digits = QStringView(key).mid(prefix.size());
        // all_of is true for an empty range, so a bare base name also matches. That is what admits
        // MIDI slot 0, whose key has no number.
        if (std::all_of(digits.begin(), digits.end(), [](QChar c) { return c.isDigit(); }))
            return true;
    }
    // Any other key is not machine-specific; "sourcetextsize", for example, is in neither table.
    return false;
}

// Loads the machine's own settings through st, which must already be set because it is
// dereferenced without a check. The folder lists are appended to, not replaced.
void pprefs::getnotdef()
{
    const pprefFile& store = *st;
    // In this mode the values come from GetDefault, not from the entries of the set being read.
    // The source list's text size and row height are assigned only in this branch of the method.
    if (prefmo::prefFiletemp) {
        Globals::ListTextFont = store.GetDefault(QStringLiteral("listtextfont")).StringValue();
        Globals::ListTextSize = store.GetDefault(QStringLiteral("listtextsize")).IntegerValue();
        Globals::ListRowHeight = store.GetDefault(QStringLiteral("listrowheight")).IntegerValue();
        Globals::SourceTextSize = store.GetDefault(QStringLiteral("sourcetextsize")).IntegerValue();
        Globals::SourceRowHeight = store.GetDefault(QStringLiteral("sourcerowheight")).IntegerValue();
        // Leaving here is what keeps devices, folders and flags untouched. A new machine setting
        // must be read below this point to get the same protection.
        return;
    }
    Globals::ListTextFont = store.GetString(QStringLiteral("listtextfont"));
    Globals::ListTextSize = store.gin(QStringLiteral("listtextsize"), prefsteps::builtIn);
    Globals::ListRowHeight = store.gin(QStringLiteral("listrowheight"), prefsteps::builtIn);
    Globals::AudioSetupDone = store.GetBoolean(QStringLiteral("audiosetupdone"));
    for (int slot = 0; slot < 10; ++slot) {
        // Slot 0 uses the plain key and the others add their number: slot 3 reads
        // "selectedmidiinputdevice3". machineSpecific relies on this form.
        const QString suffix = slot == 0 ? QString() : QString::number(slot);
        pMidiModule::SetSelectedInputDevice(slot, store.GetString(QStringLiteral("selectedmidiinputdevice") + suffix));
        pMidiModule::SetSelectedOutputDevice(slot, store.GetString(QStringLiteral("selectedmidioutputdevice") + suffix));
    }
    amo::CurrentOutput = store.GetDevice(QStringLiteral("amocurrentoutput"));
    amo::CurrentCueOutput = store.GetDevice(QStringLiteral("amocurrentcueoutput"));
    amo::CurrentInput = store.GetDevice(QStringLiteral("amocurrentinput"));
    amo::MainChannelAssignment = store.gin(QStringLiteral("amomainchannelassignment"), prefsteps::builtIn);
    amo::CueChannelAssignment = store.gin(QStringLiteral("amocuechannelassignment"), prefsteps::builtIn);
    // CheckForNewFilesArray is passed as a function, not called here, so appendFolders can skip
    // the call when nothing is stored.
    appendFolders(store, "checkfornewfilescount", "checkfornewfilesitem", tabmodule::CheckForNewFilesArray);
    Globals::DefaultFadesV1Created = store.GetBoolean(QStringLiteral("defaultfadesv1created"));
    LoggingModule::LoggingFolder = store.GetFolderitem(QStringLiteral("loggingfolder"));
    Globals::LastRecSaveFolder = store.GetFolderitem(QStringLiteral("lastrecsavefolder"));
    Globals::LastSampleFolderValue = store.GetFolderitem(QStringLiteral("lastsamplefolder"));
    const QString itunes = store.GetString(QStringLiteral("itunesxmlabsolutepath"));
    // An empty stored path means no library file was recorded, and the default one is looked up
    // instead.
    Globals::itunesxml = itunes.isEmpty() ? Globals::GetDefaultXML() : platform::FolderItemFromAbsolutePath(itunes);
    Globals::useituneslibrary = store.GetBoolean(QStringLiteral("useituneslibrary"));
    // The lambda captures nothing, so it converts to the plain function pointer appendFolders
    // expects. Its auto& return type matters: the items must land in the module's list itself.
    appendFolders(store, "numlocations", "locations", []() -> auto& { return FileBrowserModule::Locations; });
    FileBrowserModule::LastLocation = store.GetFolderitem(QStringLiteral("lastlocation"));
    appendFolders(store, "mawnumlocations", "mawlocations", []() -> auto& { return FileBrowserModule::mawLocations; });
    FileBrowserModule::mawLastLocation = store.GetFolderitem(QStringLiteral("mawlastlocation"));
    appendFolders(store, "numsinglelocations", "singlelocations",
                  []() -> auto& { return FileBrowserModule::SingleLocations; });
    FileBrowserModule::LastSingleLocation = store.GetFolderitem(QStringLiteral("lastsinglelocation"));
    // The spaces are part of these key names. They must match, character for character, the names
    // PutMore writes.
    picmod::ImagesaveFolder = store.GetFolderitem(QStringLiteral("web images save folder"));
    picmod::downloadFolder = store.GetFolderitem(QStringLiteral("web images down folder"));
    picmod::imglibsavef = store.GetFolderitem(QStringLiteral("img lib save f"));
    picmod::picplaylistfolder = store.GetFolderitem(QStringLiteral("picplaylistfolderopen"));
}
