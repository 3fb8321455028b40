// "Colorize Images" on a copy of the generated skin with a few pictures of
// its own and a file that is no picture: the user image set "Colorized"
// made from the current set, tinted with entry 22, and made current.
#include "tests/ui/dialogs/colors/colourtest.h"

#include <QImage>

using colourtest::rgb;
using platform::Ref;

namespace {

class ColorizeImages : public colourtest::Fixture {
protected:
    // The pictures are in place before the skin is first read, as a
    // shipped set's are: the skin keeps the folders it has read.
    void SetUp() override
    {
        const QString images = skin.images() + QStringLiteral("/1_grey/images/");
        QImage grey(6, 6, QImage::Format_RGB32);
        grey.fill(QColor(128, 128, 128));
        ASSERT_TRUE(grey.save(images + QStringLiteral("zz_grey.png")));
        QImage red(6, 6, QImage::Format_RGB32);
        red.fill(QColor(200, 40, 40));
        ASSERT_TRUE(red.save(images + QStringLiteral("zz_red.png")));
        colourtest::writeFile(images + QStringLiteral("zz_notes.png.txt"), "not a picture");
        colourtest::writeFile(images + QStringLiteral("zz_broken.png"), "not a picture either");
        sourcePictures = QDir(images).entryList({QStringLiteral("*.png")}, QDir::Files).size();
        colourtest::Fixture::SetUp();
    }
    static QString written(const QString& name)
    {
        return colourtest::colorizedPath() + QStringLiteral("/images/") + name;
    }
    static QRgb pixel(const QString& name) { return QImage(written(name)).pixel(2, 2); }

    skintest::SkinCopy skin;
    qsizetype sourcePictures = 0;
};

TEST_F(ColorizeImages, TintsEveryPictureIntoTheUserSetAndMakesItCurrent)
{
    const Ref<colorwin> editor = openEditor();
    // Saturation 0 and value 1: greys stay grey, colours keep their own
    // saturation and value.
    editor->valued[22] = rgb(255, 255, 255);
    editor->valued[3] = rgb(1, 2, 3);
    click(*editor, editor->colorizebutton);

    EXPECT_EQ(qGray(pixel(QStringLiteral("zz_grey.png"))), 128);
    EXPECT_EQ(QColor(pixel(QStringLiteral("zz_grey.png"))).hsvSaturation(), 0);
    const QColor red(pixel(QStringLiteral("zz_red.png")));
    EXPECT_NEAR(red.red(), 200, 2);
    EXPECT_NEAR(red.green(), 40, 2);
    EXPECT_FALSE(QFile::exists(written(QStringLiteral("zz_notes.png.txt"))));
    EXPECT_FALSE(QFile::exists(written(QStringLiteral("zz_broken.png"))));
    const QStringList pictures = QDir(colourtest::colorizedPath() + QStringLiteral("/images"))
                                     .entryList({QStringLiteral("*.png")}, QDir::Files);
    EXPECT_EQ(pictures.size(), sourcePictures - 1);

    EXPECT_EQ(imageModul::pGiffName, colorwin::colorizedSet);
    EXPECT_EQ(editor->popper->Item.last(), colorwin::colorizedSet);
    EXPECT_EQ(editor->popper->Text(), colorwin::colorizedSet);
    EXPECT_EQ(MoreGlobals::ListColors[3], rgb(1, 2, 3));
    const QStringList colours = colourtest::fileLines(colourtest::colorizedPath() + QStringLiteral("/Colors.txt"));
    ASSERT_EQ(colours.size(), 24);
    EXPECT_EQ(colours[4], QStringLiteral("1,2,3"));
    ASSERT_FALSE(windows.actions.isEmpty());
    EXPECT_EQ(windows.actions.last().Action, QStringLiteral("color apply"));
    grab(*editor, QStringLiteral("colorized"));

    // Again from the user set itself: the pictures come from the first
    // shipped set, now in blue.
    editor->valued[22] = rgb(0, 0, 255);
    click(*editor, editor->colorizebutton);
    EXPECT_EQ(imageModul::pGiffName, colorwin::colorizedSet);
    const QColor blue(pixel(QStringLiteral("zz_red.png")));
    EXPECT_GT(blue.blue(), blue.red());
    EXPECT_EQ(QDir(colourtest::colorizedPath() + QStringLiteral("/images"))
                  .entryList({QStringLiteral("*.png")}, QDir::Files)
                  .size(),
              sourcePictures - 1);
}

TEST_F(ColorizeImages, WithColourisingOffThePicturesAreCopiedUnchanged)
{
    imageModul::noColorize = true;
    const Ref<colorwin> editor = openEditor();
    editor->valued[22] = rgb(0, 255, 0);
    click(*editor, editor->colorizebutton);
    EXPECT_EQ(QColor(pixel(QStringLiteral("zz_red.png"))), QColor(200, 40, 40));
    EXPECT_EQ(QColor(pixel(QStringLiteral("zz_grey.png"))), QColor(128, 128, 128));
}

} // namespace
