// The saves of the song database and the playlist files soon after a change,
// between the saves at quit: a crash or a forced end then loses at most the
// last minute of work, not the whole run.
//
// A look compares digests of the two states: each is taken part by part, one
// part per file a save writes (App::DatabaseParts, App::PlaylistsParts).
#pragma once

#include "platform/ref.h"

#include <cstdint>

class bmStream;

namespace changedsaves {

// Ticks between two looks for a change: half a minute.
inline constexpr std::int64_t lookTicks = 30 * 60;

// Called on every slow pass of the main window with the tick count. At most
// once per lookTicks it compares what the song database and the playlist
// files would hold with what they held at the previous look, and saves
// whichever changed through their usual writers, then the settings, in the
// order of the saves at quit. Nothing is done before the launch has
// finished, while quitting, or while an import still adds songs; a database
// save that fails is tried again at the next look. Without a state noted at
// the start-up the first look only notes one.
void saveWhenChanged(std::int64_t now);

// Notes the bytes of a file the start-up just read into `owner` (the
// stream's whole memory block): the state noted at the
// end of the start-up takes their digest for the owner's part instead of
// writing the owner out again, so that a big library is not serialised a
// second time. A part whose object no longer writes those bytes is seen as
// changed and saved at the first look. The owner is kept until then.
void noteRead(const void* owner, const platform::Ref<bmStream>& stream);
void keepUntilLoaded(const platform::Ref<platform::Object>& owner);
template <class T>
void noteRead(const platform::Ref<T>& owner, const platform::Ref<bmStream>& stream)
{
    if (!owner)
        return;
    noteRead(static_cast<const void*>(owner.get()), stream);
    keepUntilLoaded(owner);
}
// The key of the string pools' part, which has no object of its own.
const void* poolsKey();

// Notes the state just read from the files at start-up: what the first look
// compares with. Forgets the records noted.
void noteLoaded();

} // namespace changedsaves
