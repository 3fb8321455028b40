// The program's window stack, the menu bar model and its view, the
// clipboard and the pointer.
#include "platform/gui/canvas.h"
#include "platform/gui/clipboard.h"
#include "platform/gui/cursor.h"
#include "platform/gui/menubar.h"
#include "platform/gui/window.h"
#include "tests/support/guiapp.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <gtest/gtest.h>

using platform::MenuBar;
using platform::MenuItem;
using platform::Ref;
using platform::Window;

namespace {

// Records the calls that the window code makes to its overridable methods, and lets a test steer
// two of the answers: whether a close is refused and which menu item gets enabled.
class CountingWindow : public Window {
public:
    using Window::Window;
    void Activated() override { ++activations; }
    bool CancelClose() override { return keepOpen; }
    void Closed() override { ++closings; }
    void EnableMenuItems() override
    {
        // Counted before the null check, so the call is noted even when the test has named no
        // item.
        ++enablings;
        if (enable)
            enable->Enabled = true;
    }

    int activations = 0;
    int closings = 0;
    int enablings = 0;
    // Returned by CancelClose: true refuses the close.
    bool keepOpen = false;
    // Null until a test sets it; EnableMenuItems then does nothing but count.
    Ref<MenuItem> enable;
};

// Sends the event straight to the window. sendEvent returns only after it has been handled, so a
// test can check the result on the next line without depending on the desktop to move the focus.
void activate(QWidget& window)
{
    QEvent event(QEvent::WindowActivate);
    QApplication::sendEvent(&window, &event);
}

std::vector<Window*> stackOf(std::initializer_list<Window*> ours)
{
    // Only the windows of this test, in stack order.
    std::vector<Window*> found;
    // The stack is shared by the whole program, so windows that are not listed are skipped. The
    // outer loop runs over the stack, which makes the result follow its order and not that of the
    // list: with b in front of a, {&a, &b} gives b, a.
    for (Window* w : platform::WindowStack::FrontToBack())
        for (Window* mine : ours)
            if (w == mine)
                found.push_back(w);
    return found;
}

} // namespace

TEST(Windows, TheStackFollowsShowActivationAndClose)
{
    CountingWindow a, b;
    a.show();
    b.show();
    // Showing a window puts it in front, so the one shown last comes first.
    EXPECT_EQ(stackOf({&a, &b}), (std::vector<Window*>{&b, &a}));
    activate(a);
    EXPECT_EQ(a.activations, 1);
    EXPECT_EQ(stackOf({&a, &b}), (std::vector<Window*>{&a, &b}));
    EXPECT_EQ(platform::WindowStack::Front(), &a);

    a.keepOpen = true;
    // CancelClose answers true here, so close gives false and a stays both in the stack and in
    // front.
    EXPECT_FALSE(a.close());
    EXPECT_EQ(stackOf({&a, &b}), (std::vector<Window*>{&a, &b})) << "a refused close keeps its place";
    a.keepOpen = false;
    EXPECT_TRUE(a.close());
    // Two closes were tried but only the second went through; a count of 2 would mean that Closed
    // also runs for a refused close.
    EXPECT_EQ(a.closings, 1);
    EXPECT_EQ(stackOf({&a, &b}), std::vector<Window*>{&b});
    b.hide();
    EXPECT_EQ(stackOf({&a, &b}), std::vector<Window*>{&b}) << "hidden windows keep their place";
    b.BringToFront();
    EXPECT_EQ(platform::WindowStack::Front(), &b);
    {
        // This window is never closed, only destroyed at the end of the block. The stack holds
        // plain pointers, so one left behind would dangle.
        CountingWindow c;
        c.show();
        EXPECT_EQ(platform::WindowStack::Front(), &c);
    }
    EXPECT_EQ(platform::WindowStack::Front(), &b) << "a destroyed window leaves the stack";
    EXPECT_TRUE(CountingWindow(3).IsFloating());
}

TEST(MenuBarModel, MenusByNameWithItemsThatActWhenChosen)
{
    auto bar = platform::New<MenuBar>();
    auto file = platform::New<MenuItem>(QStringLiteral("FileMenu"), QStringLiteral("&File"));
    bar->Append(file);
    auto quit = platform::New<MenuItem>(QStringLiteral("FileQuit"), QStringLiteral("&Quit"), MenuItem::Kind::Quit);
    int chosen = 0;
    auto save = platform::New<MenuItem>(QStringLiteral("FileSave"), QStringLiteral("Save"));
    save->Shortcut = QStringLiteral("Ctrl+S");
    save->handler = [&] { return ++chosen > 0; };
    file->Append(quit);
    // Quit was appended first, but inserting at 0 puts Save ahead of it: Save is item 0, Quit item
    // 1, and index 2 lies past the end and gives null.
    file->Insert(0, save);
    EXPECT_EQ(bar->Menu(QStringLiteral("FileMenu")), file);
    EXPECT_EQ(file->Child(QStringLiteral("FileSave")), save);
    EXPECT_EQ(file->Item(0), save);
    EXPECT_EQ(save->Parent(), file);
    EXPECT_FALSE(file->Item(2));
    // Action runs the handler and passes on its answer, which is true here since the counter has
    // just become 1.
    EXPECT_TRUE(save->Action());
    EXPECT_EQ(chosen, 1);
    file->Remove(quit);
    EXPECT_EQ(file->Count(), 1);
    // Removing an item also clears its link to the parent; the item itself lives on through the
    // test's own reference.
    EXPECT_FALSE(quit->Parent());
    file->RemoveAll();
    EXPECT_EQ(file->Count(), 0);
    EXPECT_FALSE(bar->Menu(QStringLiteral("EditMenu")));
}

TEST(MenuBarModel, TheViewShowsTheModelAndEnablesItemsBeforeAMenuOpens)
{
    // Shown and activated first, because the menu asks the window at the front of the stack to
    // enable its items.
    CountingWindow front;
    front.show();
    activate(front);
    auto bar = platform::New<MenuBar>();
    auto edit = platform::New<MenuItem>(QStringLiteral("EditMenu"), QStringLiteral("&Edit"));
    bar->Append(edit);
    auto copy = platform::New<MenuItem>(QStringLiteral("EditCopy"), QStringLiteral("Copy"));
    // Without automatic enabling the item stays off each time the menu opens unless the front
    // window turns it on.
    copy->AutoEnable = false;
    copy->Shortcut = QStringLiteral("Ctrl+C");
    auto always = platform::New<MenuItem>(QStringLiteral("EditAll"), QStringLiteral("Select All"));
    always->Checked = true;
    int copied = 0;
    copy->handler = [&] { return ++copied > 0; };
    edit->Append(copy);
    edit->Append(always);

    QMenuBar* view = bar->View(&front);
    ASSERT_EQ(view->actions().size(), 1);
    QMenu* menu = view->actions()[0]->menu();
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu->title(), QStringLiteral("&Edit"));
    ASSERT_EQ(menu->actions().size(), 2);
    QAction* copyAction = menu->actions()[0];
    EXPECT_EQ(copyAction->shortcut(), QKeySequence(QStringLiteral("Ctrl+C")));
    EXPECT_TRUE(menu->actions()[1]->isChecked());

    // Emits the signal by its name, which runs the code for an opening menu without putting a menu
    // on the screen.
    QMetaObject::invokeMethod(menu, "aboutToShow");
    EXPECT_EQ(front.enablings, 1) << "the front window decides";
    EXPECT_FALSE(copy->Enabled) << "an item without automatic enabling starts off";
    EXPECT_FALSE(copyAction->isEnabled());
    front.enable = copy;
    // The window now sets Enabled on the model's item during the signal, and the action in the
    // view must have taken that over by the time the call returns.
    QMetaObject::invokeMethod(menu, "aboutToShow");
    EXPECT_TRUE(copyAction->isEnabled());
    copyAction->trigger();
    EXPECT_EQ(copied, 1);

    edit->RemoveAll();
    // The view has not been updated yet, so the old action still exists and can be triggered; it
    // must no longer reach the handler, and the count stays 1.
    copyAction->trigger();
    EXPECT_EQ(copied, 1) << "a removed item no longer acts";
    bar->UpdateView();
    // The menu is fetched from the view again, not through the older pointers, since UpdateView
    // may have rebuilt it.
    EXPECT_TRUE(view->actions()[0]->menu()->actions().isEmpty());
}

TEST(PlatformServices, ClipboardAndPointer)
{
    platform::clipboard::SetText(QStringLiteral("copied text"));
    EXPECT_TRUE(platform::clipboard::TextAvailable());
    EXPECT_EQ(platform::clipboard::Text(), QStringLiteral("copied text"));

    platform::cursor::SetPositionSource([] { return QPoint(100, 50); });
    EXPECT_EQ(platform::cursor::Position(), QPoint(100, 50));
    platform::cursor::SetPositionSource(nullptr);
    platform::cursor::Hide();
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::BlankCursor);
    platform::cursor::Show();
    // Show must take the blank cursor off Qt's stack of override cursors again; null means that
    // none is left.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}
