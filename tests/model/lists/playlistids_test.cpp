// Playlist ids once nearly every one is taken: new playlists still get free,
// distinct ids at once, and only when none is left is a new id refused.
#include "model/lists/plitli.h"
#include "platform/dictionary.h"
#include "platform/exceptions.h"
#include "model/library/libfunctions.h"

#include <QList>

#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <utility>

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
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < 10; ++i)
        given.insert(platform::New<plitli>()->UniqueID);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_EQ(given, free) << "ten distinct ids, each one that was free";
    EXPECT_LT(seconds, 1.0) << "no waiting for a lucky draw";
    EXPECT_EQ(ids->Count(), idCount);
    // None is left: the call fails at once instead of handing out an id in
    // use (0) after two seconds of drawing.
    const auto refused = std::chrono::steady_clock::now();
    EXPECT_THROW(LibFunctions::newplaylistuniqueid(), platform::RuntimeException);
    EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - refused).count(), 1.0);
}
