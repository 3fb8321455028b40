// Song and document notes written to a text file of the user's choice, in
// UTF-8 with a byte-order mark and a line feed after every line. The file is
// replaced only once the whole text is written: a failure part-way leaves
// the file as it was.
//
// A container's note blocks: the unsaved note, only when it holds text, as
// an empty line, its text and "//////////////////////"; then each named
// note in order as its name, its text and the same line, even when both are
// empty.
#pragma once

#include "platform/ref.h"

#include <QList>

class notesCont;
class plit;
namespace platform {
class TextOutputStream;
}

namespace prefmo {

// Asks for the file ("Notes.txt" proposed; nothing when cancelled) and
// writes, for each entry whose song has notes, its header (two empty lines
// before it unless the entry stands first in the list, the title, the
// artist and album when not empty, thirty asterisks) and its note blocks. A
// missing entry or song raises MissingObjectException and changes no file.
void saveSongNotesToTextFile(const QList<platform::Ref<plit>>& entries);
// Asks for the file the same way and writes the container's note blocks;
// without a container the file holds the byte-order mark alone.
void saveNotesToTextFile(const platform::Ref<notesCont>& notes);
// The container's note blocks onto the open stream, which stays open.
void saveNotesToStream(platform::TextOutputStream& out, const notesCont& notes);

} // namespace prefmo
