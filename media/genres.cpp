// The ID3v1 genre list with its Winamp extensions, 0 to 125, spelled as the
// ID3v2.3 standard's appendix spells them.
#include "media/audioinfo.h"

namespace {

// The position is the genre number stored in a tag, so names may not be reordered or removed: 0 is
// "Blues" and 17 is "Rock".
constexpr const char* genres[] = {
    "Blues", "Classic Rock", "Country", "Dance", "Disco", "Funk", "Grunge", "Hip-Hop", "Jazz", "Metal",
    "New Age", "Oldies", "Other", "Pop", "R&B", "Rap", "Reggae", "Rock", "Techno", "Industrial",
    "Alternative", "Ska", "Death Metal", "Pranks", "Soundtrack", "Euro-Techno", "Ambient", "Trip-Hop", "Vocal",
    "Jazz+Funk", "Fusion", "Trance", "Classical", "Instrumental", "Acid", "House", "Game", "Sound Clip", "Gospel",
    "Noise", "AlternRock", "Bass", "Soul", "Punk", "Space", "Meditative", "Instrumental Pop", "Instrumental Rock",
    "Ethnic", "Gothic", "Darkwave", "Techno-Industrial", "Electronic", "Pop-Folk", "Eurodance", "Dream",
    "Southern Rock", "Comedy", "Cult", "Gangsta", "Top 40", "Christian Rap", "Pop/Funk", "Jungle",
    "Native American", "Cabaret", "New Wave", "Psychadelic", "Rave", "Showtunes", "Trailer", "Lo-Fi", "Tribal",
    "Acid Punk", "Acid Jazz", "Polka", "Retro", "Musical", "Rock & Roll", "Hard Rock",
    // Winamp's extensions
    "Folk", "Folk-Rock", "National Folk", "Swing", "Fast Fusion", "Bebob", "Latin", "Revival", "Celtic",
    "Bluegrass", "Avantgarde", "Gothic Rock", "Progressive Rock", "Psychedelic Rock", "Symphonic Rock",
    "Slow Rock", "Big Band", "Chorus", "Easy Listening", "Acoustic", "Humour", "Speech", "Chanson", "Opera",
    "Chamber Music", "Sonata", "Symphony", "Booty Bass", "Primus", "Porn Groove", "Satire", "Slow Jam", "Club",
    "Tango", "Samba", "Folklore", "Ballad", "Power Ballad", "Rhythmic Soul", "Freestyle", "Duet", "Punk Rock",
    "Drum Solo", "A capella", "Euro-House", "Dance Hall",
};
constexpr int genreCount = int(std::size(genres));
// Also catches a lost comma, which would silently join two neighbouring names into one and shift
// the numbers after it.
static_assert(genreCount == 126);

} // namespace

QString AudioInfoBaseClass::Get_v1GenreString(std::int64_t number)
{
    // The 255 that Get_v1GenreIndex returns for no match lands here as well. "Unknown" is not in
    // the list, so looking it up gives 255 again.
    if (number < 0 || number >= genreCount)
        return QStringLiteral("Unknown");
    return QString::fromLatin1(genres[number]);
}

std::int64_t AudioInfoBaseClass::Get_v1GenreIndex(const QString& name)
{
    // The whole name has to match apart from letter case: "rock" gives 17, but "Hip Hop" without
    // its hyphen finds nothing.
    for (int i = 0; i < genreCount; ++i)
        if (name.compare(QLatin1String(genres[i]), Qt::CaseInsensitive) == 0)
            return i;
    // Not -1: 255 still fits the single genre byte of an ID3v1 tag and lies beyond the list.
    // Callers must test for 255.
    return 255;
}
