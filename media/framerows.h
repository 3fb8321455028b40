// Frame indices of the named fields in the value table (media/frametable.cpp
// says what each index holds in each tag format).
#pragma once

inline constexpr int PictureRow = 1, CommentRow = 3, LyricsSyncRow = 23, AlbumRow = 25, BpmRow = 26, ComposerRow = 27,
                     GenreRow = 28, GroupingRow = 40, TitleRow = 41, ArtistRow = 54, DiscRow = 58, TrackRow = 61,
                     LyricsRow = 73, YearRow = 83, CompilationRow = 92;
