// The ids of the playlists: a random free one for each new playlist, held
// while a playlist carries it and free again once the last one has gone.
#include "model/library/libfunctions.h"

#include "platform/dictionary.h"
#include "platform/exceptions.h"

#include <QRandomGenerator>

#include <string>

using platform::Ref;

namespace LibFunctions {

namespace {

constexpr std::int64_t playlistIdCount = 500000;

} // namespace

// Never destroyed: playlists held by other objects that live until the
// process ends give their ids back while it ends.
const Ref<platform::Dictionary>& uniqueiddict()
{
    static const Ref<platform::Dictionary>& ids = *new Ref<platform::Dictionary>(platform::New<platform::Dictionary>());
    return ids;
}

std::int64_t newplaylistuniqueid()
{
    const Ref<platform::Dictionary>& ids = uniqueiddict();
    const auto drawn = std::int64_t(playlistIdCount * QRandomGenerator::global()->generateDouble());
    // After a collision the next free id above the drawn one (wrapping round
    // to 0) is taken, so a nearly full table answers at once.
    for (std::int64_t step = 0; step < playlistIdCount; ++step) {
        const std::int64_t id = (drawn + step) % playlistIdCount;
        if (!ids->HasKey(id)) {
            ids->SetValue(id, std::int64_t(1));
            return id;
        }
    }
    throw platform::RuntimeException("every playlist id from 0 to " + std::to_string(playlistIdCount - 1)
                                     + " is in use");
}

void holdplaylistid(std::int64_t id)
{
    const Ref<platform::Dictionary>& ids = uniqueiddict();
    ids->SetValue(id, (ids->HasKey(id) ? ids->Value(id).IntegerValue() : 0) + 1);
}

void releaseplaylistid(std::int64_t id)
{
    const Ref<platform::Dictionary>& ids = uniqueiddict();
    if (!ids->HasKey(id))
        return;
    const std::int64_t holders = ids->Value(id).IntegerValue() - 1;
    if (holders > 0)
        ids->SetValue(id, holders);
    else
        ids->Remove(id);
}

} // namespace LibFunctions
