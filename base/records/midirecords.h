// The MIDI property record, version 670 (versions 667 to 670 are read):
//
//   header; int32 ControlID, ControlID2, ControlID3 of the message (0 without
//   one); int32 Type; int32 group;
//   669 on: int16 several; int16 grouping; int32 ind(0) to ind(5)
//   int32 CustomType; int32 CustomOutput(0) to (127); counted string field1;
//   668 only: two int16, ind(0) and ind(1) of a new key binding
//   669 on: int16 key flag, 1: a keyboard shortcut record follows
//   670: counted string devicestr
//
// and the older unframed layout of the MIDI set-up files before format 740:
// the three identifiers and Type (int32 each), an int32 marker that is 2 when
// CustomType and the 128 CustomOutput values (int32 each) follow, then three
// int32 values that carry nothing.
//
// A property read back always has a message, with the three identifiers.
#pragma once

#include "platform/ref.h"

class bmStream;
class MidiProperty;

namespace writers {

// The property must be present.
void WMidiProperty(const platform::Ref<bmStream>& stream, const platform::Ref<MidiProperty>& property);
// A new property, or none when the record is refused.
platform::Ref<MidiProperty> RMidiProperty(const platform::Ref<bmStream>& stream);
platform::Ref<MidiProperty> OLDReadMidiProperty(const platform::Ref<bmStream>& stream);

} // namespace writers
