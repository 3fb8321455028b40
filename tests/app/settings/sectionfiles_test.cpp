// The settings sections kept in section files of their own, written and read
// back in the settings folder: what each file holds, the defaults when a
// file is missing or refused, and that a file that cannot be written leaves
// the old one as it was.
#include "app/records/playback/effectdefaultrecords.h"
#include "model/records/playback/effectpresetrecords.h"
#include "base/globals/globalobjects.h"
#include "model/records/libraryrecords.h"
#include "model/records/noterecords.h"
#include "base/settings/preffile.h"
#include "base/settings/prefs.h"
#include "base/records/records.h"
#include "base/settings/sectionfiles.h"
#include "model/records/viewrecords.h"
#include "composition/complayermod.h"
#include "model/effects/effectdefaultstore.h"
#include "model/effects/effepres.h"
#include "model/effects/effpresetlist.h"
#include "model/songs/notes.h"
#include "model/lists/plitli.h"
#include "ui/library/librarycontainer.h"
#include "sectiontest.h"
#include "tools/overlay/overlaymod.h"
#include "model/wording/wordreplacementlist.h"
#include "model/wording/wordreplacements.h"
#include "ui/kit/wording/wordusagemod.h"

using Globals::Prefs;
using platform::New;
using platform::Ref;

namespace {

// The sections read and write global objects, so each test starts from emptied globals and a fresh
// settings folder, and puts its own objects in place before it calls Prefs.
class SectionFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        freshSectionSettings();
        // While this is set, the sections are not written at all, so a value left from another
        // test would make every write here do nothing.
        prefmo::prefFiletemp = nullptr;
        overlayMod::ov.clear();
        overlayMod::overlayvisited = 0;
        app().notescontp = New<notesCont>();
        wordUsageMod::WordReplacementsp = nullptr;
        // The lists start as null, not as empty ones, so a test can tell that a read has created
        // them.
        prefmo::groupingTypesp = {};
        prefmo::applaunchp = {};
        Globals::effectdefaultstorep = New<effectdefaultstore>();
    }
    void TearDown() override
    {
        // The library area and the composition preferences are set by single tests. Left in place,
        // they would change what the next test's Putfadtems() writes or which object its read
        // fills.
        prefmo::prefFiletemp = nullptr;
        mawra::libraryarea = nullptr;
        complayermod::complayerprefsp = nullptr;
    }
};

Ref<notes> note(const QString& name, const QString& text)
{
    auto n = New<notes>();
    n->na = name;
    n->s = text;
    return n;
}

// Reads the file with the section's own reader, one "name:text" for each record, in file order. A
// record that reads as null is listed as "none", so it still counts.
QStringList storedNotes()
{
    QStringList names;
    sectionfiles::read(QStringLiteral("notes"), [&names](const Ref<bmStream>& file) {
        sectionfiles::counted(file, [&names](const Ref<bmStream>& stream, std::int64_t) {
            const Ref<notes> n = writers::rNote(stream);
            names << (n ? n->na + QLatin1Char(':') + n->s : QStringLiteral("none"));
        });
    });
    return names;
}

// The draft in "def" is stored as the first record and is part of the count, so a file without
// saved notes still holds one record.
TEST_F(SectionFiles, NotesFileHoldsTheUnsavedNoteFirst)
{
    struct Case {
        const char* what;
        QList<Ref<notes>> saved;
        QStringList expected;
    };
    const Case cases[] = {
        {"no saved notes", {}, {"D:draft"}},
        {"two saved notes", {note("A", "one"), note("B", "two")}, {"D:draft", "A:one", "B:two"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        app().notescontp->def = note("D", "draft");
        app().notescontp->notesp = c.saved;
        Prefs->Putfadtems();
        EXPECT_EQ(storedNotes(), c.expected);
        // The count follows the two bytes at the start of the file. With two saved notes and the
        // draft it is 3, stored as 03 00 00 00.
        EXPECT_EQ(settingsBytes(QStringLiteral("notes")).mid(2, 4), le32(c.expected.size()));
    }
}

TEST_F(SectionFiles, OverlaysAreRewrittenOnlyAfterTheUserChangedThem)
{
    // The file claims five overlays but goes on with four bytes of filler, so even a rewrite of
    // the same list could hardly give these bytes again.
    const QByteArray before = QByteArray::fromHex("0100" "05000000" "deadbeef");
    writeFile(settingsFile(QStringLiteral("overlay img")), before);
    // One overlay is now in memory against five in the file, so a write that ignored the flag
    // would show.
    overlayMod::ov.append(New<overLayCont>());
    Prefs->Putfadtems();
    EXPECT_EQ(settingsBytes(QStringLiteral("overlay img")), before);

    overlayMod::overlayvisited = 1;
    Prefs->Putfadtems();
    // After the two leading bytes, the count is now 1, the one overlay in memory. The overlay's
    // own bytes are not compared.
    EXPECT_EQ(settingsBytes(QStringLiteral("overlay img")).mid(0, 6), QByteArray::fromHex("0100" "01000000"));
}

TEST_F(SectionFiles, WordReplacementsAlwaysLeaveASet)
{
    // Missing file.
    Prefs->getMiscObjects();
    // SetUp left the pointer null, so the read itself made this set.
    ASSERT_TRUE(wordUsageMod::WordReplacementsp);
    EXPECT_EQ(wordUsageMod::WordReplacementsp->theLists[0]->Count(), 0);

    // Written and read back.
    wordUsageMod::WordReplacementsp->theLists[1]->add(QStringLiteral("teh"), QStringLiteral("the"));
    Prefs->putMiscObjects();
    // Dropping the set in memory makes sure that the word found below comes from the file.
    wordUsageMod::WordReplacementsp = nullptr;
    Prefs->getMiscObjects();
    ASSERT_TRUE(wordUsageMod::WordReplacementsp);
    ASSERT_EQ(wordUsageMod::WordReplacementsp->theLists[1]->Count(), 1);
    EXPECT_EQ(wordUsageMod::WordReplacementsp->theLists[1]->secondOpinion[0], QStringLiteral("the"));

    // A set stored as absent, and a record of another version.
    const std::function<void(const Ref<bmStream>&)> bodies[] = {
        [](const Ref<bmStream>& s) { s->wnn(100); writers::wWordReplacements(s, nullptr); },
        [](const Ref<bmStream>& s) {
            // The record has a valid frame but the version 91. writeheader() returns the place
            // that writenewPos() needs to close the record, so the two calls belong together
            // around the body.
            s->wnn(7);
            const std::int64_t end = writers::writeheader(s, 91);
            s->writeint16(1);
            writers::writenewPos(s, end);
        },
    };
    for (const auto& body : bodies) {
        writeSection(QStringLiteral("miscs_"), body);
        // Each round starts without a set, so one left by the round before cannot pass for the new
        // one.
        wordUsageMod::WordReplacementsp = nullptr;
        Prefs->getMiscObjects();
        ASSERT_TRUE(wordUsageMod::WordReplacementsp);
        // List 1 held "teh" in the file written above. A count of 0 shows that a refused record
        // gives a new, empty set.
        EXPECT_EQ(wordUsageMod::WordReplacementsp->theLists[1]->Count(), 0);
    }
}

Ref<groupingTypeS> names(const QStringList& all)
{
    auto list = New<groupingTypeS>();
    for (const QString& name : all)
        list->add(name);
    return list;
}

// A null list gives "none", so a missing list is told apart from an empty one in the comparisons.
QStringList namesOf(const Ref<groupingTypeS>& list) { return list ? QStringList(list->types) : QStringList{"none"}; }

TEST_F(SectionFiles, MiscListsAlwaysExistAndTheEffectDefaultsStayWithoutAFile)
{
    // The store is kept to compare the object itself: without a file, the read has to leave this
    // very store in place, not an equal one.
    const Ref<effectdefaultstore> created = Globals::effectdefaultstorep;
    Prefs->getMisc();
    EXPECT_EQ(namesOf(prefmo::groupingTypesp[0]), QStringList());
    EXPECT_EQ(namesOf(prefmo::groupingTypesp[1]), QStringList());
    EXPECT_EQ(namesOf(prefmo::applaunchp[0]), QStringList());
    EXPECT_EQ(Globals::effectdefaultstorep, created);

    // Written right after: the section number, three empty lists, the store.
    Prefs->putMisc();
    EXPECT_EQ(settingsBytes(QStringLiteral("misc_")), sectionBytes([&created](const Ref<bmStream>& s) {
                  s->writeint32(100);
                  // Three lists, because the file holds the two grouping lists and then the one in
                  // applaunchp, each written as a record even when empty.
                  for (int i = 0; i < 3; ++i)
                      writers::wGroupingTypes(s, New<groupingTypeS>());
                  writers::weffectdefaultstore(s, created);
              }));
}

TEST_F(SectionFiles, MiscFileReadsEachRecordOnItsOwn)
{
    prefmo::groupingTypesp = {names({"Mood", "Era"}), names({"Key"})};
    prefmo::applaunchp = {names({"/opt/tools"})};
    Globals::effectdefaultstorep->reverbfade_quality = 2;
    Globals::effectdefaultstorep->reverbfade_defaults = 1;
    Prefs->putMisc();
    // All of the globals are emptied or replaced, so the values checked after the read can only
    // come from the file.
    prefmo::groupingTypesp = {};
    prefmo::applaunchp = {};
    Globals::effectdefaultstorep = New<effectdefaultstore>();
    Prefs->getMisc();
    // "Mood" was added before "Era", but the names come back in alphabetical order.
    EXPECT_EQ(namesOf(prefmo::groupingTypesp[0]), (QStringList{"Era", "Mood"}));
    EXPECT_EQ(namesOf(prefmo::groupingTypesp[1]), QStringList{"Key"});
    EXPECT_EQ(namesOf(prefmo::applaunchp[0]), QStringList{"/opt/tools"});
    EXPECT_EQ(Globals::effectdefaultstorep->reverbfade_quality, 2);

    // A first list of another version, behind another section number.
    writeSection(QStringLiteral("misc_"), [](const Ref<bmStream>& s) {
        s->wnn(55);
        // This stands where the first grouping list belongs. Its end position lets the reader step
        // over the unknown body and find the next record; without it the lists behind would be
        // read from the wrong place.
        const std::int64_t end = writers::writeheader(s, 102);
        s->wnn(9);
        writers::writenewPos(s, end);
        writers::wGroupingTypes(s, names({"Key"}));
        writers::wGroupingTypes(s, names({"/opt"}));
        auto store = New<effectdefaultstore>();
        store->reverbfade_quality = 3;
        writers::weffectdefaultstore(s, store);
    });
    Prefs->getMisc();
    // "Era" and "Mood" were still in memory before this read, so a refused record empties its list
    // instead of keeping the old names.
    EXPECT_EQ(namesOf(prefmo::groupingTypesp[0]), QStringList());
    EXPECT_EQ(namesOf(prefmo::groupingTypesp[1]), QStringList{"Key"});
    EXPECT_EQ(namesOf(prefmo::applaunchp[0]), QStringList{"/opt"});
    // The store is last in the file, so the 3 shows that the reader was still in step after the
    // refused list and the odd section number.
    EXPECT_EQ(Globals::effectdefaultstorep->reverbfade_quality, 3);
}

TEST_F(SectionFiles, LibraryTabsFileHoldsOneViewPerTab)
{
    // Without the library panel the old file stays and the notes are saved.
    writeFile(settingsFile(QStringLiteral("lib tabs")), QByteArray::fromHex("0100" "07000000"));
    app().notescontp->def = note("D", "draft");
    Prefs->Putfadtems();
    // There is no library area yet, so the tabs are unknown, and the file claiming seven of them
    // is not replaced by an empty one. The same call still saves the notes.
    EXPECT_EQ(settingsBytes(QStringLiteral("lib tabs")), QByteArray::fromHex("0100" "07000000"));
    EXPECT_EQ(storedNotes(), QStringList{"D:draft"});

    mawra::libraryarea = New<LibraryContainer>();
    Prefs->Putfadtems();
    // With a library area but no tabs, the file is written, now with a count of 0.
    EXPECT_EQ(settingsBytes(QStringLiteral("lib tabs")), QByteArray::fromHex("0100" "00000000"));

    // A reference to the area's own list, so the tabs added here are the ones Putfadtems() writes.
    const Ref<ptabviesc>& tabs = mawra::libraryarea->LibraryTabs;
    tabs->ADd(New<plitlivie>(New<plitli>()));
    tabs->ADd(New<plitlivie>(New<plitli>()));
    Prefs->Putfadtems();
    // The expected bytes are built with the view's own writer: the count 2, then one view for each
    // tab in tab order, with nothing between or after them.
    EXPECT_EQ(settingsBytes(QStringLiteral("lib tabs")), sectionBytes([&tabs](const Ref<bmStream>& s) {
                  s->writeint32(2);
                  for (const Ref<plitlivie>& view : tabs->tcon)
                      writers::WPlaylistView(s, view);
              }));
}

TEST_F(SectionFiles, CompositionPreferencesAreReadIntoTheEditorsObject)
{
    const auto prefs = New<complayerprefs>();
    complayermod::complayerprefsp = prefs;
    Prefs->getCompileLayersPrefs();
    // A missing file leaves the editor's object in place, so code that holds it goes on seeing the
    // current preferences.
    EXPECT_EQ(complayermod::complayerprefsp, prefs);
    EXPECT_FALSE(prefs->metronomesoundfile);

    const QString click = settingsFile(QStringLiteral("click.wav"));
    writeFile(click, "RIFF");
    prefs->metronomesoundfile = New<platform::FolderItem>(click);
    Prefs->putCompileLayersPrefs();
    // Emptied so that the path checked below has to come from the file.
    prefs->metronomesoundfile = nullptr;
    Prefs->getCompileLayersPrefs();
    EXPECT_EQ(complayermod::complayerprefsp, prefs);
    ASSERT_TRUE(prefs->metronomesoundfile);
    EXPECT_EQ(prefs->metronomesoundfile->NativePath(), click);

    // A record of another version changes nothing.
    writeSection(QStringLiteral("complayers prefs"), [](const Ref<bmStream>& s) {
        // The version 101 makes the reader refuse the record. Had its body been taken, the sound
        // file read just before would be lost.
        const std::int64_t end = writers::writeheader(s, 101);
        s->writeint16(0);
        writers::writenewPos(s, end);
    });
    Prefs->getCompileLayersPrefs();
    ASSERT_TRUE(prefs->metronomesoundfile);
    EXPECT_EQ(prefs->metronomesoundfile->NativePath(), click);
}

// The older program's file is read only while the current one is missing.
TEST_F(SectionFiles, OlderEffectChainsFileIsReadOnlyWithoutTheCurrentOne)
{
    // These are globals that SetUp does not reset, so the test empties them itself.
    effm::Presets.clear();
    effm::PrefPreset = {};
    writeSection(QStringLiteral("effect chains"), [](const Ref<bmStream>& s) {
        s->writeint32(1);
        auto older = New<effepres>(effepres::kindChain);
        older->nname = QStringLiteral("older");
        writers::WEffePreset(s, older);
        // These 135 records have no count before them and are found by position alone, so a null
        // is written for each empty one. Only record 4 holds a preset.
        for (int i = 0; i < 135; ++i)
            writers::WEffePreset(s, i == 4 ? older : nullptr);
    });
    Prefs->getEff();
    ASSERT_EQ(effm::Presets.size(), 1u);
    EXPECT_EQ(effm::Presets[0]->nname, QStringLiteral("older"));
    // Record 4 is row 1, index 1.
    ASSERT_TRUE(effm::PrefPreset[1][1]);
    EXPECT_EQ(effm::PrefPreset[1][1]->nname, QStringLiteral("older"));

    // The current file is now written without presets, while the older file with its one preset is
    // still there. An empty list after the read shows that an existing current file wins, even an
    // empty one.
    effm::Presets.clear();
    Prefs->putEff();
    Prefs->getEff();
    EXPECT_TRUE(effm::Presets.empty());
}

} // namespace
