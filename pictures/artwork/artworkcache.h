// The artwork picture cache: decoded artwork pictures kept for one display
// size at a time, within 52,428,800 bytes counted as width × height × 4,
// evicted oldest first (a hit does not move a picture). The artwork item's
// getimage is its only user.
#pragma once

#include "platform/ref.h"

#include <QList>

#include <cstdint>

class Pocture;

namespace ArtworkModule {

inline constexpr std::int64_t ramloadedartworks_budget = 52428800;

inline QList<platform::Ref<Pocture>> ramloadedartworks_item;
inline QList<std::int64_t> ramloadedartworks_itemID;
inline std::int64_t ramloadedartworks_ramuse = 0;
inline std::int64_t ramloadedartworks_lastsizeused = 0;

// The cached picture of the id for that size; a different size than the
// last empties the cache first.
platform::Ref<Pocture> ramloadedartworks_get(std::int64_t id, std::int64_t size);
// Caches the picture unless the id is cached; evicts the oldest down to the
// budget before counting the new one.
void ramloadedartworks_add(std::int64_t id, const platform::Ref<Pocture>& picture, std::int64_t size);
// A size other than the last empties the cache and becomes the last.
void ramloadedartworks_setsize(std::int64_t size);
// Empties the cache whatever the size (the store's file was replaced, so
// its ids name other pictures now).
void ramloadedartworks_clear();

} // namespace ArtworkModule
