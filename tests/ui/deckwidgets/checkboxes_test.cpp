// The check boxes: their width from the caption, a press on the caption
// through the canvas toggling them, the panel box reading and writing its
// value through the container, the value setters and their events, and both
// boxes drawn on and off in the generated skin.
#include "deckbuttontest.h"

#include "ui/kit/gfx/grophics.h"
#include "ui/kit/skin/textdrawing.h"
#include "ui/kit/widgets/checks/checkboxsc.h"
#include "ui/kit/widgets/checks/checkboxra.h"

#include <QPainter>

using namespace deckbuttontest;
using buttontest::drawn;
using inputtest::note;
using platform::New;
using platform::Ref;

namespace {

class WindowBox : public CheckBoxsc {
public:
    void ValueChanged(bool v) override { note(v ? "changed:1" : "changed:0"); }
};

class PanelBox : public CheckBoxra {
public:
    void ValueChanged(bool v) override { note(v ? "changed:1" : "changed:0"); }
};

std::int64_t captionWidth(const QString& text)
{
    const Ref<Pocture> scratch = Globals::DNewPocture(32, 32);
    scratch->Grophics()->TextSize(11);
    scratch->Grophics()->TextFont(QStringLiteral("System"));
    return platform::Trunc(Globals::strWid(scratch->Grophics(), text, 0));
}

using CheckBoxes = Fixture;

} // namespace

TEST_F(CheckBoxes, TheWidthIsTheCaptionsPlusTwentyFour)
{
    for (const QString& caption : {QString(), QStringLiteral("Hide Names"), QStringLiteral("Effects Mono")}) {
        auto window = New<WindowBox>();
        window->Constructor(caption);
        auto panel = New<PanelBox>();
        panel->Constructor(caption);
        const std::int64_t expected = caption.isEmpty() ? 24 : captionWidth(caption) + 24;
        EXPECT_EQ(window->wid, expected) << caption.toStdString();
        EXPECT_EQ(panel->wid, expected);
        EXPECT_EQ(window->hei, 21);
        EXPECT_EQ(panel->hei, 21);
        EXPECT_EQ(panel->s_name, caption);
    }
    // A new caption sizes again; a width given by a layout stays until then.
    auto box = New<WindowBox>();
    box->wid = 268;
    box->hei = 22;
    box->Text = QStringLiteral("Open Folder when Done");
    EXPECT_EQ(box->wid, 268);
    box->textaw(QString());
    EXPECT_EQ(box->wid, 24);
    EXPECT_EQ(box->hei, 22);
}

TEST_F(CheckBoxes, APressOnTheCaptionTogglesBothKinds)
{
    // The window box keeps its value.
    auto window = New<WindowBox>();
    window->Constructor(QStringLiteral("Enable These Reductions"));
    auto o = onCanvas(window, 10, 20, 300, 60);
    log.clear();
    QTest::mouseClick(canvas->canvas(), Qt::LeftButton, {}, QPoint(10 + 60, 30));
    EXPECT_TRUE(window->Value());
    EXPECT_EQ(log, QStringList({"changed:1"}));
    QTest::mouseClick(canvas->canvas(), Qt::LeftButton, {}, QPoint(10 + 60, 30));
    EXPECT_FALSE(window->Value()) << "a quick second press toggles again";
    EXPECT_TRUE(o->sent().isEmpty()) << "the window box tells its container nothing";
    canvas->Destruct(0);
    canvas = nullptr;

    // The panel box flips what its container holds.
    auto panel = New<PanelBox>();
    panel->Constructor(QStringLiteral("Record From Main Output (With Effects/Audio)"));
    o = onCanvas(panel, 10, 20, 400, 60);
    log.clear();
    o->codes.clear();
    QTest::mouseClick(canvas->canvas(), Qt::LeftButton, {}, QPoint(10 + 100, 30));
    EXPECT_TRUE(o->value);
    EXPECT_EQ(o->sent(), QStringList({"2:true"}));
    EXPECT_EQ(o->names.value(0), panel->Text);
    EXPECT_EQ(log, QStringList({"changed:1"}));
    QTest::mouseClick(canvas->canvas(), Qt::LeftButton, {}, QPoint(10 + 2, 30));
    EXPECT_FALSE(o->value);
}

TEST_F(CheckBoxes, ThePanelBoxShowsWhatItsContainerHolds)
{
    auto panel = New<PanelBox>();
    panel->Constructor(QStringLiteral("recmain"));
    auto o = inOwner(panel);
    drawn(*panel, panel->wid, panel->hei);
    EXPECT_FALSE(panel->ContentChanged());
    o->value = true;
    EXPECT_TRUE(panel->ContentChanged()) << "a change made elsewhere shows at the next query";
    EXPECT_TRUE(panel->Value());

    // Setting the value writes it and raises the event, also unchanged.
    log.clear();
    o->codes.clear();
    panel->Value(true);
    panel->valueInt(-5);
    EXPECT_EQ(o->sent(), QStringList({"2:true", "2:true"}));
    EXPECT_EQ(log, QStringList({"changed:1", "changed:1"}));
    EXPECT_EQ(panel->valueInt(), 1);

    // Without a container it reads false, and every press reports false.
    auto alone = New<PanelBox>();
    alone->Constructor(QStringLiteral("alone"));
    log.clear();
    EXPECT_FALSE(alone->MouseDownAction(3, 3));
    alone->MouseDownAction(3, 3);
    EXPECT_EQ(log, QStringList({"changed:0", "changed:0"}));

    // The window box: the same setters on its own value.
    auto window = New<WindowBox>();
    log.clear();
    window->valueInt(-5);
    window->Value(true);
    EXPECT_EQ(window->valueInt(), 1);
    EXPECT_EQ(log, QStringList({"changed:1", "changed:1"}));
    drawn(*window, 40, 21);
    EXPECT_FALSE(window->ContentChanged());
    window->Valueval = false;
    EXPECT_TRUE(window->ContentChanged());
}

TEST_F(CheckBoxes, BothBoxesOnAndOffInTheGeneratedSkin)
{
    QImage sheet(2 * 190 + 10, 2 * 31 + 10, QImage::Format_RGB32);
    sheet.fill(qRgb(40, 40, 48));
    QPainter painter(&sheet);
    auto window = New<WindowBox>();
    window->Constructor(QStringLiteral("Create New Folder"));
    auto panel = New<PanelBox>();
    panel->Constructor(QStringLiteral("Effects Mono"));
    auto o = inOwner(panel);
    QImage on[2], off[2];
    for (int v = 0; v < 2; ++v) {
        window->Valueval = v == 1;
        o->value = v == 1;
        (v ? on : off)[0] = drawn(*window, window->wid, window->hei, qRgb(40, 40, 48));
        (v ? on : off)[1] = drawn(*panel, panel->wid, panel->hei, qRgb(40, 40, 48));
        painter.drawImage(10, 10 + 31 * v, (v ? on : off)[0]);
        painter.drawImage(200, 10 + 31 * v, (v ? on : off)[1]);
    }
    painter.end();
    for (int k = 0; k < 2; ++k) {
        // The mark differs between on and off; the caption starts at x 21.
        EXPECT_NE(on[k].copy(0, 0, 20, 21), off[k].copy(0, 0, 20, 21)) << k;
        const QRect text = buttontest::boxOfTint(on[k].copy(20, 0, on[k].width() - 20, 21), buttontest::iconColour);
        ASSERT_FALSE(text.isEmpty()) << k;
        EXPECT_LE(text.left(), 3) << k;
        EXPECT_EQ(on[k].copy(20, 0, on[k].width() - 20, 21), off[k].copy(20, 0, off[k].width() - 20, 21)) << k;
    }
    EXPECT_TRUE(guitest::saveScreen("ui-deck-widgets", "check-boxes-off-on", sheet.scaled(sheet.size() * 3)));
}
