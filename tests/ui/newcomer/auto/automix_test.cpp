// The automatic mix as a new user meets it, on the program started in the
// test process with the real engine on the JACK server's paced device: the
// Current Song panel counts down to the next song, and switching to AUTO
// puts the decks' songs at the head of the main playlist once, not a second
// time when they already stand in it. Grabs to build/screens/ui-newcomer/.
#include "tests/ui/mainroad/road/startedprogram.h"

#include "tests/support/jackserver.h"

#include "base/globals/globalsettings.h"
#include "model/decks/ppla.h"
#include "model/lists/plit.h"
#include "model/songs/song.h"
#include "model/transitions/mixsettings.h"
#include "ui/controls/genbutra.h"
#include "ui/decks/readouts/timedisplayra.h"
#include "ui/kit/widgets/displays/timedisplaysc.h"
#include "ui/kit/lists/plistertsyd.h"
#include "ui/library/librarycontainer.h"
#include "ui/lists/songlistsc.h"
#include "ui/mixer/maincontrolssc.h"
#include "ui/mixer/playingsonginfosc.h"
#include "ui/registry/mawra.h"

#include <QElapsedTimer>
#include <QRegularExpression>

#include <optional>

using platform::Ref;

namespace {

const QString label = QStringLiteral("ui-newcomer");

QString fileOf(const Ref<plit>& entry)
{
    return entry && entry->oso ? QFileInfo(QUrl(entry->oso->path()).toLocalFile()).fileName() : QString();
}

// The seconds a time read-out shows ("m:ss" or "h:mm:ss"); none when it
// shows no time.
std::optional<int> secondsShown(const QString& digits)
{
    static const QRegularExpression time(QStringLiteral("^\\s*(?:(\\d+):)?(\\d+):(\\d\\d)\\s*$"));
    const QRegularExpressionMatch match = time.match(digits);
    if (!match.hasMatch())
        return std::nullopt;
    return match.captured(1).toInt() * 3600 + match.captured(2).toInt() * 60 + match.captured(3).toInt();
}

class NewcomerAuto : public roadtest::StartedProgram {
protected:
    void SetUp() override
    {
        ZEMBRIO_REQUIRE_JACK();
        roadtest::StartedProgram::SetUp();
        restartOnJack();
    }

    static Ref<maincontrolssc> controls() { return platform::Cast<maincontrolssc>(mawra::maincontrolsp); }

    // Tones "1 tone.wav" ... of the length, dropped as a folder on the
    // library list, which then lists them in that order.
    static void importTones(int count, double seconds)
    {
        const QString folder = roadtest::homeFolder(QStringLiteral("tones"));
        for (int i = 1; i <= count; ++i)
            roadtest::writeTone(folder + QStringLiteral("/%1 tone.wav").arg(i), seconds, 300 + 110 * i);
        const Ref<songListsc> library = mawra::tlist;
        ASSERT_TRUE(library && library->Library());
        const QPoint middle(int(library->Left() + library->Width() / 2), int(library->Top() + library->Height() / 2));
        ASSERT_TRUE(dropFiles({folder}, middle));
        ASSERT_TRUE(guitest::waitUntil([&] { return library->ListCount() == count; }, 10000)) << library->ListCount();
    }

    // Every library row selected and the add button clicked: the rows
    // stand at the end of the main playlist.
    static void addLibraryToPlaylist()
    {
        const Ref<songListsc> library = mawra::tlist;
        const std::int64_t before = mawra::sublist->ListCount();
        QTest::mouseClick(view(), Qt::LeftButton, {}, roadtest::rowPoint(library, 0));
        QTest::qWait(600);
        library->SetSelection(0, library->ListCount());
        click(mawra::libraryarea->AddToPlaylistButton);
        ASSERT_TRUE(guitest::waitUntil(
            [&] { return mawra::sublist->ListCount() == before + library->ListCount(); }, 10000))
            << mawra::sublist->ListCount();
    }

    // The files of the main playlist's rows, in row order.
    static QStringList playlistFiles()
    {
        QStringList files;
        for (std::int64_t row = 0; row < mawra::sublist->ListCount(); ++row)
            files.append(fileOf(mawra::sublist->plit(row)));
        return files;
    }

    // The canvas as drawn, cut to the control's rectangle when one is given.
    static bool saveGrab(const QString& name, const Ref<sc>& control = nullptr)
    {
        QTest::qWait(60);
        const QImage image = main()->interf->dbpv->pv->image();
        return guitest::saveScreen(label, name, control ? image.copy(roadtest::onCanvas(control)) : image);
    }
};

TEST_F(NewcomerAuto, CurrentSongCountsDownToTheHandOverBeforeTheNextSong)
{
    ASSERT_NO_FATAL_FAILURE(importTones(2, 14));
    ASSERT_NO_FATAL_FAILURE(addLibraryToPlaylist());
    click(controls()->autobutton);
    ASSERT_TRUE(guitest::waitUntil([] { return mawra::pla[1]->HasContent(); }, 20000)) << "deck B loaded";
    click(controls()->automixb[0]);
    ASSERT_TRUE(guitest::waitUntil([] { return mawra::pla[0]->IsPlaying(); }, 10000)) << "the mix starts on deck A";

    // The count down before the next song's title: read when it turns to a
    // new second some seconds before the end, then the hand-over, when the
    // panel's song becomes the next one, timed from that reading. The
    // read-out shows the nearest whole second, so right as it turns half a
    // second more is left than it shows; the hand-over is timed from the
    // middle of the shown second.
    const Ref<timedisplaysc> countdown = mawra::playingsonginfo->remtimefield[0];
    ASSERT_TRUE(countdown);
    ASSERT_TRUE(guitest::waitUntil([&] { return secondsShown(countdown->digits).has_value(); }, 5000))
        << "the Current Song panel shows the time left before the next song, not \""
        << countdown->digits.toStdString() << "\"";
    ASSERT_TRUE(guitest::waitUntil([&] { return secondsShown(countdown->digits).value_or(99) <= 7; }, 20000))
        << countdown->digits.toStdString();
    EXPECT_TRUE(saveGrab(QStringLiteral("auto-current-song-countdown"), mawra::playingsonginfo));
    const int first = *secondsShown(countdown->digits);
    ASSERT_TRUE(guitest::waitUntil([&] { return secondsShown(countdown->digits).value_or(99) < first; }, 3000));
    QElapsedTimer clock;
    clock.start();
    const int shown = *secondsShown(countdown->digits);
    ASSERT_TRUE(guitest::waitUntil([] { return Globals::NowPlaying == 1; }, 30000)) << "the hand-over to deck B";
    const double handedOver = clock.elapsed() / 1000.0 - 0.5;
    EXPECT_NEAR(handedOver, double(shown), 1.0) << "shown " << shown << " s before the hand-over";
    EXPECT_EQ(fileOf(mawra::pla[1]->TheItem), QStringLiteral("2 tone.wav"));
}

TEST_F(NewcomerAuto, SwitchingToAutoPutsTheDecksSongsAtTheHeadOfThePlaylistOnce)
{
    ASSERT_NO_FATAL_FAILURE(importTones(3, 20));
    struct Case {
        int deckA, deckB; // library rows from 1, 0 for an empty deck
        QStringList after;
    };
    const Case cases[] = {
        // Both already at the head: the playlist stays as it is.
        {1, 2, {"1 tone.wav", "2 tone.wav", "3 tone.wav"}},
        // Further down: they move to the head, each song once.
        {3, 1, {"3 tone.wav", "1 tone.wav", "2 tone.wav"}},
        {2, 0, {"2 tone.wav", "1 tone.wav", "3 tone.wav"}},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "deck A row " << c.deckA << ", deck B row " << c.deckB);
        // Manual mixing, empty decks, the three songs in the main playlist.
        click(controls()->manualbutton);
        ASSERT_EQ(Globals::MixMode(), 0);
        for (std::int64_t deck = 0; deck < 2; ++deck)
            main()->ClearDeck(deck, false);
        std::vector<std::int64_t> rows;
        for (std::int64_t row = 0; row < mawra::sublist->ListCount(); ++row)
            rows.push_back(row);
        mawra::sublist->bRemoveRows(rows, false, true);
        ASSERT_NO_FATAL_FAILURE(addLibraryToPlaylist());
        ASSERT_EQ(playlistFiles(), QStringList({"1 tone.wav", "2 tone.wav", "3 tone.wav"}));
        // The user's loads from the library list.
        for (const auto& [deck, row] : {std::pair{0, c.deckA}, std::pair{1, c.deckB}})
            if (row > 0) {
                main()->LoadTrackAsUser(deck, mawra::tlist->plit(row - 1));
                ASSERT_TRUE(guitest::waitUntil([deck] { return mawra::pla[deck]->HasContent(); }, 10000));
            }

        click(controls()->autobutton);
        ASSERT_EQ(Globals::MixMode(), 2);
        QTest::qWait(500);
        EXPECT_EQ(playlistFiles().join(QStringLiteral(", ")).toStdString(), c.after.join(QStringLiteral(", ")).toStdString());
        EXPECT_EQ(fileOf(mawra::pla[0]->TheItem), c.after[0]) << "deck A holds the head of the playlist";
        EXPECT_TRUE(saveGrab(QStringLiteral("auto-switch-%1").arg(++n), mawra::sublistview));
    }
}

} // namespace
