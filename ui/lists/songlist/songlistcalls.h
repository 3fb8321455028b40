// Song list operations that keys and menus already call but whose work
// lands with the list editing (moves, the for-later set, marking, colours
// and grouping, shuffles and separations, duplicate removal, copy and
// paste, the text copies, reversal and duplication of the selection), the
// column sizing and the file-browser listings. Until each is built its
// calls are recorded: how often it came, on which list, and the last
// call's arguments.
#pragma once

#include <QString>

#include <cstdint>

class songListsc;

struct songListCall {
    std::int64_t count = 0;
    const songListsc* list = nullptr;
    std::int64_t first = 0;
    std::int64_t second = 0;
    QString text;

    void record(const songListsc* on, std::int64_t a = 0, std::int64_t b = 0, const QString& words = QString())
    {
        ++count;
        list = on;
        first = a;
        second = b;
        text = words;
    }
};

namespace songlistcalls {

inline songListCall movedown;
inline songListCall moveup;
inline songListCall movetotop;      // first: toEnd
inline songListCall selectiontoEnd;
inline songListCall selLaterFirst;
inline songListCall selLater;
inline songListCall selLaterMove;   // first: after, second: duplicate
inline songListCall setMarkedAs;    // first: style, second: mode
inline songListCall editcopyn;      // first: mode
inline songListCall autoSizeColumns; // first: mode
inline songListCall folderBack;
inline songListCall folderopen;
inline songListCall setColor;        // first: colour
inline songListCall setGroupingType; // text: name, first: value
inline songListCall shuffle;         // first: mode
inline songListCall modifySelection; // first: mode, second: value
inline songListCall removeDuplicates;
inline songListCall editCopy;
inline songListCall editPaste;
// Copycolumnastext: first the column, second the height in its cell; one
// record without duplicates and one with.
inline songListCall copyColumn;
inline songListCall copyColumnWithDuplicates;
inline songListCall copyPlaylistAsText;
inline songListCall reverseOrder;
inline songListCall duplicateSelection;

} // namespace songlistcalls
