// Playlist ids once nearly every one is taken: new playlists still get free,
// distinct ids at once, and only when none is left is a new id refused. A
// playlist gives its id back when it goes, a stored id only once every
// playlist read with it has gone.
#include "model/lists/plitli.h"
#include "platform/dictionary.h"
#include "platform/exceptions.h"
#include "model/library/libfunctions.h"

#include "base/records/bmstream.h"
#include "model/records/playlistrecords.h"
#include "platform/memoryblock.h"

#include <QList>

#include <gtest/gtest.h>

#include <algorithm>
#include <malloc.h>
#include <set>
#include <utility>
#include <vector>

namespace {

constexpr std::int64_t idCount = 500000;

// The program's register of playlist ids holds only what the test puts in
// it, and afterwards again what it held before: the ids of the playlists
// that earlier tests made, which a full register would leave none to.
class RegisterOfItsOwn {
public:
    RegisterOfItsOwn()
    {
        const platform::Ref<platform::Dictionary>& ids = LibFunctions::uniqueiddict();
        for (const platform::Variant& id : ids->Keys())
            held.append({id, ids->Value(id)});
        ids->Clear();
    }
    ~RegisterOfItsOwn()
    {
        const platform::Ref<platform::Dictionary>& ids = LibFunctions::uniqueiddict();
        ids->Clear();
        for (const auto& [id, value] : held)
            ids->SetValue(id, value);
    }
    RegisterOfItsOwn(const RegisterOfItsOwn&) = delete;
    RegisterOfItsOwn& operator=(const RegisterOfItsOwn&) = delete;

private:
    QList<std::pair<platform::Variant, platform::Variant>> held;
};

} // namespace

TEST(PlaylistIds, BesideNearlyAllIdsTakenTenNewPlaylistsGetTheFreeOnesAtOnce)
{
    const RegisterOfItsOwn ownRegister;
    const std::set<std::int64_t> free = {0, 1, 7, 49999, 123456, 250000, 333333, 400001, 499998, 499999};
    const platform::Ref<platform::Dictionary>& ids = LibFunctions::uniqueiddict();
    for (std::int64_t id = 0; id < idCount; ++id) {
        if (!free.contains(id))
            ids->SetValue(id, true);
    }
    ASSERT_EQ(ids->Count(), idCount - 10);

    std::set<std::int64_t> given;
    std::vector<platform::Ref<plitli>> made;
    // Each new playlist takes the next free id above its draw, so all ten
    // come from one walk of the table each, with no second draw (what that
    // takes in seconds depends on the machine's load, so it is not asserted).
    for (int i = 0; i < 10; ++i) {
        made.push_back(platform::New<plitli>());
        given.insert(made.back()->UniqueID);
    }
    EXPECT_EQ(given, free) << "ten distinct ids, each one that was free";
    EXPECT_EQ(ids->Count(), idCount);
    // None is left: the call fails instead of handing out an id in use (0).
    EXPECT_THROW(LibFunctions::newplaylistuniqueid(), platform::RuntimeException);
}

namespace {

std::size_t heapInUse() { return mallinfo2().uordblks; }

// A batch of new playlists, each held only by the batch.
std::vector<platform::Ref<plitli>> newPlaylists(int count)
{
    std::vector<platform::Ref<plitli>> made;
    made.reserve(std::size_t(count));
    for (int i = 0; i < count; ++i)
        made.push_back(platform::New<plitli>());
    return made;
}

} // namespace

TEST(PlaylistIds, TenThousandPlaylistsMadeAndDeletedLeaveTheTableAndTheHeapAsTheyWere)
{
    const platform::Ref<platform::Dictionary>& ids = LibFunctions::uniqueiddict();
    // A first round lets the table's storage reach its size.
    newPlaylists(10000).clear();
    const qsizetype idsBefore = ids->Count();
    const std::size_t heapBefore = heapInUse();

    std::vector<platform::Ref<plitli>> made = newPlaylists(10000);
    EXPECT_EQ(ids->Count(), idsBefore + 10000) << "each playlist holds its id while it lives";
    std::vector<platform::WeakRef<plitli>> watched(made.begin(), made.end());
    made = {};

    EXPECT_EQ(ids->Count(), idsBefore) << "every id given back";
    EXPECT_TRUE(std::ranges::none_of(watched, [](const auto& p) { return bool(p); })) << "every playlist freed";
    // A weak reference keeps the storage of its object. Heap figures are
    // those of the plain allocator (a checking one answers 0), whose caches
    // of freed blocks count as in use: under 50 bytes a playlist is left
    // (a kept id takes more than 100).
    watched = {};
    EXPECT_LT(heapInUse(), heapBefore + 10000 * 50) << "the heap back at its start";
}

TEST(PlaylistIds, AStoredIdIsHeldUntilEveryPlaylistReadWithItHasGone)
{
    const platform::Ref<platform::Dictionary>& ids = LibFunctions::uniqueiddict();
    const std::int64_t stored = 777777;
    ASSERT_FALSE(ids->HasKey(stored));
    auto original = platform::New<plitli>();
    original->UniqueID = stored;
    const auto written = platform::New<bmStream>(platform::New<platform::MemoryBlock>(0));
    written->Resizable = true;
    writers::WPlaylist(written, original, 0);
    written->Finish();
    const QByteArray bytes = written->data->Bytes();
    original = nullptr;
    const auto readableStream = [](const QByteArray& data) {
        return platform::New<bmStream>(platform::New<platform::MemoryBlock>(data));
    };

    const struct {
        const char* what;
        bool freshIds;
        bool storedHeld;
    } cases[] = {
        {"stored ids", false, true},
        {"fresh ids", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const qsizetype idsBefore = ids->Count();
        platform::Ref<plitli> first = writers::RPlaylist(readableStream(bytes), c.freshIds, 0);
        platform::Ref<plitli> second = writers::RPlaylist(readableStream(bytes), c.freshIds, 0);
        ASSERT_TRUE(first && second);
        EXPECT_EQ(first->UniqueID == stored, c.storedHeld);
        EXPECT_EQ(ids->HasKey(stored), c.storedHeld);
        EXPECT_EQ(ids->Count(), idsBefore + (c.storedHeld ? 1 : 2)) << "the ids drawn at creation given back";
        first = nullptr;
        EXPECT_EQ(ids->HasKey(stored), c.storedHeld) << "the second playlist still holds it";
        second = nullptr;
        EXPECT_FALSE(ids->HasKey(stored));
        EXPECT_EQ(ids->Count(), idsBefore);
    }
}
