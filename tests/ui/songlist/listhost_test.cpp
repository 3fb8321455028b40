// The list host: the outer geometry of list and bars, obtaining bars a
// window holds, installing a list and the pairing of press and release.
#include "ui/kit/lists/plistersuper.h"
#include "ui/kit/lists/plisterscrollbars.h"
#include "ui/kit/lists/plistertsyd.h"

#include <gtest/gtest.h>

using platform::New;
using platform::Ref;

namespace {

// A list that writes down what its host hands it.
class RecordingHost : public plisterSuper {
public:
    // Each override notes a word in place of acting, so a test can compare the whole sequence the
    // host sent, order included.
    void Event_GotFocus() override { calls.push_back("focus"); }
    void Event_LostFocus() override { calls.push_back("nofocus"); }
    // Answering true makes this list claim the press; the host passes that answer on as the result
    // of its own MouseDown.
    bool Event_MouseDown(std::int64_t, std::int64_t) override
    {
        calls.push_back("down");
        return true;
    }
    void Event_MouseUp(std::int64_t, std::int64_t) override { calls.push_back("up"); }
    void Event_Resized() override { calls.push_back("resized"); }
    std::vector<std::string> calls;
};

// A host in a window whose layout holds the bars.
class WindowHost : public plistertsyd {
public:
    // Counts each request and hands back whatever the test put in bar. While bar is still null the
    // request counts but brings nothing, which is how a window without a bar is played.
    Ref<plisterScrollBarsc> ObtainScrollBar() override
    {
        ++obtained;
        return bar;
    }
    Ref<plisterScrollBarHorizontal> ObtainHScrollBar() override
    {
        ++obtainedH;
        return hbar;
    }
    Ref<plisterScrollBarsc> bar;
    Ref<plisterScrollBarHorizontal> hbar;
    int obtained = 0;
    int obtainedH = 0;
};

// Sets only the thickness of the two bars, which a new plistertsyd must already hold since they
// are dereferenced here. Positions and lengths are left for the host to work out.
Ref<plistertsyd> hostWithBars(std::int64_t barWidth, std::int64_t barHeight)
{
    auto host = New<plistertsyd>();
    host->ScrollBar->wid = barWidth;
    host->HScrollBar->hei = barHeight;
    return host;
}

} // namespace

TEST(ListHost, TheOuterWidthAndHeightPlaceTheBarsBesideTheList)
{
    const Ref<plistertsyd> host = hostWithBars(18, 16);
    host->ActualLeft(100);
    host->ActualTop(50);
    // The outer width includes the vertical bar: 300 - 18 leaves 282 for the list, and the bar
    // starts at 100 + 282 = 382.
    host->ActualWidth(300);
    EXPECT_EQ(host->wid, 282) << "the list's own width";
    EXPECT_EQ(host->ScrollBar->lef, 382);
    EXPECT_EQ(host->ScrollBar->wid, 18) << "the bar keeps its thickness";
    EXPECT_EQ(host->ActualWidth(), 300);
    EXPECT_EQ(host->HScrollBar->lef, 100);
    // The horizontal bar is as long as the list, not the outer width, so it ends where the
    // vertical bar begins.
    EXPECT_EQ(host->HScrollBar->wid, 282);

    struct Case {
        bool withBar;
        std::int64_t listHeight, barTop;
    };
    // With the horizontal bar in use the list gets 200 - 16 = 184 and the bar sits at 50 + 184 =
    // 234. Without it the list takes all 200, and the bar's top moves to the lower edge at 250.
    // The outer height reads back as 200 both times.
    for (const Case c : {Case{true, 184, 234}, Case{false, 200, 250}}) {
        SCOPED_TRACE(c.withBar);
        host->UseHorizontalScrollbar = c.withBar;
        host->ActualHeight(200);
        EXPECT_EQ(host->hei, c.listHeight);
        EXPECT_EQ(host->ScrollBar->hei, c.listHeight);
        EXPECT_EQ(host->HScrollBar->topp, c.barTop);
        EXPECT_EQ(host->ActualHeight(), c.withBar ? 200 : c.listHeight);
    }
}

TEST(ListHost, RepositioningKeepsTheOuterRectangleAndTellsTheList)
{
    const Ref<plistertsyd> host = hostWithBars(18, 16);
    auto list = New<RecordingHost>();
    host->SetItem(list);
    host->UseHorizontalScrollbar = true;
    host->ActualLeft(10);
    host->ActualTop(20);
    host->ActualWidth(200);
    host->ActualHeight(120);
    // Both bars are pushed off their places so that the first pass below has something to put
    // back.
    host->ScrollBar->lef = 0; // moved astray
    host->HScrollBar->topp = 0;
    // Drops what SetItem and the four setters above already caused; otherwise the count at the end
    // would include them.
    list->calls.clear();
    // Runs the full repositioning first, then the plain resized(); both must end in the same outer
    // rectangle, so neither may shrink the list by a bar's thickness a second time.
    for (const bool whole : {true, false}) {
        whole ? host->UpdateScrollBarXY() : host->resized();
        EXPECT_EQ(host->ActualLeft(), 10);
        EXPECT_EQ(host->ActualTop(), 20);
        EXPECT_EQ(host->ActualWidth(), 200);
        EXPECT_EQ(host->ActualHeight(), 120);
        // 200 - 18 = 182 is the list's width and 120 - 16 = 104 its height, each added to the
        // outer corner at 10, 20.
        EXPECT_EQ(host->ScrollBar->lef, 10 + 182);
        EXPECT_EQ(host->HScrollBar->topp, 20 + 104);
    }
    EXPECT_EQ(std::count(list->calls.begin(), list->calls.end(), "resized"), 4) << "width and height, twice";
}

TEST(ListHost, BarsAreObtainedOnlyWhileMissing)
{
    auto host = New<WindowHost>();
    host->Constructor(QStringLiteral("songs"));
    EXPECT_EQ(host->s_name, QStringLiteral("songs"));
    EXPECT_EQ(host->dragtopbot, 20) << "held drags repeat within 20 pixels above or below";
    // A null bar is what makes the host ask its window; the counters stay at zero until then.
    host->ScrollBar = nullptr;
    host->HScrollBar = nullptr;
    host->Construct();
    EXPECT_EQ(host->obtained, 1) << "an empty bar is asked for on Construct";
    EXPECT_FALSE(host->ScrollBar) << "no answer leaves the host without a bar";
    // From here the window can answer, so the next request fills the gap that Construct left.
    host->bar = New<plisterScrollBarsc>();
    host->hbar = New<plisterScrollBarHorizontal>();
    host->Open();
    EXPECT_EQ(host->obtained, 2) << "and again on Open";
    // A single request for the horizontal bar, and it got hbar, which did not exist during
    // Construct: it therefore came from Open.
    EXPECT_EQ(host->obtainedH, 1);
    EXPECT_EQ(host->ScrollBar, host->bar);
    EXPECT_EQ(host->ScrollBar->Owner.Get(), host);
    EXPECT_EQ(host->HScrollBar->Owner.Get(), host);
    EXPECT_TRUE(host->AccepMouseWheel && host->AcceptRepeatMouseDrag && host->NoBackgroundDrawing &&
                host->s_AcceptDragAndDrop && host->s_AcceptFocus);

    // Both calls run again with the bars in place. The counters must not move, or a reopened
    // window would swap bars the host is already linked to.
    host->Construct();
    host->Open();
    EXPECT_EQ(host->obtained, 2) << "a bar present is kept";
    EXPECT_EQ(host->obtainedH, 1);

    // Without bars the width is the list's alone.
    auto bare = New<WindowHost>();
    bare->ScrollBar = nullptr;
    bare->HScrollBar = nullptr;
    // With no bar there is no thickness to subtract, and the setters must cope with null bars.
    bare->ActualLeft(100);
    bare->ActualWidth(300);
    EXPECT_EQ(bare->wid, 300);
}

TEST(ListHost, AnInstalledListGetsTheLinksAndTheFocusStateAndTheOldOneLosesThem)
{
    const Ref<plistertsyd> host = hostWithBars(18, 16);
    auto first = New<RecordingHost>();
    host->SetItem(first);
    EXPECT_EQ(first->owner.Get(), host);
    EXPECT_EQ(first->scrollbar, host->ScrollBar);
    // Installing reports the host's focus at once, so a list need not wait for the next change to
    // know its state. This host has no focus yet.
    EXPECT_EQ(first->calls, (std::vector<std::string>{"nofocus"}));

    host->GotFocus();
    // Installing the same list again must not run the detaching of the old list after the linking
    // of the new, as both are one object and it would lose its owner.
    host->SetItem(first);
    EXPECT_EQ(first->owner.Get(), host) << "installing the same list detaches nothing";
    EXPECT_EQ(first->calls.back(), "focus");

    auto second = New<RecordingHost>();
    host->SetItem(second);
    // The host kept the focus from GotFocus above, so the newcomer hears focus and nothing else.
    EXPECT_EQ(second->calls, (std::vector<std::string>{"focus"}));
    // The replaced list must drop the owner and both bars, or it could go on driving bars that now
    // belong to its successor.
    EXPECT_FALSE(first->owner.Get());
    EXPECT_FALSE(first->scrollbar);
    EXPECT_FALSE(first->HScrollBar);
}

TEST(ListHost, AListInstalledDuringAPressDoesNotGetItsRelease)
{
    const Ref<plistertsyd> host = hostWithBars(18, 16);
    auto first = New<RecordingHost>();
    auto second = New<RecordingHost>();
    host->SetItem(first);
    EXPECT_TRUE(host->MouseDown(5, 5, false));
    // The exchange falls between press and release: first saw the press, and second is in place
    // when the release arrives.
    host->SetItem(second);
    host->MouseUp(5, 5);
    EXPECT_EQ(second->calls, (std::vector<std::string>{"nofocus"})) << "no release without its press";
    // A complete pair after the exchange goes through, so the host holds back just the one
    // orphaned release, not later ones.
    host->MouseDown(5, 5, false);
    host->MouseUp(5, 5);
    EXPECT_EQ(second->calls, (std::vector<std::string>{"nofocus", "down", "up"}));

    host->SetItem(nullptr);
    EXPECT_FALSE(host->MouseDown(5, 5, false)) << "no list: nothing handled";
    EXPECT_FALSE(host->KeyDown(QStringLiteral("a")));
}
