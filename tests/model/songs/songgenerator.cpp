/*
 * Builds one song of a made-up library purely from its index and the library size. The index, or
 * the album number derived from it, is hashed with a different salt for each picked field, and the
 * hash selects an entry from fixed word lists, so fields vary apart from one another yet repeat
 * exactly from run to run. Ten consecutive indices share an album number and with it artist,
 * album, genre, bitrate and year. The word lists are constant, so songs can be generated in any
 * order.
 */
#include "songgenerator.h"

#include "model/songs/dcst.h"
#include "model/songs/song.h"

#include <QString>

#include <array>

namespace {

// A small deterministic mix of the index, so that neighbouring songs differ.
unsigned mix(unsigned x, unsigned salt)
{
    x = (x ^ salt) * 0x45d9f3bU;
    x ^= x >> 16;
    x *= 0x45d9f3bU;
    return x ^ (x >> 16);
}

template <std::size_t N>
QString pick(const std::array<const char*, N>& words, unsigned key)
{
    // The modulo brings any hash into the list's range, so a list may change length freely, though
    // that changes which words existing indices get.
    return QString::fromUtf8(words[key % N]);
}

const std::array<const char*, 24> titleWords = {
    "Love", "Night", "Train", "Rock", "Blue", "Café", "Summer", "Dance", "Heart", "Fire", "Rain", "Midnight",
    "City", "Dream", "Song", "Road", "Light", "Shadow", "ÉTÉ", "Ocean", "Star", "Gold", "River", "Time"};
const std::array<const char*, 12> titleEnds = {
    "", "", "", "", "", " (Live)", " (Remix)", " (Radio Edit)", " Part 2", " - Extended Mix", " (Acoustic)", ""};
const std::array<const char*, 16> firstNames = {
    "John", "Maria", "Björk", "Sam", "Zoë", "Ali", "Chen", "Lucía", "Otto", "Nina", "Raj", "Eve", "Tom", "Ana",
    "Kai", "Lee"};
const std::array<const char*, 12> lastNames = {
    "Smith", "Jones", "Müller", "Quartet", "Trio", "& The Band", "Orchestra", "Brown", "Sound System", "Rossi",
    "Nakamura", "Ensemble"};
const std::array<const char*, 10> albumWords = {
    "Greatest Hits", "Live at the Hall", "Vol. 1", "Vol. 2", "Best Of", "Sessions", "Nights", "Anthology",
    "Début", "Remixes"};
const std::array<const char*, 20> genres = {
    "Rock", "Jazz", "Blues", "Pop", "Electronic", "House", "Techno", "Hip-Hop", "Soul", "Funk", "Classical",
    "Reggae", "Country", "Folk", "Metal", "Ambient", "Disco", "Latin", "R&B", "Drum & Bass"};
const std::array<const char*, 6> comments = {
    "", "", "", "ripped from vinyl", "Great for the opening set", "bpm checked by hand"};
const std::array<const char*, 4> composers = {"", "", "J. S. Bach", "Lennon/McCartney"};
const std::array<const char*, 4> groupings = {"", "", "Warm-up", "Peak Time"};
const std::array<const char*, 3> extensions = {"mp3", "flac", "m4a"};
const std::array<const char*, 3> bitrates = {"320", "256", "192"};

} // namespace

platform::Ref<Song> generatedSong(int i, int count)
{
    const auto n = unsigned(i);
    // A count of 0 or more gives at least one artist, which the modulo below needs; 1000 songs
    // give 11.
    const unsigned artists = unsigned(count / 100 + 1);
    const unsigned artist = mix(n / 10, 1) % artists;
    const unsigned album = n / 10;
    // 16 first names times 12 last names allow 192 pairs, so from artist 192 on a number is added:
    // artist 200 becomes "Otto", a last name and "1".
    const QString artistName = pick(firstNames, artist) + QLatin1Char(' ') + pick(lastNames, mix(artist, 15)) +
                               (artist >= 192 ? QStringLiteral(" %1").arg(artist / 192) : QString());
    const QString albumName = pick(albumWords, mix(album, 2)) + QStringLiteral(" %1").arg(album % 97);
    const QString extension = pick(extensions, mix(n, 3));

    auto song = platform::New<Song>();
    // The index is part of the file name, which keeps paths distinct: song 25 is track 6 in its
    // album folder, "6 track 25".
    song->path(QStringLiteral("/music/%1/%2/%3 track %4.%5")
                   .arg(artistName, albumName)
                   .arg(n % 10 + 1)
                   .arg(i)
                   .arg(extension));
    song->SetTitle(pick(titleWords, mix(n, 4)) + QLatin1Char(' ') + pick(titleWords, mix(n, 5)) +
                   pick(titleEnds, mix(n, 6)));
    song->artist(artistName);
    song->album(albumName);
    song->genre(pick(genres, mix(album, 7)));
    song->grouping(pick(groupings, mix(n, 8)));
    song->Composer(pick(composers, mix(n, 9)));
    song->Comment(pick(comments, mix(n, 10)));
    song->bitrate(pick(bitrates, mix(album, 11)));
    song->Disc(n % 17 == 0 ? QStringLiteral("1/2") : QString());
    song->ext(extension);
    song->timev = 120 + mix(n, 12) % 360;
    song->DurGroup(song->timev);
    song->years(std::int64_t(1960 + mix(album, 13) % 65));
    // Levels 0 and 1 repeat the album and artist folders of the path above, so change them
    // together.
    song->par(0, albumName);
    song->par(1, artistName);
    song->par(-1, QStringLiteral("Music"));
    // Song 100 gets "Crate 2"; the numbers start over at song 1500.
    if (n % 50 == 0)
        song->dictn[14] = dcst::set(14, QStringLiteral("Crate %1").arg(n / 50 % 30));
    if (n % 23 == 0)
        song->gtype(QStringLiteral("Vocal"));
    song->bpm = 80 + mix(n, 14) % 90;
    return song;
}
