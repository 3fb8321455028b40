// The settings sections kept in section files of their own, written and read
// back in the settings folder: what each file holds, the defaults when a
// file is missing or refused, and that a file that cannot be written leaves
// the old one as it was.
#include "app/libraryrecords.h"
#include "app/noterecords.h"
#include "app/preffile.h"
#include "app/prefs.h"
#include "app/records.h"
#include "app/sectionfiles.h"
#include "model/notes.h"
#include "sectiontest.h"
#include "tools/overlaymod.h"
#include "tools/wordusagemod.h"

using Globals::Prefs;
using platform::New;
using platform::Ref;

namespace {

// Every test starts from an empty settings folder and from reset globals, so whatever a read finds
// must have been written by the test itself. SetUp also puts overlayvisited to 0, the state in
// which Putfadtems leaves the overlay file alone.
class SectionFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        useScreen(1440, 900);
        app().AfterActivate();
        Prefs->InitPrefs();
        Prefs->st = New<pprefFile>();
        clearSettingsFolder();
        prefmo::prefFiletemp = nullptr;
        overlayMod::ov.clear();
        overlayMod::overlayvisited = 0;
        app().notescontp = New<notesCont>();
        wordUsageMod::WordReplacementsp = nullptr;
    }
    void TearDown() override { prefmo::prefFiletemp = nullptr; }
};

Ref<notes> note(const QString& name, const QString& text)
{
    auto n = New<notes>();
    n->na = name;
    n->s = text;
    return n;
}

// Reads the notes section back as "name:text", one entry for each record that counted() hands
// over. A record that yields no note shows up as "none", so it can't pass unnoticed as a shorter
// list.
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
        // The count follows two leading bytes, as a little-endian int32, and includes the unsaved
        // note: two saved notes give 3.
        EXPECT_EQ(settingsBytes(QStringLiteral("notes")).mid(2, 4), le32(c.expected.size()));
    }
}

TEST_F(SectionFiles, OverlaysAreRewrittenOnlyAfterTheUserChangedThem)
{
    // The stored count is 5 while memory will hold one overlay, so a rewrite would change the
    // bytes even if it kept the layout.
    const QByteArray before = QByteArray::fromHex("0100" "05000000" "deadbeef");
    writeFile(settingsFile(QStringLiteral("overlay img")), before);
    overlayMod::ov.append(New<overLayCont>());
    Prefs->Putfadtems();
    EXPECT_EQ(settingsBytes(QStringLiteral("overlay img")), before);

    // With the flag set, the same call replaces the file. Its first six bytes are then the leading
    // 1 and a count of 1, for the one overlay appended above.
    overlayMod::overlayvisited = 1;
    Prefs->Putfadtems();
    EXPECT_EQ(settingsBytes(QStringLiteral("overlay img")).mid(0, 6), QByteArray::fromHex("0100" "01000000"));
}

TEST_F(SectionFiles, WordReplacementsAlwaysLeaveASet)
{
    // Missing file.
    Prefs->getMiscObjects();
    ASSERT_TRUE(wordUsageMod::WordReplacementsp);
    EXPECT_EQ(wordUsageMod::WordReplacementsp->theLists[0]->Count(), 0);

    // Written and read back.
    wordUsageMod::WordReplacementsp->theLists[1]->add(QStringLiteral("teh"), QStringLiteral("the"));
    Prefs->putMiscObjects();
    // Dropping the set in memory proves that the pair checked below comes from the file.
    wordUsageMod::WordReplacementsp = nullptr;
    Prefs->getMiscObjects();
    ASSERT_TRUE(wordUsageMod::WordReplacementsp);
    ASSERT_EQ(wordUsageMod::WordReplacementsp->theLists[1]->Count(), 1);
    EXPECT_EQ(wordUsageMod::WordReplacementsp->theLists[1]->secondOpinion[0], QStringLiteral("the"));

    // A set stored as absent, and a record of another version.
    const std::function<void(const Ref<bmStream>&)> bodies[] = {
        [](const Ref<bmStream>& s) { s->wnn(100); writers::wWordReplacements(s, nullptr); },
        [](const Ref<bmStream>& s) {
            // The record is framed properly, with its end offset filled in by writenewPos, so that
            // its version is what sets it apart.
            s->wnn(7);
            const std::int64_t end = writers::writeheader(s, 91);
            s->writeint16(1);
            writers::writenewPos(s, end);
        },
    };
    for (const auto& body : bodies) {
        writeSection(QStringLiteral("miscs_"), body);
        // Cleared on each pass, as a set left from the pass before would satisfy the assertion.
        wordUsageMod::WordReplacementsp = nullptr;
        Prefs->getMiscObjects();
        ASSERT_TRUE(wordUsageMod::WordReplacementsp);
        EXPECT_EQ(wordUsageMod::WordReplacementsp->theLists[1]->Count(), 0);
    }
}

} // namespace
