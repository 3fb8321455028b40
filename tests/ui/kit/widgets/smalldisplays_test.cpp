// The picture displays, the separator, the artwork row, the deck letter and
// the two-number holder with the value dialog's two-number form; grabs.
#include "widgetstest.h"

#include "ui/kit/gfx/giffext.h"
#include "ui/kit/skin/picturesets.h"
#include "ui/kit/skinmanager/devplacements.h"
#include "ui/kit/skinmanager/skinlookup.h"
#include "ui/kit/widgets/smalldisplays/artscandisplay.h"
#include "ui/kit/widgets/smalldisplays/deckletterdisplay.h"
#include "ui/kit/widgets/smalldisplays/devplacementhoo.h"
#include "ui/kit/widgets/smalldisplays/fitpocturetothis.h"
#include "ui/kit/widgets/smalldisplays/pocturedisplaysc.h"
#include "ui/kit/widgets/smalldisplays/separatorsc.h"
#include "ui/kit/skinmanager/colormods.h"

#include <QPainter>

using namespace widgetstest;
using platform::New;
using platform::Ref;

namespace {

// Each test sets a widget's size by hand, draws it into an image and checks exact pixel colours,
// so an image larger than the widget also shows what spills over its edges.
class SmallDisplays : public Fixture {};

// A flat picture of one colour.
Ref<Pocture> flat(int width, int height, QRgb colour)
{
    const Ref<Pocture> p = Globals::DNewPocture(width, height);
    p->pv->ModifiableImage().fill(colour);
    return p;
}

// The box around the pixels of the colour.
QRect boxOf(const QImage& image, QRgb colour)
{
    // An empty QRect united with a pixel becomes that pixel's rectangle, so the result stays
    // QRect() when no pixel has the colour. The tests compare with QRect() to prove that nothing
    // was drawn.
    QRect box;
    // The mask drops the alpha byte, so only red, green and blue have to match, and they must
    // match exactly.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF))
                box |= QRect(x, y, 1, 1);
    return box;
}

// Replaces the owner's answer with a plain field, so that a test can change the letter between two
// drawings.
class Letter : public deckletterdisplay {
public:
    std::int64_t GetLetter() override { return letter; }
    std::int64_t letter = 0;
};

class Holder : public devplacementhoo {
public:
    void actione(std::int64_t code, const platform::Variant& a, const platform::Variant& b,
                 const platform::Variant& c, const platform::Variant& d) override
    {
        // The base class handles the code first. Then five strings are appended per call, so the
        // length of seen also tells how many calls came.
        devplacementhoo::actione(code, a, b, c, d);
        seen << QString::number(code) << a.StringValue() << b.StringValue() << c.StringValue() << d.StringValue();
    }
    QStringList seen;
};

// Four colours that differ from each other and from the black ground, so boxOf finds one picture
// at a time.
const QRgb red = qRgb(220, 30, 30);
const QRgb green = qRgb(30, 200, 60);
const QRgb blue = qRgb(40, 60, 230);
const QRgb grey = qRgb(120, 120, 120);

} // namespace

TEST_F(SmallDisplays, TheArtworkRowKeepsTheNewestThatFitAndDrawsThemInSquares)
{
    auto row = New<ArtScanDisplay>();
    row->wid = 100;
    row->hei = 30;
    // A cell is as wide as the row is high: 100 / 30 gives 3 whole cells and leaves 10 pixels
    // over.
    EXPECT_EQ(row->MaxArts(), 3);
    row->AddArt(nullptr);
    EXPECT_TRUE(row->Art.empty()) << "an absent picture is ignored";
    const Ref<Pocture> pictures[] = {flat(10, 40, red), flat(50, 20, green), flat(30, 30, blue), flat(8, 8, grey)};
    for (const auto& p : pictures)
        row->AddArt(p);
    ASSERT_EQ(row->Art.size(), 3u);
    EXPECT_EQ(row->Art[0], pictures[1]) << "the fourth drops the oldest";
    EXPECT_EQ(row->Art[2], pictures[3]);

    const QImage image = drawn(*row, 100, 30);
    EXPECT_EQ(boxOf(image, green), QRect(0, 0, 30, 30)) << "stretched into the square";
    EXPECT_EQ(boxOf(image, blue), QRect(30, 0, 30, 30));
    EXPECT_EQ(boxOf(image, grey), QRect(60, 0, 30, 30));
    // The third cell ends at x 90, so x 95 lies in the leftover strip.
    EXPECT_TRUE(is(image, 95, 10, {0, 0, 0})) << "the part-cell stays empty";
    EXPECT_TRUE(guitest::saveScreen("ui-widgets", "artworkrow", image));

    // Narrower: the extra pictures stay stored, undrawn, until additions
    // drop them one at a time.
    row->wid = 60;
    // Two cells of 30 fit into 60. The image is still 100 wide, so grey, third in Art, is missing
    // because the row skips it and not because the image cuts it off.
    EXPECT_EQ(boxOf(drawn(*row, 100, 30), grey), QRect());
    row->AddArt(pictures[0]);
    // The addition makes four and one is dropped, which leaves three although only two fit.
    EXPECT_EQ(row->Art.size(), 3u);

    // A row of height 0 has no cells and draws nothing.
    row->hei = 0;
    // The height is the cell's side and would be the divisor, so height 0 needs its own answer.
    EXPECT_EQ(row->MaxArts(), 0);
    const QImage none = drawn(*row, 60, 30);
    EXPECT_EQ(boxOf(none, qRgb(0, 0, 0)), QRect(0, 0, 60, 30));
}

TEST_F(SmallDisplays, PictureDisplaysFitAndFollowTheirOwner)
{
    struct Case {
        const char* what;
        int w, h;
        QRect drawnBox;
    };
    // The square is scaled by 60 / 20 = 3 and so runs 20 pixels past the height of 40, which the
    // 80 x 80 image makes visible. The landscape one is scaled by 60 / 40 = 1.5, giving 60 x 15.
    // The portrait one already has the height of 40 and keeps its width of 10.
    for (const Case& c : {Case{"a square fills the width", 20, 20, {0, 0, 60, 60}},
                          Case{"a landscape picture too", 40, 10, {0, 0, 60, 15}},
                          Case{"a portrait one fills the height", 10, 40, {0, 0, 10, 40}}}) {
        SCOPED_TRACE(c.what);
        auto fit = New<FitPoctureToThis>();
        fit->wid = 60;
        fit->hei = 40;
        EXPECT_EQ(boxOf(drawn(*fit, 80, 80), red), QRect()) << "no picture, nothing";
        fit->Pocture(flat(c.w, c.h, red));
        EXPECT_EQ(boxOf(drawn(*fit, 80, 80), red), c.drawnBox);
    }

    auto owner = New<Owner>();
    auto shown = New<PoctureDisplaysc>();
    shown->parentInv = owner;
    shown->wid = 20;
    shown->hei = 20;
    EXPECT_EQ(countOf(drawn(*shown, 20, 20), textColour), 0) << "no picture, nothing";
    shown->Pocture(ProGrophics::DPCheckMarkOn);
    // This count is the reference for the last check, where the mark has to come back whole.
    const int mark = countOf(drawn(*shown, 20, 20), textColour);
    EXPECT_GT(mark, 10);
    // From here on the owner's value decides whether the picture is drawn.
    shown->hasvalue = true;
    owner->value = 0;
    EXPECT_EQ(countOf(drawn(*shown, 20, 20), textColour), 0) << "the owner answers false";
    owner->value = 1;
    EXPECT_EQ(countOf(drawn(*shown, 20, 20), textColour), mark);
}

TEST_F(SmallDisplays, TheSeparatorIsAFaintLineAlongTheTop)
{
    auto line = New<Separatorsc>();
    line->wid = 50;
    line->hei = 6;
    // On a black ground any green in a pixel comes from the line itself.
    const QImage icon = drawn(*line, 50, 6, qRgb(0, 0, 0));
    const QRgb top = icon.pixel(10, 0);
    EXPECT_GT(qGreen(top), 0) << "some of the icon colour shows";
    EXPECT_LT(qGreen(top), iconColour.green / 2) << "but faintly";
    // Column 49 is the last one, so the line spans the full width.
    EXPECT_EQ(icon.pixel(49, 0), top);
    EXPECT_EQ(icon.pixel(10, 1) & 0xFFFFFF, 0u) << "one pixel high";

    // A text colour without green tells the two sources apart: any green left in the line would
    // come from the icon colour.
    Colormods::gettextcolor = {250, 0, 0};
    line->DefaultColor = true;
    const QRgb text = drawn(*line, 50, 6, qRgb(0, 0, 0)).pixel(10, 0);
    EXPECT_GT(qRed(text), 0);
    EXPECT_EQ(qGreen(text), 0) << "the interface text colour";
}

TEST_F(SmallDisplays, TheDeckLetterFollowsItsOwnersAnswer)
{
    auto unanswered = New<deckletterdisplay>();
    EXPECT_TRUE(unanswered->ContentChanged()) << "before the first drawing";
    unanswered->wid = 14;
    unanswered->hei = 18;
    // Kept as the reference for letter 0, which the first pass of the loop below has to match.
    const QImage a = drawn(*unanswered, 14, 18);
    EXPECT_EQ(unanswered->LastLetter, 0) << "letter 0 when nobody answers";
    EXPECT_FALSE(unanswered->ContentChanged());

    auto letter = New<Letter>();
    letter->wid = 14;
    letter->hei = 18;
    // Room for three letters at a step of 16, each 14 wide with a gap of 2.
    QImage all(48, 18, QImage::Format_RGB32);
    all.fill(0);
    QPainter painter(&all);
    // A null image differs from any drawn one, so the comparison with the previous letter also
    // holds in the first pass.
    QImage previous;
    for (std::int64_t i : {0, 1, 2}) {
        letter->letter = i;
        // For letter 0 this is true because nothing has been drawn yet, for the others because the
        // letter differs from the last one drawn.
        EXPECT_TRUE(letter->ContentChanged()) << i;
        const QImage image = drawn(*letter, 14, 18);
        EXPECT_FALSE(letter->ContentChanged()) << i;
        EXPECT_GT(boxOf(image, qRgb(0, 0, 0)).width(), 0);
        EXPECT_NE(image, previous) << i;
        if (i == 0)
            EXPECT_EQ(image, a);
        previous = image;
        painter.drawImage(int(i) * 16, 0, image);
    }
    painter.end();
    EXPECT_TRUE(guitest::saveScreen("ui-widgets", "deckletters", all));
}

// The skin manager keeps one holder; the value dialog's two-number form
// shows its numbers and confirms with code 3, which it ignores.
TEST_F(SmallDisplays, TheTwoNumberHolderGoesThroughTheValueDialog)
{
    imageModul::readDevPlacements();
    // This reference keeps the first holder alive, so the second cannot get the same address and
    // the comparison below is meaningful.
    const Ref<devplacementhoo> kept = imageModul::devplacementhp;
    ASSERT_TRUE(kept);
    imageModul::readDevPlacements();
    EXPECT_NE(imageModul::devplacementhp, kept) << "made anew by each reading";

    auto holder = New<Holder>();
    holder->v1 = 12;
    holder->v2 = -3;
    const Ref<valuewin> dialog = valuewin::instance();
    // The dialog hands this value through untouched; it returns as the third argument of actione.
    dialog->addit = platform::Variant(QStringLiteral("extra"));
    dialog->Constructhoo(holder);
    EXPECT_EQ(dialog->mode, 1);
    EXPECT_EQ(dialog->NameField->Text(), "12");
    EXPECT_EQ(dialog->NameField2->Text(), "-3");
    EXPECT_FALSE(dialog->IsVisible()) << "its opener shows it";
    dialog->NameField->Text(QStringLiteral("12abc"));
    // An empty field is read as 0, and "12abc" above as its leading number, 12.
    dialog->NameField2->Text(QString());
    dialog->Save(true);
    // Exactly one call: code 3, the two numbers read from the fields, the extra value and a
    // closing 0.
    EXPECT_EQ(holder->seen, QStringList({"3", "12", "0", "extra", "0"}));
    EXPECT_EQ(holder->v1, 12);
    // Saving gives up the shared instance even though this test still holds a reference to the
    // dialog.
    EXPECT_FALSE(valuewin::exists());
}
