// The names a composition gives the files and folders it writes: a render
// result, the folder of a part's tracks, a quick render's folder. The names
// come from parts, layers and folders, which documents carry from wherever
// they were made, so each is made safe as one file or folder name first: it
// can never climb out of, or reach past, the folder it is written into.
#pragma once

#include <QString>

#include <cstdint>

namespace compositionnames {

// What a name names; an unusable name falls back to the kind's own word.
enum class Kind {
    Part,   // "Part"
    Track,  // "Track" (a layer)
    Folder, // "Folder"
};

// The name as one file or folder name: "/" and NUL become "-", and an
// empty, "." or ".." name becomes the kind's word.
QString safeName(const QString& name, Kind kind);

// A numbered name: the number with at least three digits, a blank and the
// safe name ("002 Verse").
QString numbered(std::int64_t number, const QString& name, Kind kind);

// A render result's name: the safe name with every " render" taken out and
// " render" put back once at the end, so rendering a render does not stack
// the word ("Verse render" stays "Verse render").
QString renderName(const QString& name, Kind kind);

} // namespace compositionnames
