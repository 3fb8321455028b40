// The platform picture: blank pictures and masks, decoding with alpha, and
// the encodings.
#include "platform/folderitem.h"
#include "platform/gui/picture.h"
#include "tests/platform/scratch.h"

#include <QImage>

#include <gtest/gtest.h>

using platform::Picture;

TEST(Picture, IsWhiteAtLeastOnePixelAndItsMaskStartsOpaque)
{
    // Zero and negative sizes are both raised to 1, so there is a pixel to read at (0, 0).
    Picture empty(0, -5);
    EXPECT_EQ(empty.Width(), 1);
    EXPECT_EQ(empty.Height(), 1);
    EXPECT_EQ(empty.image().pixel(0, 0), qRgb(255, 255, 255));

    Picture picture(3, 2, 8);
    EXPECT_EQ(picture.Depth(), 8) << "the depth is kept as given";
    EXPECT_EQ(picture.image().format(), QImage::Format_RGB32);
    EXPECT_FALSE(picture.HasMask());
    // Asking for the mask is what creates it: HasMask is false before this call and true after it,
    // and a second call gives the same object.
    const platform::Ref<Picture>& mask = picture.Mask();
    EXPECT_TRUE(picture.HasMask());
    EXPECT_EQ(mask.get(), picture.Mask().get());
    EXPECT_TRUE(mask->IsMask());
    // Black in a mask means opaque, the reverse of an alpha channel, so a new all-black mask
    // leaves the composed picture white.
    EXPECT_EQ(mask->image().pixel(2, 1), qRgb(0, 0, 0));
    EXPECT_EQ(picture.Composed().pixel(2, 1), qRgb(255, 255, 255)) << "a new mask changes nothing";
}

TEST(Picture, PixelsOutsideReadBlackAndWriteNothing)
{
    Picture picture(2, 2);
    // The generation number tells whether the pixels changed. A write outside the picture must
    // leave it as it was, and a real write must raise it, by how much is left open.
    const std::uint64_t before = picture.Generation();
    picture.SetPixel(5, 0, {1, 2, 3, 0});
    EXPECT_EQ(picture.Generation(), before);
    EXPECT_EQ(picture.Pixel(-1, 0), platform::Color{});
    picture.SetPixel(1, 1, {10, 20, 30, 0});
    EXPECT_EQ(picture.Pixel(1, 1), (platform::Color{10, 20, 30, 0}));
    EXPECT_GT(picture.Generation(), before);
}

// Alpha and mask are complements: mask grey = 255 - alpha. The three pixels with alpha 255, 128
// and 0 therefore give greys 0, 127 and 255.
TEST(Picture, AlphaBecomesTheMaskAndGoesBackIntoPNG)
{
    QImage image(3, 1, QImage::Format_ARGB32);
    image.setPixel(0, 0, qRgba(255, 0, 0, 255));
    image.setPixel(1, 0, qRgba(0, 255, 0, 128));
    image.setPixel(2, 0, qRgba(0, 0, 255, 0));
    const platform::Ref<Picture> picture = Picture::FromImage(image);
    ASSERT_TRUE(picture);
    ASSERT_TRUE(picture->HasMask());
    EXPECT_EQ(picture->image().pixel(1, 0), qRgb(0, 255, 0)) << "the colour stays, unpremultiplied";
    const QImage& grey = picture->Mask()->image();
    EXPECT_EQ(qGray(grey.pixel(0, 0)), 0);
    EXPECT_EQ(qGray(grey.pixel(1, 0)), 127);
    EXPECT_EQ(qGray(grey.pixel(2, 0)), 255);

    // The way back inverts again: grey 127 is written as alpha 128, and decoding that gives 127
    // once more. A missing inversion on either side would show in the half-transparent pixel.
    const platform::Ref<Picture> back = Picture::FromData(picture->Encode(QStringLiteral("public.png"), 1));
    ASSERT_TRUE(back);
    ASSERT_TRUE(back->HasMask());
    EXPECT_EQ(qGray(back->Mask()->image().pixel(1, 0)), 127);
    EXPECT_EQ(back->image().pixel(0, 0), qRgb(255, 0, 0));

    // A format without alpha gets no mask, while a null image and bytes that do not decode give no
    // picture at all.
    QImage opaque(2, 2, QImage::Format_RGB32);
    opaque.fill(qRgb(9, 8, 7));
    EXPECT_FALSE(Picture::FromImage(opaque)->HasMask());
    EXPECT_FALSE(Picture::FromImage(QImage()));
    EXPECT_FALSE(Picture::FromData("not a picture"));
}

TEST(Picture, SavesPNGAndJPEGByTheirCodes)
{
    // The folder is emptied first, so files of an earlier run cannot stand in for those saved
    // here, nor for the one that must be missing.
    const platform::FolderItem folder = scratchFolder("pictures");
    const auto in = [&](const char* name) { return platform::FolderItem(folder.NativePath() + "/" + name); };
    Picture picture(8, 6);
    picture.ModifiableImage().fill(qRgb(200, 10, 60));
    const platform::FolderItem png = in("a.png");
    const platform::FolderItem jpeg = in("a.jpg");
    EXPECT_TRUE(picture.Save(png, Picture::SaveAsPNG, 1));
    EXPECT_TRUE(picture.Save(jpeg, Picture::SaveAsJPEG, 80));
    // A code that is neither PNG nor JPEG is refused with false.
    EXPECT_FALSE(picture.Save(in("b"), 7, 80));
    const platform::Ref<Picture> readPNG = Picture::Open(png);
    ASSERT_TRUE(readPNG);
    // PNG is lossless, so the colour must match exactly; the JPEG below may be off by 8 either
    // way, red from 192 to 208.
    EXPECT_EQ(readPNG->image().pixel(3, 3), qRgb(200, 10, 60));
    const platform::Ref<Picture> readJPEG = Picture::Open(jpeg);
    ASSERT_TRUE(readJPEG);
    EXPECT_EQ(readJPEG->Width(), 8);
    EXPECT_NEAR(qRed(readJPEG->image().pixel(3, 3)), 200, 8);
    // An encoding that is not supported gives empty data, which callers have to check for.
    EXPECT_TRUE(picture.Encode(QStringLiteral("public.tiff"), 1).isEmpty());
    EXPECT_FALSE(Picture::Open(in("missing.png")));
}
