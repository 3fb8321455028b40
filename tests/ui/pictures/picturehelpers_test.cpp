// The picture helpers: the sizes of the cached copies, two refreshes of one
// large entry, saving under free names, and the colour processing of pixels.
#include "tests/ui/pictures/picturetoolstest.h"

#include "model/songs/song.h"
#include "ui/kit/skinmanager/skinlookup.h"
#include "ui/pictures/picturehelpers.h"

#include <QDir>
#include <QTemporaryDir>

using platform::New;
using platform::Ref;
using namespace picturetoolstest;

namespace {

// Runs the picture helpers on real files: sources lie in a temporary directory, cached copies in
// the module's thumbs folder, which is emptied before each test. The tests then look at what is
// left on disk, at the names and sizes stored in the song, and at single pixels. Module-wide
// switches such as quickimport and noColorize are turned on only around the calls they affect,
// since other tests share them. The save folder is put back in TearDown, before the temporary
// directory disappears.
class PictureHelpers : public Fixture {
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        savedSaveFolder = picmod::ImagesaveFolder;
        // Copies get the first free name, so files left from an earlier test would shift the
        // expected "thumb.jpg" to a numbered one.
        QDir(picmod::thumbsFolder()->NativePath()).removeRecursively();
    }
    void TearDown() override
    {
        picmod::ImagesaveFolder = savedSaveFolder;
        Fixture::TearDown();
    }
    // A picture file of that size, padded past size bytes when asked for.
    QString pictureFile(const QString& name, int width, int height, qint64 size = 0)
    {
        const QString path = dir.filePath(name);
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(qRgb(30, 90, 150));
        EXPECT_TRUE(image.save(path, "PNG"));
        // The zeros are appended after the finished picture, so the file ends up larger than size
        // by the length of the PNG. Readers stop at the PNG's end mark, so it still opens with the
        // same width and height.
        if (size > 0) {
            QFile file(path);
            file.open(QIODevice::Append);
            file.write(QByteArray(size, '\0'));
        }
        return path;
    }
    // Reads the file back from disk, so it measures what was really written. A file that cannot be
    // read gives 0 x 0.
    static QSize imageSize(const QString& path) { return QImage(path).size(); }

    QTemporaryDir dir;
    Ref<platform::FolderItem> savedSaveFolder;
};

TEST_F(PictureHelpers, CachedCopiesAreBoundedAndNeverEnlarged)
{
    // The longer side is brought down to the bound and the shorter one follows, with fractions cut
    // off: 4000 * 400 / 6000 is 266.67 and gives 266, and 2160 * 1920 / 4096 is 1012.5 and gives
    // 1012. The last row is already within the bound and stays.
    struct Case {
        std::int64_t width, height, bound, newWidth, newHeight;
    } const cases[] = {
        {4000, 3000, 1920, 1920, 1440}, {4000, 3000, 400, 400, 300}, {3000, 4000, 1920, 1440, 1920},
        {6000, 4000, 400, 400, 266},    {4096, 2160, 1920, 1920, 1012}, {3, 1000, 400, 1, 400},
        {300, 200, 400, 300, 200},
    };
    for (const Case& c : cases) {
        std::int64_t w = 0, h = 0;
        picmod::thumbSize(c.width, c.height, c.bound, w, h);
        EXPECT_EQ(w, c.newWidth) << c.width << " x " << c.height << " within " << c.bound;
        EXPECT_EQ(h, c.newHeight) << c.width << " x " << c.height << " within " << c.bound;
    }
}

TEST_F(PictureHelpers, TwoRefreshesOfALargeEntryWriteFourFilesAndNameTheSecondPair)
{
    // The two preferences are separate: the first turns on the cached copies, the second the
    // larger plain-size copy beside the small one.
    Globals::Prefs->SetInt(QStringLiteral("pic thumbs"), 1);
    Globals::Prefs->SetInt(QStringLiteral("pic thumbs plain"), 1);
    // 3 << 20 is 3145728 bytes, or 3 MiB, and the PNG itself comes on top, so the file is past the
    // limit for a plain-size copy.
    const auto file = New<platform::FolderItem>(pictureFile(QStringLiteral("large.png"), 4000, 3000, 3 << 20));
    const Ref<Song> song = New<Song>();
    // The same song is refreshed twice on purpose. The second pair must not overwrite the first,
    // and the song must end up naming the newer files.
    picmod::saveThumb(file, song);
    picmod::saveThumb(file, song);
    const QDir thumbs(picmod::thumbsFolder()->NativePath());
    // Sorted by name and compared as a whole, so an extra or missing file fails the test as well.
    EXPECT_EQ(thumbs.entryList(QDir::Files, QDir::Name),
              (QStringList{"plainsize.jpg", "plainsize_2.jpg", "thumb.jpg", "thumb_2.jpg"}));
    EXPECT_EQ(song->rare().thumbname, QStringLiteral("plainsize_2.jpg"));
    EXPECT_EQ(song->rare().thumbname_s, QStringLiteral("thumb_2.jpg"));
    EXPECT_EQ(imageSize(thumbs.filePath("plainsize.jpg")), QSize(1920, 1440));
    EXPECT_EQ(imageSize(thumbs.filePath("thumb.jpg")), QSize(400, 300));
    // The stored size is that of the source picture, not of a copy.
    EXPECT_EQ(song->rare().picinfo[0], 4000);
    EXPECT_EQ(song->rare().picinfo[1], 3000);

    const Ref<Song> small = New<Song>();
    // More pixels than the large picture, but without padding a PNG of one colour is far smaller
    // than 3 MiB. So the size in bytes decides about the plain-size copy, not the dimensions.
    picmod::saveThumb(New<platform::FolderItem>(pictureFile(QStringLiteral("small.png"), 6000, 4000)), small);
    EXPECT_TRUE(small->rare().thumbname.isEmpty()) << "below 3 MiB no plain-size copy";
    EXPECT_EQ(imageSize(thumbs.filePath(small->rare().thumbname_s)), QSize(400, 266));

    // Switched back before the check, so a failure there cannot leave it on for other tests.
    picmod::quickimport = true;
    const Ref<Song> quick = New<Song>();
    picmod::saveThumb(file, quick);
    picmod::quickimport = false;
    EXPECT_EQ(quick->rare().picinfo[0], 0) << "a quick import makes no copies";
}

TEST_F(PictureHelpers, SavingTakesTheFirstFreeNameAndTellsWhereItWent)
{
    // The test itself does not create this folder, yet the saves below must leave their files in
    // it.
    picmod::ImagesaveFolder = New<platform::FolderItem>(dir.filePath(QStringLiteral("saved")));
    const Ref<Pocture> shown = picture(20, 10, qRgb(1, 2, 3));
    // Without a name the file is called "untitled", and PNG is the format until the setting
    // changes below. The second save finds the name taken and adds "_2".
    const Ref<platform::FolderItem> first = picmod::Save(shown, QString(), QStringLiteral("image"));
    const Ref<platform::FolderItem> second = picmod::Save(shown, QString(), QStringLiteral("image"));
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->Name(), QStringLiteral("untitled.png"));
    EXPECT_EQ(second->Name(), QStringLiteral("untitled_2.png"));
    // From here on files are written as JPEG. The ending of "photo.jpeg" is replaced by ".jpg" and
    // not added to it.
    picmod::imageSaveFormatJPEG(1);
    const Ref<platform::FolderItem> photo = picmod::Save(shown, QStringLiteral("photo.jpeg"), QStringLiteral("image"));
    ASSERT_TRUE(photo);
    EXPECT_EQ(photo->Name(), QStringLiteral("photo.jpg"));
    EXPECT_EQ(QImage(photo->NativePath()).size(), QSize(20, 10));
    ASSERT_FALSE(windows.messages.isEmpty());
    // The message shows just the last two folders of the path, here the temporary directory and
    // "saved".
    EXPECT_EQ(windows.messages.last()->text,
              QStringLiteral("image saved to ") + QDir(dir.path()).dirName() + QStringLiteral("/saved"));

    // A file that is not there afterwards is no save: no message, nothing.
    const qsizetype shownBefore = windows.messages.size();
    // A picture of 0 x 0 has nothing to write, so no file appears and the result is null.
    EXPECT_FALSE(picmod::Save(New<Pocture>(0, 0, 32), QStringLiteral("sub/odd/name"), QStringLiteral("image")));
    EXPECT_EQ(windows.messages.size(), shownBefore);

    // Each call adds the name, the address and a blank line to Locations.txt in the save folder.
    // The second call must append, which is why the whole text is compared below.
    picmod::saveLocationInfo(nullptr, QStringLiteral("photo.jpg"), QStringLiteral("http://a.example/p.jpg"));
    picmod::saveLocationInfo(nullptr, QStringLiteral("b.png"), QStringLiteral("http://b.example/b"));
    QFile notes(dir.filePath(QStringLiteral("saved/Locations.txt")));
    ASSERT_TRUE(notes.open(QIODevice::ReadOnly));
    EXPECT_EQ(notes.readAll(), QByteArray("photo.jpg\r\nhttp://a.example/p.jpg\r\n\r\nb.png\r\nhttp://b.example/b\r\n\r\n"));
}

TEST_F(PictureHelpers, ColourProcessingWorksPixelByPixel)
{
    // Mode 0 turns each channel around, so red becomes cyan. Mode 1 behaves like mirroring the
    // lightness with the hue kept: red at 0.5 mirrors to itself, while white still goes to black.
    struct Case {
        QRgb colour;
        std::int64_t mode;
        QRgb inverted;
    } const cases[] = {{qRgb(255, 0, 0), 0, qRgb(0, 255, 255)},
                       {qRgb(255, 0, 0), 1, qRgb(255, 0, 0)},
                       {qRgb(255, 255, 255), 0, qRgb(0, 0, 0)},
                       {qRgb(255, 255, 255), 1, qRgb(0, 0, 0)}};
    for (const Case& c : cases) {
        const Ref<Pocture> result = picmod::invertColors(picture(3, 2, c.colour), c.mode);
        EXPECT_EQ(pixel(result, 1, 1), c.inverted) << std::hex << c.colour << " mode " << c.mode;
    }

    // Hue 0.8 shifted by 0.5 is clamped at 1.0 (red), not wrapped to 0.3.
    const Ref<Pocture> violet = picture(2, 2, QColor::fromHsvF(0.8, 1.0, 1.0).rgb());
    // The picture is changed in place, so the pixel is read from the same object.
    picmod::huesatbri(violet, 0.5, 0, 0);
    // Hue 1.0 and hue 0.0 are the same red, and QColor reports it as 0.0. The tolerance leaves
    // room for rounding to 8 bits per channel.
    EXPECT_NEAR(QColor(pixel(violet, 0, 0)).hueF(), 0.0, 0.01) << "hue 1.0 is red";
    const Ref<Pocture> kept = picture(2, 2, qRgb(40, 120, 200));
    // Shifts of zero must give back the exact colour, with no rounding loss on the way.
    picmod::huesatbri(kept, 0, 0, 0);
    EXPECT_EQ(pixel(kept, 1, 0), qRgb(40, 120, 200));

    // With this flag on, huesatbri leaves the pixels alone and invertColors hands back the same
    // object instead of a new one.
    imageModul::noColorize = true;
    const Ref<Pocture> untouched = picture(2, 2, qRgb(255, 0, 0));
    picmod::huesatbri(untouched, 0.3, 0, 0);
    EXPECT_EQ(picmod::invertColors(untouched, 0), untouched);
    imageModul::noColorize = false;
    EXPECT_EQ(pixel(untouched, 0, 0), qRgb(255, 0, 0));
}

TEST_F(PictureHelpers, TheCachedCopyFitsTheDisplayAndAGoneCopyForgetsTheEntrysSize)
{
    QDir thumbs(picmod::thumbsFolder()->NativePath());
    // Only the widths matter, as 400 or 100 tells which copy was chosen, so the pixels are left
    // unset.
    QImage(400, 300, QImage::Format_RGB32).save(thumbs.filePath(QStringLiteral("thumb.jpg")), "JPG");
    QImage(100, 75, QImage::Format_RGB32).save(thumbs.filePath(QStringLiteral("small.jpg")), "JPG");
    auto song = New<Song>();
    song->rareMade().thumbname = QStringLiteral("thumb.jpg");
    song->rareMade().thumbname_s = QStringLiteral("small.jpg");
    // The sizes start out above zero so that the reset at the end can be seen.
    song->rareMade().picinfo = {1600, 1200, 0};
    const Ref<::plit> entry = New<::plit>(song);
    EXPECT_FALSE(picmod::getThumb(entry, 800, 600)) << "cached copies are off";

    Globals::Prefs->SetInt(QStringLiteral("pic thumbs"), 1);
    struct Case {
        std::int64_t width, height;
        int shownWidth;
    };
    // One side of the display reaching 400 is enough for the larger copy: 399 x 400 takes it,
    // while 399 x 399 gets the small one.
    for (const Case c : {Case{800, 600, 400}, Case{399, 399, 100}, Case{399, 400, 400}}) {
        const Ref<Pocture> shown = picmod::getThumb(entry, c.width, c.height);
        ASSERT_TRUE(shown) << c.width << " x " << c.height;
        EXPECT_EQ(shown->width(), c.shownWidth) << c.width << " x " << c.height;
    }
    // Only the larger file goes. The small one is still there but does not stand in for it: the
    // call returns nothing and clears the stored name and size.
    thumbs.remove(QStringLiteral("thumb.jpg"));
    EXPECT_FALSE(picmod::getThumb(entry, 800, 600));
    EXPECT_TRUE(song->rare().thumbname.isEmpty());
    EXPECT_EQ(song->rare().picinfo[0], 0);
    EXPECT_EQ(song->rare().picinfo[1], 0);
}

} // namespace
