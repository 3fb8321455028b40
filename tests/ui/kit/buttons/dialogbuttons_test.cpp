// The host canvas's standard dialog buttons and the general button: where
// the rows go, what a click through QTest raises, the up and down pictures
// built from the skin's tiles, the programmatic click, the label cut to the
// button, the change test, and a failed build that leaves the last good
// picture.
#include "buttontest.h"

#include "ui/kit/buttons/genbutsc.h"
#include "ui/kit/gfx/grophics.h"

#include <QFile>
#include <QPainter>

using namespace buttontest;
using inputtest::note;
using inputtest::xy;
using platform::New;
using platform::Ref;

namespace {

class Dialog : public inputtest::Canvas {
public:
    void buttonpressede(const QString& label) override { note("pressed:" + label); }
};

// A general button that writes down its events.
class LoggedGenButton : public genbutsc {
public:
    void MouseDown(std::int64_t x, std::int64_t y) override { note("down:" + xy(x, y)); }
    bool mousedownretinv(std::int64_t, std::int64_t) override { return refuse; }
    void MouseUp() override { note("up"); }
    void UpActionValid() override { note("valid"); }
    void DrawOver(const Ref<GrophicsCustom>&, std::int64_t x, std::int64_t y, bool on) override
    {
        if (logOver)
            note("over:" + xy(x, y) + (on ? ":on" : ":off"));
    }
    bool refuse = false;
    bool logOver = false;
};

class DialogButtons : public Fixture {
protected:
    void TearDown() override
    {
        if (dialog)
            dialog->Destruct(0);
        Fixture::TearDown();
    }
    Ref<Dialog> makeDialog(int width, int height)
    {
        dialog = New<Dialog>();
        dialog->canvas()->resize(width, height);
        dialog->Construct();
        dialog->unlock();
        dialog->canvas()->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog->canvas()));
        return dialog;
    }
    // The canvas as it shows now.
    QImage shown()
    {
        dialog->DrawAll(nullptr, false, 0);
        return dialog->dbpv->pv->image();
    }
    QPoint centreOf(const Ref<genbutsc>& b) const
    {
        return QPoint(int(b->lef + b->wid / 2), int(b->topp + b->hei / 2));
    }
    Ref<LoggedGenButton> logged(std::int64_t w, std::int64_t h)
    {
        auto b = New<LoggedGenButton>();
        b->wid = w;
        b->hei = h;
        return b;
    }

    Ref<Dialog> dialog;
};

} // namespace

TEST_F(DialogButtons, RowsSitInTheBottomRightCornerFirstLabelRightmost)
{
    makeDialog(400, 300)->AddTwoButtons("Copy", "Cancel");
    ASSERT_EQ(dialog->twobuttons.size(), 2u);
    struct Placed {
        QString label;
        std::int64_t left, top;
    };
    auto check = [this](const std::vector<Placed>& expected) {
        for (std::size_t i = 0; i < expected.size(); ++i) {
            const Ref<genbutsc>& b = dialog->twobuttons[i];
            ASSERT_TRUE(b) << i;
            EXPECT_EQ(b->Labeli, expected[i].label) << i;
            EXPECT_EQ(QRect(int(b->lef), int(b->topp), int(b->wid), int(b->hei)),
                      QRect(int(expected[i].left), int(expected[i].top), 86, 20))
                << i;
            EXPECT_EQ(dialog->Controls[i], Ref<sc>(b)) << "a direct child of the canvas";
        }
    };
    check({{"Copy", 304, 270}, {"Cancel", 208, 270}});
    // As the dialogs build themselves: the buttons, then the window bar.
    dialog->AddWindBar();
    guitest::saveScreen("ui-menus", "dialog-two-buttons", shown());
    dialog->Destruct(0);

    makeDialog(400, 300)->AddThreeButtons("Render", "Apply", "Cancel");
    ASSERT_EQ(dialog->twobuttons.size(), 3u);
    check({{"Render", 309, 275}, {"Apply", 218, 275}, {"Cancel", 127, 275}});
    for (std::size_t i = 1; i < 3; ++i)
        EXPECT_LT(dialog->twobuttons[i]->lef + dialog->twobuttons[i]->wid, dialog->twobuttons[i - 1]->lef);
    const QImage image = shown();
    guitest::saveScreen("ui-menus", "dialog-three-buttons", image);
    // The buttons show their face (not the window colour) and their label in
    // the icon colour.
    const Ref<genbutsc>& render = dialog->twobuttons[0];
    EXPECT_NE(image.pixel(int(render->lef) + 4, int(render->topp) + 3) & 0xFFFFFF, rgb(onColour) & 0xFFFFFF);
    EXPECT_FALSE(boxOf(image.copy(int(render->lef), int(render->topp), 86, 20), iconColour).isEmpty());
}

TEST_F(DialogButtons, AClickOnTheButtonReportsItsLabelAndAReleaseOffItNothing)
{
    makeDialog(400, 300)->AddTwoButtons("Copy", "Cancel");
    QWidget* view = dialog->canvas();
    const Ref<genbutsc> cancel = dialog->twobuttons[1];
    QTest::mouseClick(view, Qt::LeftButton, {}, centreOf(cancel));
    EXPECT_EQ(log, QStringList({"pressed:Cancel"}));
    EXPECT_FALSE(cancel->DownValue);

    // Down while held, up off the button, down again back on it; released
    // off it: nothing.
    log.clear();
    QTest::mousePress(view, Qt::LeftButton, {}, centreOf(cancel));
    EXPECT_TRUE(cancel->DownValue);
    const QImage held = shown();
    QTest::mouseMove(view, QPoint(int(cancel->lef) + 40, 200));
    EXPECT_FALSE(cancel->DownValue);
    QTest::mouseMove(view, centreOf(cancel));
    EXPECT_TRUE(cancel->DownValue);
    QTest::mouseRelease(view, Qt::LeftButton, {}, QPoint(int(cancel->lef) + 40, 200));
    EXPECT_FALSE(cancel->DownValue);
    EXPECT_TRUE(log.isEmpty()) << log.join(' ').toStdString();
    // The held button showed its down picture on the canvas.
    EXPECT_NE(held.copy(int(cancel->lef), int(cancel->topp), 86, 20),
              shown().copy(int(cancel->lef), int(cancel->topp), 86, 20));

    // The right and bottom edges are on the button; one pixel left of it is
    // not.
    struct Case {
        QPoint release;
        bool counts;
    };
    const std::int64_t right = cancel->lef + cancel->wid;
    const std::int64_t bottom = cancel->topp + cancel->hei;
    const Case cases[] = {
        {QPoint(int(right), int(cancel->topp) + 5), true},
        {QPoint(int(cancel->lef) + 5, int(bottom)), true},
        {QPoint(int(cancel->lef) - 1, int(cancel->topp) + 5), false},
    };
    for (const Case& c : cases) {
        log.clear();
        QTest::mousePress(view, Qt::LeftButton, {}, centreOf(cancel));
        QTest::mouseRelease(view, Qt::LeftButton, {}, c.release);
        EXPECT_EQ(log, c.counts ? QStringList({"pressed:Cancel"}) : QStringList()) << c.release.x() << "," << c.release.y();
    }
}

TEST_F(DialogButtons, ButtonEventsOfAPressAndOfTheProgrammaticClick)
{
    makeDialog(200, 100);
    auto button = logged(41, 21);
    button->Labeli = "Go";
    dialog->adder(0, button, 10, 10, false, false);
    QWidget* view = dialog->canvas();

    QTest::mouseClick(view, Qt::LeftButton, {}, QPoint(30, 20));
    EXPECT_EQ(log, QStringList({"down:20,10", "up", "valid", "pressed:Go"}));

    // press: the centre, truncated; the parent is not told; the button ends up.
    log.clear();
    button->press();
    EXPECT_EQ(log, QStringList({"down:20,10", "up", "valid"}));
    EXPECT_FALSE(button->DownValue);

    // A refused press leaves the button up and raises nothing else.
    log.clear();
    button->refuse = true;
    QTest::mouseClick(view, Qt::LeftButton, {}, QPoint(30, 20));
    EXPECT_TRUE(log.isEmpty()) << log.join(' ').toStdString();
    EXPECT_FALSE(button->DownValue);
}

TEST_F(DialogButtons, TheDownPictureShowsTheIconTwoPixelsLower)
{
    auto button = logged(41, 21);
    button->Icon = glyph(9, 7);
    button->OpenAction();
    ASSERT_TRUE(button->StoredPocture && button->StoredPoctureDown);
    const QImage up = button->StoredPocture->pv->image();
    const QImage down = button->StoredPoctureDown->pv->image();
    EXPECT_EQ(up.size(), QSize(41, 21));
    EXPECT_EQ(down.size(), QSize(41, 21));
    EXPECT_EQ(boxOf(up, iconColour), QRect(16, 7, 9, 7));
    EXPECT_EQ(boxOf(down, iconColour), QRect(16, 9, 9, 7));
    // The faces come from different tiles.
    EXPECT_NE(up.pixel(3, 3), down.pixel(3, 3));
    // The mask keeps the middle and shapes the ends.
    EXPECT_EQ(gfxtest::opacity(button->StoredPocture, 20, 10), 255);
    EXPECT_LT(gfxtest::opacity(button->StoredPocture, 0, 0), 255);

    // Drawn: the up picture, the down one while down; the overlay line 5 up,
    // 7 down, at labell (0 with only an icon).
    log.clear();
    button->logOver = true;
    EXPECT_EQ(boxOf(drawn(*button, 41, 21), iconColour), QRect(16, 7, 9, 7));
    button->Down(true);
    button->Toggle(true);
    EXPECT_EQ(boxOf(drawn(*button, 41, 21), iconColour), QRect(16, 9, 9, 7));
    EXPECT_EQ(log, QStringList({"over:0,5:off", "over:0,7:on"}));

    // The icon and a label button, up and down, on the window colour, four
    // times enlarged, for the record.
    auto labelled = logged(86, 20);
    labelled->Labeli = "Cancel";
    labelled->OpenAction();
    QImage record(10 + 2 * (41 + 10) + 2 * (86 + 10), 31, QImage::Format_RGB32);
    record.fill(rgb(onColour));
    {
        QPainter painter(&record);
        int x = 10;
        for (const Ref<Pocture>& p : {button->StoredPocture, button->StoredPoctureDown, labelled->StoredPocture,
                                      labelled->StoredPoctureDown}) {
            painter.drawImage(x, 5, p->pv->Composed());
            x += int(p->width()) + 10;
        }
    }
    guitest::saveScreen("ui-menus", "genbutsc-up-down",
                        record.scaled(record.size() * 4, Qt::IgnoreAspectRatio, Qt::FastTransformation));
}

TEST_F(DialogButtons, ALabelTooWideLosesCharactersFromItsEnd)
{
    struct Case {
        QString label;
        std::int64_t width, overlay, shift;
    };
    const Case cases[] = {
        {"Cancel", 86, 0, 0},               // fits
        {"A label far too wide", 60, 0, 0}, // cut
        {"A label far too wide", 60, 20, 0}, // the overlay room cuts it earlier
        {"A label far too wide", 60, 0, 15}, // and so does the shift
        {"Wide", 6, 0, 0},                  // nothing fits
    };
    // Measured as the button measures: "System", bold, the default size.
    const Ref<Pocture> scratch = Globals::DNewPocture(10, 10);
    const auto measure = New<GrophicsCustom>(scratch);
    measure->TextFont("System");
    measure->TextSize(0);
    measure->Bold(true);
    std::size_t cutWithoutRoom = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label.toStdString() + " " + std::to_string(c.overlay) + " " + std::to_string(c.shift));
        auto b = logged(c.width, 20);
        b->Labeli = c.label;
        b->overlw = c.overlay;
        b->labeli_shiftpx = c.shift;
        const Ref<Pocture> target = Globals::DNewPocture(c.width, 20);
        auto recording = New<gfxtest::RecordingGrophics>(target);
        b->MuutRoinat(recording, 0);
        const QString shown = recording->texts.empty() ? QString() : recording->texts.front().text;
        EXPECT_TRUE(c.label.startsWith(shown)) << shown.toStdString();
        const std::int64_t x = b->labell + c.overlay + c.shift;
        EXPECT_EQ(b->labell, platform::Trunc(double(c.width - platform::Trunc(measure->strWid(c.label, 0)) - c.overlay) / 2));
        if (!shown.isEmpty()) {
            EXPECT_EQ(recording->texts.front().x, x);
            EXPECT_LE(measure->strWid(shown, 0) + double(x), double(c.width));
        }
        if (shown.size() < c.label.size()) {
            EXPECT_GT(measure->strWid(c.label.left(shown.size() + 1), 0) + double(x), double(c.width));
        }
        if (c.label == "A label far too wide" && c.overlay == 0 && c.shift == 0) {
            cutWithoutRoom = std::size_t(shown.size());
        } else if (c.label == "A label far too wide") {
            EXPECT_LT(std::size_t(shown.size()), cutWithoutRoom);
        }
    }
}

TEST_F(DialogButtons, TheChangeTestAndTheRebuildsAtADrawFollowTheState)
{
    auto b = logged(40, 20);
    b->Labeli = "OK";
    b->OpenAction();
    drawn(*b, 40, 20);
    EXPECT_FALSE(b->ContentChanged());

    // A new label shows at the next redraw, it does not force one.
    const Ref<Pocture> before = b->StoredPocture;
    b->ReLabel("No");
    EXPECT_NE(b->StoredPocture, before);
    EXPECT_FALSE(b->ContentChanged());
    b->SetIcon(glyph(4, 4));
    EXPECT_TRUE(b->ContentChanged());
    EXPECT_FALSE(b->ContentChanged());
    b->Recreate_buttongraphic();
    EXPECT_TRUE(b->ContentChanged());
    b->Toggle(true);
    EXPECT_TRUE(b->ContentChanged());
    drawn(*b, 40, 20);
    EXPECT_FALSE(b->ContentChanged());

    // A draw at the same size builds nothing; a new size builds both.
    const Ref<Pocture> up = b->StoredPocture;
    const Ref<Pocture> down = b->StoredPoctureDown;
    drawn(*b, 40, 20);
    EXPECT_EQ(b->StoredPocture, up);
    EXPECT_EQ(b->StoredPoctureDown, down);
    b->wid = 55;
    drawn(*b, 55, 20);
    EXPECT_NE(b->StoredPocture, up);
    EXPECT_NE(b->StoredPoctureDown, down);
    EXPECT_EQ(b->StoredPocture->width(), 55);
    EXPECT_EQ(b->createw, 55);
}

TEST_F(DialogButtons, AFailedBuildKeepsTheLastGoodPictureAndTriesAgain)
{
    skintest::SkinCopy skin;
    skin.remove("dgeneralbuttontilemaskleft");
    skintest::freshSkin();
    MoreGlobals::ListColors[15] = iconColour;

    // Missing end mask: the previous picture stays and the new size stays
    // unrecorded, so the next draw builds again.
    auto b = logged(40, 20);
    b->Labeli = "OK";
    b->OpenAction();
    const Ref<Pocture> good = b->StoredPocture;
    b->singlebuttonv = false;
    b->LeftSide = true;
    b->wid = 60;
    EXPECT_THROW(drawn(*b, 60, 20), platform::MissingObjectException);
    EXPECT_EQ(b->StoredPocture, good);
    EXPECT_EQ(b->createw, 40);
    EXPECT_THROW(drawn(*b, 60, 20), platform::MissingObjectException);
    // Without the left end it builds.
    b->LeftSide = false;
    b->RightSide = true;
    EXPECT_NO_THROW(drawn(*b, 60, 20));
    EXPECT_EQ(b->createw, 60);

    // Missing named icon: the new picture stays without content, the size
    // unrecorded.
    auto named = logged(40, 20);
    named->ikoni = "no such icon";
    EXPECT_THROW(named->OpenAction(), platform::MissingObjectException);
    ASSERT_TRUE(named->StoredPocture);
    EXPECT_EQ(named->StoredPocture->width(), 40);
    EXPECT_TRUE(boxOf(named->StoredPocture->pv->image(), iconColour).isEmpty());
    EXPECT_EQ(named->createw, 0);
    // With a skin icon of that name it is tinted and placed at labell.
    named->ikoni = "dzoominicon";
    named->overlw = 10;
    EXPECT_NO_THROW(named->Createb());
    EXPECT_EQ(named->labell, (40 - 14 - 10) / 2);
    const QRect icon = boxOf(named->StoredPocture->pv->image(), iconColour);
    EXPECT_GE(icon.left(), named->labell + 10);
    EXPECT_LE(icon.right(), named->labell + 10 + 13);
}

TEST_F(DialogButtons, AReopenAfterAColourChangeShowsTheNewIconColour)
{
    makeDialog(400, 300)->AddTwoButtons("Copy", "Cancel");
    const Ref<genbutsc> copy = dialog->twobuttons[0];
    const QRect area(int(copy->lef), int(copy->topp), 86, 20);
    ASSERT_FALSE(boxOfTint(shown().copy(area), iconColour).isEmpty());

    const platform::Color changed{0x20, 0xD0, 0xE0, 0};
    MoreGlobals::ListColors[15] = changed;
    dialog->DirtAll();
    const QImage after = shown().copy(area);
    EXPECT_TRUE(boxOfTint(after, iconColour).isEmpty());
    EXPECT_FALSE(boxOfTint(after, changed).isEmpty());
}

TEST_F(DialogButtons, TheEndMasksFollowSingleButtonAndTheSidesAndTheLedLightsWithTheToggle)
{
    struct Case {
        bool single, left, right;
        bool leftShaped, rightShaped;
    };
    const Case cases[] = {
        {true, false, false, true, true},
        {true, true, true, true, true},
        {false, false, false, false, false},
        {false, true, false, true, false},
        {false, false, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.single) + std::to_string(c.left) + std::to_string(c.right));
        auto b = logged(50, 20);
        b->singlebuttonv = c.single;
        b->LeftSide = c.left;
        b->RightSide = c.right;
        b->Createb();
        for (const Ref<Pocture>& p : {b->StoredPocture, b->StoredPoctureDown}) {
            EXPECT_EQ(gfxtest::opacity(p, 0, 0) < 255, c.leftShaped);
            EXPECT_EQ(gfxtest::opacity(p, 49, 0) < 255, c.rightShaped);
            EXPECT_EQ(gfxtest::opacity(p, 25, 10), 255);
        }
    }

    // The LED at labell + led_leftpx, line + led_toppx, lit with the toggle.
    auto b = logged(60, 20);
    b->Labeli = "A";
    b->overlw = 12;
    b->led_enabled = true;
    b->led_hue = 0.33;
    b->led_leftpx = 1;
    b->led_toppx = 0;
    b->OpenAction();
    const QImage dark = drawn(*b, 60, 20);
    b->Toggle(true);
    const QImage lit = drawn(*b, 60, 20);
    QRect changed;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 60; ++x)
            if (dark.pixel(x, y) != lit.pixel(x, y))
                changed |= QRect(x, y, 1, 1);
    ASSERT_FALSE(changed.isEmpty());
    EXPECT_GE(changed.left(), b->labell + 1);
    EXPECT_GE(changed.top(), 5);
    EXPECT_LT(changed.right(), b->labell + 12);
}
