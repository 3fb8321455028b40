// What the settings pass does to the main window: the interface position on
// injected screens, the interface zoom, the wave views' played part and the
// drawn pointer's picture, each acting on the window only on a change.
#include "applytest.h"

#include "model/transitions/playbackoptions.h"
#include "platform/gui/cursor.h"
#include "platform/gui/picture.h"
#include "tests/support/guiapp.h"
#include "ui/decks/deckaltview.h"
#include "ui/decks/deckviews.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/kit/host/pgui.h"
#include "ui/library/librarycontainer.h"
#include "ui/main/maw.h"
#include "ui/registry/mawra.h"

#include <QImage>
#include <QWidget>

#include <cmath>
#include <limits>

using platform::New;
using platform::Ref;

namespace {

// A main canvas that counts how often it is reopened.
class CountingCanvas : public pgui {
public:
    void ReOpen() override
    {
        ++reopened;
        pgui::ReOpen();
    }
    int reopened = 0;
};

// A wave view that writes down when it makes its picture anew.
class CountingWave : public wavec {
public:
    CountingWave(std::vector<QString>& log, QString name) : log(log), name(std::move(name)) {}
    void CreateWavePocture() override { log.push_back(name); }
    std::vector<QString>& log;
    QString name;
};

class MainWindowPass : public applytest::Fixture {
protected:
    void SetUp() override
    {
        applytest::Fixture::SetUp();
        canvas = New<CountingCanvas>();
        canvas->canvas()->setParent(&window);
        window.resize(1600, 1000);
        canvas->Construct();
        canvas->unlock();
        Globals::mainWindow = New<maw>();
        Globals::mainWindow->interf = canvas;
    }
    void TearDown() override
    {
        canvas->canvas()->setParent(nullptr);
        canvas->Destruct(0);
        Globals::mainWindow = nullptr;
        mawra::horizontalwave = {};
        mawra::libraryarea = nullptr;
        playbackOptions::deckaltview = {};
        prefmo::uimousep = nullptr;
        applytest::Fixture::TearDown();
    }
    Ref<wavec> wave(const QString& name) { return New<CountingWave>(recreated, name); }

    QWidget window;
    Ref<CountingCanvas> canvas;
    std::vector<QString> recreated;
};

} // namespace

// "interface pos" is clamped to the screen; without a stored size a screen
// narrower than 1024 pixels gets the whole interface.
TEST_F(MainWindowPass, TheInterfacePositionFollowsTheScreen)
{
    struct Case {
        const char* stored;
        int screenWidth;
        std::array<std::int64_t, 4> position;
        bool widthInForce;
    };
    const Case cases[] = {
        {"5000,3000,800,600", 1920, {1920, 1080, 800, 600}, true},
        {"", 1000, {0, 0, 1000, 700}, false},
        {"", 1024, {0, 0, 0, 0}, false},
        {"100,50", 1920, {100, 50, 0, 0}, false},
        {"-1,-1,800,600", 1920, {-1, -1, 800, 600}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        SCOPED_TRACE(c.screenWidth);
        prefmo::interfaceltwh = {};
        screen(c.screenWidth, c.screenWidth == 1920 ? 1080 : 700);
        prefs().SetStr(QStringLiteral("interface pos"), QLatin1String(c.stored));
        prefmo::UpdateValues(0);
        EXPECT_EQ(prefmo::interfaceltwh, c.position);
        EXPECT_EQ(prefmo::interfaceposition_enabledw, c.widthInForce);
    }
}

// Once launched, a changed position places the main canvas anew; the same
// settings again place nothing, reopen nothing and recreate no wave picture.
TEST_F(MainWindowPass, ASecondPassWithNothingChangedLeavesTheWindowAlone)
{
    app().LaunchFinished = true;
    mawra::horizontalwave = {wave("h0"), wave("h1")};
    prefs().SetStr(QStringLiteral("interface pos"), QStringLiteral("10,20,800,600"));
    prefs().SetFloat(QStringLiteral("resizedevicesf2"), 1.5);
    prefmo::UpdateValues(1);
    EXPECT_EQ(canvas->canvas()->geometry(), QRect(10, 20, 800, 600));
    EXPECT_EQ(canvas->reopened, 1);
    EXPECT_EQ(ProGrophics::guizoom2, 1.5);
    EXPECT_EQ(prefmo::wsp1, 72) << "48 at zoom 1.5";
    EXPECT_EQ(recreated, (std::vector<QString>{"h0", "h1"}));

    canvas->canvas()->setGeometry(0, 0, 300, 200);
    recreated.clear();
    prefmo::UpdateValues(1);
    EXPECT_EQ(canvas->canvas()->geometry(), QRect(0, 0, 300, 200)) << "not placed again";
    EXPECT_EQ(canvas->reopened, 1);
    EXPECT_TRUE(recreated.empty());

    // A changed position before the launch finished is stored, not applied.
    app().LaunchFinished = false;
    prefs().SetStr(QStringLiteral("interface pos"), QStringLiteral("30,40,800,600"));
    prefmo::UpdateValues(0);
    EXPECT_EQ(prefmo::interfaceltwh, (std::array<std::int64_t, 4>{30, 40, 800, 600}));
    EXPECT_EQ(canvas->canvas()->geometry(), QRect(0, 0, 300, 200));
}

// A stored zoom of 0, below 0 or not finite would have unzoomed lengths
// divided by 0: it reads as 1.
TEST_F(MainWindowPass, AnUnusableInterfaceZoomReadsAsOne)
{
    const double cases[] = {0, -2, std::numeric_limits<double>::infinity(), std::nan("")};
    for (const double stored : cases) {
        SCOPED_TRACE(stored);
        ProGrophics::guizoom2 = 2;
        ProGrophics::GUIzoom = 1.25;
        prefs().SetFloat(QStringLiteral("resizedevicesf2"), stored);
        prefmo::UpdateValues(0);
        EXPECT_EQ(ProGrophics::guizoom2, 1.0);
        EXPECT_EQ(ProGrophics::GUIzoom, 1.0);
        EXPECT_EQ(ProGrophics::WithoutGUIZoom(30), 30.0);
    }
    EXPECT_EQ(canvas->reopened, 4) << "each pass came from zoom 2";
}

// A changed played-part width in mode 1 has every wave view make its
// picture anew, in the window's order; in mode 0 none does.
TEST_F(MainWindowPass, WaveViewsRedrawOnlyForAChangedWidthFromThePreferences)
{
    Globals::mainWindow->EditorWave = wave("editor");
    mawra::horizontalwave = {wave("h0"), wave("h1")};
    mawra::libraryarea = New<LibraryContainer>();
    mawra::libraryarea->waver = wave("library");
    for (std::size_t k = 0; k < 5; ++k) {
        playbackOptions::deckaltview[k] = New<deckaltviewsc>();
        playbackOptions::deckaltview[k]->wave = wave(QStringLiteral("alt%1").arg(k));
    }
    prefs().SetInt(QStringLiteral("wave show past"), 30);
    prefmo::UpdateValues(0);
    EXPECT_EQ(prefmo::wsp1, 30);
    EXPECT_TRUE(recreated.empty()) << "mode 0";
    prefs().SetInt(QStringLiteral("wave show past"), 40);
    prefmo::UpdateValues(1);
    EXPECT_EQ(recreated, (std::vector<QString>{"editor", "h0", "h1", "library", "alt0", "alt1", "alt2", "alt3", "alt4"}));
}

// The drawn pointer's picture is the skin's "curs", scaled by "ui mouse
// magn" / 10 with its mask; the pass also gives the window the ordinary
// cursor back and has the canvas make its pointer cursor anew.
TEST_F(MainWindowPass, ThePointerPictureComesFromTheSkin)
{
    prefs().SetInt(QStringLiteral("ui mouse"), 1);
    platform::cursor::Shape blank = platform::cursor::Shape::Blank;
    struct Case {
        std::int64_t magn;
        std::int64_t width, height;
    };
    QImage sheet(60, 40, QImage::Format_ARGB32);
    sheet.fill(Qt::white);
    int x = 2;
    for (const Case& c : {Case{15, 18, 27}, Case{0, 12, 18}, Case{-3, 12, 18}}) {
        SCOPED_TRACE(c.magn);
        prefmo::uimousep = nullptr;
        canvas->uimousecurs = &blank;
        prefs().SetInt(QStringLiteral("ui mouse magn"), c.magn);
        prefmo::UpdateValues(0);
        ASSERT_TRUE(prefmo::uimousep);
        EXPECT_EQ(prefmo::uimousep->width(), c.width);
        EXPECT_EQ(prefmo::uimousep->height(), c.height);
        EXPECT_EQ(canvas->uimousecurs, nullptr);
        EXPECT_EQ(canvas->canvas()->cursor().shape(), Qt::ArrowCursor);
        // Drawn through its mask (black opaque), the pointer covers part of
        // its box, not all of it.
        const QImage art = prefmo::uimousep->pv->image();
        const QImage maskImage = prefmo::uimousep->mask()->pv->image();
        ASSERT_EQ(maskImage.size(), art.size());
        int covered = 0;
        for (int py = 0; py < art.height(); ++py) {
            for (int px = 0; px < art.width(); ++px) {
                const bool opaque = qGray(maskImage.pixel(px, py)) < 128;
                covered += opaque;
                sheet.setPixel(x + px, 2 + py, opaque ? art.pixel(px, py) : qRgb(255, 255, 255));
            }
        }
        x += int(c.width) + 4;
        EXPECT_GT(covered, 0);
        EXPECT_LT(covered, art.width() * art.height());
    }
    EXPECT_TRUE(guitest::saveScreen(QStringLiteral("ui-settings"), QStringLiteral("pointer_pictures"),
                                   sheet.scaled(sheet.size() * 4, Qt::IgnoreAspectRatio, Qt::FastTransformation)));

    // Without the drawn pointer the picture stays as it was.
    const Ref<Pocture> kept = prefmo::uimousep;
    prefs().SetInt(QStringLiteral("ui mouse"), 0);
    prefmo::UpdateValues(0);
    EXPECT_EQ(prefmo::uimousep, kept);
}
