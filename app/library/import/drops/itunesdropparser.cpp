/*
 * Reads a property list of tracks and a playlist line by line, matching fixed lines and tab
 * indents instead of parsing XML. ParseTracks fills ItemDict with songs by track number;
 * ParsePlaylists then picks from it, in playlist order, the entries that go to ItemValue. The
 * steps share the reading position, so each must leave it on the line the next one expects. Text
 * that does not have the expected layout ends the parsing early, with the entries made until then.
 */
#include "app/library/import/drops/itunesdropparser.h"

#include "base/globals/globalobjects.h"
#include "app/library/import/itunes/xmlreferences.h"
#include "model/lists/plit.h"
#include "model/songs/song.h"
#include "platform/checked.h"
#include "platform/text.h"
#include "platform/thread.h"
#include "model/library/libfunctions.h"

using platform::Ref;

namespace {

bool lineIs(const QString& line, const QString& expected) { return platform::TextEquals(line, expected); }

// The value of the text's leading digits; 0 without any.
std::int64_t leadingNumber(const QString& text)
{
    std::int64_t number = 0;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            break;
        number = number * 10 + (c.unicode() - '0');
    }
    return number;
}

const QString tab = QStringLiteral("\t");

} // namespace

// Both results are cleared first, so a line without a key leaves nothing over from the line
// before. A key can come back with an empty value, as for a line that holds only the key.
void iTunesDropParser::FindKeyValue(const QString& line, QString& key, QString& value)
{
    key.clear();
    value.clear();
    const qsizetype open = line.indexOf(QLatin1String("<key>"));
    if (open < 0)
        return;
    const qsizetype keyStart = open + 5;
    const qsizetype close = line.indexOf(QLatin1String("</key>"), keyStart);
    if (close < 0)
        return;
    key = line.mid(keyStart, close - keyStart);
    // The first ">" after the key ends the value's opening tag, and the value runs to the next
    // "<". In "<key>Name</key><string>Blue</string>" that gives "Blue"; after "<key>Name</key>", a
    // "<true/>" has no later "<" and the value stays empty.
    const qsizetype valueOpen = line.indexOf(QLatin1Char('>'), close + 6);
    if (valueOpen < 0)
        return;
    const qsizetype valueEnd = line.indexOf(QLatin1Char('<'), valueOpen + 1);
    if (valueEnd < 0)
        return;
    // References are decoded after the cut, so an escaped "<" inside the value cannot end it
    // early.
    value = Globals::DecodeXMLReferences(line.mid(valueOpen + 1, valueEnd - valueOpen - 1));
}

void iTunesDropParser::Parse(const QByteArray& text)
{
    ItemDict = platform::New<platform::Dictionary>();
    Open(text);
    // The first two lines are passed over unchecked; the two after them must match exactly.
    ReadLine();
    ReadLine();
    const QString header = ReadLine();
    const QString root = ReadLine();
    if (!lineIs(header, QStringLiteral("<plist version=\"1.0\">")) || !lineIs(root, QStringLiteral("<dict>")))
        return;
    for (;;) {
        if (Eof())
            return;
        if (ReadLine().contains(QLatin1String("<dict>"), Qt::CaseInsensitive))
            break;
        platform::YieldToNextThread();
    }
    // Steps back onto the line just found, because ParseTracks reads the opening tag itself.
    --CurrentLine;
    ParseTracks();
    // One line is skipped here and two more at the start of ParsePlaylists, which puts the reader
    // three lines past the end of the tracks.
    ReadLine();
    ParsePlaylists();
}

void iTunesDropParser::ParseTracks()
{
    if (!lineIs(ReadLine(), tab + QStringLiteral("<dict>")))
        return;
    QString key;
    QString value;
    while (!Eof()) {
        const QString line = ReadLine();
        if (lineIs(line, tab + QStringLiteral("</dict>")))
            return;
        FindKeyValue(line, key, value);
        Ref<Song> song = platform::New<Song>();
        // The track's key is its number, the same one the playlist items give as "Track ID".
        song->itunesid = leadingNumber(key);
        if (!lineIs(ReadLine(), tab + tab + QStringLiteral("<dict>")))
            return;
        // Tells a finished track from one cut off by the end of the text; the latter is not
        // entered in ItemDict.
        bool closed = false;
        while (!Eof()) {
            const QString property = ReadLine();
            if (lineIs(property, tab + tab + QStringLiteral("</dict>"))) {
                closed = true;
                break;
            }
            FindKeyValue(property, key, value);
            if (lineIs(key, QStringLiteral("Name")))
                song->SetTitle(value);
            else if (lineIs(key, QStringLiteral("Artist")))
                song->artist(value);
            else if (lineIs(key, QStringLiteral("Album")))
                song->album(value);
            else if (lineIs(key, QStringLiteral("Persistent ID")))
                song->persistentID = value;
            else if (lineIs(key, QStringLiteral("Location")))
                song->path(value);
            platform::YieldToNextThread();
        }
        if (!closed)
            return;
        song->ModifiedInZembrio = true;
        // A song already held under this number replaces the one just read, so the playlist
        // entries point at the existing song and the values read here are dropped.
        const Ref<platform::Dictionary>& library = Globals::itunesiddict;
        if (library && library->HasKey(song->itunesid))
            if (const Ref<Song> known = library->Value(song->itunesid).ObjectValue<Song>())
                song = known;
        ItemDict->SetValue(song->itunesid, song);
        platform::YieldToNextThread();
    }
}

void iTunesDropParser::ParsePlaylists()
{
    ReadLine();
    ReadLine();
    QString key;
    QString value;
    while (!Eof()) {
        const QString line = ReadLine();
        // Reading ends with the closing tag of the first playlist.
        if (lineIs(line, tab + tab + QStringLiteral("</dict>"))) {
            ReadLine();
            return;
        }
        FindKeyValue(line, key, value);
        if (!lineIs(key, QStringLiteral("Playlist Items"))) {
            platform::YieldToNextThread();
            continue;
        }
        // Skips the line that opens the array. Each item then takes three lines: the opening tag,
        // read by the test for the array's end, the line with the track number, and the closing
        // tag.
        ReadLine();
        while (!Eof()) {
            if (lineIs(ReadLine(), tab + tab + tab + QStringLiteral("</array>")))
                break;
            FindKeyValue(ReadLine(), key, value);
            const std::int64_t id = leadingNumber(value);
            // Numbers without a track in ItemDict are passed over. A track listed twice gets two
            // entries that share one song.
            if (lineIs(key, QStringLiteral("Track ID")) && ItemDict->HasKey(id))
                ItemValue.append(platform::New<plit>(ItemDict->Value(id).ObjectValue<Song>()));
            ReadLine();
            platform::YieldToNextThread();
        }
    }
}

Ref<plit> iTunesDropParser::Items(std::int64_t index) const { return platform::At(ItemValue, index); }

void iTunesDropParser::AddAllToLibrary()
{
    for (const Ref<plit>& entry : ItemValue) {
        LibFunctions::AddTrackToDB(entry->oso, false, false, 0);
        platform::YieldToNextThread();
    }
}
