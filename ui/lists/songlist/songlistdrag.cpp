// Dragging rows out of the song list and dropping onto it. So far the list
// takes no drags.
#include "ui/lists/songlistsc.h"

using platform::Ref;

void songListsc::Event_DragEnter(const Ref<InternalDragItem>&) {}

void songListsc::Event_DragExit(const Ref<InternalDragItem>&) {}

void songListsc::Event_DragOver(std::int64_t, std::int64_t, const Ref<InternalDragItem>&) {}

bool songListsc::Event_DragRow(const Ref<InternalDragItem>&, std::int64_t) { return false; }

void songListsc::Event_DropObject(const Ref<InternalDragItem>&) {}

bool songListsc::Event_ShowDragreorderLine() { return false; }
