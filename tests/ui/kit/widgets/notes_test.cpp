// The text view in notes mode inside the notes window: the caption, typing
// through the host canvas and the 60 ms re-break, the notes menu and its
// choices (save, rename, delete, unsaved, sizes, close), notes named like
// commands, and the export of all notes to a text file.
#include "textviewtest.h"

#include "base/dialogs/messageboxes.h"
#include "model/songs/notes.h"
#include "platform/folderitem.h"
#include "ui/kit/dialogs/edittextwin.h"
#include "ui/kit/labels/labelsc.h"
#include "ui/kit/menus/dmenu.h"
#include "ui/kit/scrollbars/zembrioscrollbarsc.h"
#include "ui/kit/widgets/revfieldtimer.h"
#include "ui/kit/windows/windowm.h"
#include "ui/library/filebrowsermodule.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>

using namespace textviewtest;
using platform::New;
using platform::Ref;

namespace {

// Tests fill cont, or point its listn at a note, before open() hands it to a new window.
// Afterwards they compare the text kept in cont with the view's inputorig and the caption. Menu
// commands go through choose(), keys through type() and name dialogs through name(), with scripted
// windows in place of real dialogs.
class Notes : public Fixture {
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        // This value is global and outlives a test, so it is put back to -1 before each one.
        Globals::messaskerchecked = -1;
        cont = New<notesCont>();
    }
    void TearDown() override
    {
        // The chooser is global too, and the one set by the export test captures that test's local
        // variables by reference. They are gone by now, so an empty chooser replaces it.
        FileBrowserModule::SetChooser({});
        window = nullptr;
        Fixture::TearDown();
    }
    // The notes window over cont, built and shown.
    Ref<RevisionFieldsc> open()
    {
        window = New<edittextwin>();
        // The container is handed over before Construct, and callers prepare it earlier still:
        // with listn at 1 the window comes up showing the second note. Another call to open()
        // replaces window with a new one over the current cont.
        window->cont = cont;
        window->Construct();
        window->Show();
        // Mouse and key events are sent to this widget, so the test waits until it is on screen.
        // EXPECT is used because ASSERT cannot stand in a function that returns a value.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window->interf->canvas()));
        return window->RevisionField;
    }
    QWidget* surface() const { return window->interf->canvas(); }
    // A secondary click in the view, which opens the notes menu.
    Ref<DMenu> menu()
    {
        const RevisionFieldsc& v = *window->RevisionField;
        // The point is in canvas coordinates, 30 pixels inside the view's top left corner. The
        // menu stays open on return, so the caller ends it with StopMenu before opening another.
        const QPoint at(int(v.lef + 30), int(v.topp + 30));
        QTest::mousePress(surface(), Qt::RightButton, {}, at);
        QTest::mouseRelease(surface(), Qt::RightButton, {}, at);
        return window->interf->CurrentMenu;
    }
    // Separators are kept as "-", so a position in this list is also an index into the menu's
    // Items, which choose() relies on. A null menu gives an empty list.
    static QStringList entries(const Ref<DMenu>& m)
    {
        QStringList texts;
        if (m)
            for (const auto& item : m->Items)
                texts << item->text;
        return texts;
    }
    // The row of a note of that name: the rows that carry a tag.
    static qsizetype noteRow(const Ref<DMenu>& m, const QString& text)
    {
        // The text alone is not enough, since a note may be called "Close" like the command; the
        // tag tells the two apart. A null menu ends the loop at once and gives -1.
        for (qsizetype i = 0; m && i < m->Items.size(); ++i)
            if (m->Items[i]->text == text && !m->Items[i]->Tag.IsNull())
                return i;
        return -1;
    }
    // Chooses the command row of that text, or with note set the note's row.
    void choose(const QString& text, bool note = false)
    {
        // The row is selected by a direct call, not by a click on it. A failed ASSERT leaves only
        // this helper, and the calling test runs on with nothing chosen.
        const Ref<DMenu> m = menu();
        ASSERT_TRUE(m) << "no notes menu";
        const qsizetype row = note ? noteRow(m, text) : entries(m).indexOf(text);
        ASSERT_GE(row, 0) << text.toStdString();
        m->SelectedItem(row);
        window->interf->StopMenu(false, false);
    }
    void type(const QString& keys)
    {
        // toLatin1 turns a character outside Latin-1 into 0, so keys may hold only Latin-1 text.
        for (const QChar c : keys)
            QTest::keyClick(surface(), c.toLatin1());
    }
    // Answers the open name window with the name.
    void name(const QString& typed)
    {
        ASSERT_FALSE(windows.nameWindows.isEmpty());
        // The newest window is answered, so this is called right after the choice that opened it.
        // Answer(false) is the cancelling counterpart.
        const Ref<NameWindow> w = windows.nameWindows.last();
        w->text = typed;
        w->Answer(true);
    }
    // Named notes "N1", "N2", "N3" holding "t1", "t2", "t3".
    void three()
    {
        // Names count from 1 but notesp counts from 0, so listn 1 means "N2".
        for (int i = 1; i <= 3; ++i)
            cont->add(QStringLiteral("N%1").arg(i), QStringLiteral("t%1").arg(i));
    }
    QString caption() const { return window->RevisionCaption->TextValue; }
    // The notes window's canvas as drawn now, with its open menu.
    QImage canvasImageOf()
    {
        window->interf->DrawAll(nullptr, false, 0);
        return window->interf->dbpv->pv->image();
    }

    Ref<notesCont> cont;
    Ref<edittextwin> window;
};

} // namespace

TEST_F(Notes, ANewContainerShowsTheUnsavedNoteAndOffersNoDeleteOrRename)
{
    auto v = open();
    EXPECT_EQ(caption(), "Notes");
    EXPECT_EQ(v->tsize, 13);
    EXPECT_TRUE(v->HasFocus);
    ASSERT_TRUE(v->timerp);
    EXPECT_EQ(v->timerp->Period(), 60);
    const Ref<DMenu> m = menu();
    ASSERT_TRUE(m);
    EXPECT_EQ(m->name, "notes mn");
    EXPECT_EQ(entries(m), (QStringList{"Close", "Copy", "Paste", "Clear", "-", "Save All as Text File...", "Save...",
                                       "Unsaved", "-", "-", "Size 1", "Size 2", "Size 3"}));
    // Index 10 is "Size 1" in the list just compared, counting both kinds of separator rows:
    // "Close" is 0, "Unsaved" is 7, and two separators follow.
    EXPECT_TRUE(m->Items[10]->Checked) << "size 1 is the setting's default";
    guitest::saveScreen(QStringLiteral("ui-widgets"), QStringLiteral("notes-menu-new"), canvasImageOf());
    window->interf->StopMenu(false, true);

    // A view without a container ignores keys and secondary clicks.
    auto plain = view(100, 100);
    plain->KeyDown(QStringLiteral("a"));
    plain->Opened();
    EXPECT_TRUE(plain->inputorig.isEmpty());
    EXPECT_FALSE(plain->timerp);
}

TEST_F(Notes, TypedKeysGoToTheCurrentNoteAndShowAtTheNextTick)
{
    auto v = open();
    // The text reaches the container at once, while the broken rows wait for the tick: upd1 is 1
    // until the timer has rebuilt them. The wait of up to 2000 ms leaves a slow machine ample room
    // beyond the 60 ms period.
    type(QStringLiteral("ab"));
    EXPECT_EQ(cont->def->s, "ab");
    EXPECT_EQ(v->upd1, 1);
    EXPECT_TRUE(guitest::waitUntil([&] { return v->upd1 == 0; }, 2000)) << "the 60 ms timer re-breaks";
    EXPECT_EQ(v->rows, QStringList{"ab"});
    QTest::keyClick(surface(), Qt::Key_Backspace);
    EXPECT_EQ(v->inputorig, "a");
    EXPECT_EQ(cont->def->s, "a");
    QTest::keyClick(surface(), Qt::Key_Backspace);
    // This is the third Backspace for two typed characters, so it meets an empty note and must
    // leave it empty.
    QTest::keyClick(surface(), Qt::Key_Backspace);
    EXPECT_EQ(cont->def->s, "");

    // Return starts a row; many rows scroll to the end.
    for (int i = 0; i < 40; ++i) {
        type(QStringLiteral("x"));
        QTest::keyClick(surface(), Qt::Key_Return);
    }
    // The tick is called directly instead of waited for. After 40 rounds the last Return leaves an
    // empty row that RowCount does not count but scrolling does, hence 40 + 1; with 10 visible
    // rows the position would be 31.
    v->timer();
    EXPECT_EQ(v->RowCount(), 40);
    EXPECT_EQ(v->ScrollPositionv, 40 + 1 - v->MaxVisible());
    EXPECT_EQ(window->FieldScrollbar->Value(), v->ScrollPositionv) << "the window's bar follows";

    // The window's bar scrolls the view.
    window->FieldScrollbar->Value(3.0);
    EXPECT_EQ(v->ScrollPositionv, 3);
}

TEST_F(Notes, SaveAddsANamedNoteAndMakesItCurrent)
{
    auto v = open();
    type(QStringLiteral("idea"));
    choose(QStringLiteral("Save..."));
    ASSERT_EQ(windows.nameWindows.size(), 1);
    EXPECT_EQ(windows.nameWindows.last()->text, "Untitled");
    EXPECT_EQ(windows.nameWindows.last()->action, "save");
    name(QStringLiteral("Plans"));
    ASSERT_EQ(cont->Count(), 1);
    EXPECT_EQ(cont->notesp[0]->na, "Plans");
    EXPECT_EQ(cont->notesp[0]->s, "idea");
    EXPECT_EQ(cont->listn, 0);
    // Saving moves the text: the new note holds "idea", listn points at it and the unsaved note is
    // empty again.
    EXPECT_EQ(cont->def->s, "");
    EXPECT_EQ(caption(), "Plans");

    // Rename and the menu of a named note.
    const QStringList offered = entries(menu());
    EXPECT_TRUE(offered.contains("Delete"));
    EXPECT_TRUE(offered.contains("Delete All..."));
    EXPECT_TRUE(offered.contains("Rename..."));
    EXPECT_EQ(offered.count("Plans"), 1);
    // choose() opens a menu of its own, so the one opened for reading is closed first.
    window->interf->StopMenu(false, true);
    choose(QStringLiteral("Rename..."));
    EXPECT_EQ(windows.nameWindows.last()->text, "Plans");
    name(QStringLiteral("Later"));
    EXPECT_EQ(cont->notesp[0]->na, "Later");
    EXPECT_EQ(caption(), "Later");

    // A cancelled name dialog changes nothing.
    choose(QStringLiteral("Save..."));
    windows.nameWindows.last()->Answer(false);
    EXPECT_EQ(cont->Count(), 1);

    // "Unsaved" shows the empty unsaved note again.
    choose(QStringLiteral("Unsaved"));
    // A listn of -1 stands for the unsaved note, which lives in def and not in notesp.
    EXPECT_EQ(cont->listn, -1);
    EXPECT_EQ(v->inputorig, "");
    EXPECT_EQ(caption(), "Notes");
}

TEST_F(Notes, DeleteAsksAndShowsTheNoteThatTakesThePlace)
{
    three();
    cont->listn = 1;
    auto v = open();
    EXPECT_EQ(v->inputorig, "t2");

    // The answer is queued before the choice because the question is asked and answered while
    // choose() runs. Escape means no and Return means yes.
    windows.Script(ScriptedWindows::PressEscape());
    choose(QStringLiteral("Delete"));
    EXPECT_EQ(cont->Count(), 3) << "answered no";
    EXPECT_EQ(windows.questions.last().message, "Really delete this note?");

    windows.Script(ScriptedWindows::PressReturn());
    choose(QStringLiteral("Delete"));
    ASSERT_EQ(cont->Count(), 2);
    // Removing index 1 from N1, N2, N3 leaves N1, N3, so N3 now has index 1. The typed "!" proves
    // that the view also writes to that note and not just shows it.
    EXPECT_EQ(v->inputorig, "t3");
    EXPECT_EQ(caption(), "N3");
    type(QStringLiteral("!"));
    EXPECT_EQ(cont->notesp[1]->s, "t3!");
    EXPECT_EQ(cont->notesp[0]->s, "t1");

    // Delete All takes two yes answers.
    windows.Script(ScriptedWindows::PressReturn());
    // The first question gets a yes and the second a no, so both remaining notes must survive.
    windows.Script(ScriptedWindows::PressEscape());
    choose(QStringLiteral("Delete All..."));
    EXPECT_EQ(cont->Count(), 2);
    windows.Script(ScriptedWindows::PressReturn());
    windows.Script(ScriptedWindows::PressReturn());
    choose(QStringLiteral("Delete All..."));
    EXPECT_EQ(cont->Count(), 0);
    EXPECT_EQ(caption(), "Notes");
}

TEST_F(Notes, ANoteNamedLikeACommandOpensAsThatNote)
{
    for (const QString& named : {QStringLiteral("Close"), QStringLiteral("Delete"), QStringLiteral("Size 3"),
                                 QStringLiteral("clear")}) {
        SCOPED_TRACE(named.toStdString());
        cont = New<notesCont>();
        cont->add(QStringLiteral("First"), QStringLiteral("one"));
        cont->add(named, QStringLiteral("the note's own text"));
        auto v = open();
        choose(named, true);
        EXPECT_EQ(cont->listn, 1);
        EXPECT_EQ(v->inputorig, "the note's own text");
        EXPECT_EQ(caption(), named);
        EXPECT_TRUE(window->IsVisible()) << "no command ran";
        EXPECT_EQ(cont->Count(), 2);
        // The "Size 3" command would store 2 here, so 0 shows that it did not run. The visible
        // window and the count of 2 do the same for "Close" and "Delete".
        EXPECT_EQ(Globals::Prefs->Int("notes text size", 0), 0);
        const Ref<DMenu> m = menu();
        EXPECT_TRUE(m->Items[std::size_t(noteRow(m, named))]->Checked);
        EXPECT_GT(noteRow(m, named), entries(m).indexOf("Unsaved")) << "the list stands below the commands";
        window->interf->StopMenu(false, true);
    }
}

TEST_F(Notes, ClearCopyPasteSizesAndClose)
{
    cont->add(QStringLiteral("Kept"), QStringLiteral("stored text"));
    cont->listn = 0;
    auto v = open();
    choose(QStringLiteral("Copy"));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "stored text");
    choose(QStringLiteral("Clear"));
    // Clear empties only the view's text. Choosing the note again therefore brings the stored text
    // back, whereas a key typed after Clear overwrites it: the note becomes just "z".
    EXPECT_EQ(v->inputorig, "");
    EXPECT_EQ(cont->notesp[0]->s, "stored text") << "taken over at the next key only";
    choose(QStringLiteral("Kept"), true);
    EXPECT_EQ(v->inputorig, "stored text");
    choose(QStringLiteral("Clear"));
    type(QStringLiteral("z"));
    EXPECT_EQ(cont->notesp[0]->s, "z");

    QGuiApplication::clipboard()->setText(QStringLiteral("more"));
    choose(QStringLiteral("Paste"));
    // Pasted text starts a row of its own, joined to the existing "z" by a carriage return.
    EXPECT_EQ(v->inputorig, "z\rmore");

    choose(QStringLiteral("Size 3"));
    // The setting counts from 0, so "Size 3" stores 2, which gives a text size of 18; the default
    // 0 gave 13.
    EXPECT_EQ(Globals::Prefs->Int("notes text size", 0), 2);
    EXPECT_EQ(notesTextSize(), 18);
    for (const Drawn& t : drawnTexts(*v))
        EXPECT_EQ(t.size, 18);
    EXPECT_EQ(v->krowHeight, measuring(18)->TextHeight()) << "rebuilt at the drawn size";
    const Ref<DMenu> m = menu();
    EXPECT_TRUE(m->Items[std::size_t(entries(m).indexOf("Size 3"))]->Checked);
    EXPECT_FALSE(m->Items[std::size_t(entries(m).indexOf("Size 1"))]->Checked);
    guitest::saveScreen(QStringLiteral("ui-widgets"), QStringLiteral("notes-menu-named"), canvasImageOf());
    window->interf->StopMenu(false, true);

    // Tab opens the menu and changes nothing; Escape and "Close" hide.
    const QString before = v->inputorig;
    QTest::keyClick(surface(), Qt::Key_Tab);
    EXPECT_TRUE(window->interf->CurrentMenu);
    EXPECT_EQ(v->inputorig, before);
    window->interf->StopMenu(false, true);
    QTest::keyClick(surface(), Qt::Key_Escape);
    EXPECT_FALSE(window->IsVisible());
    window->Show();
    EXPECT_EQ(v->inputorig, before) << "shown as it was left";
    choose(QStringLiteral("Close"));
    EXPECT_FALSE(window->IsVisible());
}

TEST_F(Notes, SaveAllWritesEveryNoteToTheChosenFile)
{
    const QString path = QDir::homePath() + QStringLiteral("/exported notes.txt");
    std::vector<FileBrowserModule::ChooserRequest> asked;
    Ref<platform::FolderItem> answer;
    // answer is captured by reference. While it is null the chooser acts as cancelled, and
    // assigning it later changes the reply without setting a new chooser.
    FileBrowserModule::SetChooser([&](const FileBrowserModule::ChooserRequest& request) {
        asked.push_back(request);
        return answer;
    });
    cont->def->s = QStringLiteral("loose thought");
    cont->add(QStringLiteral("Caf\u00e9"), QStringLiteral("na\u00efve"));
    cont->add(QStringLiteral("Second"), QStringLiteral("two"));
    open();

    choose(QStringLiteral("Save All as Text File..."));
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].suggestedName, "Notes.txt");
    EXPECT_FALSE(QFile::exists(path)) << "cancelled: nothing written";

    answer = New<platform::FolderItem>(path);
    choose(QStringLiteral("Save All as Text File..."));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // The file starts with the three-byte UTF-8 mark, which mid(3) skips below. Each note is then
    // its name, its text and the rule on separate lines; the unsaved note has no name, so its
    // block starts with an empty line.
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
    const QByteArray rule = "//////////////////////";
    EXPECT_EQ(bytes.mid(3), "\nloose thought\n" + rule + "\n" + QStringLiteral("Caf\u00e9\nna\u00efve\n").toUtf8() +
                                rule + "\nSecond\ntwo\n" + rule + "\n");

    // An empty unsaved note is left out.
    cont->def->s.clear();
    choose(QStringLiteral("Save All as Text File..."));
    // The file is closed and opened again to read the second export from its start. Finding "Café"
    // right after the mark also shows that the file was replaced, not appended to.
    file.close();
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().mid(3).startsWith(QStringLiteral("Caf\u00e9\n").toUtf8()));
}
