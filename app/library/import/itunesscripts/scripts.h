// The scripts for iTunes: four fixed ones, built once on first use, and the
// two that name a playlist, built anew for each request. The lines of a
// script are joined by line feeds. A playlist name goes into a script as one
// string literal: between double quotes, every backslash and double quote
// in it preceded by a backslash.
//
// A caller runs a script by asking scriptproperty(k) for the name of its
// property k, setting each value with SetScriptPropertyValue, calling
// execute() and reading lasterror() (0: success) and, when it wants a
// value, result().
#pragma once

#include "app/library/import/itunesscripts/itunesscript.h"

#include <QString>

namespace Scripts {

// Property p: a persistent ID; the location of that library track.
inline platform::Ref<iTunesScript> GetSongLocationScript;
// Property p: a file; adds it to the playlist "Zembrio Mixes".
inline platform::Ref<iTunesScript> AddMixToITunesScript;
// Properties p (a persistent ID) and b (a BPM): sets the track's BPM while
// it holds 0.
inline platform::Ref<iTunesScript> UpdateBPMScript;
// Makes the playlist "Zembrio Mixes" unless one of that name exists.
inline platform::Ref<iTunesScript> CreateMixPlaylistScript;
inline bool ScriptsCreated = false;

// Builds the four fixed scripts, then sets ScriptsCreated.
void CreateScripts();
// A new compiled script that adds the file whose POSIX path (UTF-16 text)
// is its property p to the playlist of that name.
platform::Ref<iTunesScript> GetAddToNamedPlaylistScript(const QString& name);
// A new compiled script that makes the user playlist of that name unless
// one of that name exists.
platform::Ref<iTunesScript> GetCreateNamedPlaylistScript(const QString& name);

// The name as a string literal of the script language.
QString StringLiteral(const QString& name);
// The script texts.
QString SongLocationText();
QString AddMixText();
QString UpdateBPMText();
QString CreatePlaylistText(const QString& nameLiteral, int secondTimeout);
QString AddToPlaylistText(const QString& nameLiteral);

} // namespace Scripts
