// The settings files and the order of their sections. At start-up Read loads
// "ppreffs" and the value dictionaries; once the song database and the
// playlists are loaded, ReadContinue runs every section. Write runs every
// section writer into a new store (a key a section no longer writes is gone
// from the next "ppreffs"), saves the value dictionaries and the iTunes
// playlists, and saves "ppreffs" last, so that a writer that fails leaves it
// as it was.
//
// The value dictionaries, each file one or two dictionary records:
//   "int dict"    integers: intdict, then the shown once-messages
//   "float dict"  doubles: floatdict
//   "str dict"    texts: strdict
#include "app/bmstream.h"
#include "app/dictrecords.h"
#include "app/messagetable.h"
#include "app/appobject.h"
#include "app/noterecords.h"
#include "app/overlayrecords.h"
#include "app/preffile.h"
#include "app/preffilest.h"
#include "app/prefmo.h"
#include "app/prefs.h"
#include "model/notes.h"
#include "tools/overlaymod.h"

using platform::Dictionary;
using platform::Ref;

namespace {

enum DictKind : std::int64_t { Integers = 1, Doubles = 2, Texts = 3 };

const QString settingsFile = QStringLiteral("ppreffs");

Ref<pprefFileSt> openForReading(const QString& name) { return writers::prefFileOpen(QString(), name, 1, 0); }
Ref<pprefFileSt> openForWriting(const QString& name) { return writers::prefFileOpen(QString(), name, 0, 0); }

Ref<Dictionary> orEmpty(const Ref<Dictionary>& dict) { return dict ? dict : platform::New<Dictionary>(); }

void readDict(const QString& name, Ref<Dictionary>& target, DictKind kind)
{
    if (const Ref<pprefFileSt> file = openForReading(name)) {
        target = writers::RDictString(file->stbm(), kind);
        file->Close();
    }
    target = orEmpty(target);
}

void writeDicts(const QString& name, std::initializer_list<Ref<Dictionary>> dicts, DictKind kind)
{
    if (const Ref<pprefFileSt> file = openForWriting(name)) {
        for (const Ref<Dictionary>& dict : dicts)
            writers::WDictString(file->stbm(), dict, kind);
        file->Close();
    }
}

// The interface overlays: an int32 count, then that many overlay records; a
// record that gives no overlay is skipped. Added to the overlay list.
void readOverlays()
{
    const Ref<pprefFileSt> file = openForReading(QStringLiteral("overlay img"));
    if (!file)
        return;
    const Ref<bmStream>& stream = file->stbm();
    const std::int64_t count = stream->readint32();
    for (std::int64_t i = 0; i < count && !stream->Eof(); ++i)
        if (const Ref<overLayCont> overlay = writers::roverlay(stream))
            overlayMod::ov.append(overlay);
    file->Close();
}

// The application's notes: an int32 count, then that many note records; the
// first replaces the unsaved note, the others are added to the saved ones. A
// record that gives no note (another version) is left out, so that neither
// the unsaved note nor a saved one is ever nothing.
void readNotes()
{
    const Ref<pprefFileSt> file = openForReading(QStringLiteral("notes"));
    if (!file)
        return;
    const Ref<bmStream>& stream = file->stbm();
    const std::int64_t count = stream->readint32();
    notesCont& notes = *app().notescontp;
    for (std::int64_t i = 0; i < count && !stream->Eof(); ++i) {
        const Ref<::notes> note = writers::rNote(stream);
        if (!note)
            continue;
        if (i == 0)
            notes.def = note;
        else
            notes.notesp.append(note);
    }
    file->Close();
}

} // namespace

bool pprefs::Read()
{
    st = platform::New<pprefFile>();
    readOK = st->ReadPref(settingsFile);
    InitPrefs();
    return readOK;
}

void pprefs::InitPrefs() { readDicts(); }

void pprefs::readDicts()
{
    if (const Ref<pprefFileSt> file = openForReading(QStringLiteral("int dict"))) {
        intdict = writers::RDictString(file->stbm(), Integers);
        Globals::messShownDict = writers::RDictString(file->stbm(), Integers);
        file->Close();
    }
    intdict = orEmpty(intdict);
    Globals::messShownDict = orEmpty(Globals::messShownDict);
    readDict(QStringLiteral("float dict"), floatdict, Doubles);
    readDict(QStringLiteral("str dict"), strdict, Texts);
    prefmo::numSamplers = Int(QStringLiteral("num samplers"), 3);
}

void pprefs::writeDicts()
{
    ::writeDicts(QStringLiteral("int dict"), {intdict, Globals::messShownDict}, Integers);
    ::writeDicts(QStringLiteral("float dict"), {floatdict}, Doubles);
    ::writeDicts(QStringLiteral("str dict"), {strdict}, Texts);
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

void pprefs::Write()
{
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
    st->WritePref(settingsFile);
}

std::int64_t pprefs::ReadVersion()
{
    st = platform::New<pprefFile>();
    st->ReadPref(settingsFile);
    return st->gin(QStringLiteral("prefversion"), 0);
}
