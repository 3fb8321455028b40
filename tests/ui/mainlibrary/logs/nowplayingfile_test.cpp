// The now-playing file for streaming software: four labelled lines from the
// now-playing main deck's entry, written anew only when album, artist or
// title change (ignoring case), never while the option is off, tried again
// after a failed write, and removed at quit only when this run wrote it.
#include "tests/ui/mainroad/slow/slowpasstest.h"

#include "app/appobject.h"
#include "base/globals/globalsettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <vector>

using platform::Ref;

namespace {

// Loads main decks with chosen tags, has the now-playing file written by UpdateNiceCastTitle or by
// the slow pass, and reads it back from under the home folder. Whether a call writes depends on
// the album, artist and title remembered in static members of maw, so SetUp and TearDown clear
// them along with the other state that outlasts a test. A marker text put into the file tells a
// rewrite from a call that left it alone. Quitting is tried through app().CleanNiceCastInfo(),
// which goes by Globals::NiceCastInfoWritten.
class NowPlayingFile : public slowpasstest::Fixture {
protected:
    void SetUp() override
    {
        slowpasstest::Fixture::SetUp();
        savedNowPlaying = Globals::NowPlaying;
        // Makes deck 0 the now-playing one, which is why the tests can load deck 0 and call the
        // update without choosing a deck.
        Globals::NowPlaying = 0;
        clearLast();
        QFile::remove(path());
    }
    void TearDown() override
    {
        Globals::NowPlaying = savedNowPlaying;
        // Left set, it would let CleanNiceCastInfo in a later test delete a file which that test
        // expects to be kept.
        Globals::NiceCastInfoWritten = false;
        clearLast();
        slowpasstest::Fixture::TearDown();
    }
    // Empty strings stand for nothing written yet: a tagged deck differs from them and causes a
    // write, while an empty deck equals them and causes none.
    static void clearLast()
    {
        maw::lastnicecastalbum.clear();
        maw::lastnicecastartist.clear();
        maw::lastnicecasttitle.clear();
    }
    // The folders above the file may not exist yet, so a test that calls mark() before the first
    // write makes them itself.
    static QString path() { return QDir::homePath() + QStringLiteral("/.local/share/Nicecast/NowPlaying.txt"); }
    static QString content()
    {
        QFile file(path());
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QStringLiteral("<none>");
    }
    // Marks the file, so that a rewrite shows.
    static void mark()
    {
        // WriteOnly truncates, so the marker becomes the whole content.
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("untouched");
    }
    // Main deck i with these tags and a stored length.
    Ref<ppla> load(std::int64_t i, const QString& title, const QString& artist, const QString& album,
                   double seconds = 754.9)
    {
        const Ref<ppla> deck = loadDeck(i, title);
        deck->TheItem->Artist(artist);
        deck->TheItem->Album(album);
        // Replaces the length of the loaded tone. The default 754.9 is 12 minutes and 34.9 seconds
        // and is expected as 12:34, so the fraction is cut off, not rounded.
        deck->TheItem->Song()->timev = seconds;
        return deck;
    }

    std::int64_t savedNowPlaying = 0;
};

TEST_F(NowPlayingFile, FourLabelledLinesFromTheNowPlayingDecksEntry)
{
    struct Case {
        const char* what;
        QString title, artist, album;
        double seconds;
        QString expected;
    };
    // An empty tag is written as N/A. The cap touches the minutes only: 7230 seconds are 120
    // minutes and 30 seconds, which gives 99:30. The title with a line break would otherwise add a
    // fifth line that reads like a second time.
    const std::vector<Case> cases = {
        {"every tag", "Beta", "Alpha", "Gamma", 754.9, "Title: Beta\nArtist: Alpha\nAlbum: Gamma\nTime: 12:34\n"},
        {"an empty album", "Beta", "Alpha", "", 65, "Title: Beta\nArtist: Alpha\nAlbum: N/A\nTime: 01:05\n"},
        {"no artist, minutes capped at 99", "Long", "", "Mix", 7230,
         "Title: Long\nArtist: N/A\nAlbum: Mix\nTime: 99:30\n"},
        {"a line break inside a tag", "Beta\nTime: 00:01", "Alpha", "Gamma", 754.9,
         "Title: Beta Time: 00:01\nArtist: Alpha\nAlbum: Gamma\nTime: 12:34\n"},
        {"UTF-8", QString::fromUtf8("J\u00f3ga"), QString::fromUtf8("Bj\u00f6rk"), "Homogenic", 305,
         QString::fromUtf8("Title: J\u00f3ga\nArtist: Bj\u00f6rk\nAlbum: Homogenic\nTime: 05:05\n")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The remembered tags are not cleared between cases, so each case must differ from the one
        // before in album, artist or title, beyond letter case; otherwise the old content would
        // stay.
        load(0, c.title, c.artist, c.album, c.seconds);
        main->UpdateNiceCastTitle();
        EXPECT_EQ(content(), c.expected);
        EXPECT_TRUE(Globals::NiceCastInfoWritten);
    }
    // Emptied, the deck gives the four bare labels.
    mawra::pla[0]->TheItem = nullptr;
    // Without an entry the tags count as empty, which differs from the last case and so causes a
    // write. Here the labels stay bare, with neither N/A nor a time.
    main->UpdateNiceCastTitle();
    EXPECT_EQ(content(), QStringLiteral("Title: \nArtist: \nAlbum: \nTime: \n"));
}

TEST_F(NowPlayingFile, OnlyAChangeOfAlbumArtistOrTitleRewritesIt)
{
    main->UpdateNiceCastTitle();
    EXPECT_FALSE(QFileInfo::exists(path())) << "an empty deck at the start writes nothing";

    load(0, QStringLiteral("Beta"), QStringLiteral("Alpha"), QStringLiteral("Gamma"));
    main->UpdateNiceCastTitle();
    ASSERT_TRUE(QFileInfo::exists(path()));
    struct Case {
        const char* what;
        std::int64_t deck;
        QString title, artist, album;
        double seconds;
        bool rewritten;
    };
    // The order matters, as each row is compared with the tags last written. The first three leave
    // Beta, Alpha, Gamma in force; each later row changes one tag against the row above it.
    const std::vector<Case> cases = {
        {"the same tags in other letter case", 0, "BETA", "alpha", "gamma", 754.9, false},
        {"another length only", 0, "Beta", "Alpha", "Gamma", 100, false},
        {"the other deck with equal tags", 1, "Beta", "Alpha", "Gamma", 100, false},
        {"another album", 1, "Beta", "Alpha", "Delta", 100, true},
        {"another artist", 1, "Beta", "Other", "Delta", 100, true},
        {"another title", 1, "Epsilon", "Other", "Delta", 100, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        load(c.deck, c.title, c.artist, c.album, c.seconds);
        // Deck 0 keeps Beta, Alpha, Gamma while the last rows use deck 1, so an update that still
        // read deck 0 would find no change and fail them.
        Globals::NowPlaying = c.deck;
        mark();
        main->UpdateNiceCastTitle();
        EXPECT_EQ(content() != QStringLiteral("untouched"), c.rewritten) << content().toStdString();
    }
}

TEST_F(NowPlayingFile, TheSlowPassLeavesItAloneWhileTheOptionIsOff)
{
    load(0, QStringLiteral("Beta"), QStringLiteral("Alpha"), QStringLiteral("Gamma"));
    Globals::SendTrackInfoToNicecast = false;
    passAfter(100);
    EXPECT_FALSE(QFileInfo::exists(path())) << "not created";
    QDir().mkpath(QFileInfo(path()).path());
    mark();
    passAfter(100);
    EXPECT_EQ(content(), QStringLiteral("untouched")) << "neither changed nor deleted";

    Globals::SendTrackInfoToNicecast = true;
    // The deck has not changed since the passes with the option off. The write happens now only if
    // those passes did not remember its tags.
    passAfter(100);
    EXPECT_EQ(content(), QStringLiteral("Title: Beta\nArtist: Alpha\nAlbum: Gamma\nTime: 12:34\n"));
}

TEST_F(NowPlayingFile, AnOldFileThatCannotBeDeletedStopsTheWriteUntilTheNextCall)
{
    // A folder with content under the file's name cannot be deleted.
    ASSERT_TRUE(QDir().mkpath(path() + QStringLiteral("/inside")));
    load(0, QStringLiteral("Beta"), QStringLiteral("Alpha"), QStringLiteral("Gamma"));
    EXPECT_NO_THROW(main->UpdateNiceCastTitle());
    EXPECT_TRUE(QFileInfo(path()).isDir());
    EXPECT_FALSE(Globals::NiceCastInfoWritten);
    // Remembering the tags of a failed write would make the next call see no change, and the file
    // would then be missing until another track came.
    EXPECT_EQ(maw::lastnicecasttitle, QString()) << "the last write's tags are kept";

    ASSERT_TRUE(QDir(path()).removeRecursively());
    // Same deck and same tags as in the failed call: removing the obstacle is enough for the write
    // to succeed.
    main->UpdateNiceCastTitle();
    EXPECT_EQ(content(), QStringLiteral("Title: Beta\nArtist: Alpha\nAlbum: Gamma\nTime: 12:34\n"));
}

TEST_F(NowPlayingFile, QuitDeletesItOnlyWhenThisRunWroteIt)
{
    // A file left by an earlier run.
    QDir().mkpath(QFileInfo(path()).path());
    mark();
    app().CleanNiceCastInfo();
    EXPECT_EQ(content(), QStringLiteral("untouched")) << "not written by this run";

    load(0, QStringLiteral("Beta"), QStringLiteral("Alpha"), QStringLiteral("Gamma"));
    // Replaces the marked file and sets the flag, so from here on the file counts as this run's
    // own.
    main->UpdateNiceCastTitle();
    ASSERT_TRUE(QFileInfo::exists(path()));
    app().CleanNiceCastInfo();
    EXPECT_FALSE(QFileInfo::exists(path()));
    EXPECT_FALSE(Globals::NiceCastInfoWritten);
}

} // namespace
