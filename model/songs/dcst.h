// The string pools of the songs' text tags: one pool per tag kind (pool
// numbers 0 to 24), each an ordered list of distinct texts whose position is
// the index a song stores. Index 0 of every pool is the empty text; a new text
// is appended, so an index once handed out keeps naming its text until the
// next cleaning. Texts that differ only in letter case count as one text and
// keep the spelling stored first. The pools are saved as "songs dict".
#pragma once

#include "platform/dictionary.h"
#include "platform/ref.h"

#include <QString>

#include <array>
#include <cstdint>

class Song;
class bmStream;
class plitli;

namespace dcst {

constexpr int PoolCount = 25;
constexpr int ColumnCount = 56;

// The pools, pool 0 first: each maps its texts to their indices, in index
// order. Each holds only the empty text until the pools are read.
extern std::array<platform::Ref<platform::Dictionary>, PoolCount> dicts;
// For each list column id 0 to 55 the pool that holds its text, or -1; all 0
// until Load runs.
extern std::array<int, ColumnCount> columnremap;

// A number that changes whenever the pools are replaced (Init, read,
// clean), so that texts copied out of them can tell that they are out of
// date. Appending a text does not change it: an index keeps its text.
namespace detail {
inline std::uint64_t poolsGeneration = 0;
} // namespace detail
inline std::uint64_t generation() { return detail::poolsGeneration; }

// The index of the text in the pool, the text appended when it is new; 0 for
// the empty text. A pool outside 0 to 24 raises OutOfRangeException.
std::uint32_t set(int pool, const QString& text);
// The text at the index; the empty text for 0 and for an index past the end.
QString get(int pool, std::int64_t index);
// The same for the song's own index of that pool.
QString get(int pool, const Song& song);
QString getn(int pool, std::uint32_t index);

// Every pool anew holding only the empty text, then Load.
void Init();
// Fills columnremap.
void Load();

// Makes the pools from "songs dict" in the settings folder: empty pools when
// the file is missing, an empty pool for a record of another version.
void read();
// Writes the pools to "songs dict" through a temporary file that replaces
// the old one only when it is complete.
void write();
// The 25 pool records onto the stream, as "songs dict" holds them after its
// int16 1.
void write(const platform::Ref<bmStream>& stream);
// The cleaning a save of the song database runs first: mode 1 (quitting,
// "Save Settings (Before Closing)") cleans unless the setting "dcst_clean" is
// negative, which postpones the cleaning by one such save per unit; mode 0
// never cleans.
void cleanBeforeSave(std::int64_t mode);

// Rebuilds the pools from the texts that the songs of every library's
// library playlist use, renumbering those songs; texts no such song uses are
// dropped. Each song is renumbered once however often it is listed. An index
// that named no text before names none afterwards. The arguments are not
// used.
void clean(const platform::Ref<plitli>& playlist, std::int64_t mode);

} // namespace dcst
