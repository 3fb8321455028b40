// The text area window on real offscreen windows, opened through the drawn
// windows from its record: the caption and text, the right-click menu that
// copies the text exactly as given, the presses and keys that close it, the
// exempt corner, the scroll bar kept in step with the view, and two
// independent windows; grabs of the window and of its menu.
#include "listdialogstest.h"

#include "base/dialogs/dialogwindows.h"
#include "platform/gui/clipboard.h"
#include "ui/kit/dialogs/dialogparts.h"
#include "ui/kit/dialogs/drawnwindows.h"
#include "ui/kit/dialogs/textareawindow.h"
#include "ui/kit/labels/labelsc.h"
#include "ui/kit/menus/dmenu.h"
#include "ui/kit/scrollbars/zembrioscrollbarsc.h"
#include "ui/kit/widgets/revisionfieldsc.h"
#include "ui/kit/windows/dwindowbar.h"

#include <QPointer>
#include <QWheelEvent>

using platform::New;
using platform::Ref;

namespace {

// The mix of line ends, a tab, quotes, a non-ASCII letter and a final line feed is deliberate: a
// copy that normalised line ends, trimmed the end or took the wrapped rows would no longer compare
// equal to this string.
const QString sample = QStringLiteral("Version 2.4 notes:\r  * faster start-up\r\t* fixed \"crash\" on quit \u00e9\n");

// Joins with a bare carriage return and puts none after the last line, so n lines carry n - 1
// separators: manyLines(3) has two. Numbering starts at 1.
QString manyLines(int n)
{
    QStringList lines;
    for (int i = 0; i < n; ++i)
        lines << QStringLiteral("Line %1 of the long text").arg(i + 1);
    return lines.join(QLatin1Char('\r'));
}

// Puts a set of drawn windows in place for the length of a test and keeps references to the
// windows opened, so that one left open at the end, or by a failed assertion, is closed before the
// next test compares OpenCount() with exact numbers.
class TextArea : public listdialogs::Fixture {
protected:
    void SetUp() override
    {
        listdialogs::Fixture::SetUp();
        // A dark window colour, as skins give it, under the view's light text.
        MoreGlobals::ListColors[17] = platform::Color{0x30, 0x30, 0x34};
        // Installed after the base fixture's own setup and taken off in TearDown before the base's
        // teardown, so the two nest. SetWindows hands back the set it replaces, which has to be
        // kept for that.
        drawnPrevious = SetWindows(&drawn);
    }
    void TearDown() override
    {
        // A window that a test has already closed is still in the list, but its window() is null
        // then, so Closer() is called just for those still showing.
        for (const Ref<TextAreaWindow>& w : opened)
            if (w->window())
                w->Closer();
        // The references go while the drawn windows are still installed, before the earlier set is
        // put back.
        opened.clear();
        SetWindows(drawnPrevious);
        listdialogs::Fixture::TearDown();
    }
    QWidget* canvas(const Ref<TextAreaWindow>& w) { return w->Main->canvas(); }
    // Right-clicks at the point and chooses the menu's one item.
    void copyText(const Ref<TextAreaWindow>& w, QPoint at)
    {
        // A right-button press opens the menu instead of closing the window, and the open menu is
        // found through Main->CurrentMenu. The assertion below leaves just this helper, not the
        // calling test, so a caller still needs its own check of the result.
        click(canvas(w), at, Qt::RightButton);
        const Ref<DMenu> menu = w->Main->CurrentMenu;
        ASSERT_TRUE(menu);
        choose(w, menu);
    }
    // Presses on the menu's one item, moves over it with the button held,
    // which highlights it, and releases there.
    void choose(const Ref<TextAreaWindow>& w, const Ref<DMenu>& menu)
    {
        // The menu has a single item, so the middle of the menu lies on it. The menu's position is
        // used directly as a point on the canvas.
        const QPoint item(int(menu->left + menu->width / 2), int(menu->top + menu->height / 2));
        // Moves the test clock well past the click that opened the menu, so that the two presses
        // are not close together in time.
        clock.advanceTicks(60);
        QTest::mousePress(canvas(w), Qt::LeftButton, {}, item);
        // A move names no button as its cause, while the left button stands in the set of held
        // buttons. That is how Qt describes a drag, and the menu needs one to highlight the item
        // before the release.
        QMouseEvent move(QEvent::MouseMove, QPointF(item + QPoint(1, 0)), canvas(w)->mapToGlobal(QPointF(item)),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(canvas(w), &move);
        // Releases at the point the move went to, where the highlighted item is.
        QTest::mouseRelease(canvas(w), Qt::LeftButton, {}, item + QPoint(1, 0));
    }

    DrawnWindows drawn{&scripted};
    DialogWindows* drawnPrevious = nullptr;
    std::vector<Ref<TextAreaWindow>> opened;
};

} // namespace

TEST_F(TextArea, ShowsTheCaptionAndTextAndCopiesTheTextExactly)
{
    // Opened the program's way: the record goes to the drawn windows, and the
    // window keeps itself alive with no reference held by the opener.
    New<textareawin>()->Construct(sample, QStringLiteral("Version Status (Online)"));
    ASSERT_EQ(TextAreaWindow::OpenCount(), 1);
    QWidget* shown = nullptr;
    // No reference to this window exists here, so it is looked for among the application's
    // top-level widgets by its frame type. The visibility test passes over frames that were closed
    // but are not yet deleted.
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (dynamic_cast<dialogparts::Frame*>(widget) && widget->isVisible())
            shown = widget;
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->size(), QSize(522, 660));
    QTest::keyClick(shown->findChildren<QWidget*>().value(0), Qt::Key_Space);
    EXPECT_EQ(TextAreaWindow::OpenCount(), 0) << "a key closes it";
    // Lets the closed window's pending deletion run before the next windows open.
    settle();

    // Through the record, then through the class directly for its controls.
    auto record = New<textareawin>();
    // The fields are filled in directly because Open(), unlike Construct() above, returns the
    // window, and the checks below need its controls.
    record->text = sample;
    record->title = QStringLiteral("Version Status (Online)");
    const Ref<TextAreaWindow> w = TextAreaWindow::Open(record);
    opened.push_back(w);
    // The same record is opened a second time: this has to make another window, not bring back the
    // first.
    opened.push_back(TextAreaWindow::Open(record));
    ASSERT_EQ(TextAreaWindow::OpenCount(), 2) << "two independent windows";
    EXPECT_NE(opened[0]->window(), opened[1]->window());

    EXPECT_EQ(w->window()->size(), QSize(522, 660));
    EXPECT_EQ(w->RevisionCaption->TextValue, QStringLiteral("Version Status (Online)"));
    EXPECT_EQ(w->RevisionField->inputorig, sample);
    EXPECT_EQ(w->RevisionField->tsize, 13);
    EXPECT_EQ(QRect(int(w->FieldScrollbar->lef), int(w->FieldScrollbar->topp), 18, 592), QRect(488, 50, 18, 592));
    guitest::saveScreen(listdialogs::label, QStringLiteral("textarea"), grab(w->window()));

    // A known value goes in first, so that the comparison after copying cannot pass on text left
    // in the clipboard by something earlier.
    platform::clipboard::SetText(QStringLiteral("before"));
    click(canvas(w), QPoint(200, 300), Qt::RightButton);
    const Ref<DMenu> menu = w->Main->CurrentMenu;
    ASSERT_TRUE(menu) << "a right-button press shows the menu";
    EXPECT_EQ(menu->name, QStringLiteral("r-click"));
    // Asserted, not just expected, because the next check indexes the first item.
    ASSERT_EQ(menu->Items.size(), 1u);
    EXPECT_EQ(menu->Items[0]->text, QStringLiteral("Copy Text"));
    EXPECT_TRUE(w->window()->isVisible());
    guitest::saveScreen(listdialogs::label, QStringLiteral("textarea-menu"), grab(w->window()));
    choose(w, menu);
    EXPECT_FALSE(w->Main->CurrentMenu);
    EXPECT_EQ(platform::clipboard::Text(), sample) << "the text as given, not the wrapped rows";
    // window() becomes null once the window has closed, so it is tested before isVisible() is
    // called on it.
    EXPECT_TRUE(w->window() && w->window()->isVisible()) << "copying does not close the window";
}

TEST_F(TextArea, AnEmptyTextLeavesTheClipboardAsItWas)
{
    // The text is left unset, so the window opens with the record's default, empty text.
    auto record = New<textareawin>();
    record->title = QStringLiteral("Empty");
    const Ref<TextAreaWindow> w = TextAreaWindow::Open(record);
    opened.push_back(w);
    // Choosing the copy item with nothing to copy must not clear the clipboard; this value shows
    // whether it was touched.
    platform::clipboard::SetText(QStringLiteral("kept"));
    copyText(w, QPoint(100, 100));
    EXPECT_EQ(platform::clipboard::Text(), QStringLiteral("kept"));
    EXPECT_EQ(w->FieldScrollbar->Maximum(), 0);
}

TEST_F(TextArea, AnyOtherPressOrAnyKeyClosesItButNotTheCorner)
{
    // The name goes into the failure messages, since the loop below runs the same checks for every
    // gesture.
    struct Gesture {
        const char* name;
        std::function<void(const Ref<TextAreaWindow>&)> act;
    };
    const Gesture gestures[] = {
        {"press on the text", [this](const Ref<TextAreaWindow>& w) { click(canvas(w), *w->RevisionField); }},
        {"press on the scroll bar", [this](const Ref<TextAreaWindow>& w) { click(canvas(w), *w->FieldScrollbar); }},
        {"press on the title bar", [this](const Ref<TextAreaWindow>& w) { click(canvas(w), QPoint(200, 8)); }},
        {"press on the caption", [this](const Ref<TextAreaWindow>& w) { click(canvas(w), *w->RevisionCaption); }},
        {"middle button", [this](const Ref<TextAreaWindow>& w) { click(canvas(w), QPoint(100, 640), Qt::MiddleButton); }},
        {"Return", [this](const Ref<TextAreaWindow>& w) { QTest::keyClick(canvas(w), Qt::Key_Return); }},
        {"Escape", [this](const Ref<TextAreaWindow>& w) { QTest::keyClick(canvas(w), Qt::Key_Escape); }},
        {"letter", [this](const Ref<TextAreaWindow>& w) { QTest::keyClick(canvas(w), Qt::Key_Q); }},
    };
    for (const Gesture& g : gestures) {
        auto record = New<textareawin>();
        record->text = sample;
        const Ref<TextAreaWindow> w = TextAreaWindow::Open(record);
        // QPointer turns null by itself when the widget is deleted, which makes it possible to
        // tell a closed window from a destroyed one.
        QPointer<QWidget> shown = w->window();
        // The window is 522 by 660, so this point lies 8 pixels in from the right and the bottom
        // edge, inside the corner square. The press must leave the window open for the gesture
        // that follows.
        click(canvas(w), QPoint(514, 652));
        ASSERT_EQ(TextAreaWindow::OpenCount(), 1) << g.name << ": the corner square is exempt";
        g.act(w);
        EXPECT_EQ(TextAreaWindow::OpenCount(), 0) << g.name;
        // The link to the widget is cut at once on closing, while the widget itself is deleted
        // later; that is why the check of the QPointer waits for settle().
        EXPECT_EQ(w->window(), nullptr) << g.name;
        settle();
        EXPECT_TRUE(shown.isNull()) << g.name;
    }
}

TEST_F(TextArea, TheScrollBarFollowsTheViewAndMovesIt)
{
    auto record = New<textareawin>();
    record->text = manyLines(120);
    record->title = QStringLiteral("Long");
    const Ref<TextAreaWindow> w = TextAreaWindow::Open(record);
    opened.push_back(w);
    const Ref<ZembrioScrollbarsc> bar = w->FieldScrollbar;
    // Rows are 16 pixels high and the view 592, so 37 rows fit. If exactly 37 are visible and no
    // line wraps, the 120 lines leave a maximum of 120 - 37 = 83, comfortably above the 50 asked
    // for below.
    const std::int64_t visible = 592 / 16;
    EXPECT_GE(bar->MaximumVisible(), visible) << "the rows that fit the view";
    EXPECT_EQ(bar->Maximum(), bar->MaximumTotal() - bar->MaximumVisible());
    EXPECT_GT(bar->Maximum(), 50);
    EXPECT_EQ(bar->Value(), 0);

    // The wheel over the view scrolls it, and the bar shows the same row.
    QWheelEvent wheel(QPointF(200, 300), QPointF(200, 300), QPoint(), QPoint(0, -120 * 3), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(canvas(w), &wheel);
    EXPECT_GT(w->RevisionField->ScrollPositionv, 0);
    EXPECT_EQ(bar->Value(), w->RevisionField->ScrollPositionv);

    // The argument picks the overload that sets the value. Row 40 is within the range, as the
    // maximum was found to be above 50, so it arrives unclamped.
    bar->Value(40.0);
    EXPECT_EQ(w->RevisionField->ScrollPositionv, 40) << "the bar moves the view";
    EXPECT_EQ(bar->Value(), 40);
    guitest::saveScreen(listdialogs::label, QStringLiteral("textarea-scrolled"), grab(w->window()));
}

TEST_F(TextArea, ClosedByThePlatformItGoesAway)
{
    auto record = New<textareawin>();
    record->text = sample;
    const Ref<TextAreaWindow> w = TextAreaWindow::Open(record);
    QPointer<QWidget> shown = w->window();
    // Goes through the widget's own close event instead of a press, a key or Closer(). close()
    // returns true when the window accepts the event.
    ASSERT_TRUE(shown->close());
    // The count drops although w still holds a reference: being open depends on the window on
    // screen, not on who refers to the object.
    EXPECT_EQ(TextAreaWindow::OpenCount(), 0);
    settle();
    EXPECT_TRUE(shown.isNull());
}
