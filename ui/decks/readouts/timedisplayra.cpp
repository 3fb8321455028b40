#include "ui/decks/readouts/timedisplayra.h"

#include "platform/variant.h"

bool timedisplayra::MouseDown(std::int64_t, std::int64_t, bool)
{
    // Code 8: a press; an empty answer reads as false.
    return interfaceEvents(s_name, platform::Variant(std::int64_t(0)), 8).BooleanValue();
}
