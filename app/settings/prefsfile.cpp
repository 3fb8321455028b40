// The settings files and the order of their sections. At start-up Read loads
// "ppreffs" and the value dictionaries; once the song database and the
// playlists are loaded, ReadContinue runs every section. Write runs every
// section writer into a new store (a key a section no longer writes is gone
// from the next "ppreffs"), saves the value dictionaries and the iTunes
// playlists, and saves "ppreffs" last, so that a writer that fails leaves it
// as it was. The value dictionaries are read and written by
// base/settings/prefdicts.cpp.
#include "app/appobject.h"
#include "base/common/messagetable.h"
#include "base/records/bmstream.h"
#include "base/records/dictrecords.h"
#include "model/records/noterecords.h"
#include "app/records/overlayrecords.h"
#include "base/records/records.h"
#include "base/settings/preffile.h"
#include "base/settings/preffilest.h"
#include "base/settings/prefmo.h"
#include "base/settings/prefs.h"
#include "base/settings/sectionfiles.h"
#include "model/songs/notes.h"
#include "base/values/overlaylist.h"

using platform::Ref;

namespace {

const QString settingsFile = QStringLiteral("ppreffs");

// The interface overlays, added to the overlay list; a record that gives no
// overlay is skipped.
void readOverlays()
{
    sectionfiles::read(QStringLiteral("overlay img"), [](const Ref<bmStream>& file) {
        sectionfiles::counted(file, [](const Ref<bmStream>& stream, std::int64_t) {
            if (const Ref<overLayCont> overlay = writers::roverlay(stream))
                overlayMod::ov.append(overlay);
        });
    });
}

// The application's notes: the first replaces the unsaved note, the others
// are added to the saved ones. A record that gives no note (another version)
// is left out, so that neither the unsaved note nor a saved one is ever
// nothing.
void readNotes()
{
    sectionfiles::read(QStringLiteral("notes"), [](const Ref<bmStream>& file) {
        sectionfiles::counted(file, [](const Ref<bmStream>& stream, std::int64_t index) {
            const Ref<notes> note = writers::rNote(stream);
            if (!note)
                return;
            notesCont& all = *app().notescontp;
            if (index == 0)
                all.def = note;
            else
                all.notesp.append(note);
        });
    });
}

} // namespace

// A damaged "ppreffs" counts as read: the items before the damage are used.
bool pprefs::Read()
{
    st = platform::New<pprefFile>();
    try {
        readOK = st->ReadPref(settingsFile);
    } catch (const DamagedRecordException&) {
        readOK = true;
    }
    InitPrefs();
    return readOK;
}

void pprefs::ReadContinue()
{
    Getfadtems();
    GetiTunes();
    GetKeyShortCuts(st);
    GetPrefs();
    getnotdef();
    GetZembrio();
    if (skiptabread == 0)
        GetTabs();
    getEff();
    Getmore();
    rTun();
    getprefs68u();
    getMisc();
    getMiscObjects();
    getCompileLayersPrefs();
    getMainAdjust();
    readOverlays();
    readNotes();
}

bool pprefs::Write()
{
    sectionfiles::clearFailures();
    st = platform::New<pprefFile>();
    Putfadtems();
    PutItunes();
    PutKeyShortcuts();
    PutPrefs();
    PutZembrio();
    PutTabs();
    PutMore();
    putEff();
    putprefs68u();
    putMisc();
    putMiscObjects();
    putCompileLayersPrefs();
    putMainAdjust();
    writeDicts();
    wiTun();
    if (!st->WritePref(settingsFile))
        sectionfiles::noteFailure(settingsFile);
    return sectionfiles::failures().isEmpty();
}

// A damaged "ppreffs" answers as one without a version.
std::int64_t pprefs::ReadVersion()
{
    st = platform::New<pprefFile>();
    try {
        st->ReadPref(settingsFile);
    } catch (const DamagedRecordException&) {
        st = platform::New<pprefFile>();
    }
    return st->gin(QStringLiteral("prefversion"), 0);
}
