// The fade template icon drawn on its scratch picture (full overlap, a cut,
// a gap, a fade-in of no length) and the current-template display on an
// offscreen canvas: the template's icon and name, "Default", and "(Sample)"
// while a transition sample of the playing entry is active in automatic
// mixing; pixels from the canvas's back buffer, grabs of each.
#include "tests/ui/kit/buttons/buttontest.h"

#include "base/globals/globalsettings.h"
#include "model/decks/ppla.h"
#include "model/lists/plit.h"
#include "model/transitions/fadtem.h"
#include "model/transitions/playbackoptions.h"
#include "ui/decks/deckaltview.h"
#include "ui/decks/fadeicon.h"
#include "ui/decks/fadetypecanvassc.h"
#include "ui/kit/skinmanager/colormods.h"
#include "ui/kit/skin/picturecreation.h"
#include "ui/kit/skin/picturesets.h"
#include "model/transitions/fadtemlist.h"
#include "ui/kit/host/pgui.h"
#include "ui/main/maw.h"
#include "ui/registry/mawra.h"

#include <QColor>

using platform::New;
using platform::IsA;
using platform::Ref;

namespace {

const platform::Color iconBack{0, 0, 0};
const platform::Color iconInk{255, 255, 255};
const platform::Color nameInk{0xF0, 0x30, 0x20};
const platform::Color displayBack{0x50, 0x50, 0x58};

Ref<fadtem> templ(const QString& name, std::int64_t fadeOut, std::int64_t fadeIn, std::int64_t offset)
{
    auto t = New<fadtem>();
    t->name = name;
    t->FadeOutMS = fadeOut;
    t->FadeInMS = fadeIn;
    t->OffsetMS = offset;
    return t;
}

int brightness(const QImage& image, int x, int y) { return qGray(image.pixel(x, y)); }
// Outlines are drawn in full colour 1 (white), the areas at about a
// quarter of it.
bool outline(const QImage& image, int x, int y) { return brightness(image, x, y) >= 200; }
bool outlineInRows(const QImage& image, int x, int top, int bottom)
{
    for (int y = top; y <= bottom; ++y)
        if (outline(image, x, y))
            return true;
    return false;
}

class FadeIcon : public buttontest::Fixture {
protected:
    void SetUp() override
    {
        buttontest::Fixture::SetUp();
        MoreGlobals::ListColors[0] = iconBack;
        MoreGlobals::ListColors[1] = iconInk;
        savedSelect = Colormods::getdisplaycolorselect;
        Colormods::getdisplaycolorselect = nameInk;
        savedBack = ProGrophics::DPFadeSelectionDisplay;
        ProGrophics::DPFadeSelectionDisplay = Globals::DNewPocture(201, 18);
        ProGrophics::DPFadeSelectionDisplay->pv->ModifiableImage().fill(buttontest::rgb(displayBack));
        savedMix = Globals::MixModeValue;
        savedPlaying = Globals::NowPlaying;
        savedDecks = mawra::pla;
        savedViews = playbackOptions::deckaltview;
    }
    void TearDown() override
    {
        Colormods::getdisplaycolorselect = savedSelect;
        ProGrophics::DPFadeSelectionDisplay = savedBack;
        Globals::MixModeValue = savedMix;
        Globals::NowPlaying = savedPlaying;
        mawra::pla = savedDecks;
        playbackOptions::deckaltview = savedViews;
        buttontest::Fixture::TearDown();
    }
    QImage canvasBack() const { return canvas->dbpv->pv->image(); }
    // The icon of the template as the scratch picture holds it (144 x 52).
    static QImage icon(const Ref<fadtem>& t)
    {
        auto target = Globals::DNewPocture(40, 20);
        MoreGlobals::drawFadeIcon(New<GrophicsCustom>(target), t, 0, 0);
        return MoreGlobals::drawFadeIcontemp_result->pv->image().copy();
    }

    platform::Color savedSelect{};
    Ref<Pocture> savedBack;
    std::int64_t savedMix = 0, savedPlaying = 0;
    QList<Ref<ppla>> savedDecks;
    std::array<Ref<deckaltviewsc>, 5> savedViews;
};

// Answers the display's question as its owner would.
class Shown : public fadetypecanvassc {
public:
    Ref<fadtem> GetFadeType() override { return answer; }
    Ref<fadtem> answer;
};

} // namespace

TEST_F(FadeIcon, SpansGapsAndCutsToScale)
{
    struct Case {
        const char* name;
        Ref<fadtem> t;
        std::function<void(const QImage&)> check;
    };
    const std::vector<Case> cases{
        {"full-overlap", templ("Overlap", 2000, 2000, -2000),
         [](const QImage& img) {
             // Both curves run from column 6 to 138 and cross in the middle.
             EXPECT_TRUE(outlineInRows(img, 72, 22, 29)) << "the curves cross at the middle column";
             EXPECT_TRUE(outlineInRows(img, 39, 9, 15)) << "fade-out a quarter down";
             EXPECT_TRUE(outlineInRows(img, 39, 35, 41)) << "fade-in a quarter up";
             for (int x : {0, 2, 4, 140, 142})
                 EXPECT_FALSE(outlineInRows(img, x, 4, 47)) << "margin column " << x << " holds no curve";
             EXPECT_TRUE(outline(img, 2, 0) || outline(img, 2, 1)) << "top line in the left margin";
             EXPECT_TRUE(outline(img, 141, 51) || outline(img, 141, 50)) << "bottom line in the right margin";
             const int area = brightness(img, 2, 26);
             EXPECT_GT(area, 30);
             EXPECT_LT(area, 120) << "the outgoing area shows at about a quarter";
         }},
        {"instant", templ("Instant", 0, 0, 0),
         [](const QImage& img) {
             // A cut in the middle: both areas meet at column 66.
             for (int x = 0; x < 144; ++x)
                 if (x < 64 || x > 68)
                     EXPECT_FALSE(outlineInRows(img, x, 8, 44)) << "column " << x;
             EXPECT_TRUE(outlineInRows(img, 66, 8, 44)) << "the cut at 66";
             for (int x : {30, 100}) {
                 EXPECT_TRUE(outlineInRows(img, x, 0, 1)) << "top outline at column " << x;
                 EXPECT_TRUE(outlineInRows(img, x, 50, 51)) << "bottom outline at column " << x;
             }
             EXPECT_GT(brightness(img, 30, 26), 30) << "outgoing area left of the cut";
             EXPECT_GT(brightness(img, 100, 26), 30) << "incoming area right of the cut";
         }},
        {"gap", templ("Gap", 1000, 1000, 1000),
         [](const QImage& img) {
             // Fade-out ends at 50, fade-in starts at 94; between them
             // nothing but the background and the two bottom lines.
             for (int x = 54; x <= 90; ++x)
                 for (int y = 3; y <= 48; ++y)
                     ASSERT_EQ(img.pixel(x, y) & 0xFFFFFF, 0u) << x << "," << y;
             EXPECT_TRUE(outlineInRows(img, 72, 49, 51)) << "both outlines along the bottom";
         }},
        {"no-fade-in", templ("Hard in", 2000, -500, 0),
         [](const QImage& img) {
             // A negative fade-in counts as none: a steep line at the end
             // of the fade-out, column 138.
             EXPECT_TRUE(outlineInRows(img, 138, 10, 40));
             for (int x = 100; x <= 134; ++x)
                 EXPECT_FALSE(outlineInRows(img, x, 3, 20)) << "no rising curve at column " << x;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QImage img = icon(c.t);
        ASSERT_EQ(img.size(), QSize(144, 52));
        c.check(img);
        EXPECT_TRUE(guitest::saveScreen("app-uicore", QStringLiteral("fade-icon-") + c.name,
                                        img.scaled(432, 156, Qt::IgnoreAspectRatio, Qt::FastTransformation)));
    }
    const Ref<Pocture> first = MoreGlobals::drawFadeIcontemp_result;
    icon(templ("again", 10, 10, 0));
    EXPECT_EQ(MoreGlobals::drawFadeIcontemp_result, first) << "the scratch pictures are kept";
}

TEST_F(FadeIcon, DisplayShowsTemplateDefaultAndSample)
{
    makeCanvas(220, 44);
    auto display = New<Shown>();
    display->wid = 201;
    display->hei = 18;
    canvas->adder(0, display, 0, 0, false, false);
    const auto inkBox = [&](int left, int right) {
        return buttontest::boxOfTint(canvasBack().copy(left, 0, right - left, 18), nameInk);
    };

    // A template: its icon at 3, 3 (36 x 13) and its name from x 40.
    display->answer = templ("Long Blend", 2000, 2000, -2000);
    EXPECT_TRUE(display->ContentChanged());
    canvas->DrawAll(nullptr, false, 0);
    QImage img = canvasBack();
    EXPECT_FALSE(inkBox(40, 201).isEmpty()) << "the name is drawn";
    EXPECT_TRUE(inkBox(0, 39).isEmpty()) << "nothing of the name left of 40";
    bool iconInked = false;
    for (int x = 3; x < 39; ++x)
        for (int y = 3; y < 16; ++y)
            iconInked |= qGray(img.pixel(x, y)) > 150;
    EXPECT_TRUE(iconInked) << "the icon's outlines in the icon's box";
    EXPECT_EQ(hosttest::at(img, 100, 1), displayBack) << "the display picture behind";
    EXPECT_FALSE(display->ContentChanged());
    EXPECT_TRUE(guitest::saveScreen("app-uicore", "fade-display-template", img));

    // The same template renamed changes the content; a change of case only
    // does not.
    display->answer->name = "LONG BLEND";
    EXPECT_FALSE(display->ContentChanged());
    display->answer->name = "Short";
    EXPECT_TRUE(display->ContentChanged());

    // No template: empty unless the owner asks for "Default" (at x 4); a
    // second display below asks for it.
    display->answer = nullptr;
    auto withDefault = New<Shown>();
    withDefault->wid = 201;
    withDefault->hei = 18;
    withDefault->NilFadeIsDefault = true;
    canvas->adder(0, withDefault, 0, 20, false, false);
    canvas->DrawAll(nullptr, false, 0);
    EXPECT_TRUE(inkBox(0, 201).isEmpty());
    const QRect word = buttontest::boxOfTint(canvasBack().copy(0, 20, 201, 18), nameInk);
    ASSERT_FALSE(word.isEmpty());
    EXPECT_GE(word.left(), 4);
    EXPECT_LT(word.left(), 8) << "\"Default\" starts at x 4";
    EXPECT_TRUE(guitest::saveScreen("app-uicore", "fade-display-default", canvasBack()));

    // "(Sample)": automatic mixing, the playing deck's entry has an armed
    // sample slot and that slot's sample player holds an entry.
    auto deck = New<ppla>();
    deck->TheItem = New<plit>();
    mawra::pla = {deck, New<ppla>()};
    Globals::NowPlaying = 0;
    auto view = New<deckaltviewsc>();
    view->pla = New<ppla>();
    view->pla->TheItem = New<plit>();
    playbackOptions::deckaltview[4] = view; // slot 1's player
    Globals::MixModeValue = 2;
    display->answer = templ("Sampled", 1000, 1000, 0);
    struct Slot {
        double start, length;
        std::int64_t expected;
    };
    for (const Slot& s : {Slot{-1, 4, 0}, Slot{2, 0, 0}, Slot{2, 4, 1}}) {
        SCOPED_TRACE(testing::Message() << "start " << s.start << " length " << s.length);
        deck->TheItem->smpPlay[1][0] = s.start;
        deck->TheItem->smpPlay[1][1] = s.length;
        display->Sampleactive_update();
        EXPECT_EQ(display->sampleactive_set, s.expected);
    }
    EXPECT_EQ(display->last_sampleactive, 1) << "a change is drawn at once";
    canvas->DrawAll(nullptr, false, 0);
    const QRect mark = inkBox(120, 201);
    ASSERT_FALSE(mark.isEmpty()) << "\"(Sample)\" at the right end";
    EXPECT_LE(120 + mark.right(), 201 - 4);
    EXPECT_GE(120 + mark.right(), 201 - 8);
    EXPECT_TRUE(guitest::saveScreen("app-uicore", "fade-display-sample", canvasBack()));

    // Manual mixing: the mark goes at the next update and drawing.
    Globals::MixModeValue = 0;
    display->timer();
    EXPECT_EQ(display->sampleactive_set, 0);
    canvas->DrawAll(nullptr, false, 0);
    EXPECT_TRUE(inkBox(150, 201).isEmpty()) << "the mark is gone";
}

TEST_F(FadeIcon, FirstWindowShowsTheDefaultTemplateOnItsFadeSelector)
{
    const Ref<fadtem> savedDefault = MoreGlobals::DefaultFadeval;
    const Ref<maw> savedWindow = Globals::mainWindow;
    const Ref<sc> savedControls = mawra::maincontrolsp;
    MoreGlobals::DefaultFadeval = templ("Smooth", 3000, 3000, -3000);
    auto window = New<maw>();
    window->ConstructWindow();
    window->BuildMainControls();
    ASSERT_TRUE(window->fadesel);
    EXPECT_TRUE(IsA<fadetypecanvasra>(window->fadesel));
    EXPECT_EQ(window->fadesel->s_name, "fadesel");
    EXPECT_EQ(mawra::maincontrolsp->s_name, "maincontrols");
    EXPECT_EQ(window->fadesel->GetFadeType(), MoreGlobals::DefaultFadeval);
    window->interf->unlock();
    window->interf->DrawAll(nullptr, false, 0);
    const QImage img = window->interf->dbpv->pv->image();
    const int top = int(mawra::maincontrolsp->topp);
    const QRect name = buttontest::boxOfTint(img.copy(40, top, 160, 18), nameInk);
    EXPECT_FALSE(name.isEmpty()) << "the default template's name on the selector";
    EXPECT_TRUE(guitest::saveScreen("app-uicore", "fade-selector-first-window", img.copy(0, 0, 320, top + 24)));
    window->interf->Destruct(0);
    MoreGlobals::DefaultFadeval = savedDefault;
    Globals::mainWindow = savedWindow;
    mawra::maincontrolsp = savedControls;
}
