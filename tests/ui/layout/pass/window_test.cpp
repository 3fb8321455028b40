// The whole main window laid out: the factory tabs at 1280 x 800 and
// 1440 x 900 (which devices show, stacked without overlap inside the canvas,
// the list boxes beside them), nothing before the interface is first shown,
// a held mouse button deferring the pass to its release, a resize running
// two passes, grabs of every factory tab and the deck and list rectangles
// compared with the stored ones.
#include "tests/ui/layout/pass/passtest.h"

#include "base/globals/skincolors.h"
#include "model/transitions/playbackoptions.h"
#include "ui/library/artwork/artworkbrowserdev.h"
#include "ui/decks/autopause/pausermousesc.h"
#include "ui/decks/panel/playercontainer.h"
#include "ui/decks/wavedeckbottomsc.h"
#include "ui/kit/controls/sccontainer.h"
#include "ui/kit/host/pgui.h"
#include "ui/library/librarycontainer.h"
#include "ui/library/playlistcontainer.h"
#include "ui/kit/widgets/panels/sccontainerinvisible.h"
#include "ui/library/sourcescontainer.h"
#include "ui/library/tabs/maintabpanelsc.h"
#include "ui/mixer/playingsonginfosc.h"

#include <QRect>
#include <QTest>
#include <QMouseEvent>
#include <QApplication>

#include <algorithm>
#include <cstdio>
#include <typeinfo>
#include <cstdlib>

using platform::Ref;

namespace {

QRect rectOf(const Ref<sc>& control) { return QRect(int(control->lef), int(control->topp), int(control->wid), int(control->hei)); }
// A list box area's rectangle while the pass shows it; empty while hidden.
QRect areaRect(const Ref<scContainerInvisible>& area)
{
    return area->isVisible ? QRect(int(area->left), int(area->top), int(area->width), int(area->height)) : QRect();
}

class LaidOutWindow : public passtest::Fixture {
protected:
    // The window at that size showing the factory tab, started.
    void showFactoryTab(const QString& name, int width, int height)
    {
        onScreen(width, height);
        buildWindow(width, height);
        factoryTabs(name);
        start();
    }
    // Every visible interface device control on the canvas.
    std::vector<Ref<sc>> visibleDevices() const
    {
        std::vector<Ref<sc>> out;
        for (const Ref<sc>& control : main->interf->Controls)
            if (control->s_Visibleget() && control->isUIDevice_notzoomrelated)
                out.push_back(control);
        return out;
    }
    void expectDevicesInsideTheCanvas() const
    {
        const QRect canvas(0, 0, int(main->interf->width()), int(main->interf->height()));
        // A panel that has no size yet (the now-playing panel) only needs its
        // place inside.
        for (const Ref<sc>& control : visibleDevices()) {
            const QRect rect = rectOf(control);
            EXPECT_TRUE(rect.isEmpty() ? canvas.contains(rect.topLeft()) : canvas.contains(rect))
                << control->s_name.toStdString() << " (" << typeid(*control).name() << ") at " << control->lef << ","
                << control->topp << " " << control->wid << "x" << control->hei;
        }
    }
    // The control that stands for the device in these tests.
    Ref<sc> deviceControl(const QString& name) const
    {
        if (name == "Playback Ctrl")
            return mawra::maincontrolsp;
        if (name == "Current Song")
            return mawra::playingsonginfo;
        if (name == "Main Adjust")
            return mawra::mainadjustp;
        if (name == "Decks AB")
            return mawra::plaview[0];
        if (name == "Decks AB Alternative")
            return mawra::wavedeckbottom[0];
        if (name == "Sub-Tabs A")
            return main->devicetabpanel(0);
        if (name == "Mixer")
            return mawra::cfmixerp;
        return nullptr;
    }
    // Pixels of the drawn canvas outside every visible control that differ
    // from the window background colour, on a 3-pixel grid.
    int strayPixels() const
    {
        main->interf->DrawAll(nullptr, false, 0);
        const QImage image = main->window->grab().toImage();
        const platform::Color back = MoreGlobals::ListColors[17];
        const QRgb want = qRgb(back.red, back.green, back.blue);
        std::vector<QRect> covered;
        for (const Ref<sc>& control : main->interf->Controls)
            if (control->s_Visibleget())
                covered.push_back(rectOf(control));
        int stray = 0;
        for (int y = 1; y < image.height(); y += 3)
            for (int x = 1; x < image.width(); x += 3) {
                const QPoint point(x, y);
                if (std::any_of(covered.begin(), covered.end(), [&](const QRect& r) { return r.contains(point); }))
                    continue;
                if ((image.pixel(point) & 0xffffff) != (want & 0xffffff)) {
                    if (stray == 0)
                        ADD_FAILURE() << "first stray pixel at " << x << "," << y;
                    ++stray;
                }
            }
        return stray;
    }
    void save(const QString& name) const
    {
        main->interf->DrawAll(nullptr, false, 0);
        const QImage image = main->window->grab().toImage();
        EXPECT_FALSE(image.isNull());
        EXPECT_TRUE(guitest::saveScreen(passtest::label, name, image));
    }
};

TEST_F(LaidOutWindow, TheManualTabStacksItsDevicesFromTheTopBesideTheListBoxes)
{
    showFactoryTab(QStringLiteral("Manual"), 1280, 800);
    const Ref<sc> controls = deviceControl("Playback Ctrl");
    const Ref<sc> deckA = mawra::plaview[0];
    const Ref<sc> deckB = mawra::plaview[1];
    const Ref<sc> strip = main->devicetabpanel(0);
    const Ref<sc> mixer = mawra::cfmixerp;
    for (const Ref<sc>& device : {controls, deckA, deckB, strip, mixer})
        ASSERT_TRUE(device->s_Visibleget()) << device->s_name.toStdString();
    EXPECT_EQ(controls->topp, main->updui_rh + 18) << "below its collapse handle, at the top";
    EXPECT_GE(deckA->topp, controls->topp + controls->hei) << "the decks below the controls";
    EXPECT_EQ(deckA->topp, deckB->topp) << "the two decks side by side";
    EXPECT_GE(strip->topp, deckA->topp + deckA->hei) << "the sub-tab strip below the decks";
    EXPECT_GE(mixer->topp, strip->topp + strip->hei) << "the mixer sub-tab's mixer below the strip";
    EXPECT_EQ(controls->lef, main->tabl);

    // The playlist box beside the devices takes the width they leave; the
    // sources and library boxes fill the width below them.
    const QRect canvas(0, 0, int(main->interf->width()), int(main->interf->height()));
    const QRect playlist = areaRect(mawra::playlistarea);
    const QRect library = areaRect(mawra::libraryarea);
    const QRect sources = areaRect(mawra::sourcesarea);
    ASSERT_FALSE(playlist.isEmpty());
    ASSERT_FALSE(library.isEmpty());
    EXPECT_GE(playlist.left(), main->tabl + 1024) << "beside the device column";
    EXPECT_GE(playlist.right(), 1280 - 8) << "to the right edge";
    EXPECT_GE(library.top(), mixer->topp + mixer->hei) << "below the devices";
    EXPECT_GE(library.right(), main->tabl + 1024 - 8) << "across the device column";
    if (!sources.isEmpty())
        EXPECT_FALSE(sources.intersects(library));
    for (const QRect& box : {playlist, library, sources})
        if (!box.isEmpty())
            EXPECT_TRUE(canvas.contains(box)) << box.x() << "," << box.y() << " " << box.width() << "x" << box.height();
    expectDevicesInsideTheCanvas();

    // A device the user hid stays hidden through the next pass.
    prefmo::showhidedevicesabovecursordict->SetValue(platform::Variant(controls->scid), platform::Variant(true));
    maw::UpdUI(true, 0, 0);
    EXPECT_FALSE(controls->s_Visibleget());
    EXPECT_TRUE(deckA->s_Visibleget());
}

TEST_F(LaidOutWindow, EachFactoryTabShowsItsOwnDevicesAt1440By900)
{
    struct Case {
        QString tab;
        QList<std::pair<QString, bool>> devices;
    };
    const Case cases[] = {
        {"Auto",
         {{"Playback Ctrl", true},
          {"Current Song", true},
          {"Main Adjust", true},
          {"Decks AB Alternative", true},
          {"Sub-Tabs A", true},
          {"Decks AB", false}}},
        {"Library", {{"Playback Ctrl", false}, {"Decks AB", false}, {"Sub-Tabs A", false}, {"Mixer", false}}},
        {"Samples", {{"Playback Ctrl", false}, {"Decks AB", false}, {"Sub-Tabs A", false}, {"Mixer", false}}},
    };
    onScreen(1440, 900);
    buildWindow(1440, 900);
    factoryTabs(QStringLiteral("Auto"));
    start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tab.toStdString());
        factoryTabs(c.tab);
        maw::UpdUI(true, 0, 0);
        for (const auto& [device, shown] : c.devices)
            EXPECT_EQ(deviceControl(device)->s_Visibleget(), shown) << device.toStdString();
        expectDevicesInsideTheCanvas();
    }
}

TEST_F(LaidOutWindow, NothingIsLaidOutBeforeTheInterfaceIsFirstShown)
{
    onScreen(1280, 800);
    buildWindow(1280, 800);
    factoryTabs(QStringLiteral("Manual"));
    struct Place {
        QRect rect;
        bool visible;
        bool operator==(const Place&) const = default;
    };
    const auto places = [&] {
        std::vector<Place> out;
        for (const Ref<sc>& control : main->interf->Controls)
            out.push_back({rectOf(control), control->s_Visibleget()});
        return out;
    };
    const std::vector<Place> before = places();
    maw::UpdUI(true, 0, 0);
    maw::UpdUI(false, 0, -1);
    EXPECT_TRUE(places() == before);
    EXPECT_EQ(main->UpdUIPassesStarted, 0);
}

TEST_F(LaidOutWindow, AButtonHeldOnTheCanvasDefersThePassToItsRelease)
{
    onScreen(1280, 800);
    buildWindow(1280, 800);
    useTabs({tabShowing({QStringLiteral("Pauser Mouse")})});
    start();
    const Ref<sc> panel = playbackOptions::ppausermouse;
    ASSERT_TRUE(panel->s_Visibleget());
    // A press on the panel's first slider, which takes it.
    const Ref<sc> slider = platform::Cast<scContainer>(panel)->Controls.at(2);
    QWidget* view = main->interf->canvas();
    const QPoint inside(int(panel->lef + slider->lef + slider->wid / 2), int(panel->topp + slider->topp + slider->hei / 2));
    QTest::mousePress(view, Qt::LeftButton, {}, inside);
    ASSERT_TRUE(guitest::waitUntil([&] { return main->interf->mousedownvp; }, 1000)) << "the press is held";
    const std::int64_t started = main->UpdUIPassesStarted;
    const std::int64_t completed = main->UpdUIPassesCompleted;
    maw::UpdUI(true, 0, 0);
    maw::UpdUI(false, 0, 0);
    EXPECT_EQ(main->UpdUIPassesStarted, started) << "no pass while the button is held";
    QTest::mouseRelease(view, Qt::LeftButton, {}, inside);
    ASSERT_TRUE(guitest::waitUntil([&] { return main->UpdUIPassesCompleted > completed; }, 2000));
    QTest::qWait(50);
    EXPECT_EQ(main->UpdUIPassesCompleted - completed, 1) << "the release runs one";
}

TEST_F(LaidOutWindow, AResizeRunsTwoPassesAndKeepsTheDevicesInside)
{
    showFactoryTab(QStringLiteral("Manual"), 1280, 800);
    main->isdone = true;
    const std::int64_t started = main->UpdUIPassesStarted;
    main->window->resize(1440, 900);
    ASSERT_TRUE(guitest::waitUntil([&] { return main->interf->width() == 1440 && main->UpdUIPassesStarted > started; }));
    QTest::qWait(50);
    EXPECT_EQ((main->UpdUIPassesStarted - started) % 2, 0) << "measured, then placed";
    EXPECT_GE(main->UpdUIPassesStarted - started, 2);
    expectDevicesInsideTheCanvas();
}

TEST_F(LaidOutWindow, GrabsOfEveryFactoryTabAtBothSizesAndTheStoredRectangles)
{
    // The deck and list rectangles of the factory tabs, as last reviewed
    // (x, y, width, height; an empty rectangle for a hidden control), so that
    // a change of the layout shows in review. With ZEMBRIO_PRINT_LAYOUT set
    // the test prints the current ones in this form; after a deliberate
    // change they replace the rows below.
    struct Reference {
        QString tab;
        int width;
        int height;
        QRect deckA;
        QRect deckB;
        QRect library;
        QRect playlist;
    };
    const Reference references[] = {
        {"Manual", 1280, 800, {0, 113, 512, 144}, {512, 113, 512, 144}, {154, 603, 874, 191}, {1030, 45, 244, 749}},
        {"Auto", 1280, 800, {0, 0, 0, 0}, {0, 0, 0, 0}, {154, 716, 874, 78}, {1030, 45, 244, 749}},
        {"Library", 1280, 800, {0, 0, 0, 0}, {0, 0, 0, 0}, {154, 51, 914, 743}, {1074, 51, 204, 743}},
        {"Samples", 1280, 800, {0, 0, 0, 0}, {0, 0, 0, 0}, {154, 219, 1124, 575}, {0, 0, 0, 0}},
        {"Manual", 1440, 900, {0, 113, 512, 144}, {512, 113, 512, 144}, {154, 603, 874, 291}, {1030, 45, 404, 849}},
        {"Auto", 1440, 900, {0, 0, 0, 0}, {0, 0, 0, 0}, {154, 716, 874, 178}, {1030, 45, 404, 849}},
        {"Library", 1440, 900, {0, 0, 0, 0}, {0, 0, 0, 0}, {154, 51, 1074, 843}, {1234, 51, 204, 843}},
        {"Samples", 1440, 900, {0, 0, 0, 0}, {0, 0, 0, 0}, {154, 219, 1284, 675}, {0, 0, 0, 0}},
    };
    const bool print = std::getenv("ZEMBRIO_PRINT_LAYOUT") != nullptr;
    const auto shownRect = [](const Ref<sc>& control) { return control->s_Visibleget() ? rectOf(control) : QRect(); };
    showFactoryTab(QStringLiteral("Manual"), 1280, 800);
    for (const Reference& r : references) {
        SCOPED_TRACE((r.tab + " " + QString::number(r.width)).toStdString());
        if (main->interf->width() != r.width) {
            onScreen(r.width, r.height);
            main->window->resize(r.width, r.height);
            main->interf->canvas()->resize(r.width, r.height);
        }
        factoryTabs(r.tab);
        maw::UpdUI(true, 0, 0);
        save(QStringLiteral("window-%1-%2x%3").arg(r.tab.toLower()).arg(r.width).arg(r.height));
        const QRect got[] = {shownRect(mawra::plaview[0]), shownRect(mawra::plaview[1]), areaRect(mawra::libraryarea),
                             areaRect(mawra::playlistarea)};
        if (print) {
            std::printf("        {\"%s\", %d, %d", qPrintable(r.tab), r.width, r.height);
            for (const QRect& rect : got)
                std::printf(", {%d, %d, %d, %d}", rect.x(), rect.y(), rect.width(), rect.height());
            std::printf("},\n");
        }
        // Where no control stands the canvas shows its background: nothing
        // of the previous tab stays behind, also right of and below the
        // window's first size.
        EXPECT_EQ(strayPixels(), 0);
        EXPECT_EQ(got[0], r.deckA);
        EXPECT_EQ(got[1], r.deckB);
        EXPECT_EQ(got[2], r.library);
        EXPECT_EQ(got[3], r.playlist);
    }
}

TEST_F(LaidOutWindow, DraggingTheArtworkBrowsersGripLaysTheWindowOutAgainWithTheDevicesBelowMoved)
{
    // Tall enough for the Manual tab's stack with the grown browser.
    onScreen(1440, 900);
    buildWindow(1440, 900);
    factoryTabs(QStringLiteral("Manual"));
    Globals::ctab->Shown.prepend(QStringLiteral("Artwork Browser"));
    while (Globals::ctab->deviceheightval.size() < 1)
        Globals::ctab->deviceheightval.append(0);
    Globals::ctab->deviceheightval[0] = 200;
    start();
    const Ref<artworkbrowserdev> browser = ArtworkModule::artworkbrowserdevp;
    const Ref<sc> controls = mawra::maincontrolsp;
    ASSERT_TRUE(browser->s_Visibleget());
    ASSERT_TRUE(controls->s_Visibleget());
    const std::int64_t height = Globals::ctab->deviceheightval[0];
    const std::int64_t controlsTop = controls->topp;
    EXPECT_GE(controlsTop, browser->topp + browser->hei) << "the controls below the browser";

    // A press on the browser's bottom band, a drag 40 down in steps the
    // canvas takes (one per 33 ms), and the release: the drag itself runs
    // the pass, nothing else lays the window out.
    QWidget* view = main->interf->canvas();
    const int x = int(browser->lef) + 100;
    const int y = int(browser->topp + browser->hei) - 2;
    const std::int64_t passes = main->UpdUIPassesCompleted;
    QTest::mousePress(view, Qt::LeftButton, {}, QPoint(x, y));
    for (const int step : {10, 25, 40}) {
        clock.advance(50000);
        QMouseEvent move(QEvent::MouseMove, QPointF(x, y + step), view->mapToGlobal(QPointF(x, y + step)),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(view, &move);
    }
    clock.advance(50000);
    QTest::mouseRelease(view, Qt::LeftButton, {}, QPoint(x, y + 40));
    EXPECT_GT(main->UpdUIPassesCompleted, passes);
    EXPECT_EQ(Globals::ctab->deviceheightval[0], height + 40);
    EXPECT_EQ(browser->hei, height + 40);
    EXPECT_EQ(controls->topp, controlsTop + 40) << "the devices below moved with it";
    expectDevicesInsideTheCanvas();
    save(QStringLiteral("window-manual-artwork-grip-dragged"));
}

} // namespace
