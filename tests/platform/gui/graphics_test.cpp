// The platform graphics context: its pixel rules, its text in the pinned
// family at pixel sizes, clipped contexts and printed pages.
#include "platform/gui/fonts.h"
#include "platform/gui/graphics.h"
#include "platform/gui/picture.h"
#include "tests/platform/gui/pixels.h"
#include "tests/platform/scratch.h"
#include "tests/support/guiapp.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QPrinter>

#include <gtest/gtest.h>

#include <functional>

using platform::Graphics;
using platform::Picture;
using platform::Ref;

namespace {

// Draws through platform::Graphics onto small white pictures and inspects the resulting pixels, by
// the rectangle that the ink spans and by counts of colours. The picture and its context are kept
// together, so a test draws through one and reads the result from the other. Text is checked
// against Qt's own font metrics, and printing by counting the pages in a PDF written to a scratch
// folder.
struct Drawn {
    Ref<Picture> picture;
    Ref<Graphics> g;
};

// The picture has to exist before its context, so the context starts as null and is filled in
// next.
Drawn blank(int width = 40, int height = 30)
{
    Drawn d{platform::New<Picture>(width, height), nullptr};
    d.g = Graphics::ForPicture(d.picture);
    return d;
}

} // namespace

TEST(Graphics, ShapesFollowTheSamePixelRules)
{
    struct Case {
        const char* what;
        std::function<void(Graphics&)> draw;
        QRect covered; // every inked pixel lies in it, and it is inked at its corners
        // Catches what the covered rectangle cannot: a filled shape and a hollow one can span the
        // same area. A 4 x 5 outline has 20 pixels less the 2 x 3 inside, which is 14.
        int inkedPixels;
    } cases[] = {
        {"a fill covers exactly its rectangle", [](Graphics& g) { g.FillRect(2, 3, 4, 5); }, QRect(2, 3, 4, 5), 20},
        {"an outline lies inside its rectangle", [](Graphics& g) { g.DrawRect(2, 3, 4, 5); }, QRect(2, 3, 4, 5), 14},
        {"a line includes both ends", [](Graphics& g) { g.DrawLine(1, 1, 6, 1); }, QRect(1, 1, 6, 1), 6},
        {"a vertical line too", [](Graphics& g) { g.DrawLine(4, 2, 4, 9); }, QRect(4, 2, 1, 8), 8},
        {"a line of one point is a pixel", [](Graphics& g) { g.DrawLine(7, 7, 7, 7); }, QRect(7, 7, 1, 1), 1},
        {"a 2 x 3 pen hangs right and below",
         [](Graphics& g) {
             // The pen adds its size less one to the line: 6 + 2 - 1 = 7 pixels across and 3 down,
             // 21 in total.
             g.SetPenWidth(2);
             g.SetPenHeight(3);
             g.DrawLine(1, 1, 6, 1);
         },
         QRect(1, 1, 7, 3), 21},
        {"a thick outline still lies inside",
         [](Graphics& g) {
             // The hollow part loses two pixels on each side, so 10 x 8 leaves 6 x 4 inside and 80
             // - 24 = 56 are inked.
             g.SetPenWidth(2);
             g.SetPenHeight(2);
             g.DrawRect(5, 5, 10, 8);
         },
         QRect(5, 5, 10, 8), 10 * 8 - 6 * 4},
        {"sizes of 0 or less draw nothing",
         [](Graphics& g) {
             g.FillRect(3, 3, 0, 5);
             g.DrawRect(3, 3, 5, -1);
             g.FillOval(3, 3, -4, 4);
         },
         QRect(), 0},
    };
    for (const Case& c : cases) {
        Drawn d = blank();
        c.draw(*d.g);
        const QImage& image = d.picture->image();
        EXPECT_EQ(pixels::inked(image), c.covered) << c.what;
        // Whatever is not white counts as ink, so a faint or blended pixel would raise the number.
        EXPECT_EQ(image.width() * image.height() - pixels::count(image, qRgb(255, 255, 255)), c.inkedPixels) << c.what;
    }
}

TEST(Graphics, OvalsAndRoundedRectanglesStayInTheirRectangleWithoutAntialiasing)
{
    Drawn d = blank(60, 40);
    d.g->FillOval(2, 2, 20, 10);
    d.g->FillRoundRect(30, 5, 20, 20, 15, 15);
    // Red is a third known colour, which the search for blended pixels below has to allow for.
    d.g->SetForeColor({255, 0, 0, 0});
    d.g->DrawOval(2, 20, 20, 10);
    d.g->SetForeColor({0, 0, 0, 0});
    d.g->DrawRoundRect(2, 32, 20, 8, 6, 6);
    const QImage& image = d.picture->image();
    // Each shape reaches across its rectangle and never past it.
    const struct {
        QRect area;
        // Relative to the area, since the copy of an area starts at 0,0: the rounded rectangle at
        // 30,5 in an area that starts at 28,0 is expected at 2,5.
        QRect shape;
    } shapes[] = {{QRect(0, 0, 25, 15), QRect(2, 2, 20, 10)},
                  {QRect(28, 0, 30, 30), QRect(2, 5, 20, 20)},
                  {QRect(0, 18, 25, 14), QRect(2, 2, 20, 10)},
                  {QRect(0, 31, 25, 9), QRect(2, 1, 20, 8)}};
    for (const auto& s : shapes) {
        const QRect ink = pixels::inked(image.copy(s.area));
        EXPECT_TRUE(s.shape.contains(ink)) << s.area.y();
        EXPECT_EQ(ink.width(), s.shape.width()) << s.area.y();
        // The height may fall one row short, while the width has to match exactly.
        EXPECT_GE(ink.height(), s.shape.height() - 1) << s.area.y();
    }
    EXPECT_EQ(image.pixel(12, 25), qRgb(255, 255, 255)) << "an outline is hollow";
    // The corner of the rounded rectangle's bounds, which the rounding must leave white.
    EXPECT_EQ(image.pixel(30, 5), qRgb(255, 255, 255)) << "outside the rounding";
    int other = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            other += p != qRgb(255, 255, 255) && p != qRgb(0, 0, 0) && p != qRgb(255, 0, 0);
        }
    EXPECT_EQ(other, 0) << "no blended edge pixels";
}

TEST(Graphics, PolygonsTakeTheirPointsFromIndexOne)
{
    Drawn d = blank();
    // The 999 at index 0 is ignored; read as a coordinate it would shift the pairs. The points 2,2
    // to 12,8 fill 10 x 6 pixels, so the right and bottom edges are not part of the fill.
    d.g->FillPolygon({999, 2, 2, 12, 2, 12, 8, 2, 8});
    EXPECT_EQ(pixels::inked(d.picture->image()), QRect(2, 2, 10, 6));
    Drawn one = blank();
    // One point, or none at all, draws nothing.
    one.g->FillPolygon({0, 5, 5});
    one.g->DrawPolygon({0});
    EXPECT_TRUE(pixels::inked(one.picture->image()).isNull());
}

TEST(Graphics, TextIsPinnedToDejaVuSansAtPixelSizes)
{
    for (const QString& name : {QStringLiteral("Geneva"), QStringLiteral("System"), QString(),
                               QStringLiteral("No Such Family 1234")})
        EXPECT_EQ(platform::fonts::Family(name), QStringLiteral("DejaVu Sans")) << name.toStdString();
    // QFontInfo reports the font that was really matched, while QFont would repeat the name asked
    // for.
    EXPECT_EQ(QFontInfo(platform::fonts::Font(QStringLiteral("Geneva"), 12, false, false)).family(),
              QStringLiteral("DejaVu Sans"));

    // The same 12-pixel text on pictures of 72 and 192 dots per inch.
    QImage drawn[2];
    int i = 0;
    // 72 and 192 dots per inch in dots per metre. A size taken as 12 points would be 12 pixels on
    // the first and 32 on the second, so the pictures would differ.
    for (const int dotsPerMeter : {2835, 7559}) {
        Drawn d = blank(120, 30);
        d.picture->ModifiableImage().setDotsPerMeterX(dotsPerMeter);
        d.picture->ModifiableImage().setDotsPerMeterY(dotsPerMeter);
        d.g->SetTextFont(QStringLiteral("Geneva"));
        d.g->SetTextSize(12);
        d.g->DrawString(QStringLiteral("HHHH"), 2, 20);
        drawn[i++] = d.picture->image().convertToFormat(QImage::Format_RGB32);
    }
    EXPECT_EQ(drawn[0].copy(0, 0, 120, 30), drawn[1].copy(0, 0, 120, 30)) << "the resolution plays no part";
    const QRect ink = pixels::inked(drawn[0]);
    // Capital H has no part below the baseline, so its lowest row is the one just above y = 20.
    EXPECT_EQ(ink.bottom(), 19) << "the baseline is at y";
    QFont pinned(QStringLiteral("DejaVu Sans"));
    pinned.setPixelSize(12);
    EXPECT_EQ(ink.height(), qRound(QFontMetricsF(pinned).capHeight())) << "12 pixels, not 12 points";
    Drawn measure = blank();
    measure.g->SetTextFont(QStringLiteral("Geneva"));
    measure.g->SetTextSize(12);
    EXPECT_DOUBLE_EQ(measure.g->StringWidth(QStringLiteral("Hello")), QFontMetricsF(pinned).horizontalAdvance("Hello"));
    guitest::saveScreen(QStringLiteral("ui-gfx"), QStringLiteral("text-12px"), drawn[0]);
}

TEST(Graphics, WrappedAndCondensedText)
{
    Drawn d = blank(200, 100);
    d.g->SetTextSize(12);
    const QString text = QStringLiteral("one two three four five six");
    const double width = d.g->StringWidth(text);
    // A wrap width of 0 means no wrapping, so the height is that of one line.
    EXPECT_EQ(d.g->StringHeight(text, 0), d.g->TextHeight());
    EXPECT_GT(d.g->StringHeight(text, std::int64_t(width / 2)), d.g->TextHeight());
    d.g->DrawString(text, 0, 15, std::int64_t(width / 2));
    EXPECT_LE(pixels::inked(d.picture->image()).right(), int(width / 2));
    // The first baseline is at 15, so ink below row 20 has to come from a later line.
    EXPECT_GT(pixels::inked(d.picture->image()).bottom(), 20) << "a second line";
    Drawn narrowed = blank(200, 30);
    narrowed.g->SetTextSize(12);
    // With the last argument true, the text is squeezed into the 60 pixels and not wrapped at
    // them.
    narrowed.g->DrawString(text, 0, 15, 60, true);
    const QRect ink = pixels::inked(narrowed.picture->image());
    EXPECT_LE(ink.right(), 60);
    EXPECT_LT(ink.bottom(), 20) << "one line, narrowed";
}

TEST(Graphics, AClippedContextHasItsOwnOriginAndDrawsOnlyInside)
{
    Drawn d = blank();
    const Ref<Graphics> clipped = d.g->Clip(10, 5, 8, 6);
    EXPECT_EQ(clipped->Width(), 8);
    EXPECT_EQ(clipped->Height(), 6);
    // Starts outside the clip and reaches far past it, so all four sides have to cut it.
    clipped->FillRect(-5, -5, 100, 100);
    EXPECT_EQ(pixels::inked(d.picture->image()), QRect(10, 5, 8, 6));
    // 20,0 in the clip is 30,5 in the picture, inside the picture but beyond the clip's 8 pixels.
    clipped->SetPixel(20, 0, {255, 0, 0, 0});
    EXPECT_EQ(d.picture->image().pixel(30, 5), qRgb(255, 255, 255)) << "outside the clip";
    // Changed on the parent after the clip was made, and the clip keeps the default colour.
    d.g->SetForeColor({0, 0, 255, 0});
    EXPECT_EQ(clipped->ForeColor(), platform::Color{}) << "its state is its own";
}

TEST(Graphics, DrawsPicturesThroughTheirMasksAndCopiesExactRectangles)
{
    auto source = platform::New<Picture>(10, 10);
    source->ModifiableImage().fill(qRgb(0, 0, 255));
    Drawn d = blank();
    // The target rectangle comes first, then the source rectangle; with equal sizes nothing is
    // scaled.
    d.g->DrawPicture(*source, 5, 5, 4, 3, 2, 2, 4, 3);
    EXPECT_EQ(pixels::inked(d.picture->image()), QRect(5, 5, 4, 3));
    // Of the 4 x 4 source area from 8,8, a 2 x 2 corner exists. The scale is 10 / 4 = 2.5, so it
    // covers 5 x 5 and the rest stays white.
    d.g->DrawPicture(*source, 20, 0, 10, 10, 8, 8, 4, 4); // half outside the source
    EXPECT_EQ(pixels::inked(d.picture->image().copy(20, 0, 20, 20)), QRect(0, 0, 5, 5));
    Drawn itself = blank(20, 10);
    itself.g->FillRect(0, 0, 10, 10);
    // The ink in columns 0 to 9 lands on 5 to 14, giving 15 columns. Reading pixels already
    // overwritten could carry it further right.
    itself.g->DrawPicture(*itself.picture, 5, 0, 20, 10, 0, 0, 20, 10);
    EXPECT_EQ(pixels::inked(itself.picture->image()), QRect(0, 0, 15, 10)) << "drawn into itself from a copy";
    // The mask is set last because the source is drawn without one above.
    source->Mask()->ModifiableImage().fill(255);
    Drawn hidden = blank();
    hidden.g->DrawPicture(*source, 0, 0, 10, 10, 0, 0, 10, 10);
    EXPECT_TRUE(pixels::inked(hidden.picture->image()).isNull()) << "a white mask hides it";
}

TEST(Graphics, APrinterContextStartsAPageAtNextPage)
{
    const platform::FolderItem folder = scratchFolder("printing");
    auto printer = std::make_shared<QPrinter>();
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(folder.NativePath() + "/pages.pdf");
    {
        // The block releases the context before the PDF is read back; the printer is still held
        // outside it.
        const Ref<Graphics> g = Graphics::ForPrinter(printer);
        EXPECT_GT(g->Width(), 100);
        g->DrawString(QStringLiteral("first"), 50, 50);
        g->NextPage();
        g->FillRect(50, 50, 100, 100);
    }
    const QByteArray pdf = fileBytes(folder.NativePath() + "/pages.pdf");
    // The character after "Page" is part of each pattern, so the "/Pages" node that groups the
    // pages is not counted.
    EXPECT_EQ(pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r") + pdf.count("/Type /Page "), 2);
}
