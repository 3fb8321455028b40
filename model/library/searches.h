// Helpers of the library panels: the searches playlist, songs of the
// playlists only, and the sort names of groups.
#pragma once

#include "platform/ref.h"

#include <QString>

class Song;
class plit;

namespace Globals {

// A new entry of the current library's searches playlist for the text (its
// song's location and title), at the top: the newest search comes first. An
// earlier entry of the same text (letter case aside) goes.
void AddToSearchesPlaylist(const QString& text);
// The song becomes the one the playlists use for its location.
void AddTrackFromPlaylist(const platform::Ref<Song>& song);
// Marks the entry's song as changed by the program.
void MarkSongAsChanged(const plit& entry);
// "• the " at the start (letter case aside) becomes "• ", so that "The
// Beatles" sorts under B.
QString StripTheAtBeginningGP(const QString& text);
// The text without a leading "the " (letter case aside), so that sort
// values group under the word after the article.
QString StripTheAtBeginning(const QString& text);

} // namespace Globals
