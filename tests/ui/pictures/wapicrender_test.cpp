// The picture at display size and its composition on generated pictures:
// the list-mode size, the single-picture enlargement question and memory
// guard, an edit region moved (and mirrored) onto its destination with its
// old place covered, and the blur, which softens an edge and leaves its
// input alone. Grabs to build/screens/ui-picturetools/.
#include "tests/ui/pictures/picturetoolstest.h"

#include "tests/support/guiapp.h"
#include "ui/pictures/availablememory.h"
#include "ui/pictures/blurimage.h"

#include <QPainter>

using platform::New;
using platform::Ref;
using namespace picturetoolstest;

namespace {

// The colours differ clearly, and the two halves of the square are unlike each other, so a pixel
// tells both whether the square is there and whether it is mirrored.
const QRgb green = qRgb(0, 160, 0);
const QRgb red = qRgb(220, 0, 0);
const QRgb yellow = qRgb(240, 220, 0);

// Builds small pictures with known pixels, renders them through mThumb and reads single pixels
// back. The object keeps two results apart: th is the picture at display size, and thm() is the
// one with edits, blur and mask applied.
class PictureRendering : public Fixture {
protected:
    void TearDown() override
    {
        // The memory source is global. Resetting it here also covers a test that stops early at a
        // failed assertion.
        picturetools::SetAvailableMemorySource({});
        Fixture::TearDown();
    }
    // Green, with a square at (20, 40) of 30 pixels: red on its left half,
    // yellow on its right.
    static Ref<Pocture> squareOnGreen()
    {
        const Ref<Pocture> made = picture(200, 120, green);
        QPainter paint(&made->pv->ModifiableImage());
        paint.fillRect(20, 40, 15, 30, QColor(red));
        paint.fillRect(35, 40, 15, 30, QColor(yellow));
        return made;
    }
    // The square as an edit region moved 40 pixels to the right.
    static Ref<polyg> movedSquare(bool mirrored)
    {
        auto region = New<polyg>();
        for (auto [x, y] : {std::pair{20, 40}, {50, 40}, {50, 70}, {20, 70}}) {
            region->x.append(x);
            region->y.append(y);
        }
        // prop[0] and prop[1] are the centre of the destination. The outline's own centre is (35,
        // 55), so 75 moves it 40 to the right and leaves the height alone.
        region->prop[0] = 35 + 40;
        region->prop[1] = 55;
        region->prop[7] = mirrored ? 1.0 : 0.0;
        // The kind that an Alt press gives a region in region tool mode 1.
        region->prop[9] = 1.0;
        return region;
    }
    static QImage enlarged(const Ref<Pocture>& shown, int factor)
    {
        // Scaled without smoothing, so single pixels stay visible in the saved grab.
        return shown->pv->image().scaled(shown->width() * factor, shown->height() * factor);
    }
};

TEST_F(PictureRendering, ListModeScalesByTheListScaleWithinThePaneWidth)
{
    struct Case {
        int width, height;
        double scale;
        std::int64_t paneWidth;
        int shownWidth, shownHeight;
        // curScale is picture pixels for one pixel of the target width. The first case halves 1000
        // to 500, hence 2. The second keeps its 250 although the doubled width would fit. In the
        // third the target stops at the pane's 1500, but the picture stays at its own 1000, hence
        // 1000 / 1500.
        double curScale;
    } const cases[] = {
        {1000, 800, 0.5, 800, 500, 400, 2.0},
        {250, 150, 2, 800, 250, 150, 1.0},
        {1000, 800, 2, 1500, 1000, 800, 1000.0 / 1500},
    };
    for (const Case& c : cases) {
        const Ref<CountingPane> list = pane(c.paneWidth, 600);
        list->scalev1 = c.scale;
        const Ref<wapic> object = tool(picture(c.width, c.height, green));
        object->mThumb(list);
        ASSERT_TRUE(object->th);
        EXPECT_EQ(object->th->width(), c.shownWidth) << c.width << " at " << c.scale;
        EXPECT_EQ(object->th->height(), c.shownHeight);
        EXPECT_DOUBLE_EQ(object->curScale, c.curScale);
        ASSERT_TRUE(object->thm());
        EXPECT_EQ(object->thm()->width(), c.shownWidth);
    }
    const Ref<wapic> empty = tool(nullptr);
    // A marker value: the early return for a missing picture must leave the scroll position
    // untouched too.
    empty->Data()->posl = 99;
    empty->mThumb(pane(800, 600));
    EXPECT_FALSE(empty->th);
    EXPECT_EQ(empty->Data()->posl, 99) << "no picture: nothing written";
}

TEST_F(PictureRendering, SinglePicturesAskBeforeALargeEnlargementAndKeepLowMemoryUnscaled)
{
    const Ref<CountingPane> single = pane(800, 600, true);
    const Ref<wapic> shown = single->picx[0];
    shown->p = picture(2000, 1500, green);
    // The scale is slide[0] + 4 x slide[1] = 5, so the target is 2000 x 5 = 10000 pixels, the
    // number in the question.
    shown->Data()->slide[0] = 1;
    shown->Data()->slide[1] = 1;
    // The answer has to be scripted before mThumb, which asks during the call; Escape counts as
    // "No".
    windows.Script(ScriptedWindows::PressEscape());
    shown->mThumb(single);
    ASSERT_EQ(windows.questions.size(), 1);
    EXPECT_EQ(windows.questions[0].message, QStringLiteral("Scale to 10000 pixels w/h?"));
    EXPECT_EQ(shown->th->width(), 2000) << "\"No\" shows the picture at its own size";
    // The pane's size is recorded even when the enlargement is refused.
    EXPECT_EQ(shown->Data()->iv[0], 800);
    EXPECT_EQ(shown->Data()->iv[1], 600);

    shown->p = picture(1000, 500, green);
    // Now 1 + 4 x 0.5 = 3, which makes the target 3000 wide.
    shown->Data()->slide[1] = 0.5;
    picturetools::SetAvailableMemorySource([] { return std::int64_t(50) << 20; });
    shown->mThumb(single);
    EXPECT_EQ(shown->th->width(), 1000) << "below 100 MiB a target above 2000 pixels stays unscaled";
    // The scale still belongs to the target of 3000, although the picture held is 1000 wide. Code
    // that maps between pane and picture must use curScale and not the width of th.
    EXPECT_DOUBLE_EQ(shown->curScale, 1.0 / 3);
    // The same request with 8 GiB reported is scaled in full, so it was the memory alone that held
    // it back.
    picturetools::SetAvailableMemorySource([] { return std::int64_t(8) << 30; });
    shown->mThumb(single);
    EXPECT_EQ(shown->th->width(), 3000);
    EXPECT_EQ(shown->th->height(), 1500);
    // The one question is still that of the first part.
    EXPECT_EQ(windows.questions.size(), 1) << "3000 pixels ask nothing";
}

TEST_F(PictureRendering, AMovedEditRegionShowsAtItsDestinationAndCoversItsOldPlace)
{
    for (bool mirrored : {false, true}) {
        SCOPED_TRACE(mirrored ? "mirrored" : "plain");
        const Ref<CountingPane> list = pane(800, 600);
        const Ref<wapic> object = tool(squareOnGreen());
        object->Data()->arList[2]->item.append(movedSquare(mirrored));
        object->mThumb(list);
        const Ref<Pocture> shown = object->thm();
        ASSERT_TRUE(shown);
        // The pixel positions below are picture coordinates, which holds at this scale alone.
        ASSERT_DOUBLE_EQ(object->curScale, 1.0);
        EXPECT_EQ(pixel(shown, 27, 55), green) << "the old place is covered from around the destination";
        EXPECT_EQ(pixel(shown, 42, 55), green);
        // The square runs from x 20 to 49 and its copy from 60 to 89, so the two don't overlap.
        // The plain copy of x 27 is at 67; mirrored, that place shows the other half.
        EXPECT_EQ(pixel(shown, 67, 55), mirrored ? yellow : red);
        EXPECT_EQ(pixel(shown, 82, 55), mirrored ? red : yellow);
        EXPECT_EQ(pixel(shown, 150, 20), green);
        // The edits are composed on a separate picture. Were they painted into th, a later
        // composition would start from a picture already edited.
        EXPECT_EQ(pixel(object->th, 27, 55), red) << "the display-size picture keeps the square";
        if (mirrored)
            EXPECT_TRUE(guitest::saveScreen(QStringLiteral("ui-picturetools"), QStringLiteral("region"), enlarged(shown, 3)));
    }
}

TEST_F(PictureRendering, BlurSoftensAnEdgeWithinItsRadiusAndLeavesItsInput)
{
    const Ref<Pocture> edge = picture(100, 60, qRgb(255, 255, 255));
    // The temporary painter ends with this statement, so the drawing is finished before the image
    // is copied.
    QPainter(&edge->pv->ModifiableImage()).fillRect(0, 0, 50, 60, Qt::black);
    // A deep copy, which still holds the old pixels if the blur should write into its input.
    const QImage before = edge->pv->image().copy();

    const Ref<Pocture> blurred = Module1::blurimage(edge, 2.9, 0);
    ASSERT_TRUE(blurred);
    EXPECT_NE(blurred, edge);
    EXPECT_EQ(edge->pv->image(), before) << "the input is unchanged";
    // The edge lies between x 49 and 50, so 48 and 51 are both within the radius of 2.9. Each side
    // must move towards the other without crossing the middle.
    const int nearDark = qRed(blurred->pv->image().pixel(48, 30));
    const int nearLight = qRed(blurred->pv->image().pixel(51, 30));
    EXPECT_GT(nearDark, 10);
    EXPECT_LT(nearDark, 128);
    EXPECT_GT(nearLight, 128);
    EXPECT_LT(nearLight, 245);
    EXPECT_EQ(qRed(blurred->pv->image().pixel(5, 30)), 0) << "beyond the radius nothing changes";
    EXPECT_EQ(qRed(blurred->pv->image().pixel(95, 30)), 255);
    EXPECT_EQ(Module1::blurimage(edge, 0, 0)->pv->image(), before) << "radius 0: a copy";

    // A mask blurs the same way, as the feathered edges need.
    const Ref<Pocture> mask = picture(100, 60, 0)->mask();
    QPainter(&mask->pv->ModifiableImage()).fillRect(0, 0, 50, 60, Qt::white);
    // Pixel 50 is the first one outside the white half; a value strictly between black and white
    // shows that the mask's edge has become gradual.
    const int feathered = qGray(Module1::blurimage(mask, 4.4, 0)->pv->image().pixel(50, 30));
    EXPECT_GT(feathered, 20);
    EXPECT_LT(feathered, 235);

    // A blurred picture shows its blurred form; its display-size picture
    // stays sharp.
    const Ref<wapic> object = tool(edge);
    object->blur = 1;
    object->mThumb(pane(800, 600));
    const int shownEdge = qRed(object->thm()->pv->image().pixel(49, 30));
    EXPECT_GT(shownEdge, 10);
    EXPECT_LT(shownEdge, 245);
    EXPECT_EQ(qRed(object->th->pv->image().pixel(49, 30)), 0);
    EXPECT_TRUE(guitest::saveScreen(QStringLiteral("ui-picturetools"), QStringLiteral("blur"), enlarged(object->thm(), 3)));
}

TEST_F(PictureRendering, PartialUnblurShowsTheSharpPictureThroughItsRegionsAndMasksHideTheirs)
{
    // Stripes two pixels wide, which the blur turns grey.
    const Ref<Pocture> stripes = picture(100, 60, qRgb(255, 255, 255));
    {
        QPainter paint(&stripes->pv->ModifiableImage());
        // Columns with x mod 4 of 0 or 1 are black and the others white, so x 20 is black and 22
        // white wherever the picture is still sharp.
        for (int x = 0; x < 100; x += 4)
            paint.fillRect(x, 0, 2, 60, Qt::black);
    }
    const auto rectangle = [](int x0, int y0, int x1, int y1) {
        auto region = New<polyg>();
        // A type 1 region is a rectangle given by two opposite corners.
        region->type = 1;
        region->x = {x0, x1};
        region->y = {y0, y1};
        return region;
    };
    // Switches on the use of list 0; its regions are the places where the sharp picture shows
    // through the blur.
    Globals::Prefs->SetInt(QStringLiteral("web weblist blur partial"), 1);
    const Ref<wapic> object = tool(stripes);
    object->blur = 2;
    object->Data()->arList[0]->item.append(rectangle(10, 10, 40, 40));
    object->Data()->arList[1]->item.append(rectangle(60, 0, 100, 60));
    object->mThumb(pane(800, 600));
    const Ref<Pocture> shown = object->thm();
    EXPECT_EQ(qRed(shown->pv->image().pixel(20, 20)), 0) << "sharp inside the partial-unblur region";
    EXPECT_EQ(qRed(shown->pv->image().pixel(22, 20)), 255);
    const int outside = qRed(shown->pv->image().pixel(50, 50));
    // Black and white in equal parts blur to about the middle of the range.
    EXPECT_GT(outside, 60);
    EXPECT_LT(outside, 200);
    const QImage& mask = shown->mask()->pv->image();
    // In the mask 255 hides and 0 shows.
    EXPECT_EQ(qGray(mask.pixel(80, 30)), 255) << "the mask region is hidden";
    EXPECT_EQ(qGray(mask.pixel(30, 30)), 0);

    Globals::Prefs->SetInt(QStringLiteral("web img tool invert"), 1);
    // Rebuilds the mask without a new mThumb. It is read through the thumbnail fetched earlier, so
    // the new mask must belong to that same picture.
    object->mThumbMask(pane(800, 600));
    EXPECT_EQ(qGray(shown->mask()->pv->image().pixel(80, 30)), 0) << "inverted, only the mask region shows";
    EXPECT_EQ(qGray(shown->mask()->pv->image().pixel(30, 30)), 255);
}

TEST_F(PictureRendering, ApplyingTheEditsBurnsThemIntoThePictureAtFullScaleAndKeepsTheView)
{
    const Ref<CountingPane> single = pane(800, 600, true);
    const Ref<wapic> object = tool(squareOnGreen());
    imgData& data = *object->Data();
    data.arList[2]->item.append(movedSquare(false));
    // The view's scale is 1.5. If the edits were burnt in at that scale, the picture would come
    // out 300 wide instead of 200.
    data.slide[0] = 0.5;
    data.slide[1] = 0.25;
    object->repoApplyPic(single);
    EXPECT_EQ(object->p->width(), 200) << "rendered at scale 1";
    EXPECT_EQ(pixel(object->p, 27, 55), green) << "the moved region left its old place";
    EXPECT_EQ(pixel(object->p, 67, 55), red);
    EXPECT_EQ(pixel(object->p, 82, 55), yellow);
    // The edits are now part of p. Regions left in the lists would be applied to it a second time
    // at the next rendering.
    for (int list = 0; list < 3; ++list)
        EXPECT_EQ(data.arList[size_t(list)]->Count(), 0) << "region list " << list;
    EXPECT_DOUBLE_EQ(data.slide[0], 0.5);
    EXPECT_DOUBLE_EQ(data.slide[1], 0.25);
    ASSERT_TRUE(object->thm());
    // 200 x 1.5, so the call has restored the view's scale and rendered the thumbnail again from
    // the new picture.
    EXPECT_EQ(object->thm()->width(), 300) << "shown again at 0.5 + 4 x 0.25";
}

} // namespace
