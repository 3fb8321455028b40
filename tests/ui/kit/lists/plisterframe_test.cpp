// The list's frame: a list without a host, a bare base that handles no
// event, the host's adoption of a list and its forwarding, and the links
// that preparetoClose breaks.
#include "listtest.h"

using namespace listtest;
using platform::New;
using platform::Ref;

namespace {

// Writes down which of its events the base raised.
class Bare : public plisterSuper {
public:
    void DragEnter(const Ref<InternalDragItem>& item) override { heard << (item ? "enter:item" : "enter:none"); }
    void DragExit(const Ref<InternalDragItem>&) override { heard << "exit"; }
    void DragOver(std::int64_t x, std::int64_t y, const Ref<InternalDragItem>&) override
    {
        heard << QStringLiteral("over:%1,%2").arg(x).arg(y);
    }
    void Cut() override { heard << "cut"; }
    void actionevente(std::int64_t code, const platform::Variant&, const platform::Variant&,
                      const platform::Variant&, const platform::Variant&) override
    {
        heard << QStringLiteral("action:%1").arg(code);
    }
    QStringList heard;
};

// A list that writes down the host's calls that reach it.
class Heard : public TestList {
public:
    void Event_GotFocus() override
    {
        heard << "GotFocus";
        TestList::Event_GotFocus();
    }
    void Event_LostFocus() override
    {
        heard << "LostFocus";
        TestList::Event_LostFocus();
    }
    void Event_UpdateScrollbar(bool flag) override
    {
        heard << QStringLiteral("UpdateScrollbar(%1)").arg(flag);
        TestList::Event_UpdateScrollbar(flag);
    }
    void Event_UpdateHScrollbar(bool flag) override
    {
        heard << QStringLiteral("UpdateHScrollbar(%1)").arg(flag);
        TestList::Event_UpdateHScrollbar(flag);
    }
    void Event_DrawAllS(bool flag) override
    {
        heard << QStringLiteral("DrawAll(%1)").arg(flag);
        TestList::Event_DrawAllS(flag);
    }
    void Event_MouseUp(std::int64_t x, std::int64_t y) override
    {
        heard << QStringLiteral("MouseUp(%1,%2)").arg(x).arg(y);
        TestList::Event_MouseUp(x, y);
    }
    void EditCopy() override { heard << "EditCopy"; }
    void open() override { heard << "open"; }
    QStringList heard;
};

class ListFrame : public Fixture {};

} // namespace

TEST_F(ListFrame, WithoutAHostTheListAnswersNothingAndIgnoresRequests)
{
    auto alone = New<TestList>();
    EXPECT_EQ(alone->Left(), 0);
    EXPECT_EQ(alone->Top(), 0);
    EXPECT_EQ(alone->Width(), 0);
    EXPECT_EQ(alone->Height(), 0);
    EXPECT_EQ(alone->Name(), QString());
    EXPECT_NO_THROW(alone->Refresh(true));
    EXPECT_NO_THROW(alone->SetFocus());
    EXPECT_NO_THROW(alone->Draw(-1));
    EXPECT_EQ(alone->NewDragItem(1, 2, 3, 4), nullptr);
    // Never hosted, and twice: nothing to break.
    alone->preparetoClose();
    alone->preparetoClose();
    EXPECT_EQ(alone->owner, nullptr);
    // Without a bar the position cannot move.
    alone->ListCount(100);
    alone->ScrollPosition(true, 20);
    EXPECT_EQ(alone->ScrollPosition(), 0);
}

TEST_F(ListFrame, ABareBaseAnswersFalseAndPassesOnlyWhatItsEventsTake)
{
    auto bare = New<Bare>();
    EXPECT_FALSE(bare->AKeyDown(QStringLiteral("a")));
    EXPECT_FALSE(bare->AMouseDown(3, 4));
    EXPECT_FALSE(bare->AMouseWheel(3, 4, 0, 2));
    const auto item = New<InternalDragItem>(QStringLiteral("x"));
    bare->ADragEnter(5, 6, item);
    bare->ADragExit(5, 6, item);
    bare->ADragOver(5, 6, item);
    bare->ACut();
    bare->AEnableMenuItems();
    bare->actionevent(7, {}, {}, {}, {});
    EXPECT_EQ(bare->heard, (QStringList{"enter:item", "exit", "over:5,6", "cut", "action:7"}));
}

TEST_F(ListFrame, TheHostAdoptsAListAndHandsTheOldOneBack)
{
    makeList(50);
    auto other = New<Heard>();
    other->ListCount(40);
    focusList();
    host->SetItem(other);
    EXPECT_EQ(host->Item, other);
    EXPECT_EQ(other->owner, host);
    EXPECT_EQ(other->scrollbar, host->ScrollBar);
    EXPECT_EQ(other->HScrollBar, host->HScrollBar);
    EXPECT_EQ(host->ScrollBar->Owner, host);
    // The host has the focus, so the list is told it has.
    EXPECT_EQ(other->heard,
              (QStringList{"UpdateScrollbar(0)", "DrawAll(0)", "UpdateHScrollbar(0)", "GotFocus"}));
    EXPECT_TRUE(other->HasFocus);
    // The bar took the new list's range: 40 rows, 6 after the first start
    // inside the 110 pixels.
    EXPECT_EQ(host->ScrollBar->Maximum(), 34);
    EXPECT_EQ(list->owner, nullptr);
    EXPECT_EQ(list->scrollbar, nullptr);
    EXPECT_EQ(list->HScrollBar, nullptr);
    list = other;
}

TEST_F(ListFrame, TheHostPassesEventsOnAndSkipsTheReleaseAfterAnAdoption)
{
    makeList(50);
    auto other = New<Heard>();
    other->ListCount(10);
    other->heard.clear();
    // The press goes to the first list; the second is adopted before the
    // release, which then reaches nobody.
    press(rowPoint(1));
    host->SetItem(other);
    other->heard.clear();
    release(rowPoint(1));
    EXPECT_EQ(other->heard, QStringList{});
    // The next press clears the mark.
    click(rowPoint(2));
    EXPECT_EQ(other->heard, QStringList{"MouseUp(20,40)"});
    other->heard.clear();
    canvas->SetFocusedControl(nullptr);
    EXPECT_FALSE(other->HasFocus);
    focusList();
    host->EditCopyMenuItemAction();
    host->OpenAction();
    EXPECT_EQ(other->heard, (QStringList{"LostFocus", "GotFocus", "EditCopy", "open"}));
    EXPECT_TRUE(other->HasFocus);
    list = other;
}

TEST_F(ListFrame, PrepareToCloseBreaksEveryLinkBetweenListHostAndBars)
{
    makeList(20);
    const Ref<plisterScrollBarsc> bar = host->ScrollBar;
    const Ref<plisterScrollBarHorizontal> hbar = host->HScrollBar;
    list->preparetoClose();
    EXPECT_EQ(list->owner, nullptr);
    EXPECT_EQ(list->scrollbar, nullptr);
    EXPECT_EQ(bar->Owner, nullptr);
    EXPECT_EQ(hbar->Owner, nullptr);
    EXPECT_EQ(host->ScrollBar, nullptr);
    EXPECT_EQ(host->HScrollBar, nullptr);
    // The host still holds the list, the list its horizontal bar.
    EXPECT_EQ(host->Item, list);
    EXPECT_EQ(list->HScrollBar, hbar);
    list->preparetoClose();
}
