// The main window on a laptop's screen, as the started program shows it: a
// first start at 1280 x 800 and at 1600 x 1050 and a window saved on a
// larger screen restored at 1280 x 800 all lie inside the screen's available
// area, and the factory tab shows the library list with rows. Each case
// starts the program in a process of its own (CTest runs each test alone).
// Grabs to build/screens/ui-newcomer/.
#include "tests/ui/mainroad/road/startedprogram.h"

#include "base/globals/globalobjects.h"
#include "base/system/macfullscreen.h"
#include "base/values/tabclass.h"
#include "ui/kit/lists/plistertsyd.h"
#include "ui/library/librarycontainer.h"
#include "ui/lists/songlistsc.h"
#include "ui/registry/mawra.h"

#include <optional>

namespace {

struct SavedFrame {
    int left, top, width, height;
};

struct FitCase {
    const char* name;
    windowmod::Screen screen;
    std::optional<SavedFrame> saved;
};

void PrintTo(const FitCase& c, std::ostream* out) { *out << c.name; }

class WindowFit : public roadtest::StartedProgram, public ::testing::WithParamInterface<FitCase> {
protected:
    // The start waits for the case's screen, in SetUp.
    static void SetUpTestSuite() {}

    void SetUp() override
    {
        const FitCase& c = GetParam();
        if (!started) {
            screen = c.screen;
            userEnlarges = false;
            startedCase = c.name;
            if (c.saved) {
                // The frame file as a run on a larger screen left it.
                platform::SetExecutableDirectory(ZEMBRIO_BUNDLE_DIR "/bin");
                macfullscreenmodule::mawleft = c.saved->left;
                macfullscreenmodule::mawtop = c.saved->top;
                macfullscreenmodule::mawwidth = c.saved->width;
                macfullscreenmodule::mawheight = c.saved->height;
                macfullscreenmodule::writetodisk();
            }
            StartedProgram::SetUpTestSuite();
        }
        ASSERT_EQ(startedCase, std::string(c.name)) << "each case needs a program of its own: run one per process";
        StartedProgram::SetUp();
    }

    inline static std::string startedCase;
};

TEST_P(WindowFit, TheWindowLiesInsideTheScreenAndTheLibraryListShowsRows)
{
    const FitCase& c = GetParam();
    QTest::qWait(300);
    const QRect available(c.screen.availableLeft, c.screen.availableTop, c.screen.availableWidth,
                          c.screen.availableHeight);
    const QRect frame = main()->window->frameGeometry();
    EXPECT_TRUE(available.contains(frame)) << "window at " << frame.x() << "," << frame.y() << " " << frame.width()
                                           << " x " << frame.height() << " on " << available.width() << " x "
                                           << available.height();
    // The canvas fills the window.
    EXPECT_EQ(view()->size(), main()->window->size());

    // The factory tab, with its decks.
    ASSERT_TRUE(Globals::ctab);
    EXPECT_EQ(Globals::ctab->Name, QStringLiteral("Auto"));
    EXPECT_FALSE(Globals::ctab->DeviceCollapsed(QStringLiteral("Decks AB Alternative")));

    const platform::Ref<plistertsyd>& library = mawra::tlistview;
    ASSERT_TRUE(library);
    ASSERT_TRUE(mawra::tlist);
    EXPECT_TRUE(library->s_Visibleget());
    EXPECT_GT(mawra::tlist->Height(), 100);
    EXPECT_GE(mawra::tlist->TotalVisiblefloor(), 5);
    // The list lies within the canvas.
    const QRect list = roadtest::onCanvas(library);
    EXPECT_TRUE(QRect(QPoint(0, 0), view()->size()).contains(list))
        << "list at " << list.y() << ", " << list.height() << " high, canvas " << view()->height();

    const QImage image = main()->interf->dbpv->pv->image();
    guitest::saveScreen(QStringLiteral("ui-newcomer"), QStringLiteral("windowfit-") + QString::fromLatin1(c.name),
                        image);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, WindowFit,
    ::testing::Values(FitCase{"fresh-1280x800", {0, 0, 1280, 800, 0, 0, 1280, 800}, std::nullopt},
                      FitCase{"fresh-1600x1050", {0, 0, 1600, 1050, 0, 0, 1600, 1050}, std::nullopt},
                      // A panel of 30 pixels along the bottom of the screen.
                      FitCase{"restored-1500x950-at-1280x800",
                              {0, 0, 1280, 800, 0, 0, 1280, 770},
                              SavedFrame{50, 50, 1500, 950}}),
    [](const ::testing::TestParamInfo<FitCase>& info) {
        std::string name = info.param.name;
        for (char& ch : name)
            if (ch == '-')
                ch = '_';
        return name;
    });

} // namespace
