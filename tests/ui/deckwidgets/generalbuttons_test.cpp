// The general skinned button and the panel button through the canvas: the
// codes of a press and of a click, a press the container refuses, the
// programmatic click, a drawn menu's choice handed back, the ends chosen by
// the constructor's kind, and their faces in the generated skin.
#include "deckbuttontest.h"

#include "ui/kit/menus/dmenu.h"
#include "ui/controls/genbutra.h"
#include "ui/kit/buttons/genbutscra.h"

#include <QPainter>

using namespace deckbuttontest;
using buttontest::drawn;
using inputtest::note;
using inputtest::xy;
using platform::New;
using platform::Ref;

namespace {

class LoggedGeneral : public genbutscra {
public:
    bool mousedownretinv(std::int64_t x, std::int64_t y) override
    {
        note("ask:" + xy(x, y));
        return refuse;
    }
    void MouseDown(std::int64_t x, std::int64_t y) override { note("down:" + xy(x, y)); }
    using genbutscra::MouseDown;
    void MouseUp() override { note("up"); }
    void UpActionValid() override { note("valid"); }
    bool refuse = false;
};

class GeneralButtons : public Fixture {
protected:
    template <class T> Ref<T> button(std::int64_t w = 60, std::int64_t h = 22)
    {
        auto b = New<T>();
        b->s_name = QStringLiteral("chain");
        b->wid = w;
        b->hei = h;
        return b;
    }
};

} // namespace

TEST_F(GeneralButtons, TheGeneralButtonSendsPressAndClickCodes)
{
    struct Case {
        QPoint release; // in the button
        QStringList atRelease;
    };
    const Case cases[] = {{{30, 10}, {"6"}}, {{60, 22}, {"6"}}, {{61, 10}, {}}, {{30, 23}, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.release.x()) + "," + std::to_string(c.release.y()));
        auto b = button<LoggedGeneral>();
        auto o = onCanvas(b, 20, 30);
        log.clear();
        press({25, 35});
        EXPECT_EQ(o->sent(), QStringList({"8", "10"}));
        EXPECT_TRUE(b->DownValue);
        o->codes.clear();
        release(QPoint(20, 30) + c.release);
        EXPECT_EQ(o->sent(), c.atRelease);
        EXPECT_EQ(log, QStringList({"ask:5,5"})) << "the click raises none of the button's own events";
        EXPECT_FALSE(b->DownValue);
        canvas->Destruct(0);
        canvas = nullptr;
    }

    // A refused press sends nothing and stays up; the programmatic click
    // raises the button's own events and sends nothing.
    auto b = button<LoggedGeneral>();
    b->refuse = true;
    auto o = inOwner(b);
    EXPECT_FALSE(b->MouseDownAction(5, 5));
    EXPECT_FALSE(b->DownValue);
    EXPECT_TRUE(o->sent().isEmpty());
    log.clear();
    b->press();
    EXPECT_EQ(log, QStringList({"down:30,11", "up", "valid"}));
    EXPECT_TRUE(o->sent().isEmpty());
}

TEST_F(GeneralButtons, ThePanelButtonAsksItsContainerBeforeTakingAPress)
{
    for (bool refuse : {true, false}) {
        SCOPED_TRACE(refuse);
        auto b = button<genbutra>();
        b->Constructor(11);
        b->s_name = QStringLiteral("ltrecbutton");
        auto o = onCanvas(b, 20, 30);
        o->refuse = refuse;
        b->OpenAction();
        press({25, 35});
        EXPECT_EQ(o->sent(), refuse ? QStringList({"48"}) : QStringList({"48", "8", "10"}));
        EXPECT_EQ(b->DownValue, !refuse);
        if (!refuse) {
            // The down picture shows while held.
            const QImage held = drawn(*b, 60, 22);
            b->DownValue = false;
            EXPECT_NE(held, drawn(*b, 60, 22));
            b->DownValue = true;
        }
        o->codes.clear();
        release({40, 40});
        // A refused press is not captured: no release follows it.
        EXPECT_EQ(o->sent(), refuse ? QStringList() : QStringList({"6"}));
        EXPECT_FALSE(b->DownValue);
        canvas->Destruct(0);
        canvas = nullptr;
    }

    // Released outside: no click.
    auto b = button<genbutra>();
    auto o = inOwner(b);
    b->MouseDownAction(5, 5);
    b->MouseUpAction(70, 5);
    EXPECT_EQ(o->sent(), QStringList({"48", "8", "10"}));

    // The programmatic click never asks.
    o->codes.clear();
    b->press();
    EXPECT_EQ(o->sent(), QStringList({"8", "10", "6"}));
}

TEST_F(GeneralButtons, AMenuChoiceReturnedToThePanelButtonReachesTheContainer)
{
    auto b = button<genbutra>();
    auto o = inOwner(b);
    auto menu = New<DMenu>();
    b->MenuSelection(menu);
    EXPECT_EQ(o->sent(), QStringList({"49"}));
    EXPECT_EQ(o->menu, Ref<platform::Object>(menu));
    EXPECT_EQ(o->names.value(0), "chain");
}

TEST_F(GeneralButtons, OnlyKindElevenGivesThePanelButtonItsSideEnds)
{
    // The corner pixel is clear with a rounded end, face with the plain
    // tile mask.
    struct Case {
        std::int64_t kind;
        bool leftSide, rightSide;
        bool leftClear, rightClear;
    };
    const Case cases[] = {{11, false, false, false, false}, {11, true, false, true, false},
                          {11, false, true, false, true},   {11, true, true, true, true},
                          {0, false, false, true, true},    {10, true, false, true, true},
                          {12, false, true, true, true}};
    const QRgb ground = qRgb(255, 255, 255);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + " " + std::to_string(c.leftSide) + std::to_string(c.rightSide));
        auto b = button<genbutra>();
        b->Constructor(c.kind);
        EXPECT_EQ(b->singlebuttonv, c.kind != 11);
        b->LeftSide = c.leftSide;
        b->RightSide = c.rightSide;
        b->Createb();
        const QImage face = drawn(*b, 60, 22, ground);
        EXPECT_EQ((face.pixel(0, 0) & 0xFFFFFF) == (ground & 0xFFFFFF), c.leftClear);
        EXPECT_EQ((face.pixel(59, 0) & 0xFFFFFF) == (ground & 0xFFFFFF), c.rightClear);
    }
}

TEST_F(GeneralButtons, FacesInTheGeneratedSkinUpDownAndToggled)
{
    QImage sheet(3 * 105 + 10, 32 + 10, QImage::Format_RGB32);
    sheet.fill(qRgb(40, 40, 48));
    QPainter painter(&sheet);
    auto b = button<genbutra>(95, 22);
    b->Constructor(0);
    b->Labeli = QStringLiteral("Done");
    b->led_enabled = true;
    b->overlw = 12;
    b->OpenAction();
    const QImage up = drawn(*b, 95, 22, qRgb(40, 40, 48));
    b->Toggle(true);
    const QImage toggled = drawn(*b, 95, 22, qRgb(40, 40, 48));
    b->DownValue = true;
    const QImage down = drawn(*b, 95, 22, qRgb(40, 40, 48));
    EXPECT_NE(up, toggled) << "the LED lights";
    const QRect upText = buttontest::boxOfTint(up, buttontest::iconColour);
    ASSERT_FALSE(upText.isEmpty());
    // The down picture's content sits 2 lower, its caption centred in a
    // height 2 smaller: the caption moves by 1.
    EXPECT_EQ(buttontest::boxOfTint(down, buttontest::iconColour).top(), upText.top() + 1);
    painter.drawImage(10, 10, up);
    painter.drawImage(115, 10, toggled);
    painter.drawImage(220, 10, down);
    painter.end();
    EXPECT_TRUE(guitest::saveScreen("ui-deck-widgets", "general-buttons-up-toggled-down", sheet.scaled(sheet.size() * 3)));
}
