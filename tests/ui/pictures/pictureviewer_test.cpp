// The single-picture viewer control (fitting by the longer side, centring,
// wheel zoom, its options menu) and the picture window's container around a
// picture browser (its slider strip, full size and the paper aspect).
#include "tests/ui/pictures/picturetoolstest.h"

#include "base/globals/skincolors.h"
#include "ui/decks/prelisten/ppreviewviewmp.h"
#include "ui/kit/gfx/grophicscustom.h"
#include "ui/kit/labels/labelsc.h"
#include "ui/kit/menus/dmenu.h"
#include "ui/kit/skin/picturecreation.h"
#include "ui/kit/values/sliders/horizontalsliderra.h"
#include "ui/pictures/picaltcont.h"
#include "ui/pictures/viewersc.h"

#include <cmath>

using platform::New;
using platform::Ref;
using picturetoolstest::picture;
using picturetoolstest::pixel;

namespace {

// Checks the picture controls without opening a window: viewersc and picaltcont are sized by hand,
// driven through their methods, and judged by their layout fields and by pixels read back from an
// in-memory drawing. Settings reach them through Globals::Prefs, so a test stores a value first
// and then calls what applies it, such as update. The viewer tests go from fitting through zooming
// to the menu; the container tests cover layout and then slider messages sent through
// interfacEvents. A stored preference outlives the control it was set for and also reaches the
// next control made in the same test.
class PictureViewer : public picturetoolstest::Fixture {
protected:
    // The size has to be in place before picset, which works out the fitted size from it.
    static Ref<viewersc> viewer(std::int64_t width, std::int64_t height)
    {
        auto made = New<viewersc>();
        made->wid = width;
        made->hei = height;
        return made;
    }
    // Draws the viewer into a picture of its size.
    static Ref<Pocture> drawn(const Ref<viewersc>& shown)
    {
        const Ref<Pocture> target = Globals::DNewPocture(shown->wid, shown->hei);
        shown->DrawContent(New<GrophicsCustom>(target), false, 0);
        return target;
    }
};

TEST_F(PictureViewer, FitsByTheLongerSideAndCentres)
{
    // The longer side of the picture is matched to the same side of the control and the other
    // follows in proportion: 400 x 600 in 600 x 300 takes the height 300 and the width 400 x 300 /
    // 600 = 200. Half of what is left over is the offset, here (600 - 200) / 2 = 200. With
    // dontScaleLarger a picture that already fits keeps its size.
    const struct {
        int pictureW, pictureH;
        std::int64_t viewW, viewH;
        bool dontScaleLarger;
        std::int64_t nw, nh, nl, nt;
    } cases[] = {
        {200, 100, 400, 300, true, 200, 100, 100, 100},
        {200, 100, 400, 300, false, 400, 200, 0, 50},
        {100, 300, 400, 300, true, 100, 300, 150, 0},
        {1600, 400, 400, 300, true, 400, 100, 0, 100},
        {400, 600, 600, 300, true, 200, 300, 200, 0},
        // Wider than the control after the fit: centred with a negative left.
        {500, 600, 400, 600, false, 500, 600, -50, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pictureW << " x " << c.pictureH << " in " << c.viewW << " x " << c.viewH
                                        << (c.dontScaleLarger ? " not enlarged" : " enlarged"));
        // The value reads the other way round from its key: 1 forbids enlarging, 0 allows it.
        Globals::Prefs->SetInt(QStringLiteral("web images scale larger"), c.dontScaleLarger ? 1 : 0);
        const Ref<viewersc> shown = viewer(c.viewW, c.viewH);
        shown->picset(picture(c.pictureW, c.pictureH, qRgb(200, 30, 30)));
        EXPECT_EQ(shown->DontScaleLarger, c.dontScaleLarger);
        EXPECT_EQ(shown->nw, c.nw);
        EXPECT_EQ(shown->nh, c.nh);
        const Ref<Pocture> target = drawn(shown);
        EXPECT_EQ(shown->nl, c.nl);
        EXPECT_EQ(shown->nt, c.nt);
        // The picture where it was placed, the window colour around it.
        const int inX = int(std::max<std::int64_t>(c.nl, 0) + 2);
        // Both sample points clamp the offset at 0 before adding 2, because a negative offset puts
        // the picture's corner outside the target: -50 is sampled at 2, not at -48.
        const int inY = int(std::max<std::int64_t>(c.nt, 0) + 2);
        EXPECT_EQ(pixel(target, inX, inY), qRgb(200, 30, 30));
        // With an offset of 0 or less there is no background column left of the picture to sample.
        if (c.nl > 0) {
            EXPECT_EQ(pixel(target, int(c.nl - 1), inY), qRgb(MoreGlobals::ListColors[17].red, MoreGlobals::ListColors[17].green, MoreGlobals::ListColors[17].blue));
        }
    }
}

TEST_F(PictureViewer, WheelStepsZoomBetweenAFloorAndTheFit)
{
    Globals::Prefs->SetInt(QStringLiteral("web images scale larger"), 1);
    const Ref<viewersc> shown = viewer(400, 300);
    shown->picset(picture(200, 100, qRgb(0, 0, 200)));
    // The first step in from the fit of a small picture starts at its own
    // size.
    shown->Scaling(1);
    // At its own size the picture fills 200 / 400 = 0.5 of the fitted width, and one step adds
    // 0.04. The width then becomes 400 x 0.54 = 216.
    EXPECT_NEAR(shown->scale, 0.54, 1e-9);
    EXPECT_FALSE(shown->DontScaleLarger);
    EXPECT_EQ(shown->nw, 216);
    // Twenty steps would reach 0.54 + 0.8 = 1.34, so this runs into the upper limit.
    shown->Scaling(20);
    EXPECT_DOUBLE_EQ(shown->scale, 1.0) << "never past the fit";

    shown->picset(picture(200, 100, qRgb(0, 0, 200)));
    shown->Scaling(-1);
    EXPECT_NEAR(shown->scale, 0.96, 1e-9);
    EXPECT_TRUE(shown->DontScaleLarger);
    // Forty steps take off 1.6, more than the 0.96 there is; without the floor the scale would
    // turn negative.
    for (int i = 0; i < 40; ++i)
        shown->MouseWheel(0, 0, 0, -1);
    EXPECT_DOUBLE_EQ(shown->scale, 0.001);
    // The picture is now less than a pixel wide. The 400 is the width of the target, so this
    // proves that drawing completes and says nothing about the picture's size.
    EXPECT_EQ(drawn(shown)->width(), 400) << "a tiny picture still draws";

    // Without a picture nothing is sized and only the background shows.
    const Ref<viewersc> empty = viewer(50, 40);
    empty->Scaling();
    EXPECT_EQ(empty->nw, 0);
    EXPECT_EQ(pixel(drawn(empty), 25, 20), qRgb(MoreGlobals::ListColors[17].red, MoreGlobals::ListColors[17].green, MoreGlobals::ListColors[17].blue));
}

TEST_F(PictureViewer, TheOptionsMenuTogglesItsSettingsAndResetReturnsToTheFit)
{
    Globals::Prefs->SetInt(QStringLiteral("web images scale larger"), 1);
    const Ref<viewersc> shown = viewer(400, 300);
    shown->picset(picture(200, 100, qRgb(0, 200, 0)));
    const Ref<DMenu> menu = shown->OptionsMenu();
    EXPECT_EQ(menu->name, QStringLiteral("opts"));
    EXPECT_EQ(menu->ItemTexts(), (QStringList{QStringLiteral("Don't Scale to Larger"), QStringLiteral("Reset"),
                                              QStringLiteral("Select Save to Folder..."),
                                              QStringLiteral("Save Images as JPEG"), QStringLiteral("Blur")}));
    EXPECT_TRUE(menu->Items[0]->Checked);
    // Stands in for a user's choice: finds the item by its text, stores its index in the menu and
    // hands the menu to the viewer. An unknown text gives -1, and the ASSERT then leaves just this
    // lambda, so nothing is sent but the test goes on.
    const auto choose = [&](const Ref<DMenu>& from, const QString& text) {
        from->SelectedItemval = from->ItemTexts().indexOf(text);
        ASSERT_GE(from->SelectedItemval, 0) << text.toStdString();
        shown->MenuSelectionev(from);
    };
    choose(menu, QStringLiteral("Don't Scale to Larger"));
    // The default passed to Int differs from the expected value, here and below, so a key that was
    // not stored fails the check.
    EXPECT_EQ(Globals::Prefs->Int(QStringLiteral("web images scale larger"), 1), 0);
    EXPECT_FALSE(shown->DontScaleLarger);
    EXPECT_EQ(shown->nw, 400) << "enlarged at once";
    // Moves the zoom and l away from their resting values, so that Reset has something to undo.
    shown->Scaling(-5);
    shown->l = 12;
    choose(menu, QStringLiteral("Reset"));
    EXPECT_DOUBLE_EQ(shown->scale, 1.0);
    EXPECT_EQ(shown->l, -1);
    choose(menu, QStringLiteral("Save Images as JPEG"));
    EXPECT_EQ(Globals::Prefs->Int(QStringLiteral("web format jpeg"), 0), 1);

    const Ref<DMenu> blur = menu->Items[4]->SubMenu;
    ASSERT_TRUE(blur);
    EXPECT_EQ(blur->name, QStringLiteral("blur m"));
    choose(blur, QStringLiteral("Blur 3"));
    EXPECT_EQ(Globals::Prefs->Int(QStringLiteral("web img blur"), 0), 3);
    choose(blur, QStringLiteral("Partial Unblur"));
    EXPECT_EQ(Globals::Prefs->Int(QStringLiteral("web img blur partial"), 0), 1);
    EXPECT_TRUE(shown->OptionsMenu()->Items[4]->SubMenu->Items[3]->Checked) << "Blur 3 checked";
}

class PictureContainer : public picturetoolstest::Fixture {
protected:
    // Mode 1 makes the viewer with three sliders and a timeline, mode 0 the web-picture pane with
    // one slider. The size is set before Construct, as the tests read the layout straight after
    // it.
    static Ref<picaltcont> container(std::int64_t mode, std::int64_t width, std::int64_t height)
    {
        auto made = New<picaltcont>();
        made->wid = width;
        made->hei = height;
        made->Construct(mode);
        return made;
    }
};

TEST_F(PictureContainer, LaysOutItsStripAndBrowserForPaperAspectAndFullSize)
{
    const Ref<picaltcont> viewer = container(1, 800, 600);
    ASSERT_TRUE(viewer->view && viewer->scaleslideu && viewer->conts && viewer->timeline);
    EXPECT_EQ(viewer->scaleslide->lef, 0);
    EXPECT_EQ(viewer->scaleslideu->lef, 235);
    EXPECT_EQ(viewer->conts->lef, 470);
    EXPECT_EQ(viewer->lab->lef, 705);
    EXPECT_FALSE(viewer->timeline->s_Visibleget()) << "no movie loaded";
    EXPECT_EQ(viewer->ContHei(), 33);
    EXPECT_EQ(std::vector<std::int64_t>({viewer->view->lef, viewer->view->topp, viewer->view->wid, viewer->view->hei}),
              (std::vector<std::int64_t>{0, 28, 800, 572}));

    // The width is 572 x ratio cut to a whole number, centred in 800: 0.5 gives 286 and (800 -
    // 286) / 2 = 257. Extreme ratios are limited, 0.01 acting as 0.05 (28) and 20 as 10 (5720,
    // with a negative left). The ratio 0.75 gives the same 404 as 0.707, not 429.
    const struct {
        double ratio;
        std::int64_t width, left;
    } papers[] = {{0.707, 404, 198}, {0.75, 404, 198}, {0.5, 286, 257}, {0.01, 28, 386}, {20, 5720, -2460}};
    Globals::Prefs->SetInt(QStringLiteral("piclib papersize"), 1);
    for (const auto& paper : papers) {
        Globals::Prefs->SetFloat(QStringLiteral("papersize"), paper.ratio);
        viewer->update();
        EXPECT_EQ(viewer->view->wid, paper.width) << paper.ratio;
        EXPECT_EQ(viewer->view->lef, paper.left) << paper.ratio;
        EXPECT_EQ(viewer->view->hei, 572) << paper.ratio;
    }
    Globals::Prefs->SetInt(QStringLiteral("piclib papersize"), 0);

    // Full size hides the viewer's sliders, keeps the label and lifts the
    // browser to the top; the web-picture pane ignores it.
    Globals::Prefs->SetInt(QStringLiteral("pic fullsize"), 1);
    viewer->update();
    EXPECT_FALSE(viewer->scaleslide->s_Visibleget());
    EXPECT_FALSE(viewer->scaleslideu->s_Visibleget());
    EXPECT_FALSE(viewer->conts->s_Visibleget());
    EXPECT_TRUE(viewer->lab->s_Visibleget());
    EXPECT_EQ(viewer->view->topp, 0);
    EXPECT_EQ(viewer->view->hei, 600);
    // The full size preference is still 1 here, so the pane is made under the very setting it has
    // to ignore. Its label sits in the second place, 235, which the viewer gives to its second
    // slider.
    const Ref<picaltcont> pane = container(0, 800, 600);
    EXPECT_FALSE(pane->scaleslideu || pane->conts || pane->timeline) << "one slider in the web-picture pane";
    EXPECT_TRUE(pane->scaleslide->s_Visibleget());
    EXPECT_EQ(pane->view->topp, 28);
    EXPECT_EQ(pane->lab->lef, 235);
}

TEST_F(PictureContainer, RoutesItsSlidersToTheBrowser)
{
    const Ref<picaltcont> pane = container(0, 600, 400);
    const Ref<sc> size = pane->scaleslide;
    // One method works in both directions: with false, true at the end it applies the value, with
    // true, false it answers a question. Code 0 asks for the current value and 31 for the caption.
    pane->interfacEvents(QString(), platform::Variant(0.0), 2, 0, size, false, true);
    EXPECT_DOUBLE_EQ(pane->view->Scalev(), 0.01) << "never scaled to nothing";
    pane->interfacEvents(QString(), platform::Variant(0.4), 2, 0, size, false, true);
    EXPECT_DOUBLE_EQ(pane->interfacEvents(QString(), platform::Variant(), 0, 0, size, true, false).DoubleValue(), 0.4);

    const Ref<picaltcont> viewer = container(1, 800, 600);
    const struct {
        Ref<sc> slider;
        const char* caption;
    } captions[] = {{viewer->scaleslide, "dsc"}, {viewer->scaleslideu, "usc"}, {viewer->conts, "cont"}};
    for (const auto& c : captions)
        EXPECT_EQ(viewer->interfacEvents(QString(), platform::Variant(), 31, 0, c.slider, true, false).StringValue(),
                  QString::fromLatin1(c.caption));
    EXPECT_TRUE(viewer->interfacEvents(QString(), platform::Variant(), 31, 0, viewer->lab, true, false).IsNull())
        << "the label is no slider";
}

} // namespace
