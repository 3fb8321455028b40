// The small records of the library: the grouping types (version 101), a
// library's top folders (100), its watched folders (100) and the word
// replacements (90).
//
//   grouping types   int32 count, counted strings
//   top folders      int32 count of the user's folders, their names
//   library          int32 count, file references (foldersmodule.h)
//   word replacements int16 presence (0: none, the record ends), then for
//                    list 0 and list 1: int32 count, pairs of counted
//                    strings (typed, replacement)
//
// Each reader accepts its one version; a record of another version is
// skipped whole and gives none (the library reader leaves its library as it
// was).
#pragma once

#include "platform/ref.h"

class bmStream;
class groupingTypeS;
class plitLibrary;
class topfolderscontainer;
class wordReplacements;

namespace writers {

void wGroupingTypes(const platform::Ref<bmStream>& stream, const platform::Ref<groupingTypeS>& list);
// The names pass groupingTypeS::add: sorted, without repeats.
platform::Ref<groupingTypeS> rGroupingTypes(const platform::Ref<bmStream>& stream);

// Stores the folders that are not the program's own.
void wtopfolders(const platform::Ref<bmStream>& stream, const platform::Ref<topfolderscontainer>& folders);
// Appends the stored folders (type 0) to the given list, or to a new list
// of the program's own folders; a name read before from the record, letter
// case aside, is dropped. None for a refused record, even with a list given.
platform::Ref<topfolderscontainer> rtopfolders(const platform::Ref<bmStream>& stream,
                                               const platform::Ref<topfolderscontainer>& folders);

void wPlitLibrary(const platform::Ref<bmStream>& stream, const platform::Ref<plitLibrary>& library);
// Appends each stored folder that names an item to the library's watched
// folders.
void rPlitLibrary(const platform::Ref<bmStream>& stream, const platform::Ref<plitLibrary>& library);

// None is stored as the presence 0.
void wWordReplacements(const platform::Ref<bmStream>& stream, const platform::Ref<wordReplacements>& replacements);
// Line breaks are removed from every text read; each list comes back sorted
// by its typed texts.
platform::Ref<wordReplacements> rWordReplacements(const platform::Ref<bmStream>& stream);

} // namespace writers
