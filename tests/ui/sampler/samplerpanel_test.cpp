// The sampler panel on an offscreen canvas: its controls' places, the bank
// button's cells, the drag columns, the time and name texts, the panel menu,
// and grabs of the panel, the editor and the menu.
#include "tests/ui/sampler/samplertestkit.h"

#include "base/globals/globalobjects.h"
#include "base/settings/prefmo.h"
#include "base/values/tabclass.h"
#include "ui/kit/buttons/fourmodebuttonra.h"
#include "ui/kit/controls/internaldragitem.h"
#include "ui/kit/widgets/popupscra.h"
#include "ui/kit/labels/labelscra.h"
#include "ui/kit/menus/dmenu.h"
#include "ui/kit/values/buttons/modebuttonra.h"
#include "ui/kit/values/knobs/knob28ra.h"
#include "ui/main/maw.h"
#include "ui/sampler/samplercontrols.h"
#include "ui/sampler/samplerprogressbar.h"

using platform::Ref;
using platform::Variant;

namespace {

// Passed with every picture saved here, so that the panel, editor and menu grabs are kept under
// one name.
const QString grabs = QStringLiteral("ui-sampler");

// Builds a real panel by hand around the fixture's sampler and registers both as number 0 in the
// global tables.
class SamplerPanel : public samplertest::Fixture {
protected:
    void SetUp() override
    {
        // Runs first because the panel is tied to the sampler that the base fixture provides.
        samplertest::Fixture::SetUp();
        savedTab = Globals::ctab;
        Globals::ctab = platform::New<TabClass>();
        Globals::ctab->Constructor(false);
        display = platform::New<SamplerDisplayClass>();
        display->Constructor();
        display->ind = 0;
        display->wid = 1024;
        display->hei = 123;
        display->Sampler = sampler;
        sampler->display = display;
        // Index, size and the links between panel and sampler are all set by now, so whatever
        // Construct reads from them is ready.
        display->Construct();
        display->BD(imageModul::giffe(QStringLiteral("samp_bk")));
        sampmo::disp[0] = display;
        sampmo::Main[0] = sampler;
    }
    void TearDown() override
    {
        sampmo::disp[0] = nullptr;
        sampmo::Main[0] = nullptr;
        // Panel and sampler point at each other; this undoes the sampler's side before the base
        // fixture takes the sampler down.
        sampler->display = nullptr;
        Globals::ctab = savedTab;
        samplertest::Fixture::TearDown();
    }
    Variant ask(const char* name, std::int64_t code, std::int64_t position = 0)
    {
        // The two flags follow from the code: 0 and 1 set the first, 2 sets the second, and
        // others, such as 13, set neither.
        return display->interfacEvents(QLatin1String(name), Variant(std::int64_t(0)), code, position, nullptr, code <= 1,
                                       code == 2);
    }

    Ref<SamplerDisplayClass> display;
    Ref<TabClass> savedTab;
};

TEST(SamplerBankButton, CellsMapToBanks)
{
    // The button has four cells across, starting anew at x = 34, 64 and 94, and a second row from
    // y = 26 that adds 4. So (93, 26) is cell 2 of the lower row, bank 6. Points outside to the
    // upper left count as bank 0.
    struct Case {
        std::int64_t x, y, bank;
    };
    for (const Case& c : {Case{33, 25, 0}, Case{34, 25, 1}, Case{63, 0, 1}, Case{64, 0, 2}, Case{93, 26, 6},
                          Case{94, 26, 7}, Case{-5, -5, 0}})
        EXPECT_EQ(samplerbankbuttonra::BankAt(c.x, c.y), c.bank) << c.x << "," << c.y;
}

TEST(SamplerPanelColumns, DragPositionsPickColumns)
{
    struct Case {
        std::int64_t x, column;
    };
    // Columns start at 182 and are 169 wide: 182 + 169 = 351 and 182 + 4 * 169 = 858. Position 181
    // needs -1 of its own, since a plain integer division of -1 by 169 would give 0.
    for (const Case& c : {Case{181, -1}, Case{182, 0}, Case{350, 0}, Case{351, 1}, Case{857, 3}, Case{858, 4}, Case{1020, 4}})
        EXPECT_EQ(SamplerDisplayClass::ColumnAt(c.x), c.column) << c.x;
}

TEST_F(SamplerPanel, ControlsStandInFiveColumnsAndAnswerFromTheSlots)
{
    for (std::int64_t p = 0; p < 5; ++p) {
        EXPECT_EQ(display->gain[std::size_t(p)]->lef, 310 + 169 * p);
        EXPECT_EQ(display->SelectButton[std::size_t(p)]->lef, 181 + 169 * p);
        EXPECT_EQ(display->progress[std::size_t(p)]->SubIndex, p);
    }
    // The last gain knob starts at 310 + 4 * 169 = 986 and is 28 wide, which keeps it within the
    // panel's 1024.
    EXPECT_EQ(display->gain[4]->lef + display->gain[4]->wid, 1014);
    EXPECT_EQ(display->bankpop->Count(), 8);
    EXPECT_EQ(display->headphones->label, QStringLiteral("Hdph"));

    // A long slot shows at most 99.9 s; a zero time shows nothing.
    sampler->Item(1)->Load(samplerkit::floatClip(200 * samplertest::kRate / 1));
    EXPECT_EQ(ask("remaining", 0, 1).StringValue(), QStringLiteral("99.9"));
    EXPECT_EQ(ask("elapsed", 0, 1).StringValue(), QString());
    // Names of a sampler not held in memory carry "///"; empty ones stay
    // empty.
    sampler->Name(2, QStringLiteral("kick"));
    EXPECT_EQ(ask("name", 1, 2).StringValue(), QStringLiteral("kick"));
    // Only the flag is changed, nothing is unloaded, so the prefix depends on the flag and not on
    // whether the slot has audio.
    sampler->mLoaded = false;
    EXPECT_EQ(ask("name", 1, 2).StringValue(), QStringLiteral("///kick"));
    EXPECT_EQ(ask("name", 1, 3).StringValue(), QString());
    sampler->mLoaded = true;
    EXPECT_DOUBLE_EQ(ask("gain", 13).DoubleValue(), 0.5);
    EXPECT_TRUE(ask("stop", 0).IsNull());

    // The bank pop-up's row 2 makes bank C current.
    display->interfacEvents(QStringLiteral("bankpopup"), Variant(std::int64_t(2)), 3, 0, nullptr, false, false);
    // From here on positions count from slot 10: position 0 is slot 10 and position 4 is slot 14.
    EXPECT_EQ(sampler->Bank(), 2);
    // The progress bar seeks its slot.
    sampler->Item(10)->Load(samplerkit::floatClip(10000));
    display->interfacEvents(QStringLiteral("progress"), Variant(0.5), 2, 0, nullptr, false, true);
    EXPECT_NEAR(sampler->Item(10)->Progress(), 0.5, 0.01);
    // A rename through the name window's answer.
    display->namind = 4;
    // The rename goes to the slot at namind in the current bank, 5 * 2 + 4 = 14. An answer under a
    // title other than "Samples" must leave the name alone, as the next call shows.
    display->actionc(1, Variant(QStringLiteral("Samples")), Variant(QStringLiteral("snare")), Variant());
    EXPECT_EQ(sampler->Item(14)->Name, QStringLiteral("snare"));
    display->actionc(1, Variant(QStringLiteral("Other")), Variant(QStringLiteral("x")), Variant());
    EXPECT_EQ(sampler->Item(14)->Name, QStringLiteral("snare"));
}

TEST_F(SamplerPanel, DrawsItsBankWithPlayingProgressAndTheEditorAndMenuShow)
{
    // The panel takes the top 123 rows and the editor sits right below it, its grab ending at row
    // 277 of 280.
    makeCanvas(1024, 280);
    Globals::mainWindow = platform::New<maw>();
    Globals::mainWindow->interf = canvas;
    canvas->adder(0, display, 0, 0, false, false);
    panel->lef = 0;
    canvas->adder(0, panel, 0, 123, false, false);
    sampler->Item(0)->Load(samplerkit::floatClip(samplertest::kRate));
    sampler->Name(0, QStringLiteral("loop one"));
    // The slot is moved to 0.6 without being started, so the position can't run on before the
    // canvas is drawn.
    sampler->Item(0)->Progress(0.6);
    canvas->DrawAll(nullptr, false, 0);
    const QImage image = canvas->dbpv->pv->image();
    guitest::saveScreen(grabs, QStringLiteral("panel"), image.copy(0, 0, 1024, 123));
    guitest::saveScreen(grabs, QStringLiteral("editor"), image.copy(0, 123, 1024, 154));
    // The progress bar of position 0 is drawn 60 % across.
    const QRect bar(int(display->progress[0]->lef), int(display->progress[0]->topp), 101, 11);
    const QImage strip = image.copy(bar);
    // The bar is 101 pixels wide, so 0.6 ends near x = 60: pixel 10 lies in the filled part and
    // pixel 90 beyond it.
    EXPECT_NE(strip.pixel(10, 1), strip.pixel(90, 1)) << "filled left of the position, not right of it";

    // A right click on "Edit" opens the panel menu.
    QTest::mouseClick(canvas->canvas(), Qt::RightButton, {},
                      QPoint(int(display->edit->lef + 20), int(display->edit->topp + 10)));
    // Stops the test here if no menu opened, because the lines below go through this pointer.
    ASSERT_TRUE(canvas->CurrentMenu);
    EXPECT_EQ(canvas->CurrentMenu->name, QStringLiteral("rmen"));
    QStringList items;
    for (const auto& item : canvas->CurrentMenu->Items)
        items << item->text;
    // Separators are items too, with the text "-", so the list fixes their places as well as the
    // order of the commands.
    EXPECT_EQ(items, (QStringList{"Import 5...", "Import 40...", "-", "Export 5...", "Export 40...", "-", "Clear 5",
                                  "Clear 40", "-", "Unload from Memory", "Memory..."}));
    // Drawn again because the earlier drawing was made before the menu opened.
    canvas->DrawAll(nullptr, false, 0);
    guitest::saveScreen(grabs, QStringLiteral("menu"), canvas->dbpv->pv->image());
    // The window is a global, so it is cleared to keep this canvas out of later tests.
    Globals::mainWindow = nullptr;
}

} // namespace
