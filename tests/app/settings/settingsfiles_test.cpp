// The settings files: the value dictionaries, "ppreffs", "itn plst", the
// overlays and the notes, their read and write sequences, and golden bytes of
// small settings files that scripts/make-settings-fixtures writes from their
// layouts.
#include "app/appobject.h"
#include "base/common/messagetable.h"
#include "base/files/foitem.h"
#include "base/globals/globalobjects.h"
#include "base/globals/globalsettings.h"
#include "base/records/records.h"
#include "base/settings/preffile.h"
#include "base/settings/preffilest.h"
#include "base/settings/prefs.h"
#include "base/system/device.h"
#include "model/bridge/amo.h"
#include "model/lists/itunesplaylistclass.h"
#include "model/songs/notes.h"
#include "settingstest.h"
#include "tools/overlay/overlaymod.h"
#include "platform/gui/picture.h"
#include "ui/kit/gfx/pocture.h"

#include <QFileInfo>
#include <QImage>

using namespace Globals;
using platform::New;
using platform::Ref;

namespace {

// The directory of the golden files comes from the build as a macro, so the tests find it whatever
// their working directory is.
const QString fixtures = QStringLiteral(ZEMBRIO_SETTINGS_FIXTURES);

// The tests work on process-wide globals such as Prefs, iTunesPlaylist and prefmo::prefFiletemp. A
// test therefore sets the values it compares and puts back those that would stop later reads or
// writes.
class SettingsFiles : public SettingsStateTest {
protected:
    // InitPrefs creates the value dictionaries, without which SetInt and the other setters would
    // throw. It does not stand in for a read: the tests call Read or fill Prefs->st themselves.
    void SetUp() override
    {
        useScreen(1440, 900);
        app().AfterActivate();
        Prefs->InitPrefs();
    }

    static QByteArray fixture(const QString& name) { return fileBytes(fixtures + QLatin1Char('/') + name); }
    static void placeFixture(const QString& name) { writeFile(settingsFile(name), fixture(name)); }

    // A settings file of records the callback writes, after the int16 1.
    static void writeSettingsFile(const QString& name, const std::function<void(const Ref<bmStream>&)>& body)
    {
        // The opened file already holds the int16 1, so the body starts writing at offset 2. A
        // failed ASSERT leaves just this helper; the calling test goes on and fails at its own
        // checks.
        const Ref<pprefFileSt> file = writers::prefFileOpen(QString(), name, 0, 0);
        ASSERT_TRUE(file);
        body(file->stbm());
        ASSERT_TRUE(file->Close());
    }
};

// Builds a playlist in memory. A playlist belongs to a folder when its parent id equals the
// folder's own id, as "CD34" does in the golden test; an empty parent puts it at the top level.
Ref<iTunesPlaylistClass> playlist(const QString& name, bool folder, const QString& id, const QString& parent,
                                  const QList<std::int64_t>& tracks)
{
    auto p = New<iTunesPlaylistClass>();
    p->Name(name);
    p->IsFolder = folder;
    p->PersistentID = id;
    p->ParentPersistentID = parent;
    p->ItunesId = tracks;
    return p;
}

void writeNote(const Ref<bmStream>& stream, std::int64_t version, const QString& name, const QString& text)
{
    // The header holds the record's end offset, which is unknown until the body is written.
    // writenewPos therefore comes last and fills it in at the place writeheader returned.
    const std::int64_t end = writers::writeheader(stream, version);
    stream->WriteString(name);
    stream->WriteString(text);
    writers::wDate(stream, std::nullopt);
    writers::writenewPos(stream, end);
}

} // namespace

// The program writes the bytes the script writes from the layouts.
TEST_F(SettingsFiles, GoldenBytesOfSmallSettingsFiles)
{
    Prefs->SetInt(QStringLiteral("num samplers"), 5);
    // The value is 2^32 + 5, one bit too wide for the 32 bits the file keeps, so it reads back as
    // 5.
    Prefs->SetInt(QStringLiteral("big"), (std::int64_t(1) << 32) + 5);
    messShownDict->SetValue(QStringLiteral("intro"), 1);
    Prefs->SetFloat(QStringLiteral("deck zoom"), 0.75);
    Prefs->SetStr(QStringLiteral("last skin"), QStringLiteral("Night"));
    // A stored empty string differs from a missing key: TheFixturesReadBack gets the empty string,
    // not the default "x" it passes.
    Prefs->SetStr(QStringLiteral("empty"), QString());
    Prefs->writeDicts();

    // wiTun writes nothing while this flag is off, so it has to be set before the call below.
    useituneslibrary = true;
    // The track numbers include both ends of the signed 32-bit range, which must survive
    // unchanged. The second playlist covers a non-ASCII name, a folder, an empty parent and an
    // empty track list.
    iTunesPlaylist = {playlist(QStringLiteral("Crate"), false, QStringLiteral("AB12"), QStringLiteral("CD34"),
                               {5, 7, 2147483647, -2147483648LL}),
                      playlist(QStringLiteral("Folder é"), true, QStringLiteral("CD34"), QString(), {})};
    Prefs->wiTun();

    itunesxml = New<platform::FolderItem>(QStringLiteral("/tmp/Library.xml"));
    SendBPMToiTunes = false;
    // The cue output is left unset on purpose: the read test expects no device there, next to the
    // two that are stored.
    amo::CurrentOutput = New<Device>(QStringLiteral("Speakers"), 1, 4, 2);
    amo::CurrentInput = New<Device>(QStringLiteral("Line In"), 0, 0, 0);
    amo::CueChannelAssignment = 1;
    HoldRec = false;
    BPMSyncedLoop = true;
    lastrecformat = 2;
    // A new store makes "ppreffs" hold just what the next two section writers put. Keys left from
    // elsewhere would change the golden bytes.
    Prefs->st = New<pprefFile>();
    Prefs->PutItunes();
    Prefs->PutZembrio();
    ASSERT_TRUE(Prefs->st->WritePref(QStringLiteral("ppreffs")));

    for (const char* name : {"int dict", "float dict", "str dict", "itn plst", "ppreffs"}) {
        const QByteArray expected = fixture(QString::fromUtf8(name));
        // A missing fixture must stop the test here, because two empty byte arrays would compare
        // as equal below.
        ASSERT_FALSE(expected.isEmpty()) << name;
        EXPECT_EQ(fileBytes(settingsFile(QString::fromUtf8(name))).toHex(), expected.toHex()) << name;
    }
}

// The program reads the script's files to the settings they hold.
TEST_F(SettingsFiles, TheFixturesReadBack)
{
    for (const char* name : {"int dict", "float dict", "str dict", "itn plst", "ppreffs"})
        placeFixture(QString::fromUtf8(name));
    // Read loads the dictionaries and the store. The getters further down then move the store's
    // values into the globals, so they have to run after it.
    ASSERT_TRUE(Prefs->Read());
    EXPECT_EQ(Prefs->Int(QStringLiteral("num samplers"), 0), 5);
    EXPECT_EQ(Prefs->Int(QStringLiteral("big"), 0), 5) << "only the low 32 bits are kept";
    EXPECT_EQ(prefmo::numSamplers, 5);
    EXPECT_TRUE(messShownDict->HasKey(QStringLiteral("intro")));
    EXPECT_EQ(Prefs->Float(QStringLiteral("deck zoom"), 0), 0.75);
    EXPECT_EQ(Prefs->Str(QStringLiteral("empty"), QStringLiteral("x")), QString());

    Prefs->GetiTunes();
    Prefs->getnotdef();
    Prefs->GetZembrio();
    // The playlists have a file of their own, "itn plst", outside the store. rTun reads it only
    // while useituneslibrary is on.
    Prefs->rTun();
    EXPECT_FALSE(SendBPMToiTunes);
    ASSERT_TRUE(itunesxml);
    EXPECT_EQ(itunesxml->NativePath(), QStringLiteral("/tmp/Library.xml"));
    ASSERT_TRUE(amo::CurrentOutput);
    EXPECT_EQ(amo::CurrentOutput->Name, QStringLiteral("Speakers"));
    EXPECT_FALSE(amo::CurrentCueOutput) << "no device";
    EXPECT_EQ(amo::CueChannelAssignment, 1);
    EXPECT_FALSE(HoldRec);
    EXPECT_TRUE(BPMSyncedLoop);
    EXPECT_EQ(lastrecformat, 2);
    ASSERT_EQ(iTunesPlaylist.size(), 2);
    EXPECT_EQ(iTunesPlaylist[0]->ParentPersistentID, QStringLiteral("CD34"));
    EXPECT_EQ(iTunesPlaylist[0]->ItunesId, (QList<std::int64_t>{5, 7, 2147483647, -2147483648LL}));
    EXPECT_EQ(iTunesPlaylist[1]->Name(), QStringLiteral("Folder é"));
    EXPECT_TRUE(iTunesPlaylist[1]->IsFolder);
    EXPECT_TRUE(iTunesPlaylist[1]->ItunesId.isEmpty());
}

// Follows the three dictionaries through a first start, an empty save, a missing file and damaged
// files. A readable file replaces the contents, a missing one leaves them and a damaged one
// empties them.
TEST_F(SettingsFiles, TheValueDictionaries)
{
    // A first start: nothing to read.
    EXPECT_FALSE(Prefs->Read());
    EXPECT_EQ(Prefs->intdict->Count(), 0);
    EXPECT_EQ(Prefs->floatdict->Count(), 0);
    EXPECT_EQ(Prefs->strdict->Count(), 0);
    EXPECT_EQ(prefmo::numSamplers, 3);

    // Empty dictionaries are saved as records of count 0 and read back empty.
    Prefs->writeDicts();
    // This key is set after the save, so a count of 0 after readDicts shows that reading replaces
    // the contents and does not merge into them.
    Prefs->SetInt(QStringLiteral("kept"), 1);
    Prefs->readDicts();
    EXPECT_EQ(Prefs->intdict->Count(), 0);

    // A missing file leaves its dictionaries as they are.
    QFile::remove(settingsFile(QStringLiteral("str dict")));
    Prefs->SetStr(QStringLiteral("kept"), QStringLiteral("yes"));
    Prefs->readDicts();
    EXPECT_EQ(Prefs->Str(QStringLiteral("kept"), QString()), QStringLiteral("yes"));

    // A record that cannot be read gives an empty dictionary.
    const struct {
        const char* what;
        // A sound empty file is 14 bytes: the int16, an 8-byte header ending in the end offset,
        // and a 4-byte count, so its offset is 0e, which is 14. The rows change one thing at a
        // time: offset 2 lies before the header, offset 255 past the file, and the last count is
        // 2147483647.
        QByteArray bytes;
    } damaged[] = {
        {"another version", QByteArray::fromHex("0100241a9c020e000000" "01000000")},
        {"an end offset before the header", QByteArray::fromHex("0100241a9b0202000000" "01000000")},
        {"an end offset past the file", QByteArray::fromHex("0100241a9b02ff000000" "01000000")},
        {"a count past the file", QByteArray::fromHex("0100241a9b020e000000" "ffffff7f")},
    };
    for (const auto& d : damaged) {
        // With a value in the dictionary beforehand, a count of 0 proves that the damaged file
        // emptied it.
        Prefs->SetFloat(QStringLiteral("x"), 1);
        writeFile(settingsFile(QStringLiteral("float dict")), d.bytes);
        Prefs->readDicts();
        EXPECT_EQ(Prefs->floatdict->Count(), 0) << d.what;
    }
}

TEST_F(SettingsFiles, WritingTheSettings)
{
    Prefs->Read();
    Prefs->ReadContinue();
    // Put straight into the store, this key belongs to no section. It must be gone after Write,
    // which saves what the section writers supply and not what the old store held.
    Prefs->st->PutBoolean(true, QStringLiteral("no section writes this"));
    Prefs->Write();
    for (const char* name : {"ppreffs", "int dict", "float dict", "str dict", "itn plst"})
        EXPECT_TRUE(QFileInfo::exists(settingsFile(QString::fromUtf8(name)))) << name;
    EXPECT_EQ(Prefs->ReadVersion(), 503);
    EXPECT_FALSE(Prefs->st->ValueDict->HasKey(QStringLiteral("no section writes this")));

    // A writer that fails ends the write; "ppreffs" stays as it was.
    const QByteArray before = fileBytes(settingsFile(QStringLiteral("ppreffs")));
    // The changed value would alter "ppreffs" if it were written in spite of the failure, so equal
    // bytes mean the file was not touched.
    ConfirmQuit = true;
    // The column sorting writer needs this dictionary and throws without it. A new one is put back
    // below so that the next Write gets past this point.
    ColumnSortingDict[0] = nullptr;
    EXPECT_THROW(Prefs->Write(), platform::MissingObjectException);
    EXPECT_EQ(fileBytes(settingsFile(QStringLiteral("ppreffs"))), before);
    ColumnSortingDict[0] = New<platform::Dictionary>();

    // While a factory defaults set is in effect nothing is written.
    QDir(settingsFolder()).removeRecursively();
    prefmo::prefFiletemp = New<foitem>(New<platform::FolderItem>(QDir::homePath() + QStringLiteral("/set")));
    Prefs->Write();
    // Cleared before the check because any read or write made while it is set would be skipped.
    prefmo::prefFiletemp = nullptr;
    EXPECT_TRUE(QDir(settingsFolder()).entryList(QDir::Files).isEmpty());
}

// A file cut short still counts as read: Read returns true, the items before the cut keep their
// values and the cut item falls back to its default.
TEST_F(SettingsFiles, ADamagedSettingsFileKeepsTheItemsBeforeTheDamage)
{
    auto store = New<pprefFile>();
    store->PutBoolean(true, QStringLiteral("confirmquit"));
    store->pin(300, QStringLiteral("waveheight"));
    ASSERT_TRUE(store->WritePref(QStringLiteral("ppreffs")));
    QByteArray bytes = fileBytes(settingsFile(QStringLiteral("ppreffs")));
    // The int put last ends the file, so losing 3 bytes damages "waveheight" and leaves
    // "confirmquit" whole.
    bytes.chop(3);
    writeFile(settingsFile(QStringLiteral("ppreffs")), bytes);

    EXPECT_TRUE(Prefs->Read());
    EXPECT_TRUE(Prefs->ss()->GetBoolean(QStringLiteral("confirmquit")));
    // The result is neither the stored 300 nor the -1 passed here: this key has a built-in default
    // of 72 that takes precedence.
    EXPECT_EQ(Prefs->ss()->gin(QStringLiteral("waveheight"), -1), 72) << "the damaged item reads its default";
}

TEST_F(SettingsFiles, TheITunesPlaylistsFile)
{
    iTunesPlaylist = {playlist(QStringLiteral("A"), false, QStringLiteral("1"), QString(), {2147483648LL, 3})};

    // Without the iTunes library the file is neither written nor read.
    writeFile(settingsFile(QStringLiteral("itn plst")), QByteArray::fromHex("0100" "00000000"));
    useituneslibrary = false;
    Prefs->wiTun();
    // The file placed by hand holds a count of 0. Had wiTun written, the one playlist in memory
    // would have changed these bytes.
    EXPECT_EQ(fileBytes(settingsFile(QStringLiteral("itn plst"))), QByteArray::fromHex("0100" "00000000"));
    useituneslibrary = true;
    Prefs->wiTun();
    useituneslibrary = false;
    iTunesPlaylist.clear();
    Prefs->rTun();
    EXPECT_TRUE(iTunesPlaylist.isEmpty());

    // Nor while a factory defaults set is in effect.
    useituneslibrary = true;
    prefmo::prefFiletemp = New<foitem>(New<platform::FolderItem>(settingsFolder()));
    Prefs->rTun();
    prefmo::prefFiletemp = nullptr;
    EXPECT_TRUE(iTunesPlaylist.isEmpty());

    // A track number of 2^31 comes back as its low 32 bits, signed.
    Prefs->rTun();
    ASSERT_EQ(iTunesPlaylist.size(), 1);
    // 2147483648 is 0x80000000, which as a signed 32-bit number is -2147483648. The 3 after it
    // shows that the following numbers stay aligned.
    EXPECT_EQ(iTunesPlaylist[0]->ItunesId, (QList<std::int64_t>{-2147483648LL, 3}));

    // A count beyond the file ends at the end of the file.
    iTunesPlaylist.clear();
    QByteArray truncated = fileBytes(settingsFile(QStringLiteral("itn plst")));
    // The count is the int32 after the int16, at offset 2. It now claims 2147483647 playlists
    // while the file holds one, and the reader has to stop after that one.
    truncated.replace(2, 4, QByteArray::fromHex("ffffff7f"));
    writeFile(settingsFile(QStringLiteral("itn plst")), truncated);
    Prefs->rTun();
    EXPECT_EQ(iTunesPlaylist.size(), 1);

    writeFile(settingsFile(QStringLiteral("itn plst")), QByteArray::fromHex("0100" "00000000"));
    iTunesPlaylist.clear();
    Prefs->rTun();
    EXPECT_TRUE(iTunesPlaylist.isEmpty());
}

TEST_F(SettingsFiles, TheNotesAndOverlays)
{
    // Holding a reference keeps the first note alive, so the new note cannot take its address and
    // the comparison below means something.
    const Ref<notes> unsaved = app().notescontp->def;
    writeSettingsFile(QStringLiteral("notes"), [](const Ref<bmStream>& s) {
        s->writeint32(1);
        writeNote(s, 101, QStringLiteral("Todo"), QStringLiteral("buy strings"));
    });
    Prefs->st = New<pprefFile>();
    Prefs->ReadContinue();
    EXPECT_NE(app().notescontp->def, unsaved);
    EXPECT_EQ(app().notescontp->def->s, QStringLiteral("buy strings"));
    // The first note read becomes def and later ones go to notesp, so a single note leaves the
    // list empty.
    EXPECT_TRUE(app().notescontp->notesp.isEmpty());

    // A record of another version is left out; a count beyond the records
    // ends at the end of the file.
    writeSettingsFile(QStringLiteral("notes"), [](const Ref<bmStream>& s) {
        s->writeint32(9);
        writeNote(s, 101, QStringLiteral("First"), QStringLiteral("one"));
        // The reader steps over this record by the end offset in its header and still finds
        // "Third" behind it.
        writeNote(s, 100, QStringLiteral("Old"), QStringLiteral("two"));
        writeNote(s, 101, QStringLiteral("Third"), QStringLiteral("three"));
    });
    QImage picture(2, 1, QImage::Format_RGB32);
    picture.fill(Qt::red);
    const auto pocture = pocturemodule::NewPocture(picture);
    writeSettingsFile(QStringLiteral("overlay img"), [&pocture](const Ref<bmStream>& s) {
        s->writeint32(3);
        // The count says 3 but two records follow, and just the one of version 667 is accepted, so
        // one overlay is expected.
        for (const std::int64_t version : {667, 666}) {
            const std::int64_t end = writers::writeheader(s, version);
            writers::WPocture(s, pocture);
            writers::WPocture(s, pocture);
            // This int32 comes back as the overlay's scale.
            s->writeint32(1);
            writers::writenewPos(s, end);
        }
    });
    Prefs->ReadContinue();
    EXPECT_EQ(app().notescontp->def->na, QStringLiteral("First"));
    ASSERT_EQ(app().notescontp->notesp.size(), 1);
    EXPECT_EQ(app().notescontp->notesp[0]->na, QStringLiteral("Third"));
    ASSERT_EQ(overlayMod::ov.size(), 1);
    EXPECT_EQ(overlayMod::ov[0]->scale, 1);
    EXPECT_EQ(overlayMod::ov[0]->p->pv->image().size(), QSize(2, 1));
}
