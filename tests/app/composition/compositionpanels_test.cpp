// The parameter panels of a composition, built offscreen on a canvas of
// their own: the grid's cells and rows, the slider captions, what a slider
// stores, the vocoder panel's mode and page pop-ups and what they send to
// the engine vocoders (a stand-in library logs it), and the analyzer
// panel's pages and simplified mode. Grabs to
// build/screens/composition-analyzer/.
#include "tests/app/composition/compositiontest.h"

#include "composition/companalyzer.h"
#include "composition/compvoc.h"
#include "tests/support/guiapp.h"
#include "tests/ui/kit/skinmanager/skintest.h"
#include "ui/composition/companalyzerview.h"
#include "ui/composition/compvocview.h"
#include "ui/composition/uiparamview.h"
#include "ui/kit/buttons/fourmodebuttonra.h"
#include "platform/gui/picture.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/skinmanager/skinchange.h"
#include "ui/kit/widgets/popupscra.h"

#include <QImage>

#include <functional>
#include <set>

namespace {

using namespace comptest;
using platform::Variant;

// Both panels' grabs go under this one name, the vocoder's as well as the analyzer's, so each test
// passes its own file name to keep them apart.
const QString panelScreens = QStringLiteral("composition-analyzer");

// A page of n sliders labelled "1" to "n".
Ref<UIparamMultiList> slidersPage(int n)
{
    // With n of 0 the page is still added, just empty, so a load has a list to take and the panel
    // keeps only its fixed part.
    auto page = New<UIParamList>();
    for (int i = 0; i < n; ++i) {
        auto entry = New<UIParamItem>();
        entry->label = QString::number(i + 1);
        page->add(entry);
    }
    auto multi = New<UIparamMultiList>();
    multi->add(page);
    return multi;
}

class PanelCanvas : public Fixture {
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        skintest::freshSkin();
        imageModul::UpdateSkin();
        host = New<pgui>();
        // Wide enough for the widest panel placed here, 1024, and taller than the tallest, 30 + 5
        // * 24 = 150, so a crop to the panel's size stays inside the picture.
        host->canvas()->resize(1030, 240);
        host->Construct();
        host->unlock();
    }
    // The panel on the canvas at its top left, shown.
    void place(const Ref<sc>& panel)
    {
        // Tests call this before LoadParams, because a panel that is not visible ignores the load
        // and would end up with no controls.
        host->adder(0, panel, 0, 0, false, false);
        panel->s_visible(false, true);
    }
    // Gives a null image when the host has no dbpv after drawing, instead of dereferencing
    // nothing.
    QImage drawn()
    {
        host->DrawAll(nullptr, false, 0);
        return host->dbpv ? host->dbpv->pv->image() : QImage();
    }
    // The grid's controls as (left, top).
    static std::vector<std::pair<std::int64_t, std::int64_t>> cells(const UIparamMultiList& list)
    {
        // Keeps the order of viewitem, which the expected lists rely on. An entry that is not an
        // sc is left out, so it shows up as a list that is too short.
        std::vector<std::pair<std::int64_t, std::int64_t>> out;
        for (const Ref<platform::Object>& each : list.viewitem)
            if (const Ref<sc> control = platform::Cast<sc>(each))
                out.emplace_back(control->lef, control->topp);
        return out;
    }
    // How many colours the rectangle of the picture holds.
    static int colours(const QImage& image, const QRect& area)
    {
        // QRect's bottom and right are inclusive, hence the <= in both loops: a top of 30 and a
        // height of 24 cover rows 30 to 53. A flat area counts as 1, so callers ask for more than
        // 2 to know that something was painted.
        std::set<QRgb> seen;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                seen.insert(image.pixel(x, y));
        return int(seen.size());
    }
    Ref<pgui> host;
};

// Empty on purpose: the two names only split the tests into suites that share the canvas fixture.
class CompositionVocoderPanel : public PanelCanvas {};
class CompositionAnalyzerPanel : public PanelCanvas {};

TEST_F(CompositionVocoderPanel, TheGridHasThreeColumnsAndRowsOf24BelowTheFixedControls)
{
    struct Case {
        std::int64_t width;
        int items;
        std::vector<std::pair<std::int64_t, std::int64_t>> cells;
        std::int64_t height;
    };
    // A column is (width - 4) / 3 wide and starts 2 in from the left: 1024 gives 340 and lefts of
    // 2, 342 and 682, while 304 gives 100 and lefts of 2, 102 and 202. The fourth item wraps to
    // top 30 + 24 = 54. The height is 30 plus 24 for each row begun, so four items give 78, three
    // give 54 and none leaves 30.
    const std::vector<Case> cases = {
        {1024, 4, {{2, 30}, {342, 30}, {682, 30}, {2, 54}}, 78},
        {304, 4, {{2, 30}, {102, 30}, {202, 30}, {2, 54}}, 78},
        {1024, 3, {{2, 30}, {342, 30}, {682, 30}}, 54},
        {1024, 0, {}, 30},
    };
    for (const Case& c : cases) {
        auto panel = New<UIParamView>();
        panel->Constructor();
        // The width and the start height are set ahead of Construct and the load, as the cells are
        // worked out from both.
        panel->wid = c.width;
        panel->params_start_height = 30;
        panel->Construct();
        place(panel);
        const Ref<UIparamMultiList> list = slidersPage(c.items);
        panel->LoadParams(list);
        // Compares the references: the panel must hold the very list it was given, not a copy,
        // since the controls are then read from that list.
        EXPECT_EQ(panel->params, list);
        EXPECT_EQ(cells(*list), c.cells) << c.width << " " << c.items;
        EXPECT_EQ(panel->hei, c.height) << c.width << " " << c.items;
        EXPECT_EQ(list->viewHeight, c.height);
        for (const Ref<platform::Object>& each : list->viewitem)
            EXPECT_EQ(platform::Cast<sc>(each)->wid, (c.width - 4) / 3);

        // A load builds anew; a hidden panel ignores loads.
        const std::vector<Ref<platform::Object>> before = list->viewitem;
        panel->LoadParams(list);
        ASSERT_EQ(list->viewitem.size(), before.size());
        // The references in before keep the old controls alive, so a new control cannot reuse an
        // old address and pass for the same object. Without items there is nothing to compare.
        if (!before.empty())
            EXPECT_NE(list->viewitem[0], before[0]);
        // Clearing does three things at once: it hides the panel, drops its list and empties the
        // list's viewitem. The load that follows must therefore change nothing.
        panel->ClearParams();
        EXPECT_FALSE(panel->s_Visibleget());
        EXPECT_FALSE(panel->params);
        EXPECT_TRUE(list->viewitem.empty());
        panel->LoadParams(list);
        EXPECT_FALSE(panel->params);
        EXPECT_TRUE(list->viewitem.empty());
        // The host is shared by all cases, so each panel leaves it before the next is placed at
        // the same spot.
        host->RemovescItem(panel);
    }
}

// A plain TEST, as caption is static and needs no canvas. It has a suite name of its own because
// googletest does not allow TEST and TEST_F in one suite.
TEST(CompositionVocoderPanelCaptions, SlidersShowDashesTheValueOrTheLabel)
{
    struct Case {
        const char* what;
        double minf, maxf, valf;
        bool disabled;
        const char* label;
        bool over;
        const char* shown;
    };
    // A maximum of 1 means a percentage of the position alone: 0.257 gives 25.7, and 0.5 gives 50
    // even with a minimum of 0.5, where the range would give 75. Other maxima map the position
    // onto the range: 20 + 0.5 * 19980 = 10010, and 0.16 * 5 = 0.8 without a trailing zero.
    // Disabled wins over both pointer and label, and an empty label becomes one space.
    const std::vector<Case> cases = {
        {"a percentage under the pointer", 0, 1, 0.257, false, "Wet", true, "25.7"},
        {"a percentage away from it", 0, 1, 0.257, false, "Wet", false, "Wet"},
        {"a range under the pointer", 20, 20000, 0.5, false, "Freq", true, "10010"},
        {"a percentage whatever its minimum", 0.5, 1, 0.5, false, "x", true, "50"},
        {"a value of two decimals at most", 0, 5, 0.16, false, "x", true, "0.8"},
        {"disabled under the pointer", 0, 1, 0.5, true, "Reset", true, "---"},
        {"disabled away from it", 0, 1, 0.5, true, "Reset", false, "---"},
        {"an empty label", 0, 1, 0.5, false, "", false, " "},
    };
    for (const Case& c : cases) {
        UIParamItem item;
        item.minf = c.minf;
        item.maxf = c.maxf;
        item.valf = c.valf;
        item.disabled = c.disabled;
        item.label = QString::fromUtf8(c.label);
        EXPECT_EQ(UIParamView::caption(item, c.over), QString::fromUtf8(c.shown)) << c.what;
    }
}

// The panel of a vocoder, placed and loaded.
Ref<compVocview> shownVocoderPanel(const Ref<compvoc>& vocoder, const std::function<void(const Ref<sc>&)>& place)
{
    auto panel = New<compVocview>();
    panel->Constructor();
    // The vocoder is set before Construct and the load. The caller's place must make the panel
    // visible, or the load finds it hidden; it is passed in because one test uses the canvas and
    // another does without.
    panel->vocvarp = vocoder;
    panel->Construct();
    place(panel);
    panel->LoadParams(-1);
    return panel;
}

TEST_F(CompositionVocoderPanel, PopUpsShowTheModesAndPagesOfTheVocoderAndSlidersStoreTheirPositions)
{
    const auto vocoder = New<compvoc>();
    const Ref<compVocview> panel = shownVocoderPanel(vocoder, [this](const Ref<sc>& p) { place(p); });
    EXPECT_EQ(panel->modepop->Item, (QStringList{"MBEnvelope", "Multiply"}));
    std::vector<std::int64_t> lefts;
    for (const Ref<sc> control : {Ref<sc>(panel->enableb), Ref<sc>(panel->modepop), Ref<sc>(panel->modesubpop),
                                  Ref<sc>(panel->copyb), Ref<sc>(panel->pasteb)}) {
        EXPECT_EQ(control->topp, 4);
        lefts.push_back(control->lef);
    }
    EXPECT_EQ(lefts[0], 4);
    EXPECT_EQ(lefts[1], 4 + panel->enableb->wid + 5);
    EXPECT_EQ(lefts[2], lefts[1] + 205);
    ASSERT_EQ(panel->params, vocoder->paramsLists[0]);
    EXPECT_EQ(panel->modesubpop->Item, (QStringList{"Main", "Freq1", "Freq2", "Freq3", "Freq4", "Pitch Shift 1",
                                                   "Pitch Shift 2", "Pitch Shift 3", "Pitch Shift 4"}));
    EXPECT_EQ(panel->hei, 30 + 3 * 24) << "nine items on Main";
    EXPECT_EQ(cells(*panel->params).at(3), (std::pair<std::int64_t, std::int64_t>{2, 54})) << "the fourth item";
    // The second argument of interfaceEvents picks the request. As used in these tests, 0 reads
    // the value, 2 acts as a user's change, 3 picks a pop-up entry, 30 reads a button's text and
    // 31 a slider's text.
    EXPECT_EQ(panel->enableb->interfaceEvents(Variant(std::int64_t(0)), 30).StringValue(), QStringLiteral("Off"));

    // A slider stores its position, not the real value.
    const Ref<sc> first = platform::Cast<sc>(panel->params->viewitem.at(0));
    first->interfaceEvents(Variant(0.75), 2);
    EXPECT_DOUBLE_EQ(vocoder->paramsLists[0]->list[0]->item[0]->valf, 0.75);
    EXPECT_EQ(first->interfaceEvents(Variant(std::int64_t(0)), 0).DoubleValue(), 0.75);

    // The page pop-up shows a page.
    panel->modesubpop->interfaceEvents(Variant(std::int64_t(1)), 3);
    EXPECT_EQ(vocoder->paramsLists[0]->listn, 1);
    // Thirteen items fill four rows and begin a fifth, so the height is 30 + 120 = 150.
    EXPECT_EQ(panel->hei, 30 + 5 * 24) << "thirteen items on Freq1";
    const QImage shot = drawn();
    EXPECT_TRUE(guitest::saveScreen(panelScreens, QStringLiteral("vocoder"), shot.copy(0, 0, 1024, int(panel->hei))));
    EXPECT_GT(colours(shot, QRect(2, 30, 1020, 24)), 2) << "the sliders are drawn";

    // Mode 1 has the one page "--"; back in mode 0 the page last chosen
    // there shows again.
    panel->modepop->interfaceEvents(Variant(std::int64_t(1)), 3);
    EXPECT_EQ(vocoder->mode, 1);
    EXPECT_EQ(panel->modesubpop->Item, QStringList{"--"});
    // One row of sliders: 30 + 24.
    EXPECT_EQ(panel->hei, 54);
    panel->modepop->interfaceEvents(Variant(std::int64_t(0)), 3);
    EXPECT_EQ(panel->modesubpop->interfaceEvents(Variant(std::int64_t(0)), 0).IntegerValue(), 1);
    EXPECT_EQ(panel->hei, 30 + 5 * 24);
    host->RemovescItem(panel);
}

TEST_F(CompositionVocoderPanel, ChangesSendTheWholeModeAndThePageAloneSendsNothing)
{
    const BoundEngine bound(ZEMBRIO_RECORDING_ENGINE_BIN);
    const auto vocoder = New<compvoc>();
    // Shown on no canvas: the stand-in library's bundle has no skin to draw
    // with.
    const Ref<compVocview> panel = shownVocoderPanel(vocoder, [](const Ref<sc>& p) { p->s_visible(false, true); });
    ASSERT_TRUE(panel->params);
    // Each item adds 2 calls to a fixed 2, and the sum is doubled: 3 items make 2 * (6 + 2) = 16
    // calls, 185 make 744.
    const auto perVocoder = [](int items) { return std::size_t(2 * (items * 2 + 2)); };

    // Reading the log also empties it. This read throws away what the set-up sent, so the next
    // count holds the slider's calls alone.
    recordedCalls();
    platform::Cast<sc>(panel->params->viewitem.at(0))->interfaceEvents(Variant(0.75), 2);
    // 185 counts the items of all pages of mode 0. The nine on the page shown would make only 40
    // calls.
    EXPECT_EQ(recordedCalls().size(), perVocoder(185)) << "a slider sends the whole mode";
    panel->modesubpop->interfaceEvents(Variant(std::int64_t(2)), 3);
    EXPECT_TRUE(recordedCalls().isEmpty()) << "a page sends nothing";
    panel->modepop->interfaceEvents(Variant(std::int64_t(1)), 3);
    const QStringList sent = recordedCalls();
    ASSERT_EQ(sent.size(), perVocoder(3));
    // The mode call has to come first in the batch; its handle is not checked, only the ending.
    EXPECT_TRUE(sent[0].startsWith(QLatin1String("compVocoder_setMode ")) && sent[0].endsWith(QLatin1String(" 1 0")));
    panel->pasteb->interfaceEvents(Variant(true), 2);
    EXPECT_EQ(recordedCalls().size(), perVocoder(3)) << "a paste of nothing still sends";

    panel->enableb->interfaceEvents(Variant(true), 2);
    EXPECT_TRUE(vocoder->enabled);
    EXPECT_EQ(panel->enableb->interfaceEvents(Variant(std::int64_t(0)), 30).StringValue(), QStringLiteral("On"));
    EXPECT_TRUE(recordedCalls().back().endsWith(QLatin1String(" 1 0"))) << "the on state goes last";
}

TEST_F(CompositionAnalyzerPanel, ShowsTheMainPageWhileVisibleAndSimplifyTogglesTheDerivedItems)
{
    const auto analyzer = New<companalyzer>();
    auto panel = New<companalyzerview>();
    panel->Constructor();
    panel->Construct();
    // Set only after Construct, so the mode pop-up's entry checked next does not depend on an
    // analyzer.
    panel->companalyzerp = analyzer;
    EXPECT_EQ(panel->modepop->Item, QStringList{"Silence Markers"});
    QStringList order;
    // Zero stands for "no control yet": the first one starts at 4, and each later one 5 past the
    // right edge of the one before.
    std::int64_t right = 0;
    for (const Ref<sc> control : {Ref<sc>(panel->processb), Ref<sc>(panel->testb), Ref<sc>(panel->modepop),
                                  Ref<sc>(panel->modesubpop), Ref<sc>(panel->copyb), Ref<sc>(panel->pasteb),
                                  Ref<sc>(panel->simplifyb)}) {
        EXPECT_EQ(control->lef, right == 0 ? 4 : right + 5);
        right = control->lef + control->wid;
    }
    place(panel);

    panel->LoadParams();
    // The panel itself is visible here, so it is the analyzer's own flag that holds the page back.
    EXPECT_FALSE(panel->params) << "only the fixed controls while the analyzer is not visible";
    EXPECT_EQ(panel->hei, 30);
    analyzer->visible = true;
    analyzer->simplifiedv = 1;
    panel->LoadParams();
    ASSERT_EQ(panel->params, analyzer->paramsLists[0]);
    EXPECT_EQ(panel->modesubpop->Item, QStringList{"Main"});
    EXPECT_EQ(panel->hei, 30 + 4 * 24);
    EXPECT_TRUE(analyzer->paramsLists[0]->list[0]->item[2]->disabled) << "a load applies simplified mode";
    EXPECT_TRUE(panel->simplifyb->interfaceEvents(Variant(std::int64_t(0)), 0).BooleanValue());

    // The same control is read before and after the toggle, so its text has to follow the item's
    // present state and not one kept from the load.
    const Ref<sc> reset = platform::Cast<sc>(panel->params->viewitem.at(2));
    // Stands in for the pointer being over the slider. Without it the text would be the label once
    // the item is enabled, and the value could not be checked.
    reset->mentered = 1;
    EXPECT_EQ(reset->interfaceEvents(Variant(std::int64_t(0)), 31).StringValue(), QStringLiteral("---"));
    panel->simplifyb->interfaceEvents(Variant(true), 2);
    EXPECT_EQ(analyzer->simplifiedv, 0);
    EXPECT_FALSE(analyzer->paramsLists[0]->list[0]->item[2]->disabled);
    EXPECT_EQ(reset->interfaceEvents(Variant(std::int64_t(0)), 31).StringValue(), QStringLiteral("10"));
    reset->mentered = 0;
    EXPECT_EQ(platform::Cast<sc>(panel->params->viewitem.at(4))->interfaceEvents(Variant(std::int64_t(0)), 31).StringValue(),
              QStringLiteral("Pre Resume Secs"));

    const QImage shot = drawn();
    EXPECT_TRUE(guitest::saveScreen(panelScreens, QStringLiteral("analyzer"), shot.copy(0, 0, 1024, int(panel->hei))));
    // The area spans all four rows, 4 * 24 = 96.
    EXPECT_GT(colours(shot, QRect(2, 30, 1020, 96)), 2) << "the sliders are drawn";
    host->RemovescItem(panel);
}

} // namespace
