// The waveform view's mouse and drop handling.
#include "ui/decks/wave/wavec.h"

using platform::Ref;

void wavec::Event_DropObject(const Ref<InternalDragItem>& item)
{
    if (events.DropObject)
        events.DropObject(item);
}

bool wavec::Event_MouseDown(std::int64_t, std::int64_t, bool)
{
    return false;
}

void wavec::Event_MouseDrag(std::int64_t, std::int64_t) {}

void wavec::Event_MouseUp(std::int64_t, std::int64_t) {}

bool wavec::Event_MouseWheel(std::int64_t, std::int64_t, std::int64_t, std::int64_t)
{
    return false;
}

void wavec::Event_MouseEnter() {}

void wavec::Event_MouseMove(std::int64_t, std::int64_t) {}

void wavec::Event_MouseExit() {}

void wavec::DragAction(std::int64_t, std::int64_t, bool) {}
