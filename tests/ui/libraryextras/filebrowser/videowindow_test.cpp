// The file browser's one video window on real offscreen widgets: made by
// the first movie next to the pointer and reused in place by later ones,
// keeping the mode it was built with; a file that is not a movie changes
// nothing; closing stops, hides and unloads; the frame drawn scaled into the
// window and played on to the movie's end. Grab to
// build/screens/ui-documents/video-window.png.
#include "base/settings/prefmo.h"
#include "base/settings/prefs.h"
#include "model/lists/plit.h"
#include "model/songs/song.h"
#include "platform/folderitem.h"
#include "platform/gui/cursor.h"
#include "tests/support/guiapp.h"
#include "tests/support/moviefiles.h"
#include "ui/library/filebrowsermodule.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/values/sliders/horizontalsliderra.h"
#include "ui/library/video/compvidwin.h"

#include <QColor>
#include <QSlider>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using platform::FolderItem;
using platform::New;
using platform::Ref;

// The fixture writes two short real movies and one text file into a temporary folder, and puts its
// own pointer position and preferences in place of the real ones while a test runs. The tests open
// files through viewVideop or viewVideo, which work on the window kept in
// FileBrowserModule::videowin, and then check that window and its player mp. The window list, the
// pointer source, the interface placement and the preferences all outlive a single test, so
// TearDown clears or restores each of them.
class VideoWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(moviefiles::movie(path("red.mp4"), {"color=c=red:s=320x120:d=0.4"}));
        // Red for the first 0.2 s and blue for the rest, so the colour of a grabbed picture tells
        // which half of the movie is showing.
        ASSERT_TRUE(moviefiles::movie(path("redblue.mp4"),
                                      {"color=c=red:s=320x120:d=0.2", "color=c=blue:s=320x120:d=0.2"}));
        // The name ends like a movie's, so only the content can make opening it fail.
        ASSERT_TRUE(moviefiles::bytes(path("text.mp4"), "not a movie at all"));
        // The lambda reads the member at each call, so a test moves the pointer by assigning to
        // it. It holds this, so it must be taken out before the fixture goes away.
        platform::cursor::SetPositionSource([this] { return pointer; });
        savedPrefs = Globals::Prefs;
        Globals::Prefs = New<pprefs>();
        Globals::Prefs->InitPrefs();
    }
    void TearDown() override
    {
        // The windows are hidden while the list still reaches them. Once the list is empty, the
        // next test's first movie has to make a window again.
        for (const Ref<compvidwin>& window : FileBrowserModule::videowin)
            if (window)
                window->hide();
        FileBrowserModule::videowin.clear();
        platform::cursor::SetPositionSource({});
        prefmo::interfaceltwh = {0, 0, 0, 0};
        Globals::Prefs = savedPrefs;
    }
    Ref<pprefs> savedPrefs;
    QString path(const char* name) const { return dir.path() + QLatin1Char('/') + QString::fromLatin1(name); }
    Ref<FolderItem> file(const char* name) const { return New<FolderItem>(path(name)); }
    static Ref<plit> entry() { return New<plit>(New<Song>()); }
    static QString shownName(const compvidwin& window)
    {
        // Empty when no movie is loaded, otherwise the part after the last slash: "/tmp/x/red.mp4"
        // gives "red.mp4".
        return window.mp->Movie ? window.mp->Movie->Path().section(QLatin1Char('/'), -1) : QString();
    }

    QTemporaryDir dir;
    QPoint pointer{400, 300};
};

TEST_F(VideoWindow, TheFirstMovieOpensTheWindowAtThePointerLaterOnesReuseItInPlace)
{
    const Ref<plit> first = entry();
    const Ref<compvidwin> window = FileBrowserModule::viewVideop(file("red.mp4"), first, 0);
    ASSERT_TRUE(window);
    ASSERT_EQ(FileBrowserModule::videowin.size(), 1);
    EXPECT_EQ(FileBrowserModule::videowin.first(), window);
    EXPECT_TRUE(window->isVisible());
    // The distance is |dx| + |dy| from the centre of the frame, title bar included; the 4 pixels
    // leave room for halves lost in rounding.
    EXPECT_LE((window->frameGeometry().center() - pointer).manhattanLength(), 4) << "centred on the pointer";
    EXPECT_EQ(shownName(*window), QStringLiteral("red.mp4"));
    EXPECT_EQ(window->entry, first);
    EXPECT_TRUE(window->rate()) << "a list's movie has the rate slider";

    // Window and pointer are both moved, so placing the window at the pointer a second time would
    // show in pos().
    window->move(30, 60);
    const QPoint placed = window->pos();
    pointer = {200, 150};
    const Ref<plit> second = entry();
    window->mp->Play();
    // The last argument is 1 this time, which builds a window without a rate slider when it comes
    // first; on a window that exists it changes nothing.
    EXPECT_EQ(FileBrowserModule::viewVideop(file("redblue.mp4"), second, 1), window);
    EXPECT_EQ(FileBrowserModule::videowin.size(), 1);
    EXPECT_EQ(window->pos(), placed) << "not placed at the pointer again";
    EXPECT_EQ(shownName(*window), QStringLiteral("redblue.mp4"));
    EXPECT_EQ(window->entry, second);
    EXPECT_TRUE(window->mp->playing) << "each movie opened plays";
    EXPECT_TRUE(window->rate()) << "the window keeps the mode it was built with";
}

TEST_F(VideoWindow, ADecksVideoFirstLeavesTheWindowWithoutARateSliderForGood)
{
    const Ref<compvidwin> window = FileBrowserModule::viewVideop(file("red.mp4"), entry(), 1);
    ASSERT_TRUE(window);
    EXPECT_FALSE(window->rate());
    FileBrowserModule::viewVideo(file("redblue.mp4"), entry());
    EXPECT_EQ(FileBrowserModule::videowin.first(), window);
    EXPECT_EQ(shownName(*window), QStringLiteral("redblue.mp4"));
    EXPECT_FALSE(window->rate());
    // The widget tree is searched at every depth too, as rate() being null does not by itself rule
    // out a slider on screen.
    EXPECT_FALSE(window->findChild<QSlider*>());
}

// The two halves run in processes of their own: a file read that fails
// after the media back end has started a pipeline in a process that already
// read a failed file leaves LeakSanitizer's record of the main thread's
// dynamic TLS unreadable, and its check at exit stops with a fault of its
// own.
TEST_F(VideoWindow, AFileThatIsNoMovieMakesNoWindow)
{
    EXPECT_FALSE(FileBrowserModule::closeVideo(1)) << "no window yet";
    EXPECT_FALSE(FileBrowserModule::viewVideop(file("text.mp4"), entry(), 0));
    // SetUp never writes gone.mp4, so this is the missing file, while text.mp4 exists but cannot
    // be played.
    EXPECT_FALSE(FileBrowserModule::viewVideop(file("gone.mp4"), entry(), 0));
    EXPECT_TRUE(FileBrowserModule::videowin.isEmpty()) << "no window made for a file that is no movie";
}

TEST_F(VideoWindow, AFileThatDoesNotOpenChangesNothingAndClosingUnloadsOnce)
{
    const Ref<plit> shown = entry();
    const Ref<compvidwin> window = FileBrowserModule::viewVideop(file("red.mp4"), shown, 0);
    ASSERT_TRUE(window);
    // Each failed call brings a new entry, so the check of window->entry below would notice if one
    // had been stored before the file was opened.
    EXPECT_FALSE(FileBrowserModule::viewVideop(file("text.mp4"), entry(), 0));
    EXPECT_FALSE(FileBrowserModule::viewVideop(file("gone.mp4"), entry(), 0));
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(shownName(*window), QStringLiteral("red.mp4")) << "still the movie shown before";
    EXPECT_EQ(window->entry, shown);

    window->mp->Play();
    // Closed once it shows the movie, as a user closes it: a media back end
    // stopped while it still opens the file keeps its reading threads.
    EXPECT_TRUE(guitest::waitUntil([&] { return !window->mp->frame.isNull(); }, 5000)) << "a frame shows";
    EXPECT_TRUE(FileBrowserModule::closeVideo(1));
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(window->mp->playing);
    EXPECT_FALSE(window->mp->Movie);
    EXPECT_FALSE(window->mp->hascontent());

    // Shown again by hand, otherwise the second close would have nothing to hide and the check on
    // visibility would prove nothing.
    window->show();
    EXPECT_FALSE(FileBrowserModule::closeVideo(1)) << "the movie was already unloaded";
    EXPECT_FALSE(window->isVisible()) << "hidden all the same";
    EXPECT_EQ(FileBrowserModule::videowin.first(), window) << "hidden, never closed or replaced";
}

TEST_F(VideoWindow, TheStoredInterfacePlacementSetsPositionAndSizeOnEveryShow)
{
    const Ref<compvidwin> window = FileBrowserModule::viewVideop(file("red.mp4"), entry(), 0);
    ASSERT_TRUE(window);
    const QRect before = window->geometry();
    // The placement is still all zeros here, which counts as switched off.
    window->initwh();
    EXPECT_EQ(window->geometry(), before) << "placement off: nothing changes";
    // Left, top, width and height, in the order QRect takes them. Opening the next movie in the
    // existing window applies them.
    prefmo::interfaceltwh = {50, 70, 400, 250};
    FileBrowserModule::viewVideo(file("redblue.mp4"), entry());
    EXPECT_EQ(window->geometry(), QRect(50, 70, 400, 250));
}

TEST_F(VideoWindow, TheFrameIsDrawnScaledIntoTheWindowAndPlaysToTheEnd)
{
    const Ref<compvidwin> window = FileBrowserModule::viewVideop(file("redblue.mp4"), entry(), 0);
    ASSERT_TRUE(window);
    // At 480 wide the scale is 480 / 320 = 1.5, so the picture is 120 * 1.5 = 180 high and 114
    // rows stay free below it for the controls.
    window->resize(480, 294);
    const QRect picture = window->pictureRect();
    EXPECT_EQ(picture.size(), QSize(480, 180)) << "the movie's 320x120 widened, its proportions kept";
    const auto colourAt = [&](const QImage& image, QPoint at) { return image.pixelColor(at); };
    // Limits instead of exact values, because video encoding and colour conversion shift pure
    // colours a little.
    const auto isRed = [](QColor c) { return c.red() > 200 && c.green() < 60 && c.blue() < 60; };
    const auto isBlue = [](QColor c) { return c.blue() > 200 && c.red() < 60 && c.green() < 60; };

    QTest::qWait(50);
    const QImage shown = window->grab().toImage();
    guitest::saveScreen(QStringLiteral("ui-documents"), QStringLiteral("video-window"), shown);
    // The checks below use window coordinates as pixel positions in the image, which holds only
    // while both have the same size.
    ASSERT_EQ(shown.size(), window->size());
    EXPECT_TRUE(isRed(colourAt(shown, picture.center()))) << "the first frame";
    // Two opposite corners show that the picture fills its whole rectangle; two pixels inwards
    // avoids edges blended by the scaling.
    EXPECT_TRUE(isRed(colourAt(shown, picture.topLeft() + QPoint(2, 2))));
    EXPECT_TRUE(isRed(colourAt(shown, picture.bottomRight() - QPoint(2, 2))));
    EXPECT_EQ(colourAt(shown, {240, picture.bottom() + 10}), QColor(19, 19, 19)) << "the background below it";
    ASSERT_TRUE(window->rate());
    EXPECT_TRUE(window->rate()->s_Visibleget());
    EXPECT_GE(window->main->canvas()->geometry().top(), picture.bottom()) << "the controls below the picture";

    window->mp->Play();
    // Every poll grabs the window anew, so a blue centre proves that later frames are painted and
    // not just that the player moves on.
    ASSERT_TRUE(guitest::waitUntil(
        [&] { return isBlue(colourAt(window->grab().toImage(), window->pictureRect().center())); }))
        << "the second half of the movie was drawn";
    // Reaching the end stops the playing but keeps the movie loaded, unlike closeVideo, which
    // unloads it.
    ASSERT_TRUE(guitest::waitUntil([&] { return !window->mp->playing; })) << "the movie stands at its end";
    EXPECT_TRUE(window->mp->Movie) << "still loaded";
}

} // namespace
