// The effect preset records that playlists nest, each of which may stand for
// an absent preset; its reader gives none then, and for a record of a
// version it does not read, with the stream at the record's end.
#pragma once

#include "platform/ref.h"

class bmStream;
class effepres;

namespace writers {

platform::Ref<effepres> REffePreset(const platform::Ref<bmStream>& stream);
void WEffePreset(const platform::Ref<bmStream>& stream, const platform::Ref<effepres>& preset);

} // namespace writers
