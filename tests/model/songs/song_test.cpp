// The song record: its pooled tags, title, duration group, years and
// predicates, the merge of a song read anew, its values by column, its file
// location, and its loops and duration.
#include "model/songs/song.h"

#include "base/files/paths.h"
#include "model/songs/bookmarks.h"
#include "model/songs/notes.h"
#include "modeltest.h"
#include "platform/volumes.h"

#include <QStringList>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>
#include <utility>

using platform::New;
using platform::Ref;

namespace {

class Songs : public ModelTest {};

} // namespace

// Unset values read differently by kind: tag texts are empty, while the start time, loopstart and
// clRecFlag hold -1. The three lists are not empty either, each has one slot, so code that takes a
// list's size as the number of real entries would count one too many on a new song.
TEST_F(Songs, ANewSongHoldsNothing)
{
    Song s;
    // Comparing with QString() accepts a null and an empty text alike, since Qt treats the two as
    // equal.
    for (const QString& tag : {s.artist(), s.album(), s.genre(), s.grouping(), s.Composer(), s.bitrate(), s.Disc(),
                               s.Comment(), s.ext(), s.DurGroup(), s.years(), s.gtype(), s.gtypeB(), s.Custom(0)})
        EXPECT_EQ(tag, QString());
    EXPECT_EQ(s.time(0), 0);
    ASSERT_EQ(s.starttime.size(), 1);
    EXPECT_EQ(s.starttime[0], -1);
    // pstartUb gives the last index, not the size: 0 for the single slot here, and 2 for a list of
    // three further down.
    EXPECT_EQ(s.pstartUb(), 0);
    EXPECT_EQ(s.loopp.size(), 1);
    EXPECT_EQ(s.rare().loopstart, -1);
    EXPECT_EQ(s.rare().clRecFlag, -1);
    EXPECT_EQ(s.notes(), s.notes()) << "one notes container, made on first use";
}

namespace {

// The lists a new song shares with the others and its rarely held values,
// as one text.
QString sharedAndRare(const Song& s)
{
    QStringList parts;
    for (const double start : s.starttime)
        parts << QString::number(start);
    parts << QString::number(s.pstarttime.size()) << QString::number(bool(s.pstarttime.value(0)));
    parts << QString::number(s.loopp.size()) << QString::number(bool(s.loopp.value(0)));
    const SongRareValues& rare = s.rare();
    // The ninth custom entry is read twice, straight from the rare values and through column 50,
    // so a change to it must show on both ways of reading.
    parts << rare.customEntry[9] << QString::number(rare.clRecFlag) << QString::number(rare.StoredLoopIn[2])
          << QString::number(s.IsFileBrowseritem()) << s.ValueByKey(50);
    return parts.join(QLatin1Char(' '));
}

} // namespace

// New songs share their one-slot lists and their rarely held values until a
// song changes its own: the song reads its change, and the change reaches no
// song made before or after it.
TEST_F(Songs, AChangeToANewSongsListsOrRareValuesStaysWithIt)
{
    // A change added here must alter something sharedAndRare lists, or the check that the changed
    // song differs will fail. Rare values are written through rareMade() and read through rare(),
    // which is what keeps the write with one song.
    const std::pair<const char*, std::function<void(Song&)>> changes[] = {
        {"start time", [](Song& s) { s.starttime[0] = 4.5; }},
        {"added start time", [](Song& s) { s.starttime.append(9); }},
        {"cue point", [](Song& s) { s.pstarttime[0] = New<bookmarkp>(1.0); }},
        {"loop", [](Song& s) { s.loopp[0] = New<bookmarkpl>(2.0); }},
        {"custom entry", [](Song& s) { s.rareMade().customEntry[9] = QStringLiteral("ninth"); }},
        {"recording flag", [](Song& s) { s.rareMade().clRecFlag = 0; }},
        {"stored loop", [](Song& s) { s.rareMade().StoredLoopIn[2] = 3; }},
        {"file-browser row", [](Song& s) { s.rareMade().FileBrowserFileListVolume = true; }},
    };
    const QString fresh = sharedAndRare(Song());
    // In order: start -1; cue list of size 1 with a null slot (0); loop list of size 1 with a null
    // slot (0); the empty custom entry, which leaves two spaces in a row; clRecFlag -1; stored
    // loop 0; file-browser flag 0; and the empty column 50, which leaves the space at the end.
    EXPECT_EQ(fresh, QStringLiteral("-1 1 0 1 0  -1 0 0 "));
    for (const auto& [name, change] : changes) {
        // One song is made before the change and one after it, because a write into the shared
        // defaults could reach either: songs that already hold them, or songs that pick them up
        // later.
        const Song before;
        Song changed;
        change(changed);
        const Song after;
        EXPECT_NE(sharedAndRare(changed), fresh) << name;
        EXPECT_EQ(sharedAndRare(before), fresh) << name;
        EXPECT_EQ(sharedAndRare(after), fresh) << name;
    }
}

// The living songs are listed once each, whichever of them goes first: a
// song that goes leaves its place to another, which must still be listed.
TEST_F(Songs, EveryLivingSongIsListedOnce)
{
    const std::pair<const char*, std::vector<int>> goingOrders[] = {
        {"first made first", {0, 1, 2, 3}},
        {"last made first", {3, 2, 1, 0}},
        {"from the middle", {1, 2, 0, 3}},
    };
    for (const auto& [name, order] : goingOrders) {
        // Counts are taken relative to this one, so songs already alive outside the test do not
        // matter.
        const std::size_t before = Song::living().size();
        std::vector<std::unique_ptr<Song>> songs;
        for (int i = 0; i < 4; ++i)
            songs.push_back(std::make_unique<Song>());
        for (const int going : order) {
            // The slot is emptied, not erased, so the numbers in the going order keep pointing at
            // the same songs. The loops below have to skip the null slots for that reason.
            songs[std::size_t(going)].reset();
            const auto alive = std::count_if(songs.begin(), songs.end(), [](const auto& song) { return bool(song); });
            ASSERT_EQ(Song::living().size(), before + std::size_t(alive)) << name;
            for (const std::unique_ptr<Song>& song : songs) {
                // The size check alone would miss one song listed twice while another is lost, so
                // the remaining songs are looked up one by one.
                if (song)
                    EXPECT_EQ(std::count(Song::living().begin(), Song::living().end(), song.get()), 1) << name;
            }
        }
        EXPECT_EQ(Song::living().size(), before) << name;
    }
}

// Songs given one cue point list hold it together: a change through either
// is in both, whichever of them had points or a list of its own before; a
// third song's list stays apart.
TEST_F(Songs, SongsGivenOneCuePointListSeeEachOthersChanges)
{
    Song a;
    Song b;
    Song c;
    b.pstarttime.append(New<bookmarkp>(3.0));
    // Assigning another song's list joins b to that list and drops b's own two slots, the empty
    // one it began with and the added 3.0. The size of 1 checked below is therefore a's.
    b.pstarttime = a.pstarttime;
    EXPECT_TRUE(b.pstarttime.sameList(a.pstarttime));
    EXPECT_FALSE(c.pstarttime.sameList(a.pstarttime));
    EXPECT_EQ(b.pstarttime.size(), 1) << "b now holds a's list";
    a.pstarttime.append(New<bookmarkp>(5.0, QStringLiteral("drop")));
    ASSERT_EQ(b.pstarttime.size(), 2);
    EXPECT_EQ(b.pstarttime[1]->s, QStringLiteral("drop"));
    // Replacing an element and adding a null one both go through b and are read through a. The
    // null counts as an element: three slots, so the upper bound is 2.
    b.pstarttime[1] = New<bookmarkp>(6.0);
    b.pstarttime.append(nullptr);
    EXPECT_DOUBLE_EQ(a.pstarttime[1]->p, 6);
    EXPECT_EQ(a.pstartUb(), 2);
    // Assigning plain elements, unlike assigning a song's list, keeps the two songs joined and
    // replaces what the common list holds. That is why a shrinks from three slots to one as well.
    b.pstarttime = {nullptr};
    EXPECT_EQ(a.pstarttime.size(), 1) << "new elements for the one list";
    EXPECT_EQ(c.pstarttime.size(), 1);
    c.pstarttime.append(New<bookmarkp>(1.0));
    EXPECT_EQ(a.pstarttime.size(), 1);
}

// A tag is kept in dictn as an index into the pool of its field, with 1 for the artist. The lookup
// ignores letter case, so "Air" and "AIR" get one index, and index 0 stands for the empty text.
TEST_F(Songs, TagSettersStoreThePoolsIndices)
{
    Song a;
    Song b;
    a.artist(QStringLiteral("Air"));
    b.artist(QStringLiteral("AIR"));
    EXPECT_EQ(a.dictn[1], b.dictn[1]) << "equal texts share an index";
    a.artist(QString());
    EXPECT_EQ(a.dictn[1], 0u);
    a.ext(QStringLiteral("wav"));
    EXPECT_EQ(a.ext(), QStringLiteral("WAV"));
    // Custom(4) reads slot 18 of dictn, which is filled directly here with an index that must come
    // from pool 18. An unset number and a negative one give an empty text instead of failing.
    a.dictn[18] = dcst::set(18, QStringLiteral("fifth"));
    EXPECT_EQ(a.Custom(4), QStringLiteral("fifth"));
    EXPECT_EQ(a.Custom(5), QString());
    EXPECT_EQ(a.Custom(-1), QString());
}

TEST_F(Songs, YearsAndDurationGroups)
{
    // Two-digit years are split between 24 and 25: 24 becomes 2000 + 24 = 2024 and 25 becomes 1900
    // + 25 = 1925. From 100 on the number is kept as it is, so 100 stays "100".
    const std::pair<std::int64_t, const char*> years[] = {
        {7, "2007"}, {24, "2024"}, {25, "1925"}, {99, "1999"}, {100, "100"}, {2010, "2010"}};
    for (const auto& [year, text] : years) {
        Song s;
        s.years(year);
        EXPECT_EQ(s.years(), QString::fromUtf8(text)) << year;
    }
    // The group is the whole minutes, rounded down and padded with spaces to three characters: 599
    // / 60 gives 9, written "  9", and 6000 / 60 gives "100". With the padding, sorting the texts
    // gives the order of the numbers.
    const std::pair<double, const char*> groups[] = {
        {61, "  1"}, {599, "  9"}, {600, " 10"}, {5999, " 99"}, {6000, "100"}, {0, "  0"}};
    for (const auto& [seconds, text] : groups) {
        Song s;
        s.DurGroup(seconds);
        EXPECT_EQ(s.DurGroup(), QString::fromUtf8(text)) << seconds;
    }
}

// With no title set, Title uses the file name taken from the path, with %20 decoded to a space.
// Argument 1 adds " - " and the artist if there is one; argument 0 gives the title alone. A title
// set later takes the file name's place in both.
TEST_F(Songs, TitleFallsBackToTheFileName)
{
    Song s;
    s.path(QStringLiteral("file:///music/My%20Song.mp3"));
    EXPECT_EQ(s.Title(0), QStringLiteral("My Song.mp3"));
    EXPECT_EQ(s.Title(1), QStringLiteral("My Song.mp3")) << "no artist, no dash";
    s.artist(QStringLiteral("Band"));
    EXPECT_EQ(s.Title(1), QStringLiteral("My Song.mp3 - Band"));
    EXPECT_EQ(s.Title(0), QStringLiteral("My Song.mp3"));
    s.SetTitle(QStringLiteral("Real"));
    EXPECT_EQ(s.Title(1), QStringLiteral("Real - Band"));
}

TEST_F(Songs, Predicates)
{
    // The accepted values have a gap: 2 is refused between 1 and 3, so a plain range check from 0
    // to 5 would be wrong.
    const std::pair<std::int64_t, bool> actions[] = {{0, true}, {1, true}, {2, false}, {3, true},
                                                     {4, true},  {5, true}, {6, false}, {-1, false}};
    for (const auto& [action, transition] : actions) {
        Song s;
        s.Action = action;
        EXPECT_EQ(s.transiAction(), transition) << action;
    }
    // The two predicates are not opposites. For -2 both are false, so code must not take "no
    // artwork" from hasartwork being false.
    const std::tuple<std::int64_t, bool, bool> artwork[] = {{5, true, false}, {0, false, true}, {-1, false, true},
                                                            {-2, false, false}};
    for (const auto& [id, has, none] : artwork) {
        Song s;
        s.artworkID = id;
        EXPECT_EQ(s.hasartwork(), has) << id;
        EXPECT_EQ(s.noartwork(), none) << id;
    }
    Song s;
    s.path(QStringLiteral("/m/a.m4p"));
    EXPECT_TRUE(s.IsProtected());
    s.path(QStringLiteral("/m/A.M4P"));
    EXPECT_FALSE(s.IsProtected()) << "letter case counts";
}

// Without force, values the other song lacks do not overwrite known ones; with force they do. Some
// fields, such as path, artist and rating, are taken over either way, while trackco and the
// modified mark stay with the kept song.
TEST_F(Songs, UpdateMergesASongReadAnew)
{
    struct Case {
        bool force;
        double otherBpm;
        double otherStart;
        double bpm, endtime, start;
    };
    // The song holds BPM 120, end 200 and start 5; the other BPM, end 90 and
    // the start given.
    const Case cases[] = {
        {false, 0, -1, 120, 200, 5},
        {false, 128, 0, 128, 200, 5},
        {false, 128, 7, 128, 200, 7},
        {true, 0, -1, 0, 90, -1},
    };
    for (const Case& c : cases) {
        auto kept = New<Song>();
        kept->bpm = 120;
        kept->endtime = 200;
        kept->starttime = {5};
        kept->ModifiedInZembrio = true;
        kept->trackco = 12;
        auto other = New<Song>();
        other->bpm = c.otherBpm;
        other->endtime = 90;
        other->starttime = {c.otherStart};
        other->path(QStringLiteral("file:///new/place.mp3"));
        other->artist(QStringLiteral("Other"));
        other->Rating = 4;
        other->SearchDict = std::make_shared<QSet<QByteArray>>();
        kept->flag1 = true;
        kept->Update(other, c.force);
        EXPECT_EQ(kept->bpm, c.bpm) << c.force << " " << c.otherBpm;
        EXPECT_EQ(kept->endtime, c.endtime) << c.force;
        EXPECT_EQ(kept->starttime.value(0), c.start) << c.force << " " << c.otherStart;
        EXPECT_TRUE(kept->ModifiedInZembrio) << "never cleared";
        EXPECT_FALSE(kept->flag1);
        EXPECT_EQ(kept->filename, QStringLiteral("place.mp3"));
        EXPECT_EQ(kept->artist(), QStringLiteral("Other"));
        EXPECT_EQ(kept->Rating, 4);
        EXPECT_EQ(kept->trackco, 12) << "not taken over";
        // Both are shared pointers to one set, so a later change to the dictionary through either
        // song is seen by both.
        EXPECT_EQ(kept->SearchDict, other->SearchDict) << "the same dictionary";
    }
    // A null song is accepted: there is nothing to merge, but flag1 is still cleared.
    Song alone;
    alone.flag1 = true;
    alone.Update(nullptr, true);
    EXPECT_FALSE(alone.flag1);
}

// Columns are numbers with their own formatting, and an unset one does not look the same
// everywhere: it may give an empty text, a single space or "0". An unknown column, such as 99,
// gives an empty text.
TEST_F(Songs, ValuesByColumn)
{
    Song s;
    s.path(QStringLiteral("file:///music/A/B/track.flac"));
    s.artist(QStringLiteral("Artist"));
    s.album(QStringLiteral("Album"));
    s.bitrate(QStringLiteral("320"));
    s.track = 3;
    s.trackco = 12;
    s.bpm = 128;
    s.samplerate = 44100;
    s.filesizei = 3 * 1024 * 1024;
    s.rareMade().customEntry[9] = QStringLiteral("ninth");
    s.dictn[17] = dcst::set(17, QStringLiteral("four"));
    s.dictn[18] = dcst::set(18, QStringLiteral("five"));
    // Worked values: 44100 / 1000 gives "44.1 kHz", and 3 * 1024 * 1024 bytes give "3 MB". Columns
    // 44 and 45 read slots 17 and 18 of dictn, and column 50 reads the rare custom entry. Column
    // 36 has two spaces after its dash.
    const std::pair<std::int64_t, const char*> values[] = {
        {6, "320 kbps"}, {19, "3 of 12"}, {36, "Artist -  Album"}, {2, "128"}, {8, "0"}, {4, ""}, {7, ""},
        {44, "four"},   {45, "five"},    {50, "ninth"},           {12, ""},   {15, ""}, {20, ""}, {21, ""},
        {40, ""},       {46, "flac"},    {38, "44.1 kHz"},        {39, "3 MB"}, {47, "file:///music/A/B/track.flac"},
        {18, "track.flac"}, {37, "track.flac - Artist"}, {99, ""}};
    for (const auto& [column, text] : values)
        EXPECT_EQ(s.ValueByKey(column), QString::fromUtf8(text)) << column;

    // 3725 seconds are 1 hour, 2 minutes and 5 seconds: the seconds are padded to two digits, the
    // minutes are not. A time of 0 gives one space, not "0:00".
    const std::pair<double, const char*> times[] = {{0, " "}, {75, "1:15"}, {3725, "1h 2:05"}};
    for (const auto& [seconds, text] : times) {
        s.timev = seconds;
        EXPECT_EQ(s.ValueByKey(1), QString::fromUtf8(text)) << seconds;
    }
    // Parts that are missing take their joining text with them: no "of" without a track count, no
    // dash without an artist. The bitrate column is the exception to an empty result and gives a
    // single space.
    Song bare;
    bare.track = 3;
    EXPECT_EQ(bare.ValueByKey(19), QStringLiteral("3"));
    bare.track = 0;
    EXPECT_EQ(bare.ValueByKey(19), QString());
    EXPECT_EQ(bare.ValueByKey(6), QStringLiteral(" "));
    EXPECT_EQ(bare.ValueByKey(13), QString()) << "no add date, no date";
    bare.album(QStringLiteral("Only Album"));
    EXPECT_EQ(bare.ValueByKey(36), QStringLiteral("Only Album"));

    Song folders;
    folders.par(0, QStringLiteral("B"));
    folders.par(1, QStringLiteral("A"));
    // The folder names are joined from level 0 upwards with no separator, so "B" and "A" give
    // "BA".
    EXPECT_EQ(folders.valbyInd(6), QStringLiteral("BA"));
    EXPECT_EQ(folders.valbyInd(7), QString());
    EXPECT_EQ(folders.valbyIndC(), 7);
}

TEST_F(Songs, PathsAndTheirOlderForm)
{
    Song s;
    s.path(QStringLiteral("/Volumes/Disk/Music/a.mp3"));
    EXPECT_EQ(s.filename, QStringLiteral("a.mp3"));
    s.path(QStringLiteral("bare"));
    EXPECT_EQ(s.filename, QStringLiteral("bare"));

    struct Case {
        const char* path;
        const char* root;
        const char* above;
        const char* holding;
    };
    const Case cases[] = {
        {"file:///Music/Artist/Album/a.mp3", "file:///Music/", "Artist/", "Album/"},
        {"FILE:///Music/Artist/Album/a.mp3", "file:///Music/", "Artist/", "Album/"},
        {"C:\\Music\\Artist\\Album\\a.mp3", "C:\\Music\\", "Artist\\", "Album\\"},
        {"a.mp3", "", "", ""},
    };
    for (const Case& c : cases) {
        Song old;
        old.pathOLD(QString::fromUtf8(c.path));
        EXPECT_EQ(dcst::get(9, old), QString::fromUtf8(c.root)) << c.path;
        EXPECT_EQ(dcst::get(10, old), QString::fromUtf8(c.above)) << c.path;
        EXPECT_EQ(dcst::get(11, old), QString::fromUtf8(c.holding)) << c.path;
        EXPECT_EQ(old.filename, QStringLiteral("a.mp3"));
        EXPECT_EQ(old.path1, QString());
    }
    // The conversion joins the three pooled parts and the file name into path1, then sets the
    // three indices to 0, so the folders are not held in both forms.
    Song old;
    old.pathOLD(QStringLiteral("file:///Music/Artist/Album/a.mp3"));
    old.pathsetfrom_older();
    EXPECT_EQ(old.path1, QStringLiteral("file:///Music/Artist/Album/a.mp3"));
    EXPECT_EQ(old.dictn[9] + old.dictn[10] + old.dictn[11], 0u);

    Song current;
    current.path(QStringLiteral("file:///x/y.mp3"));
    current.dictn[9] = dcst::set(9, QStringLiteral("root"));
    current.pathsetfrom_older();
    EXPECT_EQ(current.path1, QStringLiteral("file:///x/y.mp3"));
    EXPECT_NE(current.dictn[9], 0u) << "a song with a path is left alone";
}

// Level 0 is the folder holding the file and level 1 the one above it. getFold(2) joins them the
// other way round, outer folder first, giving "Artist - Album".
TEST_F(Songs, FolderNames)
{
    const Ref<platform::FolderItem> folder = emptyFolder(QStringLiteral("Artist"));
    QDir().mkpath(folder->NativePath() + QStringLiteral("/Album"));
    const Ref<platform::FolderItem> file = folder->Child(QStringLiteral("Album"))->Child(QStringLiteral("t.mp3"));
    writeFile(file->NativePath(), "x");
    Song s;
    s.setfold(file);
    EXPECT_EQ(s.getFold(0), QStringLiteral("Album"));
    EXPECT_EQ(s.getFold(1), QStringLiteral("Artist"));
    EXPECT_EQ(s.getFold(2), QStringLiteral("Artist - Album"));
    EXPECT_EQ(s.getFold(3), QString());
    EXPECT_EQ(s.par(5), s.par(1)) << "every other level is the folder above";
    EXPECT_EQ(s.par(-1), platform::StartupVolumeName);

    // A file in a volume's root: the volume's name, the folder above untouched.
    Song root;
    root.par(1, QStringLiteral("kept"));
    root.setfold(New<platform::FolderItem>(QStringLiteral("/a.mp3")));
    EXPECT_EQ(root.par(0), platform::StartupVolumeName);
    EXPECT_EQ(root.par(1), QStringLiteral("kept"));

    Song located;
    located.path(Globals::fpath(file));
    // The order of these calls matters. The first two must leave the folder name empty, once
    // because of the argument 400 and once because of the iTunes id; only then can the last call,
    // with 0 and no id, show that it is the one filling the name from the path.
    located.flag2(400);
    EXPECT_EQ(located.par(0), QString());
    located.itunesid = 9;
    located.flag2(0);
    EXPECT_EQ(located.par(0), QString()) << "iTunes songs keep their names";
    located.itunesid = 0;
    located.flag2(0);
    EXPECT_EQ(located.par(0), QStringLiteral("Album"));
    EXPECT_FALSE(located.IsFileBrowseritem());
}

// Loops are copied place by place into new objects, so editing a loop of one song leaves the
// other's alone. The target ends with as many places as the source has.
TEST_F(Songs, LoopsCopyIntoAnotherSong)
{
    const auto loop = [](double p, const char* name) {
        auto made = New<bookmarkpl>();
        made->p = p;
        made->l = 4;
        made->cr = 0.3;
        made->s = QString::fromUtf8(name);
        // Set to something other than the default 0, so that a copied value would show in the
        // check below.
        made->val[0] = 9;
        return made;
    };
    auto source = New<Song>();
    source->loopp = {loop(1, "one"), nullptr, loop(3, "three")};
    auto target = New<Song>();
    const Ref<bookmarkpl> own = loop(20, "own");
    target->loopp = {loop(10, "x"), own, loop(30, "y"), loop(40, "z")};
    // Place 0 becomes a copy of "one", place 1 keeps the target's own loop because the source has
    // null there, place 2 becomes a copy of "three", and place 3 is removed.
    source->CopyLoopto(target);
    ASSERT_EQ(target->loopp.size(), 3) << "the extra loop goes";
    EXPECT_EQ(target->loopp[1], own) << "an empty place keeps the target's loop";
    for (int i : {0, 2}) {
        EXPECT_NE(target->loopp[i], source->loopp[i]) << "copies, not the same loops";
        EXPECT_EQ(target->loopp[i]->p, source->loopp[i]->p);
        EXPECT_EQ(target->loopp[i]->l, 4);
        EXPECT_EQ(target->loopp[i]->cr, 0.3);
        EXPECT_EQ(target->loopp[i]->s, source->loopp[i]->s);
        EXPECT_EQ(target->loopp[i]->val[0], 0) << "values are not copied";
    }
    auto empty = New<Song>();
    // A new song's list has one null slot, which would keep the target's first loop. Clearing it
    // makes the source truly empty, and copying that empties the target.
    empty->loopp.clear();
    empty->CopyLoopto(target);
    EXPECT_TRUE(target->loopp.isEmpty());
    EXPECT_THROW(source->CopyLoopto(nullptr), platform::MissingObjectException);
}
