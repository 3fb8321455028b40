// A deck's movie in the video window, in the started program: a generated
// movie with sound (red for two seconds, then blue) is dropped on the
// library, loaded on deck A, and a key bound to "Deck Left: Open as video"
// opens it in the video window, which shows its first frame. The deck's
// passes keep the movie with it: a seek of the standing deck to 3 s pulls
// the movie there once the opening's hold-off is over (its blue half is
// shown), the movie plays while the deck plays and stops with it. Grab
// video-deck.png under build/screens/ui-picturewindow/.
#include "tests/ui/mainroad/road/startedprogram.h"

#include "base/values/keyshortcutcontainer.h"
#include "input/keys/keybmod.h"
#include "model/decks/ppla.h"
#include "model/library/filebrowserstate.h"
#include "platform/dictionary.h"
#include "platform/gui/keystate.h"
#include "tests/support/moviefiles.h"
#include "ui/kit/windows/fwindow.h"
#include "ui/library/filebrowsermodule.h"
#include "ui/library/video/compvidwin.h"
#include "ui/library/video/movp.h"
#include "ui/lists/songlistsc.h"
#include "ui/registry/mawra.h"

#include <cmath>

using platform::Ref;

namespace {

const QString videoGrabs = QStringLiteral("ui-picturewindow");
// Mac virtual key code of V.
constexpr std::int64_t videoKey = 9;

bool isRed(QColor c) { return c.red() > 180 && c.green() < 70 && c.blue() < 70; }
bool isBlue(QColor c) { return c.blue() > 180 && c.red() < 70 && c.green() < 70; }

class DeckVideoInProgram : public roadtest::StartedProgram {
protected:
    void SetUp() override
    {
        roadtest::StartedProgram::SetUp();
        // The file browser's option "Import All File Types": the library
        // takes the movie file as a song.
        savedAnyFile = FileBrowserModule::importAnyfile;
        FileBrowserModule::importAnyfile = 1;
        savedGroups = keybmod::ksdi_user;
        keybmod::ksdi_user = {platform::New<platform::Dictionary>()};
        auto shortcut = platform::New<KeyShortcutContainer>(videoKey, false, false, false, false);
        keybmod::ksdi_user[0]->SetValue(platform::Variant(QStringLiteral("Deck Left: Open as video")),
                                        platform::Variant(shortcut));
    }
    void TearDown() override
    {
        if (deck) {
            deck->Stop();
            FileBrowserModule::closeVideo(0);
            deck->Reset(false);
        }
        platform::KeyState::Clear();
        keybmod::ksdi_user = savedGroups;
        FileBrowserModule::importAnyfile = savedAnyFile;
    }
    static void toFront()
    {
        main()->window->raise();
        main()->window->activateWindow();
        guitest::waitUntil([] { return Globals::fwindow(0) == main()->window.get(); }, 2000);
        main()->interf->canvas()->setFocus();
    }
    // The colour in the middle of the movie's picture in the window.
    static QColor shownMiddle(compvidwin& window)
    {
        return window.grab().toImage().pixelColor(window.pictureRect().center());
    }

    int savedAnyFile = 0;
    decltype(keybmod::ksdi_user) savedGroups;
    Ref<ppla> deck;
};

TEST_F(DeckVideoInProgram, TheKeyOpensTheDecksMovieWhichFollowsTheDeck)
{
    const QString folder = roadtest::homeFolder(QStringLiteral("deckvideo"));
    ASSERT_TRUE(moviefiles::ffmpeg({"-f", "lavfi", "-i", "color=c=red:s=320x240:d=2:r=25", "-f", "lavfi", "-i",
                                    "color=c=blue:s=320x240:d=4:r=25", "-f", "lavfi", "-i", "sine=d=6",
                                    "-filter_complex", "[0:v][1:v]concat=n=2:v=1[v]", "-map", "[v]", "-map", "2:a",
                                    "-c:v", "mpeg4", "-q:v", "2", "-pix_fmt", "yuv420p", "-c:a", "aac",
                                    folder + QStringLiteral("/clip.mp4")}));
    const Ref<songListsc> library = mawra::tlist;
    ASSERT_TRUE(library);
    const QPoint middle(int(library->Left() + library->Width() / 2), int(library->Top() + library->Height() / 2));
    const std::int64_t before = library->ListCount();
    ASSERT_TRUE(dropFiles({folder}, middle));
    ASSERT_TRUE(guitest::waitUntil([&] { return library->ListCount() > before; }, 10000)) << "the movie listed";
    ASSERT_TRUE(folderAddEnded());
    std::int64_t row = -1;
    for (std::int64_t i = 0; i < library->ListCount() && row < 0; ++i)
        if (const Ref<plit> entry = library->plit(i))
            if (entry->Title(0).contains(QStringLiteral("clip")) || entry->Song()->path().endsWith(QStringLiteral("clip.mp4")))
                row = i;
    ASSERT_GE(row, 0) << "the movie's row";
    deck = mawra::GuiPlayer(0);
    library->UnSelectAll();
    library->Selected(row, true, true);
    main()->MenuLoadSong(0, library);
    ASSERT_TRUE(guitest::waitUntil([&] { return deck->HasContent(); }, 20000)) << "the movie's sound on deck A";
    ASSERT_FALSE(deck->IsPlaying());

    // The key opens the deck's entry as video.
    toFront();
    QTest::keyPress(view(), Qt::Key_V);
    QTest::qWait(120);
    QTest::keyRelease(view(), Qt::Key_V);
    ASSERT_TRUE(guitest::waitUntil([&] { return deck->videowin && deck->videowin->isVisible(); }, 5000))
        << "the video window opened for the deck";
    const Ref<compvidwin> window = deck->videowin;
    EXPECT_EQ(FileBrowserModule::videowin.value(0), window) << "the program's one video window";
    EXPECT_EQ(window->pla, deck);
    EXPECT_EQ(window->cont->pla, deck);
    EXPECT_FALSE(window->rate()) << "a deck's video shows no rate slider";
    ASSERT_TRUE(window->mp->hascontent());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    EXPECT_TRUE(guitest::waitUntil([&] { return isRed(shownMiddle(*window)); }, 5000)) << "the first frame";
    EXPECT_TRUE(guitest::waitUntil([&] { return !window->mp->ispl; }, 3000)) << "the standing deck stops it";

    // The standing deck moved to 3 s: once the hold-off of the opening is
    // over, its pass pulls the movie there.
    deck->Position(true, false, 0, 3.0);
    ASSERT_TRUE(guitest::waitUntil([&] { return std::abs(deck->Position(0) - 3.0) < 0.1; }, 3000));
    ASSERT_TRUE(guitest::waitUntil([&] { return std::abs(double(window->mp->position) - 3.0) < 0.2; }, 6000))
        << "the movie at " << double(window->mp->position);
    EXPECT_TRUE(guitest::waitUntil([&] { return isBlue(shownMiddle(*window)); }, 5000)) << "its blue half shown";
    guitest::saveScreen(videoGrabs, QStringLiteral("video-deck"), window->grab().toImage());

    // The movie plays while the deck plays and stops with it.
    deck->Play();
    EXPECT_TRUE(guitest::waitUntil([&] { return window->mp->ispl; }, 3000)) << "it plays with the deck";
    deck->Stop();
    EXPECT_TRUE(guitest::waitUntil([&] { return !window->mp->ispl; }, 3000)) << "and stops with it";
}

} // namespace
