// The division of a recording into tracks: the two builds, moving a marker
// within its neighbours, adding and removing markers, the title field's
// defaults and the track numbers in the titles.
#include "model/bridge/recordtrackmark.h"
#include "model/lists/plit.h"
#include "model/songs/song.h"
#include "recording/recdonemarkers.h"

#include <gtest/gtest.h>

using platform::New;
using platform::Ref;

namespace {

// Exercises the list of track markers on its own, without a window. The last marker in the list
// closes the recording, so n markers make n - 1 tracks. The builds turn recorded entries into such
// a list, and the edits then act on the current marker, which is why the tests choose one before
// they move, add or remove. Small helpers make the entries and lists and read back positions and
// titles as plain values to compare.
Ref<RecordTrackMarkClass> mark(double start, const QString& title = {}, const QString& artist = {})
{
    auto song = New<Song>();
    song->SetTitle(title);
    song->artist(artist);
    return New<RecordTrackMarkClass>(New<plit>(song), start);
}

// Markers at the positions, the last one the end marker at the duration.
RecDoneMarkers at(std::initializer_list<double> positions)
{
    RecDoneMarkers made;
    for (const double p : positions) {
        auto marker = New<RecDoneMarkerClass>();
        marker->Position = p;
        made.Markers.append(marker);
    }
    // Needs at least one position, as there is no last marker in an empty list. {0, 60, 120, 180}
    // gives three tracks and a duration of 180.
    made.duration = made.Markers.last()->Position;
    return made;
}

std::vector<double> positions(const RecDoneMarkers& m)
{
    std::vector<double> out;
    for (const auto& marker : m.Markers)
        out.push_back(marker->Position);
    return out;
}

QStringList titles(const RecDoneMarkers& m)
{
    QStringList out;
    // Stops before the end marker, which is no track: markers at 0, 60 and 120 give two titles.
    for (std::int64_t i = 0; i < m.EndIndex(); ++i)
        out.append(m.Markers[i]->Title);
    return out;
}

} // namespace

TEST(RecDoneMarkers, TheAutomaticBuildMakesOneTrackPerRecordedEntryAndCloses)
{
    RecDoneMarkers m;
    // Set before the build, which places the end marker there: entries at 0 and 4 give the
    // positions 0, 4 and 8.
    m.duration = 8;
    const QString longComment(250, QLatin1Char('c'));
    QList<Ref<RecordTrackMarkClass>> marks{mark(0, QStringLiteral("Intro")), mark(4, QStringLiteral("Night Drive"))};
    marks[1]->item->Comment(longComment);
    m.BuildAutomatically(marks);
    EXPECT_EQ(positions(m), (std::vector<double>{0, 4, 8}));
    EXPECT_EQ(titles(m), (QStringList{QStringLiteral("Intro"), QStringLiteral("Night Drive")}));
    EXPECT_EQ(m.Markers[1]->comment.size(), 200) << "a long comment is cut to 200 characters";
    EXPECT_TRUE(m.Markers[2]->Title.isEmpty()) << "the end marker has no tags";

    // Building again on the same object replaces the three earlier markers and does not add to
    // them.
    m.BuildAutomatically({});
    EXPECT_EQ(positions(m), (std::vector<double>{0, 8})) << "no entries: one track from 0";
    EXPECT_EQ(m.ShownTitle(0), QStringLiteral("untitled"));
}

TEST(RecDoneMarkers, TheSingleTrackIsTitledWithTheDistinctArtistsInOrder)
{
    RecDoneMarkers m;
    m.duration = 30;
    // The entry at 5 has no artist and adds nothing, "Lumens" counts as named already by "The
    // Lumens", and the second "Orbit" is dropped. The start times make no markers here, so the
    // positions are just 0 and 30.
    m.BuildSingle({mark(0, {}, QStringLiteral("The Lumens")), mark(5), mark(10, {}, QStringLiteral("Lumens")),
                   mark(15, {}, QStringLiteral("Orbit")), mark(20, {}, QStringLiteral("Orbit"))});
    EXPECT_EQ(positions(m), (std::vector<double>{0, 30}));
    EXPECT_EQ(m.Markers[0]->Title, QStringLiteral("The Lumens, Orbit"));
}

TEST(RecDoneMarkers, TheTitleFieldShowsADefaultThatTheMarkerDoesNotTake)
{
    RecDoneMarkers three = at({0, 60, 120, 180});
    // The default is built from the index plus 1 and depends on the number of tracks: with a
    // single track it is "untitled" and not "File 1".
    EXPECT_EQ(three.ShownTitle(2), QStringLiteral("File 3"));
    EXPECT_TRUE(three.Markers[2]->Title.isEmpty());
    EXPECT_TRUE(three.ShownTitle(3).isEmpty()) << "the end marker";
    RecDoneMarkers one = at({0, 10});
    EXPECT_EQ(one.ShownTitle(0), QStringLiteral("untitled"));
}

TEST(RecDoneMarkers, AMarkerMovesOnlyWithinItsNeighbours)
{
    struct Case {
        const char* what;
        std::int64_t current;
        double position;
        bool moves;
        std::vector<double> after;
    };
    // A move may go below the previous marker and pulls that one along: 50 takes the marker at 60
    // with it. It is refused below the marker two places back, as with -1 against 0, and past the
    // next marker, as with 130 against 120. A refusal leaves the list unchanged and does not clamp
    // the value. The last track's start is not held back by the end marker.
    const Case cases[] = {
        {"before the previous marker moves it too", 2, 50, true, {0, 50, 50, 180}},
        {"before the marker two back is refused", 2, -1, false, {0, 60, 120, 180}},
        {"past the next marker is refused", 1, 130, false, {0, 60, 120, 180}},
        {"within the neighbours", 1, 90, true, {0, 90, 120, 180}},
        {"the last track's start may pass the end", 2, 190, true, {0, 60, 190, 180}},
        {"the first marker", 0, 30, true, {30, 60, 120, 180}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new list for each case, because an accepted move changes it.
        RecDoneMarkers m = at({0, 60, 120, 180});
        m.MakeCurrent(c.current);
        EXPECT_EQ(m.SetMarker(c.position), c.moves);
        EXPECT_EQ(positions(m), c.after);
    }
    RecDoneMarkers passed = at({0, 60, 120, 180});
    passed.MakeCurrent(2);
    passed.SetMarker(190);
    passed.MakeCurrent(3);
    EXPECT_EQ(positions(passed), (std::vector<double>{0, 60, 190, 180}))
        << "the end marker comes back to the recording's end once it is current";
}

TEST(RecDoneMarkers, AnAddedMarkerMovedPastTheOneTwoPlacesBackIsRefused)
{
    RecDoneMarkers m = at({0.2, 0.5, 4, 8});
    m.MakeCurrent(1);
    // The play position 1 lies between 0.5 and 4, so the new marker gets index 2 and the later
    // ones move up by one.
    const std::int64_t added = m.AddFileMarker(true, 1);
    EXPECT_EQ(added, 2);
    EXPECT_EQ(positions(m), (std::vector<double>{0.2, 0.5, 1, 4, 8}));
    EXPECT_EQ(m.Markers[2]->Title, QStringLiteral("File 3"));
    // This acts on the marker just added, since adding also makes it current. Its neighbour is at
    // 0.5 and the one two places back at 0.2, so 0.1 is too far.
    EXPECT_FALSE(m.SetMarker(0.1));
    EXPECT_EQ(positions(m), (std::vector<double>{0.2, 0.5, 1, 4, 8}));
}

TEST(RecDoneMarkers, AddingAndRemovingMarkers)
{
    struct Case {
        const char* what;
        std::int64_t current;
        bool playing;
        double play;
        std::int64_t made;
        std::vector<double> after;
        QString title;
    };
    // A play position inside the current track splits it there: 95 falls between 60 and 120. One
    // before the current marker is not used, and the new marker lands on the current one at 60,
    // which makes a track of length 0. With the end marker current the new one goes in front of
    // it, so the end marker stays last; it sits at 180 when stopped and at the play position 150
    // when playing.
    const Case cases[] = {
        {"inside track 2", 1, true, 95, 2, {0, 60, 95, 120, 180}, QStringLiteral("File 3")},
        {"before the current marker", 1, false, 40, 2, {0, 60, 60, 120, 180}, QStringLiteral("File 3")},
        {"the end marker current, stopped", 3, false, 40, 3, {0, 60, 120, 180, 180}, QStringLiteral("File 4")},
        {"the end marker current, playing", 3, true, 150, 3, {0, 60, 120, 150, 180}, QStringLiteral("File 4")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RecDoneMarkers m = at({0, 60, 120, 180});
        m.MakeCurrent(c.current);
        EXPECT_EQ(m.AddFileMarker(c.playing, c.play), c.made);
        EXPECT_EQ(m.CurrentMarker(), c.made);
        EXPECT_EQ(positions(m), c.after);
        // Here the "File n" name is stored in the marker, unlike the default that ShownTitle gives
        // for an empty title.
        EXPECT_EQ(m.Markers[c.made]->Title, c.title);
    }
    RecDoneMarkers one = at({0, 10});
    EXPECT_FALSE(one.RemoveFileMarker()) << "one track";
    RecDoneMarkers two = at({0, 5, 10});
    two.MakeCurrent(2);
    EXPECT_FALSE(two.RemoveFileMarker()) << "the end marker";
    // Removing the first marker is allowed while another track remains. The next one keeps its
    // position, so the list then starts at 5 and not at 0.
    two.MakeCurrent(0);
    EXPECT_TRUE(two.RemoveFileMarker());
    EXPECT_EQ(positions(two), (std::vector<double>{5, 10}));
}

TEST(RecDoneMarkers, FileNumbersInTitlesGoInAndOut)
{
    RecDoneMarkers m = at({0, 60, 120});
    m.Markers[0]->Title = QStringLiteral("Intro");
    m.Markers[1]->Title = QStringLiteral("Night Drive");
    // The return value tells the direction: 1 when numbers were put in, 0 when they were taken
    // out.
    EXPECT_EQ(m.ToggleNumbersInTitles(), 1);
    EXPECT_EQ(titles(m), (QStringList{QStringLiteral("01 Intro"), QStringLiteral("02 Night Drive")}));
    EXPECT_EQ(m.ToggleNumbersInTitles(), 0);
    EXPECT_EQ(titles(m), (QStringList{QStringLiteral("Intro"), QStringLiteral("Night Drive")}));
    // Numbers come out only when every title has one. With one of two numbered they are added to
    // both, so the first title ends up with "01" twice.
    m.Markers[0]->Title = QStringLiteral("01 Intro");
    EXPECT_EQ(m.ToggleNumbersInTitles(), 1) << "not every title numbered";
    EXPECT_EQ(titles(m), (QStringList{QStringLiteral("01 01 Intro"), QStringLiteral("02 Night Drive")}));
}
