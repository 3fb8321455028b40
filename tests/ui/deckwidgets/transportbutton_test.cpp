// The transport button: what its container hears at a press, a release and
// a value write; the lit state from the value and the blink phase; the face
// frame for each state from a four-frame strip, swapped under an inverted
// skin; the release edge; and the play and cue buttons in the generated
// skin, lit and unlit.
#include "deckbuttontest.h"

#include "ui/kit/skinmanager/skinlookup.h"
#include "ui/controls/advancedbuttonra.h"

#include <QPainter>

using namespace deckbuttontest;
using buttontest::drawn;
using inputtest::note;
using platform::New;
using platform::Ref;

namespace {

class LoggedTransportButton : public advancedbuttonra {
public:
    void UpAction() override { note("up"); }
    void UpActionValid() override { note("valid"); }
};

using TransportButton = Fixture;

} // namespace

TEST_F(TransportButton, APressActsAtOnceAndValueWritesReachTheContainer)
{
    auto b = New<LoggedTransportButton>();
    b->s_name = QStringLiteral("play");
    b->pic = strip(40, 100, 4);
    b->Open();
    ASSERT_EQ(b->wid, 40);
    ASSERT_EQ(b->hei, 25);
    auto o = onCanvas(b, 20, 30);

    press({30, 40});
    EXPECT_EQ(o->sent(), QStringList({"10"}));
    EXPECT_EQ(o->names.value(0), "play");
    EXPECT_TRUE(b->DownValue);
    QTest::mouseMove(canvas->canvas(), QPoint(150, 90));
    EXPECT_TRUE(b->DownValue) << "dragging out keeps the pressed look";
    release({150, 90});
    EXPECT_EQ(o->sent(), QStringList({"10"})) << "the release sends nothing";
    EXPECT_FALSE(b->DownValue);

    // A write of the value tells the container, also for the same value;
    // value B alone lights the button without telling it.
    o->codes.clear();
    b->Value(true);
    b->Value(true);
    b->valueval(false);
    EXPECT_EQ(o->sent(), QStringList({"2:true", "2:true", "2:false"}));
    o->codes.clear();
    b->ValueB(true);
    EXPECT_TRUE(b->Value());
    EXPECT_TRUE(b->lit());
    EXPECT_TRUE(o->sent().isEmpty());

    // Push acts without the pressed look.
    b->Push();
    EXPECT_EQ(o->sent(), QStringList({"10"}));
    EXPECT_FALSE(b->DownValue);
}

TEST_F(TransportButton, TheLightFollowsValueAndPhaseAndPicksTheFaceFrame)
{
    struct Case {
        bool value;
        std::int64_t phase;
        bool lit;
    };
    const Case cases[] = {{false, 2, true}, {true, 1, false}, {true, 0, true}, {false, 0, false},
                          {true, 3, true},  {false, 3, false}, {false, 1, false}, {true, 2, true}};
    auto b = New<advancedbuttonra>();
    // 150 rows: frames 37 high from rows 0, 37, 75 and 112.
    auto picture = New<Pocture>(20, 150, 32);
    QImage& image = picture->pv->ModifiableImage();
    for (int y = 0; y < 150; ++y)
        for (int x = 0; x < 20; ++x)
            image.setPixel(x, y, buttontest::rgb(frames[y < 37 ? 0 : y < 75 ? 1 : y < 112 ? 2 : 3]));
    b->pic = New<giffext>(picture);
    b->picmask = New<giffext>(buttontest::glyph(20, 37));
    b->ledleft = -1;
    b->Open();
    ASSERT_EQ(b->hei, 37);
    inOwner(b);
    for (const Case& c : cases) {
        for (bool down : {false, true}) {
            SCOPED_TRACE(std::to_string(c.value) + " " + std::to_string(c.phase) + " " + std::to_string(down));
            b->valueval(c.value);
            b->Blink(c.phase);
            b->DownValue = down;
            EXPECT_EQ(b->lit(), c.lit);
            const QImage face = drawn(*b, 20, 37);
            const int expected = (c.lit ? 2 : 0) + (down ? 1 : 0);
            EXPECT_EQ(frameAt(face, 5, 0), expected);
            EXPECT_EQ(frameAt(face, 5, 36), expected) << "a whole frame, no row of the next";
            EXPECT_FALSE(b->ContentChanged());
        }
    }

    // An inverted skin swaps the idle and pressed frames.
    imageModul::skininverted = true;
    b->valueval(false);
    b->Blink(0);
    const std::pair<bool, int> inverted[] = {{false, 1}, {true, 0}};
    for (auto [down, frame] : inverted) {
        b->DownValue = down;
        EXPECT_EQ(frameAt(drawn(*b, 20, 37), 5, 10), frame) << down;
    }
    b->valueval(true);
    b->DownValue = false;
    EXPECT_EQ(frameAt(drawn(*b, 20, 37), 5, 10), 3);
    EXPECT_TRUE((b->Blink(1), b->ContentChanged())) << "the phase alone is a change";
}

TEST_F(TransportButton, AReleaseOnTheRightOrBottomEdgeIsNotOnTheButton)
{
    struct Case {
        std::int64_t x, y;
        bool valid;
    };
    const Case cases[] = {{39, 24, true}, {0, 0, true}, {40, 10, false}, {10, 25, false}, {-1, 10, false}};
    for (const Case& c : cases) {
        auto b = New<LoggedTransportButton>();
        b->pic = strip(40, 100, 4);
        b->Open();
        inOwner(b);
        b->MouseDownAction(5, 5);
        log.clear();
        b->MouseUpAction(c.x, c.y);
        EXPECT_EQ(log, c.valid ? QStringList({"up", "valid"}) : QStringList({"up"})) << c.x << "," << c.y;
    }
}

TEST_F(TransportButton, PlayAndCueButtonsInTheGeneratedSkinLitAndUnlit)
{
    struct Face {
        const char* name;
        const char* icon;
        std::int64_t iconleft, ledleft;
        double hue;
    };
    const Face faces[] = {{"play", "dplaymask", 38, 26, 0.34}, {"cue", "dcuemask", 32, 20, 0}};
    QImage sheet(4 * 103 + 10, 2 * 69 + 10, QImage::Format_RGB32);
    sheet.fill(qRgb(40, 40, 48));
    QPainter painter(&sheet);
    int row = 0;
    for (const Face& f : faces) {
        auto b = New<advancedbuttonra>();
        b->s_name = QLatin1String(f.name);
        b->pic = imageModul::giffe(QStringLiteral("dplaybutton"));
        b->picmask = imageModul::giffe(QStringLiteral("dplaybuttonmask"));
        b->icon = imageModul::giff(QLatin1String(f.icon));
        ASSERT_TRUE(b->icon) << f.icon;
        b->iconleft = f.iconleft;
        b->icontop = 22;
        b->ledleft = f.ledleft;
        b->ledtop = 26;
        b->ledhue = f.hue;
        b->ledinbutton = true;
        b->Open();
        ASSERT_EQ(b->wid, 93);
        ASSERT_EQ(b->hei, 59);
        inOwner(b);
        QImage shots[4];
        for (int k = 0; k < 4; ++k) {
            b->valueval(k >= 2);
            b->DownValue = k % 2 == 1;
            shots[k] = drawn(*b, 93, 59, qRgb(40, 40, 48));
            painter.drawImage(10 + 103 * k, 10 + 69 * row, shots[k]);
        }
        // The lit face differs from the unlit one, and its LED lights.
        EXPECT_NE(shots[0], shots[2]) << f.name;
        EXPECT_NE(shots[0].pixel(int(f.ledleft) + 3, 29), shots[2].pixel(int(f.ledleft) + 3, 29)) << f.name;
        // Outside the rounded shape the background shows.
        EXPECT_EQ(shots[0].pixel(0, 0) & 0xFFFFFF, qRgb(40, 40, 48) & 0xFFFFFF) << f.name;
        // The icon shows in the icon colour and moves with the press.
        const QRect icon = buttontest::boxOf(shots[0], buttontest::iconColour);
        const QRect held = buttontest::boxOf(shots[1], buttontest::iconColour);
        EXPECT_FALSE(icon.isEmpty()) << f.name;
        EXPECT_EQ(held.topLeft(), icon.topLeft() + QPoint(2, 2)) << f.name;
        ++row;
    }
    painter.end();
    EXPECT_TRUE(guitest::saveScreen("ui-deck-widgets", "transport-buttons-unlit-lit", sheet.scaled(sheet.size() * 2)));
}
