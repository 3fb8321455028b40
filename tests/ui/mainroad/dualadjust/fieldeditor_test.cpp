// The field editor in the started program: opened with "Edit Fields..." of
// the main playlist's context menu on three entries and on one, its lines
// typed into, saved with OK and stepped with Next.
#include "tests/ui/mainroad/dualadjust/dualadjusttest.h"

#include "base/settings/prefs.h"
#include "model/lists/plit.h"
#include "model/songs/dcst.h"
#include "model/songs/song.h"
#include "ui/dialogs/editfieldwin.h"
#include "ui/dialogs/hookedcontrols.h"
#include "ui/kit/controls/sccontainer.h"
#include "ui/kit/dialogs/dialogbuttons.h"
#include "ui/lists/songlistsc.h"
#include "ui/registry/mawra.h"

#include <algorithm>

using platform::New;
using platform::Ref;

namespace {


// The tests share the program's own main playlist: fill() puts entries on it, the editor works on
// those rows, and TearDown empties the list again.
class FieldEditorInTheProgram : public roadtest::StartedProgram {
protected:
    void TearDown() override
    {
        // The editor goes before the rows do, because it was opened on entries of this list.
        if (editfieldwin::exists())
            editfieldwin::instance()->Close(false);
        // The list can be null if the program did not start, and then there are no rows to remove.
        if (const Ref<songListsc>& list = mawra::sublist) {
            std::vector<std::int64_t> rows;
            for (std::int64_t row = 0; row < list->ListCount(); ++row)
                rows.push_back(row);
            // All row numbers are gathered first and removed in one call; removing them one by one
            // would shift the numbers of the rows that remain.
            list->bRemoveRows(rows, false, false);
        }
        roadtest::StartedProgram::TearDown();
    }
    // Three entries on the main playlist, of the genres given.
    static std::vector<Ref<Song>> fill(const QStringList& genres)
    {
        std::vector<Ref<plit>> entries;
        // Holds the same Song objects as the entries, so a test can read from the returned songs
        // what the editor saved.
        std::vector<Ref<Song>> songs;
        int n = 0;
        for (const QString& genre : genres) {
            auto song = New<Song>();
            song->SetTitle(QStringLiteral("field %1").arg(++n));
            song->genre(genre);
            songs.push_back(song);
            entries.push_back(New<plit>(song));
        }
        // On an empty list songs[i] ends up in row i, which the tests rely on when they name rows.
        mawra::sublist->Addrows(entries);
        return songs;
    }
    // The rows selected, the list's menu opened on the first of them, and
    // Info > Edit Fields... chosen by keys; the editor shown.
    static Ref<editfieldwin> openOn(const std::vector<std::int64_t>& rows)
    {
        const Ref<songListsc>& list = mawra::sublist;
        // rows must not be empty, since its first element is both the starting selection and the
        // row that gets the right click.
        list->listn(true, rows.front());
        for (const std::int64_t row : rows)
            list->Selected(row, true, true);
        QTest::qWait(700);
        QTest::mouseClick(view(), Qt::RightButton, {}, roadtest::rowPoint(list, rows.front()));
        if (!guitest::waitUntil([] { return bool(main()->interf->CurrentMenu); }))
            return nullptr;
        const Ref<DMenu> menu = main()->interf->CurrentMenu;
        const qsizetype info = menu->ItemTexts().indexOf(QStringLiteral("Info"));
        EXPECT_GE(info, 0) << menu->ItemTexts().join('|').toStdString();
        if (info < 0)
            return nullptr;
        // The middle of the Info row; resting the pointer there opens its submenu.
        const QPoint onInfo(int(menu->left + 30), int(menu->top + menu->ItemTop[std::size_t(info)] + menu->RowHeight() / 2));
        QTest::mouseMove(view(), onInfo + QPoint(3, 0));
        QTest::mouseMove(view(), onInfo);
        if (!guitest::waitUntil([&] { return bool(menu->submenu); }))
            return nullptr;
        const Ref<DMenu> submenu = menu->submenu;
        // Moves the keyboard from the menu into the submenu that just opened, so the Down keys
        // below step through its entries.
        QTest::keyClick(view(), Qt::Key_Right);
        // Stops after ten steps, so a missing entry ends in a failed expectation and not in an
        // endless loop.
        for (int step = 0; step < 10 && submenu->selectedtext() != QLatin1String("Edit Fields..."); ++step)
            QTest::keyClick(view(), Qt::Key_Down);
        EXPECT_EQ(submenu->selectedtext(), "Edit Fields...");
        QTest::keyClick(view(), Qt::Key_Return);
        if (!guitest::waitUntil([] { return editfieldwin::exists() && editfieldwin::instance()->IsVisible(); }))
            return nullptr;
        const Ref<editfieldwin> w = editfieldwin::instance();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(w->window()));
        QTest::qWait(100);
        return w;
    }
    // The editor opened again on the entries as the list's command opens it.
    static Ref<editfieldwin> reopen(const std::vector<std::int64_t>& rows)
    {
        std::vector<Ref<plit>> entries;
        for (const std::int64_t row : rows)
            entries.push_back(mawra::sublist->plit(row));
        // Callers first wait until exists() is false; otherwise this could hand back the editor
        // that is just closing.
        const Ref<editfieldwin> w = editfieldwin::instance();
        w->list = mawra::sublist;
        w->Construct(entries);
        w->ShowModeless();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(w->window()));
        QTest::qWait(100);
        return w;
    }
    // The field's text replaced by typing (all of it is selected when the
    // line shows its field).
    static void typeInto(editfieldwin& w, const Ref<hookedField>& field, const QString& text)
    {
        dualadjusttest::clickIn(w, field);
        // Selecting everything makes the typed text replace the old value instead of being
        // inserted into it.
        field->SelectAll();
        // Empty text sends no key at all, so the selected value is deleted with Backspace.
        if (text.isEmpty())
            QTest::keyClick(w.Main->canvas(), Qt::Key_Backspace);
        else
            QTest::keyClicks(w.Main->canvas(), text);
        QTest::qWait(60);
    }
    // A button object can exist without being shown; it counts as placed only when it is among the
    // canvas's controls.
    static bool placed(editfieldwin& w, const Ref<sc>& control)
    {
        const auto& controls = w.Main->Controls;
        return std::find(controls.begin(), controls.end(), control) != controls.end();
    }
    static QStringList genresOf(const std::vector<Ref<Song>>& songs)
    {
        QStringList out;
        for (const Ref<Song>& song : songs)
            out << song->genre();
        return out;
    }
};

} // namespace

// Three rounds on the same songs: OK with nothing typed, a new genre for all, then the same genre
// in another letter case. Each round waits for the window to go before the songs are read.
TEST_F(FieldEditorInTheProgram, SeveralEntriesShowTheMarkAndTakeOnlyWhatIsTyped)
{
    const std::vector<Ref<Song>> songs = fill({"House", "Techno", "Dub"});
    Ref<editfieldwin> w = openOn({0, 1, 2});
    ASSERT_TRUE(w) << "\"Edit Fields...\" opened no editor";
    ASSERT_EQ(w->s.size(), 3u);
    // A first opening: Artist, Album, Genre, Grouping; Track, N Tracks, BPM.
    QStringList lines;
    // The text lines come first and the number lines after them, giving the 4 + 3 = 7 names
    // compared below.
    for (const auto& selector : w->selector)
        lines << selector->Text();
    for (const auto& selector : w->fselector)
        lines << selector->Text();
    EXPECT_EQ(lines, (QStringList{"Artist", "Album", "Genre", "Grouping", "Track", "N Tracks", "BPM"}));
    // Index 2 is the Genre line, and the three genres differ.
    EXPECT_EQ(w->NameField[2]->Text(), editfieldwin::differsMark);
    EXPECT_FALSE(placed(*w, w->prevbutton) || placed(*w, w->nextbutton)) << "Prev and Next are for one entry";
    guitest::saveScreen(dualadjusttest::grabs, QStringLiteral("fieldeditor"), w->window()->grab().toImage());

    dualadjusttest::clickIn(*w, w->donebutton);
    ASSERT_TRUE(guitest::waitUntil([] { return !editfieldwin::exists(); }));
    // The mark still stood in the Genre line when OK was clicked, so this also shows that the mark
    // itself is not saved as a genre.
    EXPECT_EQ(genresOf(songs), (QStringList{"House", "Techno", "Dub"})) << "OK without typing keeps them";

    w = reopen({0, 1, 2});
    ASSERT_TRUE(w);
    typeInto(*w, w->NameField[2], QStringLiteral("Rock"));
    // Return in the field saves and closes just as OK does.
    QTest::keyClick(w->Main->canvas(), Qt::Key_Return);
    ASSERT_TRUE(guitest::waitUntil([] { return !editfieldwin::exists(); }));
    EXPECT_EQ(genresOf(songs), (QStringList{"Rock", "Rock", "Rock"}));

    // A change of letter case alone is no change.
    w = reopen({0, 1, 2});
    ASSERT_TRUE(w);
    // All three songs now have the same genre, so the line shows that value and no mark.
    EXPECT_EQ(w->NameField[2]->Text(), QStringLiteral("Rock"));
    typeInto(*w, w->NameField[2], QStringLiteral("rock"));
    dualadjusttest::clickIn(*w, w->donebutton);
    ASSERT_TRUE(guitest::waitUntil([] { return !editfieldwin::exists(); }));
    EXPECT_EQ(genresOf(songs), (QStringList{"Rock", "Rock", "Rock"}));
}

// Follows one entry through saving by Next, by a direct Save() and finally Cancel. Row 2 is the
// last of three, so the first Next also tests the wrap to row 0.
TEST_F(FieldEditorInTheProgram, OneEntrySavesNumbersAndStepsThroughTheList)
{
    const std::vector<Ref<Song>> songs = fill({"A", "B", "C"});
    Ref<editfieldwin> w = openOn({2});
    ASSERT_TRUE(w);
    ASSERT_EQ(w->s, (std::vector<Ref<Song>>{songs[2]}));
    EXPECT_EQ(w->NameField[2]->Text(), QStringLiteral("C")) << "one entry shows its own values";
    ASSERT_TRUE(placed(*w, w->prevbutton) && placed(*w, w->nextbutton));
    // The four buttons share one line at height 364, with Prev and Next to the left of Cancel and
    // OK.
    EXPECT_EQ(QPoint(int(w->prevbutton->lef), int(w->prevbutton->topp)), QPoint(10, 364));
    EXPECT_EQ(QPoint(int(w->nextbutton->lef), int(w->nextbutton->topp)), QPoint(56, 364));
    EXPECT_EQ(QPoint(int(w->cancelbutton->lef), int(w->cancelbutton->topp)), QPoint(276, 364));
    EXPECT_EQ(QPoint(int(w->donebutton->lef), int(w->donebutton->topp)), QPoint(390, 364));

    // Track "3.9" saves 3; the third number line shows Year from now on.
    typeInto(*w, w->ffield[0], QStringLiteral("3.9"));
    w->fselector[2]->listn(3);
    typeInto(*w, w->ffield[2], QStringLiteral("98"));
    // Next on the last row saves and wraps to the first.
    dualadjusttest::clickIn(*w, w->nextbutton);
    // The fraction is cut off, not rounded: 3.9 does not become 4.
    EXPECT_EQ(songs[2]->track, 3);
    EXPECT_EQ(songs[2]->year, 98);
    // The song stores the year as typed, 98; the century appears only in the text made from it.
    // Below, 12 reads as 2012 and 0 as empty text.
    EXPECT_EQ(dcst::get(22, *songs[2]), QStringLiteral("1998"));
    // Next moves the list's own selection too, from row 2 to row 0, not just the editor's
    // contents.
    EXPECT_EQ(mawra::sublist->listn(), 0);
    ASSERT_EQ(w->s, (std::vector<Ref<Song>>{songs[0]}));
    EXPECT_EQ(w->NameField[2]->Text(), QStringLiteral("A"));
    // Chosen again here and after each load() below, so that the typing goes into Year.
    w->fselector[2]->listn(3);

    struct Case {
        const char* typed;
        std::int64_t year;
        const char* yearText;
    };
    for (const Case& c : {Case{"12", 12, "2012"}, Case{"", 0, ""}}) {
        SCOPED_TRACE(c.typed);
        // Each case starts from 1977, which neither case expects, so a Save() that wrote nothing
        // would be noticed. load() then brings that year into the editor.
        songs[0]->years(std::int64_t(1977));
        w->load(mawra::sublist->plit(0));
        w->fselector[2]->listn(3);
        typeInto(*w, w->ffield[2], QString::fromLatin1(c.typed));
        // Called directly instead of through OK, which would close the window that the next case
        // still needs.
        w->Save();
        EXPECT_EQ(songs[0]->year, c.year);
        EXPECT_EQ(dcst::get(22, *songs[0]), QString::fromLatin1(c.yearText)) << "an emptied year stores no year";
    }
    dualadjusttest::clickIn(*w, w->cancelbutton);
    ASSERT_TRUE(guitest::waitUntil([] { return !editfieldwin::exists(); }));
}
