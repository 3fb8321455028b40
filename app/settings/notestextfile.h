// All notes of a container written to one text file of the user's choice.
#pragma once

#include "platform/ref.h"

class notesCont;

namespace prefmo {

// Asks for the file with the save chooser ("Notes.txt" proposed); nothing
// when cancelled. Writes a UTF-8 byte-order mark, then for the unsaved note
// (only when it holds text; its name line is empty) and each named note in
// order: its name, its text and "//////////////////////", a line each.
void saveNotesToTextFile(const platform::Ref<notesCont>& notes);

} // namespace prefmo
