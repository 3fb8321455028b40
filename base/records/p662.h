// Texts with a 32-bit byte count: a signed int32 count of the text's UTF-8
// bytes, then the bytes, in the byte order the caller set on the stream.
#pragma once

#include "platform/binarystream.h"
#include "platform/ref.h"

#include <QString>

class bmStream;

namespace p662 {

// A negative count raises DamagedRecordException; a count beyond the data
// gives the bytes there are. No stream raises MissingObjectException.
QString readString662(const platform::Ref<bmStream>& stream);
// With no stream nothing is written.
void WriteString662(const platform::Ref<bmStream>& stream, const QString& text);
void WriteString662(const platform::Ref<platform::BinaryStream>& stream, const QString& text);

} // namespace p662
