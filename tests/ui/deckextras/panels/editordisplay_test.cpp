// The editor player's time display on an offscreen canvas with the
// generated skin: the digits it draws for a position (pixels against the
// skin's time-digit pictures), its change test, the off state, and QTest
// presses on the timeline strip: which rows and columns take a press, the
// position shown while dragging and the clamped position at the release.
#include "panelstest.h"

#include "ui/decks/display/editordisplayclasssc.h"
#include "ui/kit/skinmanager/colormods.h"
#include "ui/kit/gfx/giffext.h"
#include "ui/kit/gfx/grophics.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/kit/skin/fills.h"

#include <QStringList>

#include <algorithm>

using platform::New;
using platform::Ref;

namespace {

const platform::Color displayColour{0x10, 0x20, 0x30};

// The display with its owner's events written down.
class Timeline : public EditorDisplayClasssc {
public:
    void DisplayPosition(double s) override { events.append(QStringLiteral("show %1").arg(s)); }
    void SetPosition(double s) override { events.append(QStringLiteral("set %1").arg(s)); }
    QStringList events;
};

class EditorTimeline : public panelstest::Fixture {
protected:
    void SetUp() override
    {
        panelstest::Fixture::SetUp();
        savedColour = Colormods::getdisplaycolor;
        Colormods::getdisplaycolor = displayColour;
    }
    void TearDown() override
    {
        Colormods::getdisplaycolor = savedColour;
        display = nullptr;
        panelstest::Fixture::TearDown();
    }
    // The display, that high (designed: 29), on a canvas, switched on, for
    // an entry of 79 seconds: one second per pixel of the strip.
    void build(std::int64_t height = 29)
    {
        display = New<Timeline>();
        display->Constructor();
        display->ssname(QStringLiteral("EditorDisplay"));
        display->wid = 96;
        display->hei = height;
        // The canvas wider and taller than the display, so that no press
        // on the display falls into the canvas's resize corner.
        place(display, 130, int(height) + 20);
        display->duration = 79;
        display->SetOff(false);
    }
    static QImage picture(const Ref<giffext>& p) { return p->p()->pv->image().convertToFormat(QImage::Format_RGB32); }
    // The picture drawn through its mask over the display colour.
    static QImage onDisplay(const Ref<giffext>& p)
    {
        const Ref<Pocture> out = New<Pocture>(p->width(), p->height(), 32);
        Globals::FillEntire(out->Grophics(), displayColour);
        out->Grophics()->DrawPicture(p, 0, 0, -10000, -10000, 0, 0, -10000, -10000);
        return out->pv->image().convertToFormat(QImage::Format_RGB32);
    }
    QImage at(const QImage& image, int x, const Ref<giffext>& p)
    {
        return image.copy(x, 4, int(p->width()), int(p->height())).convertToFormat(QImage::Format_RGB32);
    }

    Ref<Timeline> display;
    platform::Color savedColour;
};

TEST_F(EditorTimeline, ThePositionShowsAsMinutesSecondsAndHundredthsInTheSkinsDigits)
{
    struct Case {
        double seconds;
        std::array<std::int64_t, 3> time;
    };
    const Case cases[] = {
        {75.5, {1, 15, 50}}, {0, {0, 0, 0}},       {59.99, {0, 59, 99}},
        {6000, {99, 0, 0}},  {7384.25, {99, 4, 25}}, {-3, {0, 0, 0}},
    };
    build();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        display->Position(c.seconds);
        EXPECT_EQ(display->ThisTime, c.time);
    }

    display->Position(75.5);
    const QImage image = frame(QRect(0, 0, 96, 29));
    using imageModul::TimeDigitPocture;
    EXPECT_EQ(at(image, 5, TimeDigitPocture[1]), picture(TimeDigitPocture[1])) << "01";
    EXPECT_EQ(at(image, 29, ProGrophics::digits[11]), onDisplay(ProGrophics::digits[11])) << ":";
    EXPECT_EQ(at(image, 35, TimeDigitPocture[15]), picture(TimeDigitPocture[15])) << "15";
    EXPECT_EQ(at(image, 59, ProGrophics::digits[12]), onDisplay(ProGrophics::digits[12])) << ".";
    EXPECT_EQ(at(image, 65, TimeDigitPocture[50]), picture(TimeDigitPocture[50])) << "50";
    EXPECT_EQ(image.pixel(2, 26), panelstest::rgb(displayColour)) << "the strip is background";
    EXPECT_EQ(image.pixel(93, 12), panelstest::rgb(displayColour));
    EXPECT_TRUE(save(QStringLiteral("editor-timeline"), image));

    // Drawn: no change to report until a digit changes.
    EXPECT_FALSE(display->ContentChanged());
    display->Position(75.504);
    EXPECT_DOUBLE_EQ(display->lastinput, 75.504);
    EXPECT_FALSE(display->ContentChanged()) << "the hundredths stay 50";
    EXPECT_EQ(frame(QRect(0, 0, 96, 29)), image);
    display->ThisTime[2] = 51;
    EXPECT_TRUE(display->ContentChanged()) << "a digit differs from the last drawing";
    display->Position(76);
    EXPECT_EQ(at(frame(), 35, TimeDigitPocture[16]), picture(TimeDigitPocture[16])) << "redrawn at once";
    EXPECT_FALSE(display->ContentChanged());
    display->OffMode = true;
    EXPECT_TRUE(display->ContentChanged()) << "the off state is content too";
    display->SetOff(true);

    const QImage off = frame(QRect(0, 0, 96, 29));
    int other = 0;
    for (int y = 0; y < off.height(); ++y)
        for (int x = 0; x < off.width(); ++x)
            other += off.pixel(x, y) != panelstest::rgb(displayColour);
    EXPECT_EQ(other, 0) << "off: the background only";
}

TEST_F(EditorTimeline, OnlyTheStripBelowTheDigitsTakesPresses)
{
    // The strip's rows 28 to 33 reach below the designed 29 pixels; the
    // display is made taller so that the canvas routes them all.
    build(36);
    struct Case {
        int x, y;
        bool taken;
    };
    const Case cases[] = {
        {40, 27, false}, {40, 28, true}, {40, 30, true}, {40, 33, true}, {40, 34, false},
        {5, 30, false},  {6, 30, true},  {90, 30, true}, {91, 30, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        display->events.clear();
        press(QPoint(c.x, c.y));
        EXPECT_EQ(display->isDown, c.taken);
        EXPECT_EQ(display->events, c.taken ? QStringList{QStringLiteral("show %1").arg(std::min(c.x - 5, 79))} : QStringList{});
        release(QPoint(c.x, c.y));
        EXPECT_FALSE(display->isDown);
    }

    // At the designed height the row above the strip is refused, the first
    // strip row taken.
    canvas->Destruct(0);
    canvas = nullptr;
    build(29);
    press(QPoint(40, 27));
    EXPECT_FALSE(display->isDown);
    release(QPoint(40, 27));
    press(QPoint(40, 28));
    EXPECT_TRUE(display->isDown);
    release(QPoint(40, 28));

    // Off, nothing is taken.
    display->SetOff(true);
    display->events.clear();
    press(QPoint(40, 28));
    EXPECT_FALSE(display->isDown);
    release(QPoint(40, 28));
    EXPECT_TRUE(display->events.isEmpty());
}

TEST_F(EditorTimeline, ADragShowsPositionsAndTheReleaseOutsideEndsAtTheClampedEnd)
{
    build(36);
    struct Case {
        int releaseX, releaseY;
        const char* set;
    };
    const Case cases[] = {{300, 30, "set 79"}, {-40, 5, "set 0"}, {50, 60, "set 45"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set);
        display->events.clear();
        press(QPoint(20, 30));
        drag(QPoint(60, 31));
        drag(QPoint(c.releaseX, c.releaseY));
        release(QPoint(c.releaseX, c.releaseY));
        ASSERT_GE(display->events.size(), 3);
        EXPECT_EQ(display->events.front(), QStringLiteral("show 15"));
        EXPECT_EQ(display->events[1], QStringLiteral("show 55"));
        EXPECT_EQ(display->events.back(), QString::fromLatin1(c.set));
        EXPECT_EQ(display->events.count(QString::fromLatin1(c.set)), 1) << "one seek, at the release";
        EXPECT_FALSE(display->isDown);
    }

    display->duration = 0;
    display->events.clear();
    click(QPoint(70, 30));
    EXPECT_EQ(display->events, (QStringList{QStringLiteral("show 0"), QStringLiteral("set 0")}))
        << "no duration maps every press to 0";
}

} // namespace
