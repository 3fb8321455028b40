// The preset manager and the notes window in the started program: opened
// from their menus and the composition editor's "Txt", driven by synthetic
// clicks and keys.
#include "tests/ui/mainroad/dualadjust/dualadjusttest.h"

#include "composition/complayer.h"
#include "model/decks/mawradecks.h"
#include "model/decks/ppla.h"
#include "model/effects/effepres.h"
#include "model/effects/effpresetlist.h"
#include "model/songs/notes.h"
#include "model/transitions/playbackoptions.h"
#include "ui/composition/view/complayerview.h"
#include "model/tempomodes/tempomodesetup.h"
#include "model/tempomodes/tempomodestore.h"
#include "ui/decks/decknotes.h"
#include "ui/effects/effectpresetwin.h"
#include "ui/kit/dialogs/dialogbuttons.h"
#include "ui/kit/dialogs/dialogfield.h"
#include "ui/kit/dialogs/edittextwin.h"
#include "ui/kit/dialogs/namewinskinlarge.h"
#include "ui/kit/lists/plister.h"
#include "ui/kit/lists/plistertsyd.h"
#include "ui/kit/widgets/revisionfieldsc.h"
#include "ui/kit/windows/windowm.h"

using platform::New;
using platform::Ref;

namespace {


// Runs the started program with its effect presets and tempo modes swapped for known ones, and
// works its windows by synthetic clicks and keys. SetUp saves both shared lists and fills them, so
// that exact rows can be expected; TearDown closes a preset window still open and puts the lists
// back. The preset test goes through openPresets, clickRow, a button and answerName, and checks
// the window's rows against the shared lists. The two notes tests use the same start but work on
// the application's notes window, a deck and the composition editor.
class PresetsAndNotesInTheProgram : public roadtest::StartedProgram {
protected:
    void SetUp() override
    {
        roadtest::StartedProgram::SetUp();
        // Taken after the base SetUp, so the state saved is the one the started program left. The
        // copies hold a Ref to each original preset, which is why the clear() calls below lose
        // none of them.
        savedEffects = effm::Presets;
        savedTempo = Module2::tempoModePreset;
        effm::Presets.clear();
        for (const char* name : {"Big Room", "Wide"}) {
            auto preset = New<effepres>(effepres::kindChain);
            preset->nname = QString::fromLatin1(name);
            effm::Presets.push_back(preset);
        }
        Module2::tempoModePreset.clear();
        // Behind the two effect chains these three land in window rows 2 to 4.
        for (const char* name : {"Alpha", "Beta", "Gamma"}) {
            auto preset = New<tempoModeSetup>();
            preset->name = QString::fromLatin1(name);
            Module2::tempoModePreset.append(preset);
        }
    }
    void TearDown() override
    {
        // The window goes before the lists are restored, so it is not left showing rows of the
        // test's presets. This also covers a test that stopped early at a failed ASSERT.
        if (EffectPresetWin::exists())
            EffectPresetWin::instance()->CloseWindow();
        effm::Presets = savedEffects;
        Module2::tempoModePreset = savedTempo;
        roadtest::StartedProgram::TearDown();
    }
    // Gives null when the menu, its entry or the window does not come, so the caller has to check
    // the result. The checks are EXPECTs because a fatal ASSERT needs a function that returns
    // void.
    static Ref<EffectPresetWin> openPresets()
    {
        const Ref<DMenu> menu = openBarMenu(QStringLiteral("Edit"));
        EXPECT_TRUE(menu);
        if (!menu || !clickMenuEntry(menu, QStringLiteral("Effect Presets...")))
            return nullptr;
        if (!guitest::waitUntil([] { return EffectPresetWin::exists() && EffectPresetWin::instance()->IsVisible(); }))
            return nullptr;
        const Ref<EffectPresetWin> w = EffectPresetWin::instance();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(w->window()));
        QTest::qWait(100);
        return w;
    }
    // A row is 18 high, so row * 18 + 9 is the middle of one: row 3 is clicked 63 below the top of
    // the list. Scrolling is not counted in, so the list has to stand at its top.
    static void clickRow(EffectPresetWin& w, std::int64_t row)
    {
        const Ref<plistertsyd>& host = w.ListView;
        const QPoint at(int(host->RealLeftout() + 40), int(host->RealTopout() + row * 18 + 9));
        QTest::mouseClick(w.Main->canvas(), Qt::LeftButton, {}, at);
        QTest::qWait(60);
    }
    // Keeps the order of the store, so a comparison checks the sorting as well as the names.
    static QStringList tempoNames()
    {
        QStringList names;
        for (const Ref<tempoModeSetup>& preset : Module2::tempoModePreset)
            names << preset->name;
        return names;
    }
    // The name window the rename opened, answered with the text and a key.
    static void answerName(const QString& text, Qt::Key key)
    {
        // A failed ASSERT ends only this helper; the calling test goes on to its own checks.
        ASSERT_TRUE(guitest::waitUntil([] { return namewinSkinLarge::exists() && namewinSkinLarge::instance()->IsVisible(); }))
            << "no name window";
        const Ref<namewinSkinLarge> names = namewinSkinLarge::instance();
        // The text is set, not typed, so the old name need not be cleared first. The key then
        // decides: Return takes the new name, Escape drops it.
        names->NameField->Text(text);
        QTest::keyClick(names->Main->canvas(), key);
        // Destroyed and hidden both count as closed. exists() is asked first, so instance() is
        // used only while there is a window.
        ASSERT_TRUE(guitest::waitUntil([] { return !namewinSkinLarge::exists() || !namewinSkinLarge::instance()->IsVisible(); }));
        QTest::qWait(60);
    }

    std::vector<Ref<effepres>> savedEffects;
    QList<Ref<tempoModeSetup>> savedTempo;
};

} // namespace

TEST_F(PresetsAndNotesInTheProgram, ThePresetManagerDeletesAndRenamesAndKeysCloseIt)
{
    Ref<EffectPresetWin> w = openPresets();
    ASSERT_TRUE(w) << "\"Effect Presets...\" opened no window";
    // Effect presets come first and tempo modes after them, so with two effects the tempo mode of
    // row r is r - 2.
    EXPECT_EQ(w->ListRow, (QStringList{"Big Room", "Wide", "Alpha", "Beta", "Gamma"}));
    EXPECT_EQ(w->ListRowB, (QStringList{"Effect Chain", "Effect Chain", "time p", "time p", "time p"}));
    guitest::saveScreen(dualadjusttest::grabs, QStringLiteral("presets"), w->window()->grab().toImage());

    // Deleting an effect preset moves the tempo-mode rows up by one.
    clickRow(*w, 0);
    // Delete works on the selected row, so a click that missed has to stop the test here.
    ASSERT_EQ(w->List->listn(), 0);
    dualadjusttest::clickIn(*w, w->deletebutton);
    EXPECT_EQ(w->ListRow, (QStringList{"Wide", "Alpha", "Beta", "Gamma"}));
    EXPECT_EQ(w->midcount, (std::vector<std::int64_t>{0}));
    EXPECT_EQ(w->List->listn(), -1) << "the reload clears the selection";

    // A tempo-mode preset renamed to a name there is: the two side by side.
    clickRow(*w, 3);
    // One effect is left, so row 3 is tempo mode 3 - 1 = 2, "Gamma". As "Alpha" it moves from the
    // end to stand beside the other "Alpha", which leaves "Beta" last: a duplicate name is
    // accepted, and the store is reordered along with the rows.
    dualadjusttest::clickIn(*w, w->renamebutton);
    answerName(QStringLiteral("Alpha"), Qt::Key_Return);
    EXPECT_EQ(tempoNames(), (QStringList{"Alpha", "Alpha", "Beta"}));
    // mid(1) skips the remaining effect row, "Wide".
    EXPECT_EQ(w->ListRow.mid(1), (QStringList{"Alpha", "Alpha", "Beta"}));

    // Cancelling the name window changes nothing.
    clickRow(*w, 3);
    // Row 3 is "Beta" by now, after the reordering.
    dualadjusttest::clickIn(*w, w->renamebutton);
    answerName(QStringLiteral("Zeta"), Qt::Key_Escape);
    EXPECT_EQ(tempoNames(), (QStringList{"Alpha", "Alpha", "Beta"}));
    EXPECT_EQ(w->List->listn(), 3) << "and keeps the selection";

    // Return closes the window without deleting the selected preset.
    QTest::keyClick(w->Main->canvas(), Qt::Key_Return);
    // Row 3 is still selected from the cancelled rename, so a Return that deleted would take
    // "Beta" out of the names checked next.
    ASSERT_TRUE(guitest::waitUntil([] { return !EffectPresetWin::exists(); })) << "Return did not close it";
    EXPECT_EQ(tempoNames(), (QStringList{"Alpha", "Alpha", "Beta"}));
    EXPECT_EQ(effm::Presets.size(), 1u);
}

TEST_F(PresetsAndNotesInTheProgram, TheNotesWindowHidesWithEscapeAndShowsAgainAsItWas)
{
    // The menu entry shows this same window, so one Ref serves for every hide and show below.
    const Ref<edittextwin> notes = app().notesp;
    ASSERT_TRUE(notes) << "the start made no notes window";
    ASSERT_FALSE(notes->IsVisible());
    const Ref<DMenu> menu = openBarMenu(QStringLiteral("Edit"));
    ASSERT_TRUE(menu);
    ASSERT_TRUE(clickMenuEntry(menu, QStringLiteral("Notes...")));
    ASSERT_TRUE(guitest::waitUntil([&] { return notes->IsVisible(); })) << "\"Notes...\" showed no window";
    ASSERT_TRUE(QTest::qWaitForWindowExposed(notes->window()));
    QWidget* canvas = notes->interf->canvas();
    const Ref<RevisionFieldsc>& field = notes->RevisionField;
    QTest::keyClicks(canvas, QStringLiteral("first line"));
    // Sixty line breaks give the field enough lines for the scroll position set below to mean
    // something.
    for (int i = 0; i < 60; ++i)
        QTest::keyClick(canvas, Qt::Key_Return);
    QTest::keyClicks(canvas, QStringLiteral("last"));
    QTest::qWait(150);
    ASSERT_TRUE(field->inputorig.startsWith(QStringLiteral("first line"))) << field->inputorig.toStdString();
    field->ScrollPosition(5);
    const QString text = field->inputorig;
    // Read back after the call, so what has to survive hiding is the position the field really
    // took, whether or not that is 5.
    const std::int64_t scroll = field->ScrollPositionv;
    const std::int64_t note = field->notesContp->listn;
    guitest::saveScreen(dualadjusttest::grabs, QStringLiteral("notes"), notes->window()->grab().toImage());

    QTest::keyClick(canvas, Qt::Key_Escape);
    ASSERT_TRUE(guitest::waitUntil([&] { return !notes->IsVisible(); })) << "Escape did not hide it";
    // Shown directly, not through the menu, so the checks below are about what the window itself
    // keeps.
    notes->Show();
    ASSERT_TRUE(guitest::waitUntil([&] { return notes->IsVisible(); }));
    EXPECT_EQ(field->inputorig, text);
    EXPECT_EQ(field->ScrollPositionv, scroll);
    EXPECT_EQ(field->notesContp->listn, note);
    QTest::keyClick(canvas, Qt::Key_Escape);

    // "Notes..." on a deck that holds no entry opens nothing.
    const Ref<ppla> deck = mawra::pla.value(1);
    ASSERT_TRUE(deck);
    ASSERT_FALSE(deck->TheItem);
    deckoptions::notes(*deck);
    // A null Ref means that no window was made, not just that none is visible.
    EXPECT_FALSE(deck->notesw);
}

TEST_F(PresetsAndNotesInTheProgram, TheCompositionEditorsTxtOpensTheCompositionsNotesUntilItsReset)
{
    const Ref<complayerview>& editor = playbackOptions::complview[0];
    ASSERT_TRUE(editor && editor->clp) << "the start made no composition editor";
    compLayer& composition = *editor->clp;
    // With no window at first, the one found after the press must come from "Txt".
    ASSERT_FALSE(composition.notesw);
    // A key bound to "Txt" presses and releases it; the release opens.
    editor->KeyPressed(QStringLiteral("Txt"));
    // The test's own Ref keeps the window within reach after the reset has cleared the
    // composition's, so its visibility can still be checked at the end.
    const Ref<edittextwin> window = composition.notesw;
    ASSERT_TRUE(window) << "\"Txt\" made no notes window";
    // The window edits the composition's own notes object, which is why the typed text can be read
    // back from composition.notes below.
    EXPECT_EQ(window->cont, composition.notes);
    EXPECT_NE(window, app().notesp);
    ASSERT_TRUE(guitest::waitUntil([&] { return window->IsVisible(); })) << "\"Txt\" showed no window";
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window->window()));
    QTest::keyClicks(window->interf->canvas(), QStringLiteral("part notes"));
    QTest::qWait(100);
    EXPECT_TRUE(composition.notes->CurNote()->s.startsWith(QStringLiteral("part notes")))
        << composition.notes->CurNote()->s.toStdString();

    // Hidden and pressed again: the same window, its text kept.
    QTest::keyClick(window->interf->canvas(), Qt::Key_Escape);
    ASSERT_TRUE(guitest::waitUntil([&] { return !window->IsVisible(); }));
    editor->KeyPressed(QStringLiteral("Txt"));
    // The identity is checked as well as the text, since a second window on the same notes would
    // show the same words.
    EXPECT_EQ(composition.notesw, window);
    ASSERT_TRUE(guitest::waitUntil([&] { return window->IsVisible(); }));
    EXPECT_TRUE(window->RevisionField->inputorig.startsWith(QStringLiteral("part notes")));

    // A reset of the composition closes its notes window and lets it go.
    composition.ResetMain();
    EXPECT_FALSE(composition.notesw);
    EXPECT_FALSE(window->IsVisible());
}
