// The text list editor on a real offscreen window, opened for a grouping-type
// list and driven by QTest clicks on its rows and buttons, with the name
// dialog answered through the scripted windows: renames that re-sort, the
// current row that keeps its index, delete, "Done" storing the distinct
// names in order or handing the rows to the control that asked, a rename
// answered after the editor closed, and the drawn rows; grabs of the window.
#include "listdialogstest.h"

#include "ui/dialogs/valuedialogs.h"
#include "base/settings/prefmo.h"
#include "model/songs/notes.h"
#include "ui/kit/skinmanager/colormods.h"
#include "ui/kit/dialogs/dialogparts.h"
#include "ui/kit/dialogs/textlistedit.h"
#include "ui/kit/dialogs/textlisteditparts.h"
#include "ui/kit/skinmanager/skincolours.h"

using platform::New;
using platform::Ref;

namespace {

// Blue is 0xe0 = 224 and red 0x60 = 96, a difference of 128. The drawing test relies on this when
// it asks for more than 60 between them on the current row.
const platform::Color selected{0x60, 0x90, 0xe0};

// A control that asked for an edit and keeps what "Done" hands it.
class Asker : public sc {
public:
    // Keeps the arguments as they came and counts the calls, so that a second delivery would show
    // as well as a missing one.
    void editedTextRowse(const QStringList& rows, const QStringList& rows2, const QString& id) override
    {
        got = rows;
        got2 = rows2;
        gotId = id;
        ++calls;
    }
    QStringList got, got2;
    QString gotId;
    int calls = 0;
};

// Opens the editor on grouping-type list 0 and drives it by clicks. The editor is a single shared
// instance and the lists are global, so both have to be put back after a test or the next one
// would start from their leftovers.
class TextListEditor : public listdialogs::Fixture {
protected:
    void SetUp() override
    {
        listdialogs::Fixture::SetUp();
        // Copies the references, not the lists. That is enough because open() replaces entry 0
        // with a new list and leaves the original object unchanged.
        saved = prefmo::groupingTypesp;
        // Set before LoadColors() runs, so that colours derived from the list colours start from
        // the test's value.
        MoreGlobals::ListColors[9] = selected;
        Colormods::LoadColors();
    }
    void TearDown() override
    {
        // exists() is asked first because instance() also hands out an editor when none is open,
        // as the hand-over test uses it. The editor is closed before the lists are restored, so
        // nothing it does on closing can reach them.
        if (textListEdit::exists())
            textListEdit::instance()->Closer();
        prefmo::groupingTypesp = saved;
        listdialogs::Fixture::TearDown();
    }
    // Opens the editor on grouping-type list 0 holding the names.
    Ref<textListEdit> open(const QStringList& names)
    {
        // A new list each time, so an opening does not see what an earlier "Done" stored.
        auto list = New<groupingTypeS>();
        list->types = names;
        prefmo::groupingTypesp[0] = list;
        prefmo::editGroupingTypes(0);
        // Expected and not asserted, since the fatal form cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(textListEdit::exists());
        return textListEdit::instance();
    }
    // Looks the editor up afresh on every call. After a close it must not be used to inspect the
    // old editor; a test that needs that has to take its own reference beforehand.
    static Ref<textListEdit> ed() { return textListEdit::instance(); }
    QWidget* canvas() { return ed()->Main->canvas(); }
    // Rows are 18 pixels high from 30 down, and 9 more reaches the middle: row 2 is at 30 + 36 + 9
    // = 75. The row is not checked against the list, so a number past the end gives a point in the
    // blank area below.
    QPoint rowAt(int row) const { return QPoint(16 + 60, 30 + row * 18 + 9); }
    void pickRow(int row) { click(canvas(), rowAt(row)); }
    // Presses "Rename"; the name dialog it opened, or none.
    Ref<NameWindow> rename()
    {
        // The scripted windows collect the name dialogs opened. Comparing the size before and
        // after the click keeps an earlier dialog from being taken for a new one.
        const qsizetype before = scripted.nameWindows.size();
        click(canvas(), *ed()->renamebutton);
        return scripted.nameWindows.size() > before ? scripted.nameWindows.last() : nullptr;
    }
    static QStringList stored() { return prefmo::groupingTypesp[0]->types; }

    std::array<Ref<groupingTypeS>, 2> saved;
};

} // namespace

TEST_F(TextListEditor, RenamingTheFirstRowResortsAndTheCurrentRowKeepsItsIndex)
{
    struct Case {
        QString typed;
        QStringList rows;
        QString onCurrent;
    };
    // The first row, "b", is renamed and the rows sorted again. With "z" the list becomes c, d, z
    // and index 0 now holds "c": the current row is an index and does not follow the renamed name.
    // An empty name is accepted and sorts first, and a duplicate stays in the editor as two rows.
    const Case cases[] = {
        {"a", {"a", "c", "d"}, "a"},
        {"z", {"c", "d", "z"}, "c"},
        {"", {"", "c", "d"}, ""},
        {"c", {"c", "c", "d"}, "c"},
    };
    for (const Case& c : cases) {
        open({"b", "c", "d"});
        EXPECT_EQ(ed()->window()->size(), QSize(433, 388));
        pickRow(0);
        ASSERT_EQ(ed()->current(), 0) << c.typed;
        const Ref<NameWindow> dialog = rename();
        ASSERT_TRUE(dialog) << c.typed;
        EXPECT_EQ(dialog->text, QStringLiteral("b"));
        EXPECT_EQ(dialog->selStart, 0);
        EXPECT_EQ(dialog->selLength, 1) << "the whole name is selected";
        dialog->text = c.typed;
        dialog->Answer(true);
        EXPECT_EQ(ed()->rowsA, c.rows) << c.typed;
        // ListRow, the rows the list shows, has to stay in step with the edited rowsA.
        EXPECT_EQ(ed()->ListRow, c.rows) << c.typed;
        EXPECT_EQ(ed()->List->ListCount(), 3) << c.typed;
        EXPECT_EQ(ed()->current(), 0) << c.typed;
        EXPECT_EQ(ed()->rowsA[ed()->current()], c.onCurrent) << c.typed;
        if (c.typed == QLatin1String("z"))
            guitest::saveScreen(listdialogs::label, QStringLiteral("textlist-renamed-z"), grab(ed()->window()));
        click(canvas(), *ed()->donebutton);
        EXPECT_FALSE(textListEdit::exists()) << c.typed;
        settle();
    }
    // Every round opened a new list, so this sees the last case alone: the rows c, c, d were
    // stored as c, d.
    EXPECT_EQ(stored(), QStringList({"c", "d"})) << "a repeated name is stored once, in order";
}

TEST_F(TextListEditor, DrawsOnlyTheCurrentRowHighlightedWithTheColumnSeparator)
{
    open({"b", "c", "d"});
    pickRow(1);
    const platform::Color listBack = MoreGlobals::ListColors[4];
    const QImage image = grab(ed()->window());
    guitest::saveScreen(listdialogs::label, QStringLiteral("textlist"), image);
    // The comparisons below mask off the alpha byte on both sides, so just the red, green and blue
    // of the grabbed pixel count.
    const auto rgb = [](platform::Color c) { return qRgb(c.red, c.green, c.blue); };
    // x = 186 lies to the right of the one-letter names and to the left of the separator at 16 +
    // 199 = 215, so the pixel there shows the row's fill and nothing else.
    const int blankX = 16 + 170;
    EXPECT_EQ(image.pixel(blankX, rowAt(0).y()) & 0xFFFFFF, rgb(listBack) & 0xFFFFFF);
    EXPECT_EQ(image.pixel(blankX, rowAt(2).y()) & 0xFFFFFF, rgb(listBack) & 0xFFFFFF);
    // The fill is tested by its blue cast instead of an exact value, which leaves room for
    // shading.
    const QColor current(image.pixel(blankX, rowAt(1).y()));
    EXPECT_GT(current.blue(), current.red() + 60) << "the current row is filled in the selected-row colour";
    // The separator is an even mix of the two colours and is expected on the current row as well
    // as on the others.
    const QRgb separator = rgb(Colormods::Mix2Colors(selected, Colormods::getdisplaycolor, 0.5));
    for (int row = 0; row < 3; ++row)
        EXPECT_EQ(image.pixel(16 + 199, rowAt(row).y()) & 0xFFFFFF, separator & 0xFFFFFF) << row;
    // Three rows end at 30 + 3 * 18 = 84, and this point is at 30 + 72 + 9 = 111.
    EXPECT_EQ(image.pixel(16 + 60, rowAt(4).y()) & 0xFFFFFF, rgb(listBack) & 0xFFFFFF) << "no rows below the list";
}

TEST_F(TextListEditor, WithoutACurrentRowRenameAndDeleteDoNothing)
{
    open({});
    EXPECT_EQ(ed()->List->ListCount(), 0);
    EXPECT_FALSE(rename());
    click(canvas(), *ed()->deletebutton);
    guitest::saveScreen(listdialogs::label, QStringLiteral("textlist-empty"), grab(ed()->window()));
    click(canvas(), *ed()->donebutton);
    EXPECT_TRUE(stored().isEmpty());
    settle();

    // The other way to have no current row: the list has names but none has been picked, so
    // current() is -1.
    open({"b", "c"});
    EXPECT_EQ(ed()->current(), -1);
    EXPECT_FALSE(rename());
    click(canvas(), *ed()->deletebutton);
    EXPECT_EQ(ed()->rowsA, QStringList({"b", "c"}));
}

TEST_F(TextListEditor, DeleteRemovesTheCurrentRowAndDoneStoresTheRestInOrder)
{
    open({"b", "c", "d"});
    pickRow(1);
    click(canvas(), *ed()->deletebutton);
    EXPECT_EQ(ed()->rowsA, QStringList({"b", "d"}));
    EXPECT_EQ(ed()->List->ListCount(), 2);
    // A row is picked again before each delete, so the test does not depend on which row is
    // current after one. The rows go from b, c, d to b, d, then d, then none.
    pickRow(0);
    click(canvas(), *ed()->deletebutton);
    pickRow(0);
    click(canvas(), *ed()->deletebutton);
    EXPECT_TRUE(ed()->rowsA.isEmpty()) << "the last row goes too";
    EXPECT_EQ(ed()->current(), -1);
    click(canvas(), *ed()->donebutton);
    EXPECT_TRUE(stored().isEmpty());
}

TEST_F(TextListEditor, CancellingTheNameDialogChangesNothing)
{
    open({"b", "c", "d"});
    pickRow(2);
    const Ref<NameWindow> dialog = rename();
    ASSERT_TRUE(dialog);
    // "a" would sort to the front, so an edit that slipped through would change the order as well
    // as the name.
    dialog->text = QStringLiteral("a");
    dialog->Answer(false);
    EXPECT_EQ(ed()->rowsA, QStringList({"b", "c", "d"}));
    EXPECT_EQ(ed()->current(), 2);
}

TEST_F(TextListEditor, ARenameAnsweredAfterTheEditorClosedDeliversNothing)
{
    open({"b", "c", "d"});
    pickRow(0);
    const Ref<NameWindow> dialog = rename();
    ASSERT_TRUE(dialog);
    // This reference keeps the closed editor's object alive, so its rows can still be read after
    // the late answer.
    const Ref<textListEdit> closedEditor = ed();
    click(canvas(), *ed()->donebutton);
    settle();
    EXPECT_EQ(stored(), QStringList({"b", "c", "d"}));

    dialog->text = QStringLiteral("zz");
    dialog->Answer(true);
    EXPECT_FALSE(dialog->IsOpen()) << "the name dialog closes normally";
    EXPECT_EQ(closedEditor->rowsA, QStringList({"b", "c", "d"})) << "nothing reaches the closed editor";
    EXPECT_EQ(stored(), QStringList({"b", "c", "d"}));
    // The late answer must not bring an editor back by asking for the shared instance.
    EXPECT_FALSE(textListEdit::exists());
}

TEST_F(TextListEditor, DoneHandsTheRowsToTheControlThatAsked)
{
    const Ref<textListEdit> editor = textListEdit::instance();
    auto asker = New<Asker>();
    // Left unsorted on purpose: the asker receives m, k, so neither opening nor "Done" sorts rows
    // that were not renamed. The second column has one row fewer than the first, which must be
    // accepted.
    editor->rowsA = QStringList({"m", "k"});
    editor->rowsB = QStringList({"second"});
    editor->id = QStringLiteral("presets");
    // With a control to return to, "Done" hands it the rows and the id. The fields are set before
    // Construct(), which builds the shown rows from them.
    editor->returnto = asker;
    editor->Construct();
    EXPECT_EQ(editor->ListRowB, QStringList({"second"})) << "the second column reaches as far as rowsB";
    guitest::saveScreen(listdialogs::label, QStringLiteral("textlist-twocolumns"), grab(editor->window()));
    click(canvas(), *editor->donebutton);
    EXPECT_EQ(asker->calls, 1);
    EXPECT_EQ(asker->got, QStringList({"m", "k"}));
    EXPECT_EQ(asker->got2, QStringList({"second"}));
    EXPECT_EQ(asker->gotId, QStringLiteral("presets"));
}

TEST_F(TextListEditor, ADoubleClickOnARowRenamesIt)
{
    open({"b", "c", "d"});
    const qsizetype before = scripted.nameWindows.size();
    // 60 ticks set the first click apart from anything earlier, and the 5 ticks between the clicks
    // make them a double click.
    clock.advanceTicks(60);
    QTest::mouseClick(canvas(), Qt::LeftButton, {}, rowAt(1));
    clock.advanceTicks(5);
    QTest::mouseClick(canvas(), Qt::LeftButton, {}, rowAt(1));
    // Exactly one more dialog: the pair of clicks must not open two.
    ASSERT_EQ(scripted.nameWindows.size(), before + 1);
    EXPECT_EQ(scripted.nameWindows.last()->text, QStringLiteral("c"));
    scripted.nameWindows.last()->text = QStringLiteral("a");
    scripted.nameWindows.last()->Answer(true);
    EXPECT_EQ(ed()->rowsA, QStringList({"a", "b", "d"}));
}

TEST_F(TextListEditor, ClosedByThePlatformItDropsItsEditsAndTheNextOpeningStartsAfresh)
{
    open({"b", "c", "d"});
    pickRow(0);
    // This edit exists in the editor alone; closing without "Done" must leave "b" in the stored
    // list.
    click(canvas(), *ed()->deletebutton);
    QPointer<QWidget> shown = ed()->window();
    ASSERT_TRUE(shown->close());
    EXPECT_FALSE(textListEdit::exists());
    settle();
    EXPECT_TRUE(shown.isNull());
    EXPECT_EQ(stored(), QStringList({"b", "c", "d"}));
    open({"b", "c", "d"});
    // Had the old rows survived, the list would now read c, d, b, c, d.
    EXPECT_EQ(ed()->rowsA, QStringList({"b", "c", "d"})) << "a fresh editor, not the old rows appended";
}
