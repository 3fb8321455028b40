// Embedded pictures: ID3v2 picture frames, the choice of the largest
// picture, and its decoding.
#include "tagtest.h"

#include "ui/kit/gfx/pocture.h"

using platform::Ref;

namespace {

QByteArray jpeg() { return fileBytes(fixturePath(QStringLiteral("cover.jpg"))); } // 16 x 16, JFIF
QByteArray png() { return fileBytes(fixturePath(QStringLiteral("cover.png"))); }  // 32 x 32

// An APIC frame: encoding 0, the MIME type, the picture type, the description.
QByteArray apic(const QByteArray& mime, const QByteArray& description, const QByteArray& picture, int type = 3)
{
    return frame("APIC", QByteArray(1, '\0') + mime + '\0' + char(type) + description + '\0' + picture);
}

Ref<AudioInfoBaseClass> tagWithFrames(const QByteArray& frames, int version = 3, bool skip = false)
{
    auto tags = platform::New<AudioInfoBaseClass>(bytesFile(QStringLiteral("p.mp3"), id3tag(version, frames) + "audio"));
    tags->skipartworkreading = skip;
    tags->Read();
    return tags;
}

class Artwork : public TagTest {};

} // namespace

TEST_F(Artwork, PictureFrames)
{
    const QByteArray after = frame("TIT2", B("\0after"));
    const auto one = tagWithFrames(apic("image/jpeg", "Cover", jpeg()) + after);
    EXPECT_EQ(one->framedatacount[1], 1);
    EXPECT_EQ(one->apicdata[0].kind, QStringLiteral("JPG"));
    EXPECT_EQ(one->apicdata[0].type, 3);
    EXPECT_EQ(one->apicdata[0].description, QStringLiteral("Cover"));
    EXPECT_EQ(one->framedata[1][0], jpeg());
    EXPECT_EQ(one->Title(), QStringLiteral("after"));

    // ID3v2.2: a three-letter format, in any letter case.
    const auto v22 = tagWithFrames(frame22("PIC", QByteArray(1, '\0') + "png" + char(0) + "d" + '\0' + png()) +
                                 frame22("TT2", B("\0after")),
                             2);
    EXPECT_EQ(v22->apicdata[0].kind, QStringLiteral("PNG"));
    EXPECT_EQ(v22->framedata[1][0], png());
    EXPECT_EQ(v22->Title(), QStringLiteral("after"));

    // Another format, and a MIME type that runs past the frame: skipped.
    const QByteArray unterminated = frame("APIC", B("\0image/png"));
    const auto skipped = tagWithFrames(apic("image/gif", "", "GIF89a") + unterminated + after);
    EXPECT_EQ(skipped->framedatacount[1], 0);
    EXPECT_EQ(skipped->Title(), QStringLiteral("after"));

    // Twelve frames: eleven are kept.
    QByteArray twelve;
    for (int i = 0; i < 12; ++i)
        twelve += apic("image/png", QByteArray::number(i), png());
    const auto many = tagWithFrames(twelve + after);
    EXPECT_EQ(many->framedatacount[1], 11);
    EXPECT_EQ(many->apicdata[10].description, QStringLiteral("10"));
    EXPECT_TRUE(many->apicdata[11].kind.isEmpty());
    EXPECT_EQ(many->Title(), QStringLiteral("after"));

    // Skipping the bytes still counts and describes the picture.
    const auto light = tagWithFrames(apic("image/jpg", "Cover", jpeg()) + after, 3, true);
    EXPECT_EQ(light->framedatacount[1], 1);
    EXPECT_EQ(light->apicdata[0].kind, QStringLiteral("JPG"));
    EXPECT_TRUE(light->framedata[1][0].isEmpty());
    EXPECT_EQ(light->Title(), QStringLiteral("after"));
}

TEST_F(Artwork, TheLargestPictureDecoded)
{
    AudioInfoBaseClass none;
    EXPECT_FALSE(none.GetArtwork(0));

    // The PNG has more bytes than the JPEG.
    const auto both = tagWithFrames(apic("image/jpeg", "", jpeg()) + apic("image/png", "", png(), 4));
    const Ref<Pocture> picture = both->GetArtwork(0);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width(), 32);

    // Of two the same size, the later one.
    const auto twins = tagWithFrames(apic("image/jpeg", "", QByteArray(png().size(), 'x')) + apic("image/png", "", png()));
    ASSERT_TRUE(twins->GetArtwork(0));
    EXPECT_EQ(twins->GetArtwork(0)->width(), 32);

    // A UTF-16 description ends at its first zero byte; the rest of it stays
    // in front of the JPEG, and the second pass cuts it away.
    const QByteArray utf16 = frame("APIC", B("\x01image/jpeg\0\x03\xFF\xFE" "A\0\0\0") + jpeg());
    const auto cut = tagWithFrames(utf16);
    EXPECT_EQ(cut->apicdata[0].description, QString::fromLatin1("\xFF\xFE" "A"));
    EXPECT_TRUE(cut->framedata[1][0].startsWith(B("\0\0\xFF\xD8\xFF\xE0")));
    const Ref<Pocture> repaired = cut->GetArtwork(0);
    ASSERT_TRUE(repaired);
    EXPECT_EQ(repaired->width(), 16);

    // MP4 cover art: a JPEG, then a larger PNG.
    const auto mp4 = readTags(workCopy(QStringLiteral("atomicparsley.m4a")));
    ASSERT_TRUE(mp4->GetArtwork(0));
    EXPECT_EQ(mp4->GetArtwork(0)->width(), 32);

    // A picture of no known kind gives nothing.
    AudioInfoBaseClass bmp;
    bmp.framedata[1][0] = png();
    bmp.framedatacount[1] = 1;
    EXPECT_FALSE(bmp.GetArtwork(0));
}

TEST_F(Artwork, BytesOfTheLargestAndTheJfifStart)
{
    AudioInfoBaseClass tags;
    std::int64_t kind = 9;
    EXPECT_TRUE(tags.GetArtworkst(kind).isEmpty());
    EXPECT_EQ(kind, 9);
    const int sizes[] = {500, 900, 900};
    for (int i = 0; i < 3; ++i) {
        tags.framedata[1][i] = QByteArray(sizes[i], char('a' + i));
        tags.apicdata[i].kind = i == 2 ? QStringLiteral("PNG") : QStringLiteral("JPG");
    }
    tags.framedatacount[1] = 3;
    EXPECT_EQ(tags.GetArtworkst(kind), QByteArray(900, 'c'));
    EXPECT_EQ(kind, 1);

    const QByteArray start = B("\xFF\xD8\xFF\xE0\0\x10JFIF\0\x01");
    EXPECT_EQ(AudioInfoBaseClass::GetArtwork_seekforwardJPG("7 bytes" + start + "rest"), start + "rest");
    const QByteArray exif = B("\xFF\xD8\xFF\xE1 no JFIF here");
    EXPECT_EQ(AudioInfoBaseClass::GetArtwork_seekforwardJPG(exif), exif);
    EXPECT_TRUE(AudioInfoBaseClass::GetArtwork_seekforwardJPG({}).isEmpty());
}
