// An artwork's picture at a display size: which thumbnail is read, what the
// picture cache keeps (one size at a time, within its budget, oldest out
// first), what copies read, and that an artwork of a cleared file shows no
// picture, also not another album's under the same id.
#include "artworktest.h"

#include "model/lists/plit.h"

using namespace artworktest;
using platform::New;
using platform::Ref;

namespace {

namespace am = ArtworkModule;

// Holds the song besides the store, since a test asks for the artwork or a copy of it by that same
// song, and reads from it the id that addartwork gave.
class PictureCache : public StoreTest {
protected:
    // An artwork of a 300 × 200 picture, as the store reads it after a start.
    Ref<zembrioartworkitem> stored()
    {
        song = songOf(QStringLiteral("Abba"));
        EXPECT_TRUE(store().addartwork(picture(300, 200, 0xff3060c0), song));
        // Reopening replaces the store, so the item returned comes from the record read back from
        // the file, thumbnail positions included, and not from the object the addition made.
        reopen();
        return store().getartwork(song);
    }
    Ref<Song> song;
};

TEST_F(PictureCache, EachSizeReadsTheSmallestThumbnailThatCoversIt)
{
    const Ref<zembrioartworkitem> artwork = stored();
    ASSERT_TRUE(artwork);
    struct Case {
        std::int64_t size;
        std::int64_t width;
    };
    // The limits are uneven: 128 still takes the 128 thumbnail, but 256 already takes the 512 one,
    // and 512 takes the full picture, here only 300 wide. The 512 thumbnail is thus wider than its
    // source. Sizes 0 and -5 count as the smallest, while -1 alone asks for the full picture.
    const Case cases[] = {{128, 128}, {0, 128},   {-5, 128},  {129, 256}, {255, 256},
                          {256, 512}, {511, 512}, {512, 300}, {-1, 300}};
    for (const Case& c : cases) {
        // Each case must start empty: the one for 512 leaves the id in the cache, and the next,
        // for -1, expects not to find it there.
        am::ramloadedartworks_clear();
        const Ref<Pocture> got = artwork->getimage(c.size);
        ASSERT_TRUE(got) << c.size;
        EXPECT_EQ(got->width(), c.width) << c.size;
        EXPECT_EQ(pixel(got, 10, 10), 0xff3060c0u) << c.size;
        const bool cached = am::ramloadedartworks_itemID.contains(artwork->artworkID());
        EXPECT_EQ(cached, c.size != -1) << c.size << ": the full picture never passes the cache";
        if (c.size != -1)
            EXPECT_EQ(artwork->getimage(c.size), got) << c.size << ": the second time from the cache";
    }
}

TEST_F(PictureCache, CopiesAndTheirThumbnails)
{
    const Ref<zembrioartworkitem> artwork = stored();
    const Ref<zembrioartworkitem> copy = store().getartworknew(song);
    ASSERT_TRUE(copy);
    EXPECT_NE(copy, artwork);
    EXPECT_EQ(copy->Count(), 0);
    copy->item = {New<plit>(), New<plit>(), New<plit>()};
    EXPECT_EQ(copy->Count(), 3);
    EXPECT_EQ(artwork->Count(), 0) << "the store's own item is left alone";
    EXPECT_EQ(copy->getimage(200)->width(), 256) << "a store copy reads the thumbnails";

    const Ref<zembrioartworkitem> duplicate = copy->Duplicate();
    EXPECT_EQ(duplicate->Code(), copy->Code());
    EXPECT_EQ(duplicate->item, copy->item);
    // The copy's call has just cached a 256 wide picture for size 200, which could answer for the
    // duplicate too. Once emptied, the duplicate has to read the file and falls back to the full
    // 300.
    am::ramloadedartworks_clear();
    EXPECT_EQ(duplicate->getimage(200)->width(), 300) << "a duplicate has no thumbnail positions";
}

TEST_F(PictureCache, KeepsOneSizeAndTheFirstPictureOfAnId)
{
    const Ref<Pocture> first = picture(10, 10, 0xff000000);
    am::ramloadedartworks_add(7, first, 128);
    am::ramloadedartworks_add(7, picture(10, 10, 0xffffffff), 128);
    EXPECT_EQ(am::ramloadedartworks_get(7, 128), first);
    // 10 × 10 pixels of 4 bytes make 400. The second add under id 7 is ignored, else this would be
    // 800.
    EXPECT_EQ(am::ramloadedartworks_ramuse, 400);
    EXPECT_FALSE(am::ramloadedartworks_get(7, 256)) << "another size empties the cache";
    EXPECT_TRUE(am::ramloadedartworks_item.isEmpty());
    EXPECT_EQ(am::ramloadedartworks_ramuse, 0);
    EXPECT_FALSE(am::ramloadedartworks_get(7, 128));
}

TEST_F(PictureCache, EvictsTheOldestDownToTheBudgetBeforeAnAdd)
{
    // 50 pictures of 1,000,000 bytes each, then one of 4,000,000.
    const Ref<Pocture> small = picture(500, 500, 0xff000000);
    // One picture object serves all 50 ids, yet each add counts its full 500 × 500 × 4 bytes, so
    // the sum is by entry and not by object.
    for (std::int64_t id = 1; id <= 50; ++id)
        am::ramloadedartworks_add(id, small, 128);
    ASSERT_EQ(am::ramloadedartworks_ramuse, 50000000);
    am::ramloadedartworks_add(100, picture(1000, 1000, 0xff000000), 128);
    EXPECT_EQ(am::ramloadedartworks_ramuse, 54000000) << "the budget is tested before the picture counts";
    EXPECT_EQ(am::ramloadedartworks_item.size(), 51);

    EXPECT_EQ(am::ramloadedartworks_get(1, 128), small) << "a hit on the oldest";
    // The add finds 54,000,000 in use. Dropping id 1 leaves 53,000,000, still too much; dropping
    // id 2 leaves 52,000,000, which fits, so id 3 stays. Only then do the new picture's 4 bytes
    // count.
    am::ramloadedartworks_add(200, picture(1, 1, 0xff000000), 128);
    EXPECT_FALSE(am::ramloadedartworks_itemID.contains(1)) << "a hit does not protect";
    EXPECT_FALSE(am::ramloadedartworks_itemID.contains(2));
    EXPECT_TRUE(am::ramloadedartworks_itemID.contains(3));
    EXPECT_EQ(am::ramloadedartworks_ramuse, 52000000 + 4);
    EXPECT_LE(am::ramloadedartworks_ramuse - 4, am::ramloadedartworks_budget);
    EXPECT_EQ(am::ramloadedartworks_itemID.last(), 200);
}

TEST_F(PictureCache, AnArtworkOfAClearedFileShowsNoPicture)
{
    const Ref<zembrioartworkitem> artwork = stored();
    const Ref<zembrioartworkitem> copy = store().getartworknew(song);
    const Ref<zembrioartworkitem> duplicate = copy->Duplicate();
    // Puts the old picture into the cache at size 128, so that the last check would show it if
    // clearing the file left it there.
    ASSERT_TRUE(artwork->getimage(128));
    store().Clear();
    // The new file's first artwork of an album name as long stands at the
    // same position and gets the same id.
    const Ref<Song> other = songOf(QStringLiteral("Bebe"));
    ASSERT_TRUE(store().addartwork(picture(300, 200, 0xff20a020), other));
    // Both names have 4 bytes, so both pictures begin at 21 (header) + 14 (record fields) + 4 =
    // 39. Without equal ids the checks below would prove nothing.
    ASSERT_EQ(other->artworkID, song->artworkID);
    for (const std::int64_t size : {128, 300, -1}) {
        EXPECT_FALSE(artwork->getimage(size)) << size;
        EXPECT_FALSE(copy->getimage(size)) << size;
        EXPECT_FALSE(duplicate->getimage(size)) << size;
    }
    EXPECT_EQ(pixel(store().getartwork(other)->getimage(128), 5, 5), 0xff20a020u)
        << "the cache holds nothing of the old file under the same id";
}

} // namespace
