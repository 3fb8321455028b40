/*
 * Builds the AppleScript texts sent to iTunes and compiles them. Scripts with a fixed text are
 * compiled together by CreateScripts and shared, their changing values going in through properties
 * before a run. A playlist name is instead written into the text as a quoted literal, so those
 * scripts are compiled anew at each request. Callers check ScriptsCreated and call CreateScripts
 * before they use a shared script.
 */
#include "app/library/import/itunesscripts/scripts.h"

#include <QStringList>

using platform::Ref;

namespace Scripts {

namespace {

const QString lineEnd = QStringLiteral("\n");
// The value a caller sets before running; "0" only holds the place. Texts that use it put it
// first, which makes it property 0.
const QString propertyP = QStringLiteral("property p:\"0\"");
// Already a quoted literal, as CreatePlaylistText expects. Creating and adding both use it, so
// they name the same playlist.
const QString mixPlaylist = QStringLiteral("\"Zembrio Mixes\"");

QString timeout(const QString& seconds)
{
    return QStringLiteral("with timeout of ") + seconds + QStringLiteral(" seconds");
}

// Compiles only; nothing runs until the caller executes the script.
Ref<iTunesScript> compiled(const QString& text, bool unicode)
{
    auto script = platform::New<iTunesScript>();
    script->SetUnicodeText(unicode);
    script->Compile(text);
    return script;
}

} // namespace

// Makes a name fit to stand in a script text, where a bare quote would end the literal early: My
// "Best" becomes "My \"Best\"".
QString StringLiteral(const QString& name)
{
    QString escaped = name;
    // Backslashes go first; after the quotes, this step would double the backslashes just put
    // before them.
    escaped.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    escaped.replace(QLatin1Char('"'), QStringLiteral("\\\""));
    return QLatin1Char('"') + escaped + QLatin1Char('"');
}

QString SongLocationText()
{
    return QStringList{propertyP, timeout(QStringLiteral("24")),
                       QStringLiteral("tell application \"iTunes\" to get location of file track 1 of (library "
                                      "playlist 1) whose persistent ID is p"),
                       QStringLiteral("end timeout")}
        .join(lineEnd);
}

// Here p must be a path that AppleScript can turn into an alias, unlike AddToPlaylistText, which
// takes a POSIX path.
QString AddMixText()
{
    return QStringList{propertyP, QStringLiteral("set thefile to p as alias"), timeout(QStringLiteral("24")),
                       QStringLiteral("tell application \"iTunes\" to add thefile to playlist ") + mixPlaylist,
                       QStringLiteral("end timeout")}
        .join(lineEnd);
}

// Takes the ID in p and the tempo in b. The test for 0 is part of the script, so a tempo already
// set in iTunes is left alone.
QString UpdateBPMText()
{
    return QStringList{propertyP,
                       QStringLiteral("property b : \"0\""),
                       QStringLiteral("with timeout of  24  seconds"),
                       QStringLiteral("tell application \"iTunes\""),
                       QStringLiteral("if (bpm of track 1 of library playlist 1 whose persistent ID is p) is equal "
                                      "to 0 then"),
                       QStringLiteral("set bpm of track 1 of library playlist 1 whose persistent ID is p to b"),
                       QStringLiteral("end if"),
                       QStringLiteral("end tell"),
                       QStringLiteral("end timeout")}
               .join(lineEnd)
           + lineEnd;
}

// Works in two steps: go through all playlists and note in b whether one has the name, then make
// it only if none did. The name must come already quoted and escaped; secondTimeout limits the
// making alone.
QString CreatePlaylistText(const QString& nameLiteral, int secondTimeout)
{
    // AppleScript properties can keep their value between runs of a compiled script, so b is set
    // back to false at the start; a true left from an earlier run would skip the making.
    return QStringList{QStringLiteral("property b : false"),
                       QStringLiteral("set b to false"),
                       timeout(QStringLiteral("24")),
                       QStringLiteral("tell application \"iTunes\""),
                       QStringLiteral("repeat with i in (get every playlist)"),
                       QStringLiteral("if name of i = ") + nameLiteral + QStringLiteral(" then"),
                       QStringLiteral("set b to true"),
                       QStringLiteral("end if"),
                       QStringLiteral("end repeat"),
                       QStringLiteral("end tell"),
                       QStringLiteral("end timeout"),
                       QStringLiteral("if not b then"),
                       timeout(QString::number(secondTimeout)),
                       QStringLiteral("tell application \"iTunes\""),
                       QStringLiteral("make new user playlist with properties {name:") + nameLiteral
                           + QStringLiteral("}"),
                       QStringLiteral("end tell"),
                       QStringLiteral("end timeout"),
                       QStringLiteral("end if")}
               .join(lineEnd)
           + lineEnd;
}

// The playlist must exist when this runs, which is why iTunesMultiAddMixScript runs the create
// script first. The name comes as a finished literal and the file's POSIX path through p.
QString AddToPlaylistText(const QString& nameLiteral)
{
    return QStringList{propertyP, QStringLiteral("set thefile to POSIX file p"), timeout(QStringLiteral("32")),
                       QStringLiteral("tell application \"iTunes\" to add thefile to playlist ") + nameLiteral,
                       QStringLiteral("end timeout")}
        .join(lineEnd);
}

void CreateScripts()
{
    GetSongLocationScript = compiled(SongLocationText(), false);
    AddMixToITunesScript = compiled(AddMixText(), false);
    UpdateBPMScript = compiled(UpdateBPMText(), false);
    CreateMixPlaylistScript = compiled(CreatePlaylistText(mixPlaylist, 2), false);
    // Set last, once the four shared scripts are in place. Calling CreateScripts again would
    // replace them with newly compiled ones.
    ScriptsCreated = true;
}

// Each call returns a script of its own, so setting its path property touches no other request.
Ref<iTunesScript> GetAddToNamedPlaylistScript(const QString& name)
{
    return compiled(AddToPlaylistText(StringLiteral(name)), true);
}

// Uses the text of the fixed mix playlist's script, but allows 24 seconds for the making instead
// of 2.
Ref<iTunesScript> GetCreateNamedPlaylistScript(const QString& name)
{
    return compiled(CreatePlaylistText(StringLiteral(name), 24), false);
}

} // namespace Scripts
