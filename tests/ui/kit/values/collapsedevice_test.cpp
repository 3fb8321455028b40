// The collapse arrows and the collapsible device bar through the host
// canvas: the codes of the arrows, collapsing and moving a device of the
// tab, the bar's title, the main window's pool of bars and the fall of the
// arrows' highlight; grabs of the bar.
#include "valuetest.h"

#include "platform/dictionary.h"
#include "ui/kit/buttons/fourmodebuttonra.h"
#include "ui/kit/labels/labelsc.h"
#include "ui/kit/values/buttons/collapsearrowssc.h"
#include "ui/kit/values/panels/collapsedevicesc.h"
#include "ui/library/tabs/maintabs.h"
#include "base/values/tabclass.h"
#include "ui/main/maw.h"

using namespace valuetest;
using platform::New;
using platform::Ref;
using platform::Variant;

namespace {

// Arrows that count their redraws.
class CountedArrows : public collapsearrowssc {
public:
    void Draw(const Ref<GrophicsCustom>& context, bool flag1, bool flag2) override
    {
        if (!context)
            ++redraws;
        collapsearrowssc::Draw(context, flag1, flag2);
    }
    int redraws = 0;
};

class CollapseDevice : public buttontest::Fixture {
protected:
    void SetUp() override
    {
        buttontest::Fixture::SetUp();
        savedFades = tabmodule::CollapseDeviceFadeDict;
        tabmodule::CollapseDeviceFadeDict = New<platform::Dictionary>();
        tab = New<TabClass>();
        tab->Shown = {"Mixer", "Effects 1", "Sampler"};
        // The bar asks the main window through the kit's view of it; the
        // main window's answer stands, as in the program.
        maw::InstallMainView();
        maw::UpdUICount = 0;
    }
    void TearDown() override
    {
        tabmodule::CollapseDeviceFadeDict = savedFades;
        buttontest::Fixture::TearDown();
    }
    // A bar for the device at the top of a 1024-wide canvas.
    Ref<CollapseDevicesc> bar(const QString& device)
    {
        makeCanvas(1024, 40);
        auto b = New<CollapseDevicesc>();
        b->Construct();
        b->wid = 1024;
        b->hei = 18;
        b->tabval = tab;
        b->Title(device);
        canvas->adder(0, b, 0, 0, false, false);
        return b;
    }
    void click(int x, int y = 9)
    {
        clock.advanceTicks(60); // apart from the last press: no double click
        QTest::mouseClick(canvas->canvas(), Qt::LeftButton, {}, QPoint(x, y));
    }
    double fadeOf(const QString& device) const
    {
        return tabmodule::CollapseDeviceFadeDict->HasKey(Variant(device))
                   ? tabmodule::CollapseDeviceFadeDict->Value(Variant(device)).DoubleValue()
                   : -1;
    }

    Ref<TabClass> tab;
    Ref<platform::Dictionary> savedFades;
};

} // namespace

TEST_F(CollapseDevice, TheArrowsSendFourteenAtSixteenAndTwentyThreeAtSeventeen)
{
    makeCanvas(100, 40);
    auto owner = New<Owner>();
    owner->wid = 100;
    owner->hei = 40;
    auto arrows = New<collapsearrowssc>();
    arrows->s_name = QStringLiteral("arrows");
    arrows->wid = 32;
    arrows->hei = 18;
    arrows->picFromName(QStringLiteral("dcollapsearrows"));
    owner->adder(0, arrows, 10, 10, false);
    canvas->adder(0, owner, 0, 0, false, false);
    QWidget* view = canvas->canvas();
    struct Case {
        int x;
        QString press;
    };
    for (const Case& c : {Case{0, "arrows:14:0"}, Case{16, "arrows:14:16"}, Case{17, "arrows:23:17"},
                          Case{31, "arrows:23:31"}}) {
        SCOPED_TRACE(c.x);
        owner->reports.clear();
        clock.advanceTicks(60);
        QTest::mouseClick(view, Qt::LeftButton, {}, QPoint(10 + c.x, 15));
        EXPECT_EQ(owner->reports, QStringList{c.press}) << "the press only";
        EXPECT_TRUE(arrows->down);
        // The arrows do not take the press; the host hands a held press's
        // drags and release to the pressed control all the same.
        arrows->MouseUpAction(c.x, 5);
        EXPECT_EQ(owner->reports.last(), "arrows:33:" + QString::number(c.x));
        EXPECT_FALSE(arrows->down);
    }

    // A drag reports 25; its right and bottom edges still count as over.
    for (const auto& [at, over] : {std::pair{QPoint(32, 18), true}, std::pair{QPoint(33, 18), false},
                                   std::pair{QPoint(32, 19), false}, std::pair{QPoint(0, 0), true},
                                   std::pair{QPoint(-1, 5), false}}) {
        arrows->MouseDragAction(at.x(), at.y());
        EXPECT_EQ(arrows->down, over) << at.x() << "," << at.y();
        EXPECT_EQ(owner->reports.last(), "arrows:25:" + QString::number(at.x()));
    }
}

TEST_F(CollapseDevice, PressingTheCollapseButtonTwiceRestoresTheTab)
{
    tab->CollapsedDevices = {"Sampler"};
    auto b = bar("Mixer");
    EXPECT_EQ(b->CollapseButton->s_name, "collapse");
    EXPECT_EQ(b->CollapseButton->wid, 27);
    EXPECT_FALSE(b->CollapseButton->Value()) << "the button asks the tab";
    click(10);
    EXPECT_EQ(tab->CollapsedDevices, QList<QString>({"Sampler", "Mixer"}));
    EXPECT_TRUE(b->CollapseButton->Value());
    EXPECT_EQ(maw::UpdUICount, 1) << "the main window lays out again";
    click(10);
    EXPECT_EQ(tab->CollapsedDevices, QList<QString>{"Sampler"});
    EXPECT_EQ(tab->Shown, QList<QString>({"Mixer", "Effects 1", "Sampler"})) << "in its old place";
    EXPECT_EQ(maw::UpdUICount, 2);

    // A double click on the bar's background toggles the same way.
    click(600);
    QTest::mouseClick(canvas->canvas(), Qt::LeftButton, {}, QPoint(600, 9));
    EXPECT_EQ(tab->CollapsedDevices, QList<QString>({"Sampler", "Mixer"}));
    EXPECT_EQ(maw::UpdUICount, 3);

    // A new title renames the bar: the state is the new device's.
    b->Title(QStringLiteral("Sampler"));
    EXPECT_EQ(b->s_name, "Sampler");
    EXPECT_EQ(b->titletext->TextValue, "Sampler");
    click(10);
    EXPECT_EQ(tab->CollapsedDevices, QList<QString>{"Mixer"});
}

TEST_F(CollapseDevice, TheArrowsMoveTheDeviceWithinTheTabAndLightItsArrows)
{
    struct Case {
        QString device;
        int x; // on the bar: the arrows start at 992
        QList<QString> shown;
    };
    const Case cases[] = {
        {"Effects 1", 992 + 16, {"Mixer", "Sampler", "Effects 1"}},
        {"Effects 1", 992 + 17, {"Effects 1", "Mixer", "Sampler"}},
        {"Mixer", 992 + 17, {"Mixer", "Effects 1", "Sampler"}},   // the first stays first
        {"Sampler", 992 + 0, {"Mixer", "Effects 1", "Sampler"}},  // the last stays last
        {"effects 1", 992 + 31, {"Effects 1", "Mixer", "Sampler"}}, // names compare letter case aside
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.device.toStdString() + " at " + std::to_string(c.x));
        tab->Shown = {"Mixer", "Effects 1", "Sampler"};
        tabmodule::CollapseDeviceFadeDict = New<platform::Dictionary>();
        maw::UpdUICount = 0;
        bar(c.device);
        click(c.x);
        EXPECT_EQ(tab->Shown, c.shown);
        EXPECT_EQ(fadeOf(c.device), 1.0);
        EXPECT_EQ(maw::UpdUICount, 1);
        canvas->Destruct(0);
        canvas = nullptr;
    }

    // A device the tab does not show: nothing changes, no layout.
    tab->Shown = {"Mixer", "Effects 1", "Sampler"};
    maw::UpdUICount = 0;
    bar("Spectrum");
    click(992 + 20);
    EXPECT_EQ(tab->Shown, QList<QString>({"Mixer", "Effects 1", "Sampler"}));
    EXPECT_EQ(fadeOf("Spectrum"), -1);
    EXPECT_EQ(maw::UpdUICount, 0);
}

TEST_F(CollapseDevice, UpdateFadeRedrawsOnlyWhileThereIsAFadeToShow)
{
    makeCanvas(60, 30);
    auto arrows = New<CountedArrows>();
    arrows->wid = 32;
    arrows->hei = 18;
    arrows->picFromName(QStringLiteral("dcollapsearrows"));
    arrows->fadepic = imageModul::giffe(QStringLiteral("dcollapsearrowswhite"));
    canvas->adder(0, arrows, 0, 0, false, false);
    canvas->DrawAll(nullptr, false, 0);
    const QImage plain = grab(canvas, 0, 0, 32, 18);
    arrows->UpdateFade(0);
    EXPECT_EQ(arrows->redraws, 0);
    arrows->UpdateFade(0.5);
    EXPECT_EQ(arrows->redraws, 1);
    const QImage lit = grab(canvas, 0, 0, 32, 18);
    EXPECT_EQ(lit, imageModul::giff(QStringLiteral("dcollapsearrowswhite"))->pv->image()) << "the highlight over all";
    arrows->UpdateFade(0);
    EXPECT_EQ(arrows->redraws, 2) << "once more, without the highlight";
    EXPECT_EQ(grab(canvas, 0, 0, 32, 18), plain);
    arrows->UpdateFade(0);
    EXPECT_EQ(arrows->redraws, 2);
}

TEST_F(CollapseDevice, TheMainWindowsPoolOfBarsLowersTheirFades)
{
    auto window = New<maw>();
    window->CollapseDeviceCreate();
    ASSERT_EQ(window->CollapseDevice.size(), 36u);
    for (const Ref<CollapseDevicesc>& b : window->CollapseDevice) {
        EXPECT_EQ(b->wid, 1024);
        EXPECT_EQ(b->hei, 18);
        ASSERT_TRUE(b->arrowbuttons) << "the children exist before the bar is shown";
        EXPECT_EQ(b->arrowbuttons->lef, 992);
    }

    // Bars 0 and 1 titled as the layout pass titles them.
    const Ref<CollapseDevicesc>& given = window->CollapseDevice[1];
    window->CollapseDevice[0]->Title(QStringLiteral("Mixer"));
    given->Title(QStringLiteral("Effects 1"));

    // A moved device's highlight falls by 0.05 a pass, never below 0.
    tabmodule::CollapseDeviceFadeDict->SetValue(Variant(QStringLiteral("Effects 1")), Variant(1.0));
    window->FastTimer_CollapseFades();
    EXPECT_NEAR(fadeOf("Effects 1"), 0.95, 1e-12);
    EXPECT_NEAR(given->arrowbuttons->fade, 0.95, 1e-12);
    EXPECT_EQ(window->CollapseDevice[0]->arrowbuttons->fade, 0) << "a bar without an entry";
    for (int pass = 0; pass < 25; ++pass)
        window->FastTimer_CollapseFades();
    EXPECT_EQ(fadeOf("Effects 1"), 0);
    EXPECT_EQ(given->arrowbuttons->fade, 0);
}

TEST_F(CollapseDevice, GrabsOfTheBarPlainHighlightedAndCollapsed)
{
    auto b = bar("Effects 1");
    canvas->DrawAll(nullptr, false, 0);
    const QImage plain = grab(canvas, 0, 0, 1024, 18);
    b->arrowbuttons->UpdateFade(0.6);
    canvas->DrawAll(nullptr, false, 0);
    const QImage lit = grab(canvas, 0, 0, 1024, 18);
    EXPECT_EQ(plain.copy(0, 0, 990, 18), lit.copy(0, 0, 990, 18));
    EXPECT_NE(plain.copy(992, 0, 32, 18), lit.copy(992, 0, 32, 18)) << "only the arrows light";
    b->arrowbuttons->UpdateFade(0);
    click(10);
    canvas->DrawAll(nullptr, false, 0);
    const QImage collapsed = grab(canvas, 0, 0, 1024, 18);
    EXPECT_NE(plain.copy(0, 0, 27, 18), collapsed.copy(0, 0, 27, 18)) << "the button shows the collapsed state";
    EXPECT_TRUE(buttontest::boxOfTint(plain, buttontest::textColour).isValid() ||
                plain.copy(37, 3, 240, 15) != QImage(240, 15, plain.format()))
        << "the title is drawn";

    QImage record(1024, 3 * 22, QImage::Format_RGB32);
    record.fill(Qt::white);
    QPainter painter(&record);
    painter.drawImage(0, 2, plain);
    painter.drawImage(0, 24, lit);
    painter.drawImage(0, 46, collapsed);
    painter.end();
    save(QStringLiteral("devicebar"), record);
    save(QStringLiteral("devicebar-ends"), record.copy(0, 0, 300, 66).scaled(900, 198));
    save(QStringLiteral("devicebar-arrows"), record.copy(960, 0, 64, 66).scaled(256, 264));
}
