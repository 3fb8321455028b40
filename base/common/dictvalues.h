// Dictionary reads with a default, usage counters, and the one-column store
// of the browser lists. A dictionary that is nothing raises
// MissingObjectException before anything is read or written.
#pragma once

#include "platform/dictionary.h"
#include "platform/ref.h"

#include <QString>

#include <cstdint>

class ColumnStore;

namespace Globals {

// The value under the key when the key is there, else the default.
platform::Variant ValueB(const platform::Ref<platform::Dictionary>& dict, std::int64_t key,
                         const platform::Variant& fallback);
platform::Variant ValueB(const platform::Ref<platform::Dictionary>& dict, const QString& key,
                         const platform::Variant& fallback);
// The same; sets `missing` when the key is absent and leaves it alone when
// it is there.
platform::Variant ValueB(const platform::Ref<platform::Dictionary>& dict, const QString& key,
                         const platform::Variant& fallback, bool& missing);

// The value under the key at that position of the key order, from 0; the
// dictionary's OutOfRangeException for any other position.
platform::Variant keyv(const platform::Ref<platform::Dictionary>& dict, std::int64_t position);

// Counters: ValueAdd stores 1 under an absent key and adds 1 to a present
// one; ValueRem stores 0 under an absent key and takes 1 from a present one.
// The key stays in either case.
void ValueAdd(const platform::Ref<platform::Dictionary>& dict, std::int64_t key);
void ValueRem(const platform::Ref<platform::Dictionary>& dict, std::int64_t key);

// A column store of one column: the named column (0 for an empty or unknown
// name) at that width.
platform::Ref<ColumnStore> SingleColumnStore(const QString& name, int width);

// The name itself when a column id has that name (letter case aside), else
// the empty text.
QString validatecolumnname(const QString& name);

} // namespace Globals
