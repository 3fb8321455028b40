// The basic button with a manual clock and the host's drag-repeat events:
// the events of a press and its release, the double-click mode, the repeat
// while held, the icon and label placement and the tinted icon's cache.
#include "buttontest.h"

#include "ui/kit/buttons/basicbuttonsc.h"
#include "ui/kit/gfx/giffext.h"
#include "ui/kit/gfx/grophics.h"
#include "ui/kit/skinmanager/skinlookup.h"

#include <QPainter>

using namespace buttontest;
using inputtest::note;
using inputtest::xy;
using platform::New;
using platform::Ref;

namespace {

class Logged : public basicbuttonsc {
public:
    void action() override { note("action"); }
    void DownChanged(bool v) override { note(v ? "downchanged:1" : "downchanged:0"); }
    bool downr(std::int64_t, std::int64_t) override { return refuse; }
    void dragaction(double d) override { note("drag:" + QString::number(d)); }
    void LongUp() override { note("longup"); }
    void upaction() override { note("upaction"); }
    void UpActionValid() override { note("valid"); }
    void OpenEvent2() override
    {
        pic = imageModul::giffe("dejectbutton");
        picmask = imageModul::giffe("dejectbuttonmask");
    }
    bool refuse = false;
};

class BasicButton : public Fixture {
protected:
    Ref<Logged> button(std::int64_t w = 31, std::int64_t h = 22)
    {
        auto b = New<Logged>();
        b->wid = w;
        b->hei = h;
        return b;
    }
};

} // namespace

TEST_F(BasicButton, APressAndItsReleaseRaiseTheirEventsInOrder)
{
    struct Case {
        std::int64_t heldTicks;
        QPoint release;
        QStringList afterPress;
    };
    const Case cases[] = {
        {19, {31, 22}, {"downchanged:0", "upaction", "valid", "longup"}},
        {20, {15, 10}, {"downchanged:0", "upaction", "valid"}},
        {5, {-1, 10}, {"downchanged:0", "upaction", "longup"}},
        {5, {15, 23}, {"downchanged:0", "upaction", "longup"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.heldTicks) + " " + std::to_string(c.release.x()) + "," +
                     std::to_string(c.release.y()));
        auto b = button();
        log.clear();
        EXPECT_TRUE(b->MouseDownAction(10, 12));
        EXPECT_EQ(log, QStringList({"downchanged:1", "action"}));
        log.clear();
        clock.advanceTicks(c.heldTicks);
        b->MouseUpAction(c.release.x(), c.release.y());
        EXPECT_EQ(log, c.afterPress);
        EXPECT_FALSE(b->DownValue);
    }

    // A refused press: false, nothing changes.
    auto b = button();
    b->refuse = true;
    log.clear();
    EXPECT_FALSE(b->MouseDownAction(10, 12));
    EXPECT_TRUE(log.isEmpty());
    EXPECT_FALSE(b->DownValue);

    // Every drag assigns Down and reports the rise since the press.
    b->refuse = false;
    b->MouseDownAction(10, 12);
    log.clear();
    b->MouseDragAction(10, 4);
    b->MouseDragAction(40, 20);
    EXPECT_EQ(log, QStringList({"downchanged:1", "drag:8", "downchanged:0", "drag:-8"}));
}

TEST_F(BasicButton, DoubleClickModeActsOnTheSecondPressWithinTheInterval)
{
    struct Case {
        std::vector<std::int64_t> gaps; // ticks before each press after the first
        int actions;
    };
    const Case cases[] = {
        {{16}, 1},
        {{17}, 0},
        {{16, 1}, 1},     // a third press right after a pair starts a new one
        {{17, 16}, 1},    // the late second press became a first press
        {{5, 1, 1}, 2},
    };
    for (const Case& c : cases) {
        auto b = button();
        b->ActionNeedsDoubleClick = true;
        log.clear();
        b->MouseDownAction(5, 5);
        b->MouseUpAction(5, 5);
        for (std::int64_t gap : c.gaps) {
            clock.advanceTicks(gap);
            b->MouseDownAction(5, 5);
            b->MouseUpAction(5, 5);
        }
        EXPECT_EQ(log.count("action"), c.actions) << log.join(' ').toStdString();
        EXPECT_EQ(log.count("longup"), 0) << "a new button's press time stays 0";
        clock.advanceTicks(100);
    }
}

TEST_F(BasicButton, AHeldPressRepeatsOnTheHostsDragRepeats)
{
    makeCanvas(200, 100);
    auto b = button();
    b->RepeatActionTicks = 10;
    b->AcceptRepeatMouseDrag = true;
    canvas->adder(0, b, 20, 30, false, false);
    QWidget* view = canvas->canvas();
    QTest::mousePress(view, Qt::LeftButton, {}, QPoint(30, 40));
    ASSERT_EQ(log.count("action"), 1);
    const auto repeatAt = [&](std::int64_t ticks) {
        clock.advanceTicks(ticks);
        log.clear();
        canvas->Event_DMouseDragRepeat(30, 40);
        return log.count("action");
    };
    EXPECT_EQ(repeatAt(29), 0);
    EXPECT_EQ(repeatAt(1), 1);  // 30 ticks: three periods after the press
    EXPECT_EQ(repeatAt(9), 0);  // 39
    EXPECT_EQ(repeatAt(1), 1);  // 40: one period after the first repeat
    // The test does not care where the pointer is.
    EXPECT_EQ(repeatAt(10), 1);
    clock.advanceTicks(100);
    EXPECT_EQ(log.count("action"), 1) << "no repeat without a drag event";
    QTest::mouseRelease(view, Qt::LeftButton, {}, QPoint(30, 40));
}

TEST_F(BasicButton, TheIconSitsCentredAndTwoPixelsRightAndDownWhenPressed)
{
    auto b = button();
    b->icon = glyph(20, 16);
    b->Open();
    const QImage up = drawn(*b, 31, 22);
    EXPECT_EQ(boxOf(up, iconColour), QRect(5, 3, 20, 16));
    b->DownValue = true;
    const QImage down = drawn(*b, 31, 22);
    EXPECT_EQ(boxOf(down, iconColour), QRect(7, 5, 20, 16));
    // The face states differ; outside the mask's shape the face is
    // transparent.
    EXPECT_NE(up.pixel(1, 11), down.pixel(1, 11));

    // Given positions move by the same 2 pixels.
    b->iconleft = 3;
    b->icontop = 1;
    EXPECT_EQ(boxOf(drawn(*b, 31, 22), iconColour), QRect(5, 3, 20, 16));

    QImage record(2 * 41 + 10, 42, QImage::Format_RGB32);
    record.fill(rgb(onColour));
    QPainter painter(&record);
    painter.drawImage(10, 10, up);
    painter.drawImage(51, 10, down);
    painter.end();
    guitest::saveScreen("ui-menus", "basicbutton-up-down", record.scaled(record.size() * 4));

    // A label instead: "System" 11, centred, baseline 8 above the bottom,
    // not moved when pressed.
    b->label = "Go";
    auto recording = New<gfxtest::RecordingGrophics>(Globals::DNewPocture(31, 22));
    b->DrawIcon(New<GrophicsCustom>(Ref<Grophics>(recording)));
    ASSERT_EQ(recording->texts.size(), 1u);
    const auto scratch = New<GrophicsCustom>(Globals::DNewPocture(10, 10));
    scratch->TextFont("System");
    scratch->TextSize(11);
    EXPECT_EQ(recording->texts[0].text, "Go");
    EXPECT_EQ(recording->texts[0].size, 11);
    EXPECT_EQ(recording->texts[0].x, platform::Trunc((31 - scratch->strWid("Go", -1)) / 2));
    EXPECT_EQ(recording->texts[0].y, 14);
}

TEST_F(BasicButton, TheTintedIconFollowsTheIconColourAtTheNextDrawing)
{
    auto b = button();
    b->icon = glyph(8, 8);
    b->DisplayColorIcon = true;
    b->Open();
    drawn(*b, 31, 22);
    const Ref<Pocture> first = b->IconWithColor;
    ASSERT_TRUE(first);
    EXPECT_EQ(boxOf(first->pv->image(), textColour), QRect(0, 0, 8, 8)) << "filled with the display text colour";

    // Only the display text colour: the cache stays.
    MoreGlobals::ListColors[1] = {1, 2, 3, 0};
    drawn(*b, 31, 22);
    EXPECT_EQ(b->IconWithColor, first);
    // The icon colour: rebuilt at the next drawing.
    MoreGlobals::ListColors[15] = {9, 8, 7, 0};
    drawn(*b, 31, 22);
    EXPECT_NE(b->IconWithColor, first);
    EXPECT_EQ(b->IconWithColorColor, (platform::Color{9, 8, 7, 0}));

    // Without a face strip nothing is drawn at all.
    auto bare = New<basicbuttonsc>();
    bare->wid = 31;
    bare->hei = 22;
    bare->icon = glyph(8, 8);
    bare->Open();
    EXPECT_EQ(drawn(*bare, 31, 22), Globals::DNewPocture(31, 22)->pv->image());
}
