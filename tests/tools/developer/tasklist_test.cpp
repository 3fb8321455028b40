// The developer task list on an offscreen host canvas: typed keys, its two
// files in the settings folder, and what it draws.
#include "tests/ui/kit/host/inputtest.h"

#include "tests/platform/qstring_printer.h"
#include "tests/platform/scratch.h"
#include "tests/support/guiapp.h"

#include "base/dialogs/scriptedwindows.h"
#include "platform/folderitem.h"
#include "tools/developer/tasklistsc.h"
#include "tools/developer/ver75add.h"
#include "ui/kit/skinmanager/colormods.h"
#include "ui/kit/gfx/grophicscustom.h"
#include "ui/kit/gfx/pocture.h"

#include <QDir>
#include <QFile>
#include <QTest>

using platform::New;
using platform::Ref;

namespace {

// The two colours lie far apart in red and green, so one threshold per channel can tell drawn text
// from the background.
const platform::Color backColour{0x10, 0x20, 0x30};
const platform::Color ink{0xf0, 0xe0, 0x40};

// Ink, or text smoothed towards it: far nearer the ink than the background.
bool isInk(const QImage& image, int x, int y)
{
    const QColor c = image.pixelColor(x, y);
    // Red runs from 0x10 to 0xf0 and green from 0x20 to 0xe0, so a half blended pixel has 0x80 in
    // both and fails both tests. Blue is left out because it differs only between 0x30 and 0x40.
    return c.red() > 0x90 && c.green() > 0x80;
}

// Rows holding ink between the columns.
int inkedRows(const QImage& image, int fromY, int toY, int fromX, int toX)
{
    int rows = 0;
    for (int y = fromY; y < toY; ++y) {
        for (int x = fromX; x < toX; ++x) {
            if (isInk(image, x, y)) {
                // A row counts once however many of its pixels hold ink, so the result measures
                // the height of the text. toY and toX are exclusive.
                ++rows;
                break;
            }
        }
    }
    return rows;
}

class TaskList : public inputtest::Fixture {
protected:
    void SetUp() override
    {
        inputtest::Fixture::SetUp();
        // Questions go to the scripted windows from here on. The earlier handler is kept so that
        // TearDown can put it back.
        previousWindows = SetWindows(&windows);
        savedBack = Colormods::getdisplaycolor;
        savedInk = Colormods::getdisplaycolorselect;
        // The drawing colours are shared by the whole program, so they are saved first and
        // restored in TearDown.
        Colormods::getdisplaycolor = backColour;
        Colormods::getdisplaycolorselect = ink;
        // Each test starts without stored lists.
        auto probe = New<taskListsc>();
        const Ref<platform::FolderItem> file = probe->binf();
        // A failed assertion leaves SetUp at once, before the folder is worked out and removed.
        ASSERT_TRUE(file);
        written = file->Parent()->NativePath();
        // The whole folder goes, so both list files are missing and each test sees a first start.
        QDir(written).removeRecursively();
    }
    void TearDown() override
    {
        // The list is held by a static reference and would otherwise outlive the test that made
        // it.
        ver75add::tasklist = nullptr;
        Colormods::getdisplaycolor = savedBack;
        Colormods::getdisplaycolorselect = savedInk;
        SetWindows(previousWindows);
        inputtest::Fixture::TearDown();
    }
    // The program's task list, made as the main window makes it, on a canvas
    // of that size with the keyboard focus.
    Ref<taskListsc> placed(int width = 400, int height = 200)
    {
        ver75add::init();
        const Ref<taskListsc> list = ver75add::tasklist;
        // The size is set before the list is put on the canvas, since the drawing tests derive
        // their columns from it.
        list->wid = width;
        list->hei = height;
        makeCanvas(width, height);
        // Qt sends key events to the widget, and SetFocusUp below is the list's own half of the
        // focus. The typing test needs both.
        canvas->canvas()->setFocus();
        canvas->adder(0, list, 0, 0, false, false);
        list->SetFocusUp();
        return list;
    }
    QImage drawn()
    {
        // The canvas is drawn first because the image is read from its buffer.
        canvas->DrawAll(nullptr, false, 0);
        return canvas->dbpv->pv->image();
    }
    // Draws the list alone into a picture of its size.
    static QImage paint(const Ref<taskListsc>& list)
    {
        // Each call draws into a new picture, so nothing from an earlier call can be counted as
        // ink. No canvas is needed.
        auto picture = New<Pocture>(list->wid, list->hei, 32);
        list->DrawContent(New<GrophicsCustom>(picture), false, 0);
        return picture->pv->image();
    }
    void keys(const Ref<taskListsc>& list, const QStringList& pressed)
    {
        // This calls KeyDown directly, without canvas or focus. Each string is one call, so
        // "notes" arrives as a single key of five characters.
        for (const QString& key : pressed)
            list->KeyDown(key);
    }
    static QStringList titles(const Ref<taskListsc>& list)
    {
        QStringList all;
        for (const Ref<listt>& entry : list->listp)
            all << entry->na;
        return all;
    }

    ScriptedWindows windows;
    DialogWindows* previousWindows = nullptr;
    platform::Color savedBack, savedInk;
    // The settings folder that holds both list files, set in SetUp.
    QString written;
};

// KeyDown takes a key as text, so keys without a printable character are one-character strings
// with the codes 8 and 28 to 31.
const QString backspace(QChar(8));
const QString leftArrow(QChar(28));
const QString rightArrow(QChar(29));
const QString upArrow(QChar(30));
const QString downArrow(QChar(31));

} // namespace

TEST_F(TaskList, PlusAndTypedTextAddAnEntryThatSurvivesAReopen)
{
    const Ref<taskListsc> list = placed();
    // The first start shows one empty entry.
    ASSERT_EQ(list->Count(), 1);
    QWidget* view = canvas->canvas();
    // These are real key events sent through the widget, unlike the direct calls made by keys().
    QTest::keyClick(view, '+');
    // Mode 1 is the detail view, where typed text goes into tex[0] of the selected entry. The left
    // arrow leads back to mode 0, where it goes into the title.
    EXPECT_EQ(list->mode, 1);
    QTest::keyClicks(view, QStringLiteral("call the venue"));
    QTest::keyClick(view, Qt::Key_Left);
    EXPECT_EQ(list->mode, 0);
    QTest::keyClicks(view, QStringLiteral("Gig"));
    // "Gig" loses its last letter and gets it back, so the title is right only if both erasing and
    // appending work.
    QTest::keyClick(view, Qt::Key_Backspace);
    QTest::keyClicks(view, QStringLiteral("g"));
    ASSERT_EQ(list->Count(), 2);
    EXPECT_EQ(list->seln, 1);
    EXPECT_EQ(list->listp[1]->na, QStringLiteral("Gig"));
    EXPECT_EQ(list->listp[1]->tex[0], QStringLiteral("call the venue"));

    const QImage image = drawn();
    EXPECT_TRUE(guitest::saveScreen(QStringLiteral("tools-wording"), QStringLiteral("tasklist"), image));
    // The selected second row: its title above the baseline at 22 + 19 and
    // the line under it from x 3 to three quarters of the width.
    EXPECT_GT(inkedRows(image, 41 - 14, 41, 3, 40), 4);
    // Three quarters of 400 is 300, so 299 is the last column of the line and 310 lies just past
    // it.
    for (const int x : {3, 150, 299})
        EXPECT_TRUE(isInk(image, x, 41)) << x;
    EXPECT_FALSE(isInk(image, 310, 41));
    EXPECT_EQ(image.pixelColor(380, 150), QColor(0x10, 0x20, 0x30));

    // Closing stores the lists. The reference is then dropped, so what init() shows next has to
    // come from the file.
    ver75add::close();
    ver75add::tasklist = nullptr;
    ver75add::init();
    const Ref<taskListsc> reopened = ver75add::tasklist;
    ASSERT_EQ(reopened->Count(), 2);
    EXPECT_EQ(reopened->listp[1]->na, QStringLiteral("Gig"));
    EXPECT_EQ(reopened->listp[1]->tex[0], QStringLiteral("call the venue"));
    EXPECT_EQ(reopened->mode, 0);
    // The selection is not stored: it was 1 before closing and starts at 0 again.
    EXPECT_EQ(reopened->seln, 0);
}

TEST_F(TaskList, KeysEditMoveAddAndUnlistByView)
{
    // Each row starts from one empty entry. In the list view "d" and "x" are commands, in the
    // detail view they are text: "d", "X", "?", erase, "!" leaves "dX!". Arrows may leave the
    // list: from 0, up twice and down once ends at -1.
    const struct {
        const char* label;
        QStringList pressed;
        QList<ScriptedWindows::Reply> answers;
        QStringList titles;
        QString description; // of the selected entry
        std::int64_t seln, mode;
    } cases[] = {
        {"title typed and erased", {"a", "b", backspace}, {}, {"a"}, "", 0, 0},
        {"backspace on empty", {backspace, backspace}, {}, {""}, "", 0, 0},
        {"plus adds and selects", {"+", leftArrow, "q"}, {}, {"", "q"}, "", 1, 0},
        {"detail view takes d x ?", {rightArrow, "d", "X", "?", backspace, "!"}, {}, {""}, "dX!", 0, 1},
        {"plus in the detail view", {rightArrow, "+"}, {}, {"", ""}, "", 1, 1},
        {"arrows move without bounds", {upArrow, upArrow, downArrow}, {}, {""}, "", -1, 0},
        {"typing outside the list changes nothing", {upArrow, "z", backspace}, {}, {""}, "", -1, 0},
        {"unlist answered No", {"t", "x"}, {ScriptedWindows::PressEscape()}, {"t"}, "", 0, 0},
        {"unlist the only entry", {"x"}, {ScriptedWindows::PressReturn()}, {}, "", 0, 0},
        {"unlist the last entry", {"+", leftArrow, "+", leftArrow, "x"}, {ScriptedWindows::PressReturn()}, {"", ""},
         "", 1, 0},
        {"unlist outside the list", {downArrow, downArrow, "x"}, {ScriptedWindows::PressReturn()}, {""}, "", 2, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // init() runs again for each row without a close, and the expected titles hold only if
        // nothing carries over from the row before.
        ver75add::init();
        const Ref<taskListsc> list = ver75add::tasklist;
        for (const ScriptedWindows::Reply& reply : c.answers)
            windows.Script(reply);
        windows.questions.clear();
        keys(list, c.pressed);
        EXPECT_EQ(titles(list), c.titles);
        // Unlisting the last of three entries moves the selection from 2 to 1. Outside the list
        // nothing is removed and it stays at 2.
        EXPECT_EQ(list->seln, c.seln);
        EXPECT_EQ(list->mode, c.mode);
        // A selection outside the list, or an emptied list, may have no entry to compare.
        if (const Ref<listt> entry = list->selected()) {
            EXPECT_EQ(entry->tex[0], c.description);
        }
        // One question is expected for each scripted answer, and none where no answer was
        // scripted. Unlisting asks even when the selection is outside the list.
        EXPECT_EQ(windows.questions.size(), c.answers.size());
        if (!windows.questions.isEmpty()) {
            EXPECT_EQ(windows.questions.first().message, QStringLiteral("Unlist the task?"));
        }
    }
}

TEST_F(TaskList, DSwitchesBetweenTwoListsThatKeepTheirOwnFiles)
{
    ver75add::init();
    const Ref<taskListsc> list = ver75add::tasklist;
    keys(list, {"T", "a", "s", "k"});
    keys(list, {"d"});
    EXPECT_EQ(list->projMode, 1);
    EXPECT_EQ(titles(list), QStringList{QString()});
    // "P" names the first entry, "+" adds a second and opens its detail view, so "notes" becomes
    // its description.
    keys(list, {"P", "+", "notes"});
    // The left arrow has to come first, because in the detail view "d" would be typed into the
    // description.
    keys(list, {leftArrow, "d"});
    EXPECT_EQ(list->projMode, 0);
    EXPECT_EQ(titles(list), QStringList{QStringLiteral("Task")});
    keys(list, {"d"});
    ASSERT_EQ(titles(list), (QStringList{QStringLiteral("P"), QString()}));
    EXPECT_EQ(list->listp[1]->tex[0], QStringLiteral("notes"));
    // Both files have to exist although this test never calls close().
    EXPECT_TRUE(QFile::exists(written + QStringLiteral("/tasklist")));
    EXPECT_TRUE(QFile::exists(written + QStringLiteral("/proj objs")));
}

TEST_F(TaskList, AllTenTextsComeBackAndABadFileAddsNothing)
{
    ver75add::init();
    const Ref<taskListsc> list = ver75add::tasklist;
    list->listp[0]->na = QStringLiteral("first");
    auto second = New<listt>();
    second->na = QStringLiteral("zwei ü");
    // Each slot gets its own number, so texts that came back in the wrong slot would show.
    for (std::size_t t = 0; t < second->tex.size(); ++t)
        second->tex[t] = QStringLiteral("text %1").arg(t);
    list->listp.append(second);
    ver75add::close();

    // A separate object reads the file, so its entries cannot be ones left in memory.
    auto reread = New<taskListsc>();
    reread->binin();
    ASSERT_EQ(titles(reread), (QStringList{QStringLiteral("first"), QStringLiteral("zwei ü")}));
    for (std::size_t t = 0; t < second->tex.size(); ++t)
        EXPECT_EQ(reread->listp[1]->tex[t], second->tex[t]);

    // A file that is no task list record adds nothing. A folder in the
    // file's place cannot be opened: one empty entry.
    writeFile(written + QStringLiteral("/tasklist"), QByteArray("no task list record here, only text"));
    auto refused = New<taskListsc>();
    refused->binin();
    EXPECT_EQ(refused->Count(), 0);
    // The file has to go first, because a folder cannot be made where a file of that name stands.
    QFile::remove(written + QStringLiteral("/tasklist"));
    QDir().mkpath(written + QStringLiteral("/tasklist"));
    auto none = New<taskListsc>();
    none->binin();
    EXPECT_EQ(titles(none), QStringList{QString()});
}

TEST_F(TaskList, TheDetailViewBreaksTheDescriptionToTheWidthAndTheWheelScrolls)
{
    // Made without init(), so the list is empty until the test appends its one entry.
    auto list = New<taskListsc>();
    list->wid = 200;
    list->hei = 160;
    list->listp.append(New<listt>());
    list->listp[0]->na = QStringLiteral("Title");
    list->mode = 1;
    const QImage empty = paint(list);
    // An empty description draws nothing under the title.
    EXPECT_EQ(inkedRows(empty, 26, 160, 0, 200), 0);
    EXPECT_GT(inkedRows(empty, 8, 24, 3, 60), 4);

    list->listp[0]->tex[0] = QStringLiteral("short");
    EXPECT_GT(inkedRows(paint(list), 28, 44, 0, 200), 4);
    EXPECT_EQ(inkedRows(paint(list), 46, 160, 0, 200), 0);

    // Sixty letters without a blank, so the text can only be broken inside the word.
    list->listp[0]->tex[0] = QString(60, QLatin1Char('m'));
    const QImage wrapped = paint(list);
    EXPECT_TRUE(guitest::saveScreen(QStringLiteral("tools-wording"), QStringLiteral("tasklist-detail"), wrapped));
    // Three lines or more, each reaching the width less 6 with its last
    // character.
    for (const int baseline : {41, 60, 79}) {
        // The baselines lie 19 apart, the same step as between rows in the list view.
        EXPECT_GT(inkedRows(wrapped, baseline - 10, baseline, 0, 200), 4) << baseline;
        EXPECT_GT(inkedRows(wrapped, baseline - 10, baseline, 180, 200), 0) << baseline;
    }

    list->mode = 0;
    list->MouseWheel(0, 0, 0, -1);
    EXPECT_EQ(list->scrolly, -25);
    const QImage scrolled = paint(list);
    // The line under the first row stood at 22. A scroll position of -25 draws it 25 lower, at 47,
    // and column 100 is inside its three quarters of 200.
    EXPECT_TRUE(isInk(scrolled, 100, 22 + 25));
    EXPECT_FALSE(isInk(scrolled, 100, 22));
}
