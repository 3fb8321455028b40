// Songs of a generated library, for the search tests and the library
// benchmark: the same index always gives the same tags. Titles, artists,
// albums, genres, folders, comments and the other searched fields come from
// small word lists (some with accented letters and upper case), so that
// artists, albums and folders repeat across songs as in a real library.
#pragma once

#include "platform/ref.h"

class Song;

// Song i of a library of count songs (count sets how many artists and albums
// there are).
platform::Ref<Song> generatedSong(int i, int count);
