// The missing-file checker over a library playlist: steps of eleven
// entries, folders and absent files counted missing, the relocation records
// of iTunes tracks kept or dropped, the notice when nothing is missing, and
// the missing files window with its buttons, Remove and Keep.
#include "missingtest.h"

#include "base/globals/globalsettings.h"
#include "model/library/tabmodule.h"
#include "ui/kit/dialogs/dialogbuttons.h"
#include "ui/kit/labels/labelsc.h"
#include "ui/kit/widgets/revisionfieldsc.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/widgets/bars/dtprogressbarsc.h"

using platform::New;
using platform::Ref;

namespace {

// Helpers shared by the checker tests. Each test fills the library, installs a checker with
// started() and runs it either step by step, with StartCheck and then DoCheck, or in one call of
// checkAll; the result is read from checker->listed and from the windows that come up.
class MissingCheck : public missingtest::Fixture {
protected:
    void TearDown() override
    {
        // The flag is global and outlives the test, so it is cleared here rather than in the
        // tests: an ASSERT that leaves a test early would otherwise hand iTunes mode on to the
        // next one.
        Globals::useituneslibrary = false;
        missingtest::Fixture::TearDown();
    }
    // count entries "t0" ... in the library, the files of those not in
    // missing made; a missing index in folders names an existing folder.
    void fill(int count, const QList<int>& missing, const QList<int>& folders = {})
    {
        // Every call gets a folder of its own, lib1, lib2 and so on. With one shared folder, a
        // file made for an earlier case could turn up where a later case needs it missing. Entries
        // are appended, so callers clear the library first.
        ++filled;
        for (int i = 0; i < count; ++i) {
            const QString name = QStringLiteral("lib%1/t%2.wav").arg(filled).arg(i);
            // Folders are looked at first, so an index given in folders gets a folder even when
            // missing names it too. Callers put it in folders alone, as the step test joins the
            // two lists to get the indices it expects.
            if (folders.contains(i))
                QDir().mkpath(dir.filePath(name));
            else if (!missing.contains(i))
                makeFile(name);
            const Ref<plit> entry = entryAt(url(name), QStringLiteral("Title %1").arg(i));
            library()->itemvalue.append(entry);
        }
    }
    int filled = 0;
    // Puts a fresh checker in the shared missfile, so that nothing an earlier case set, such as
    // relocated, carries over. A new one is needed for each round, since closing the window
    // through its buttons or Escape leaves missfile empty.
    static Ref<MissingFilesChecker> started()
    {
        MissingFilesChecker::missfile = New<MissingFilesChecker>();
        return MissingFilesChecker::missfile;
    }
    // Compares by identity among the controls of the window's Main. A button's own pointer can't
    // tell whether it is offered, because the window has the object even when it is not placed.
    static bool placed(const MissingFilesWin& window, const sc& control)
    {
        const auto& controls = window.Main->Controls;
        return std::any_of(controls.begin(), controls.end(), [&](const Ref<sc>& c) { return c.get() == &control; });
    }
    static QList<std::int64_t> indices(const MissingFilesChecker& checker)
    {
        QList<std::int64_t> found;
        for (const Ref<MissingCheckItem>& record : checker.listed)
            found.append(record->ind);
        return found;
    }
};

// StartCheck runs the first step itself and DoCheck each later one. DoCheck returns true for every
// step it runs, the last included, and false only once lasti is -1. With 25 entries the steps
// cover 0 to 10, 11 to 21 and 22 to 24.
TEST_F(MissingCheck, ElevenEntriesAStepThenTheMissingFilesWindow)
{
    const struct {
        int count;
        QList<int> missing, folders;
        bool doneAtStart;
    } cases[] = {
        {11, {3}, {}, true},
        {12, {0}, {11}, false}, // a folder where the file was counts as missing
        {25, {1, 12, 24}, {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        library()->itemvalue.clear();
        fill(c.count, c.missing, c.folders);
        const Ref<MissingFilesChecker> checker = started();
        checker->StartCheck(library(), 0);
        // lasti turns to -1 when the last entry has been covered. Eleven entries fit in the first
        // step, so that case is over before DoCheck is ever called.
        EXPECT_EQ(checker->lasti == -1, c.doneAtStart);
        EXPECT_EQ(MissingFilesWin::exists(), c.doneAtStart) << "the window comes with the step that ends the check";
        if (!c.doneAtStart) {
            // The progress of the first step: the bar's range is the last
            // index, its value the last tenth index reached.
            ASSERT_TRUE(MissingFilesCheckWin::exists());
            const Ref<MissingFilesCheckWin> progress = MissingFilesCheckWin::instance();
            EXPECT_EQ(progress->text->TextValue, QStringLiteral("Check for missing files..."));
            EXPECT_EQ(progress->progress->maximum, double(c.count - 1));
            EXPECT_EQ(progress->progress->value, 10.0);
            // Only what the first step saw is counted: index 0 of 12 entries, where the folder at
            // 11 is still to come, and index 1 of 25, where 12 and 24 are.
            EXPECT_EQ(progress->text2->TextValue, QStringLiteral("1 files are missing..."));
            guitest::saveScreen(missingtest::label, QStringLiteral("check-progress"), grab(progress->window()));
        }
        int steps = 1;
        while (checker->DoCheck(0))
            ++steps;
        // Rounds up to whole steps: 11 gives 21 / 11 = 1, 12 gives 22 / 11 = 2 and 25 gives 35 /
        // 11 = 3.
        EXPECT_EQ(steps, (c.count + 10) / 11) << "steps run, the one in StartCheck included";
        EXPECT_EQ(checker->lasti, -1);
        EXPECT_FALSE(MissingFilesCheckWin::exists()) << "the progress window closes at the end";
        QList<std::int64_t> expected;
        for (int i : c.missing + c.folders)
            expected.append(i);
        // The checker records entries in list order, so the joined indices are put in ascending
        // order before they are compared.
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(indices(*checker), expected);
        ASSERT_TRUE(MissingFilesWin::exists());
        const Ref<MissingFilesWin> window = MissingFilesWin::instance();
        EXPECT_EQ(window->nummissingtext->TextValue,
                  QString::number(expected.size()) + QStringLiteral(" files are missing."));
        EXPECT_TRUE(relocatemod::MissingFilesWinopen);
        // The window has to go before the next case, which expects none to exist until its own
        // check has ended.
        window->Close();
        EXPECT_FALSE(relocatemod::MissingFilesWinopen);
        settle();
    }
}

TEST_F(MissingCheck, TheWindowListsEachEntryOverItsLocation)
{
    library()->itemvalue = {entryAt(QStringLiteral("file:///gone/My%20Song.wav"), QStringLiteral("Song")),
                            entryAt(QStringLiteral("file:///gone/b.wav"))};
    library()->itemvalue[0]->Artist(QStringLiteral("Band"));
    started()->checkAll(library(), 0);
    ASSERT_TRUE(MissingFilesWin::exists());
    const Ref<MissingFilesWin> window = MissingFilesWin::instance();
    // Each entry takes two rows, artist and title above the path. The path is shown decoded and
    // without the file scheme, so My%20Song.wav reads My Song.wav. An entry with neither artist
    // nor title keeps its first row, empty, so the rows stay in pairs.
    EXPECT_EQ(window->field->rows, (QStringList{"Band -  Song", "/gone/My Song.wav", "", "/gone/b.wav"}));
    EXPECT_EQ(window->window()->size(), QSize(960, 473));
    EXPECT_EQ(window->window()->windowTitle(), QStringLiteral("Missing Files"));
    guitest::saveScreen(missingtest::label, QStringLiteral("missing-files-rows"), grab(window->window()));
}

// The offer needs both the iTunes library setting and a persistent ID on the missing track; the
// second and third cases each lack one of them. Without it, Keep and Relocate... move 130 to the
// right to fill the gap, from 570 and 440 to 700 and 570.
TEST_F(MissingCheck, AutoRelocateIsOfferedForITunesTracksUntilItRan)
{
    // Lefts of Remove, Auto Relocate, Keep, Relocate... at the design size.
    const struct {
        bool itunes;
        QString id;
        // A left of -1 stands for a button that is not placed; its position is then not compared.
        QList<std::int64_t> lefts;
        QString question;
    } cases[] = {
        {true, "ABC", {830, 700, 570, 440},
         "Do you want to remove the references from Zembrio, relocate folders or try automatic relocate?"},
        {true, "", {830, -1, 700, 570}, "Do you want to remove the references or relocate folders?"},
        {false, "ABC", {830, -1, 700, 570}, "Do you want to remove the references or relocate folders?"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.itunes);
        SCOPED_TRACE(c.id.toStdString());
        Globals::useituneslibrary = c.itunes;
        library()->itemvalue = {entryAt(QStringLiteral("file:///gone/a.wav"))};
        library()->itemvalue[0]->oso->persistentID = c.id;
        const Ref<MissingFilesChecker> checker = started();
        checker->checkAll(library(), 0);
        ASSERT_TRUE(MissingFilesWin::exists());
        const Ref<MissingFilesWin> window = MissingFilesWin::instance();
        // The members' names differ from the captions: relocatebutton is Auto Relocate,
        // relocatebuttonm is Relocate..., DoneButton is Remove and cancelbutton is Keep.
        const bool offered = placed(*window, *window->relocatebutton);
        EXPECT_EQ(offered, c.lefts[1] >= 0);
        EXPECT_EQ(window->DoneButton->lef, c.lefts[0]);
        if (offered) {
            EXPECT_EQ(window->relocatebutton->lef, c.lefts[1]);
        }
        EXPECT_EQ(window->cancelbutton->lef, c.lefts[2]);
        EXPECT_EQ(window->relocatebuttonm->lef, c.lefts[3]);
        EXPECT_EQ(window->questiontext->TextValue, c.question);
        if (offered) {
            // iTunes answers nothing here: the full check that follows no
            // longer offers it.
            click(window->Main->canvas(), *window->relocatebutton);
            ASSERT_TRUE(MissingFilesWin::exists());
            EXPECT_TRUE(checker->relocated);
            // The window is fetched anew because the click ran a whole check again, and that check
            // ends by putting up its own window. The checker is still the same one, and its
            // relocated flag is what now holds the offer back.
            const Ref<MissingFilesWin> again = MissingFilesWin::instance();
            EXPECT_FALSE(placed(*again, *again->relocatebutton));
        }
        MissingFilesWin::instance()->Close();
        settle();
    }
}

// Four records, one for each outcome. A's file is where the entry says, so its record is not
// needed. B's file is found only through its record, which stays unchanged. C is gone in both
// places, so it is missing and its record goes. D points to an existing file, but no entry in the
// list has that ID, so it goes too.
TEST_F(MissingCheck, AFullCheckKeepsOnlyTheRecordsItUsed)
{
    Globals::useituneslibrary = true;
    const QString elsewhere = url(QStringLiteral("moved/b.wav"));
    makeFile(QStringLiteral("moved/b.wav"));
    makeFile(QStringLiteral("here/a.wav"));
    const Ref<plit> found = entryAt(url(QStringLiteral("here/a.wav")));
    const Ref<plit> throughRecord = entryAt(QStringLiteral("file:///gone/b.wav"));
    const Ref<plit> missing = entryAt(QStringLiteral("file:///gone/c.wav"));
    found->oso->persistentID = QStringLiteral("A");
    throughRecord->oso->persistentID = QStringLiteral("B");
    missing->oso->persistentID = QStringLiteral("C");
    library()->itemvalue = {found, throughRecord, missing};
    const Ref<platform::Dictionary>& records = itunesrelocatemod::dict();
    records->SetValue(QStringLiteral("A"), url(QStringLiteral("old/a.wav")));
    records->SetValue(QStringLiteral("B"), elsewhere);
    records->SetValue(QStringLiteral("C"), QStringLiteral("file:///gone/c2.wav"));
    records->SetValue(QStringLiteral("D"), elsewhere); // a track outside the list

    const Ref<MissingFilesChecker> checker = started();
    checker->checkAll(library(), 0);
    // Only index 2 is listed: an entry whose record leads to an existing file does not count as
    // missing, though its own location is gone.
    EXPECT_EQ(indices(*checker), QList<std::int64_t>{2});
    EXPECT_TRUE(checker->canrelocate);
    ASSERT_EQ(records->Count(), 1);
    EXPECT_EQ(records->Key(0).StringValue(), QStringLiteral("B"));
    EXPECT_EQ(records->Value(QStringLiteral("B")).StringValue(), elsewhere);
}

// The library is named in the notice only when the preference is on and there is more than one
// library; the first two cases each meet just one of these conditions.
TEST_F(MissingCheck, NothingMissingShowsTheNoticeAndClosesTheOpenWindows)
{
    const struct {
        std::int64_t multipleLibs;
        int libraries;
        QString text;
    } cases[] = {
        {1, 1, "No missing files were found"},
        {0, 2, "No missing files were found"},
        {1, 2, "No missing files were found in Library"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        Globals::Prefs->SetInt(QStringLiteral("multiple libs"), c.multipleLibs);
        // The list of libraries is shared and keeps its size between cases, so it is grown or cut
        // from the end to the number this case needs.
        while (tabmodule::libraries().size() < c.libraries)
            tabmodule::libraries().append(New<plitLibrary>());
        while (tabmodule::libraries().size() > c.libraries)
            tabmodule::libraries().removeLast();
        library()->itemvalue.clear();
        fill(3, {});
        // A missing files window of an earlier check is still up.
        MissingFilesWin::instance()->Construct(1, {});
        ASSERT_TRUE(relocatemod::MissingFilesWinopen);
        started()->checkAll(library(), 0);
        EXPECT_FALSE(MissingFilesWin::exists());
        EXPECT_FALSE(relocatemod::MissingFilesWinopen);
        ASSERT_TRUE(NoMissingFilesWin::exists());
        const Ref<NoMissingFilesWin> notice = NoMissingFilesWin::instance();
        EXPECT_EQ(notice->messagetext->TextValue, c.text);
        // Return closes it; other keys do not.
        QTest::keyClick(notice->Main->canvas(), Qt::Key_A);
        EXPECT_TRUE(NoMissingFilesWin::exists());
        QTest::keyClick(notice->Main->canvas(), Qt::Key_Return);
        EXPECT_FALSE(NoMissingFilesWin::exists());
        settle();
    }
    // An empty list: the first step covers nothing and ends with the notice,
    // every record kept.
    library()->itemvalue.clear();
    itunesrelocatemod::dict()->SetValue(QStringLiteral("A"), QStringLiteral("file:///x.wav"));
    const Ref<MissingFilesChecker> checker = started();
    // With no entries StartCheck does not finish the check, unlike the eleven-entry case. One
    // DoCheck still has to run and return true before the next returns false, so a caller must go
    // on calling until it gets false.
    checker->StartCheck(library(), 0);
    EXPECT_FALSE(NoMissingFilesWin::exists());
    EXPECT_TRUE(checker->DoCheck(0));
    EXPECT_FALSE(checker->DoCheck(0));
    EXPECT_TRUE(NoMissingFilesWin::exists());
    EXPECT_EQ(itunesrelocatemod::dict()->Count(), 1);
}

// Escape acts as Keep does. All three ways close the window and release the shared checker, but
// only Remove changes the library: of six entries with 2 and 5 missing, 0, 1, 3 and 4 stay in
// their order.
TEST_F(MissingCheck, RemoveTakesTheMissingEntriesOutKeepAndEscapeNothing)
{
    for (const QString how : {"Keep", "Escape", "Remove"}) {
        SCOPED_TRACE(how.toStdString());
        library()->itemvalue.clear();
        fill(6, {2, 5});
        // A copy of the list taken before the check, since Remove changes the library's own list
        // in place.
        const QList<Ref<plit>> before = library()->itemvalue;
        started()->checkAll(library(), 0);
        ASSERT_TRUE(MissingFilesWin::exists());
        const Ref<MissingFilesWin> window = MissingFilesWin::instance();
        if (how == QLatin1String("Escape"))
            QTest::keyClick(window->Main->canvas(), Qt::Key_Escape);
        else
            click(window->Main->canvas(), how == QLatin1String("Keep") ? *window->cancelbutton : *window->DoneButton);
        EXPECT_FALSE(MissingFilesWin::exists());
        EXPECT_FALSE(MissingFilesChecker::missfile);
        if (how == QLatin1String("Remove"))
            EXPECT_EQ(library()->itemvalue, (QList<Ref<plit>>{before[0], before[1], before[3], before[4]}));
        else
            EXPECT_EQ(library()->itemvalue, before);
        settle();
    }
}

} // namespace
