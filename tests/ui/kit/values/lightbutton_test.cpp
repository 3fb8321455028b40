// The light button: its events through the host canvas, the face frame of
// each lit, blink and pressed state, its LEDs and tinted icon, its change
// test, and a button without a face strip.
#include "valuetest.h"

#include "ui/kit/skinmanager/skinlookup.h"
#include "ui/kit/values/buttons/advancedbuttonsc.h"

using namespace valuetest;
using buttontest::rgb;
using hosttest::at;
using inputtest::note;
using platform::Color;
using platform::New;
using platform::Ref;

namespace {

// A 20 x 18 button on the four-colour strip with an opaque face mask; its
// events go to the log.
class Light : public advancedbuttonsc {
public:
    void openevent() override
    {
        note("open");
        if (withStrip) {
            pic = strip(20, 18);
            picmask = solidMask(20, 18);
        }
        // The host opens a button again when it opens the button's
        // container; the LED's place is set here each time.
        ledleft = ledAt.x();
        ledtop = ledAt.y();
    }
    void action() override { note("action"); }
    void UpAction() override { note("up"); }
    void UpActionValid() override { note("valid"); }
    void ValueChanged() override { note("changed"); }
    void Drawed(bool lit) override { note(lit ? "drawed:1" : "drawed:0"); }
    bool withStrip = true;
    QPoint ledAt{-1, -1};
};

class LightButton : public buttontest::Fixture {
protected:
    Ref<Light> button(bool withStrip = true)
    {
        auto b = New<Light>();
        b->withStrip = withStrip;
        b->wid = 20;
        b->hei = 18;
        b->Construct();
        return b;
    }
    static QImage drawnOn(advancedbuttonsc& b, QRgb background = qRgb(255, 255, 255))
    {
        return buttontest::drawn(b, 30, 26, background);
    }
};

} // namespace

TEST_F(LightButton, AReleaseOutsideRaisesActionAndUpButNotUpActionValid)
{
    makeCanvas(100, 60);
    auto b = button();
    canvas->adder(0, b, 10, 10, false, false);
    EXPECT_EQ(b->wid, 20);
    EXPECT_EQ(b->hei, 18) << "a quarter of the strip";
    QWidget* view = canvas->canvas();
    struct Case {
        QPoint release;
        QStringList events;
    };
    // Button coordinates are the canvas's less (10, 10).
    const Case cases[] = {
        {{15, 15}, {"action", "up", "valid"}},
        {{29, 27}, {"action", "up", "valid"}},
        {{30, 15}, {"action", "up"}}, // x = the drawn width counts as outside
        {{15, 28}, {"action", "up"}},
        {{60, 45}, {"action", "up"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.release.x()) + "," + std::to_string(c.release.y()));
        log.clear();
        clock.advanceTicks(60);
        QTest::mousePress(view, Qt::LeftButton, {}, QPoint(15, 15));
        EXPECT_TRUE(b->DownValue);
        QTest::mouseMove(view, c.release);
        QTest::mouseRelease(view, Qt::LeftButton, {}, c.release);
        QStringList heard = log.filter(QRegularExpression("^(action|up|valid)$"));
        EXPECT_EQ(heard, c.events);
        EXPECT_FALSE(b->DownValue);
    }

    // A press made by program raises action and leaves the button up.
    log.clear();
    b->Push();
    EXPECT_EQ(log, QStringList{"action"});
    EXPECT_FALSE(b->DownValue);
}

TEST_F(LightButton, EachStateDrawsItsFrameAndBlinkPhasesForceTheLight)
{
    struct Case {
        bool value;
        std::int64_t blink;
        bool down;
        int frame;
    };
    const Case cases[] = {
        {false, 0, false, 0}, {false, 0, true, 1}, {true, 0, false, 2}, {true, 0, true, 3},
        {false, 2, false, 2}, {false, 2, true, 3}, {true, 1, false, 0}, {true, 1, true, 1},
        {true, 3, false, 2},  {false, 3, false, 0},
    };
    QImage record(24, int(std::size(cases)) * 22, QImage::Format_RGB32);
    record.fill(Qt::white);
    QPainter painter(&record);
    int row = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.value) + " blink " + std::to_string(c.blink) + " down " + std::to_string(c.down));
        auto b = button();
        b->ValueVal = c.value;
        b->blinkvalue = c.blink;
        b->DownValue = c.down;
        const QImage image = drawnOn(*b);
        EXPECT_EQ(at(image, 10, 9), frameColours[std::size_t(c.frame)]);
        EXPECT_EQ(at(image, 19, 17), frameColours[std::size_t(c.frame)]);
        EXPECT_EQ(at(image, 20, 9), (Color{255, 255, 255})) << "the face is one frame wide";
        EXPECT_EQ(at(image, 10, 18), (Color{255, 255, 255})) << "and one frame high";
        EXPECT_EQ(b->lit(), c.frame >= 2);
        painter.drawImage(2, row * 22 + 2, image);
        ++row;
    }
    painter.end();
    save(QStringLiteral("lightbutton-states"), record.scaled(record.size() * 3));
}

TEST_F(LightButton, SettersRaiseTheirEventsEvenForTheSameValueAndMarkTheChange)
{
    auto b = button();
    drawnOn(*b);
    EXPECT_FALSE(b->ContentChanged());
    log.clear();
    b->Value(false);
    EXPECT_EQ(log, QStringList({"changed", "drawed:0"})) << "the same value still raises both";
    b->Value(true);
    EXPECT_TRUE(b->ContentChanged());
    drawnOn(*b);
    EXPECT_FALSE(b->ContentChanged());

    log.clear();
    b->Blink(1);
    EXPECT_EQ(log, QStringList{"drawed:0"}) << "phase 1 darkens a lit button";
    EXPECT_TRUE(b->ContentChanged());
    drawnOn(*b);
    b->ValueA(true);
    EXPECT_FALSE(b->ContentChanged()) << "LED A counts only for a pair of LEDs";
    b->DoubleLed = true;
    EXPECT_TRUE(b->ContentChanged());
}

TEST_F(LightButton, LedsSitWhereTheOwnerPutsThemAndFollowThePress)
{
    // The skin LED is 14 x 14, lit brighter than unlit; on a black
    // background its disc shows apart from the face.
    auto brightness = [](const QImage& image, int x, int y) { return qGray(image.pixel(x, y)); };
    auto b = button(false);
    b->ledleft = 8;
    b->ledtop = 4;
    b->ValueVal = true;
    const QImage lit = drawnOn(*b, qRgb(0, 0, 0));
    b->ValueVal = false;
    const QImage unlit = drawnOn(*b, qRgb(0, 0, 0));
    EXPECT_GT(brightness(lit, 15, 11), brightness(unlit, 15, 11) + 40) << "the LED's centre lights";
    EXPECT_GT(brightness(unlit, 15, 11), 20) << "an unlit LED still shows";
    EXPECT_EQ(brightness(unlit, 5, 11), 0) << "nothing left of the LED";

    // -1 hides the single LED; a pair shows both, A 2 higher, B 3 lower.
    b->ledleft = -1;
    EXPECT_EQ(drawnOn(*b, qRgb(0, 0, 0)), drawnOn(*button(false), qRgb(0, 0, 0)));
    b->ledleft = 8;
    b->DoubleLed = true;
    b->ValueValA = true;
    b->ValueValB = false;
    const QImage pair = drawnOn(*b, qRgb(0, 0, 0));
    // A's disc spans rows 2 to 15, B's 7 to 20, B drawn over A.
    EXPECT_GT(brightness(pair, 15, 4), brightness(pair, 15, 18) + 40) << "A lit above, B unlit below";

    // A pair is drawn even at -1.
    b->ledleft = -1;
    b->ledtop = -1;
    EXPECT_NE(drawnOn(*b, qRgb(0, 0, 0)), drawnOn(*button(false), qRgb(0, 0, 0)));
    b->ledleft = 8;
    b->ledtop = 4;

    // With ledinbutton the LED moves 2 right and down while pressed.
    b->DoubleLed = false;
    b->ValueVal = true;
    b->ledinbutton = true;
    const QImage up = drawnOn(*b, qRgb(0, 0, 0));
    b->DownValue = true;
    const QImage pressed = drawnOn(*b, qRgb(0, 0, 0));
    EXPECT_EQ(pressed.copy(10, 6, 14, 14), up.copy(8, 4, 14, 14));
}

TEST_F(LightButton, TheIconTakesTheIconColourMovesWhenPressedAndIsRetinted)
{
    auto b = button();
    b->icon = buttontest::glyph(6, 5);
    b->iconleft = 4;
    b->icontop = 3;
    EXPECT_EQ(buttontest::boxOf(drawnOn(*b), buttontest::iconColour), QRect(4, 3, 6, 5));
    b->DownValue = true;
    EXPECT_EQ(buttontest::boxOf(drawnOn(*b), buttontest::iconColour), QRect(6, 5, 6, 5))
        << "the icon moves with the press even without ledinbutton";

    const Color other{0x10, 0x90, 0xE0};
    MoreGlobals::ListColors[15] = other;
    EXPECT_EQ(buttontest::boxOf(drawnOn(*b), other), QRect(6, 5, 6, 5)) << "a new icon colour re-tints";
    EXPECT_EQ(b->IconWithColorColor, other);
}

TEST_F(LightButton, TheMaskIsTheOwnersFaceMaskWithTheLedsShapeUnlessTheLedSitsInside)
{
    // In the mask black lets the face through, white hides it.
    struct Case {
        bool faceMask, smallled, ledinbutton, ledWithin;
        QPoint led;
        bool faceAtCorner, faceUnderLed;
    };
    const Case cases[] = {
        {true, false, false, false, {3, 2}, true, true},
        {false, false, false, false, {3, 2}, false, true}, // the LED's shape is cut in
        {false, true, false, false, {3, 2}, false, false},
        {false, false, true, false, {3, 2}, false, false},
        {false, false, false, true, {3, 2}, false, false},
        {false, false, false, false, {-1, 2}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.faceMask) + std::to_string(c.smallled) + std::to_string(c.ledinbutton) +
                     std::to_string(c.ledWithin) + " led " + std::to_string(c.led.x()));
        auto b = button();
        if (!c.faceMask)
            b->picmask = nullptr;
        b->smallled = c.smallled;
        b->ledinbutton = c.ledinbutton;
        b->LedWithin = c.ledWithin;
        b->ledleft = c.led.x();
        b->ledtop = c.led.y();
        const QImage mask = b->RealMask()->pv->image();
        EXPECT_EQ(mask.size(), QSize(20, 18));
        EXPECT_EQ(qGray(mask.pixel(18, 16)) < 128, c.faceAtCorner);
        EXPECT_EQ(qGray(mask.pixel(10, 9)) < 128, c.faceUnderLed) << "the LED's centre";
        EXPECT_EQ(b->RealMask(), b->RealMask()) << "built once";
    }

    // Without a face mask the face stays hidden where no LED shape lets it
    // through; the background shows.
    auto b = button();
    b->picmask = nullptr;
    b->ledleft = -1;
    EXPECT_EQ(at(drawnOn(*b, qRgb(0, 0, 0)), 10, 9), (Color{0, 0, 0}));
}

// Without a face strip no state draws a face and nothing divides by the
// strip's height; the icon and the owner's painting still show.
TEST_F(LightButton, AButtonWithoutAFaceStripDrawsNoFaceInAnyState)
{
    for (const bool value : {false, true})
        for (const bool down : {false, true}) {
            SCOPED_TRACE(std::to_string(value) + " " + std::to_string(down));
            auto b = button(false);
            EXPECT_EQ(b->wid, 20) << "the size stays the owner's";
            EXPECT_EQ(b->hei, 18);
            b->ValueVal = value;
            b->DownValue = down;
            b->icon = buttontest::glyph(4, 4);
            const QImage image = drawnOn(*b, qRgb(0, 0, 0));
            const std::int64_t p = down ? 2 : 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x) {
                    const bool inIcon = x >= p && x < p + 4 && y >= p && y < p + 4;
                    ASSERT_EQ(at(image, x, y), (inIcon ? buttontest::iconColour : Color{0, 0, 0})) << x << "," << y;
                }
        }
}

TEST_F(LightButton, GrabsOfTheButtonsOnACanvasWithLedsAndBlinkFrames)
{
    makeCanvas(260, 70);
    auto owner = New<Owner>();
    owner->wid = 260;
    owner->hei = 70;
    std::vector<Ref<Light>> row;
    for (int i = 0; i < 8; ++i) {
        auto b = New<Light>();
        b->wid = 20;
        b->hei = 18;
        b->ledAt = QPoint(3, 2);
        b->smallled = true;
        owner->adder(0, b, 10 + i * 30, 10, false);
        row.push_back(b);
    }
    row[1]->DownValue = true;
    row[2]->ValueVal = true;
    row[3]->ValueVal = true;
    row[3]->DownValue = true;
    row[4]->blinkvalue = 2;
    row[5]->ValueVal = true;
    row[5]->blinkvalue = 1;
    row[6]->DoubleLed = true;
    row[6]->ValueValA = true;
    row[7]->icon = buttontest::glyph(6, 6);
    row[7]->iconleft = 11;
    row[7]->icontop = 6;
    canvas->adder(0, owner, 0, 0, false, false);
    canvas->DrawAll(nullptr, false, 0);
    const QImage states = grab(canvas, 0, 0, 260, 40);
    EXPECT_EQ(at(states, 56, 24), frameColours[1]) << "the pressed button";
    EXPECT_EQ(at(states, 146, 24), frameColours[2]) << "phase 2 lights";
    EXPECT_EQ(at(states, 176, 24), frameColours[0]) << "phase 1 darkens";
    save(QStringLiteral("lightbutton-canvas"), states.scaled(states.size() * 3));

    // The blinking an owner's timer drives: phases 2, 1, 2, 0 in turn.
    const Ref<Light>& blinking = row[4];
    QImage frames(4 * 30, 30, QImage::Format_RGB32);
    QPainter painter(&frames);
    int i = 0;
    for (const std::int64_t phase : {2, 1, 2, 0}) {
        blinking->Blink(phase);
        canvas->DrawAll(nullptr, false, 0);
        const QImage shot = grab(canvas, 125, 5, 30, 30);
        EXPECT_EQ(at(shot, 15, 15), frameColours[phase == 2 ? 2 : 0]) << "phase " << phase;
        painter.drawImage(i++ * 30, 0, shot);
    }
    painter.end();
    save(QStringLiteral("lightbutton-blink"), frames.scaled(frames.size() * 3));
}
