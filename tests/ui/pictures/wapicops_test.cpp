// The picture tool object's own operations: the source picture made by the
// reflection, the margin of an edit region, the scroll bounds, the undo of
// the last edit region, the link records, the displayed thumbnail of the
// current mode and the print rendering.
#include "tests/ui/pictures/picturetoolstest.h"

#include "platform/exceptions.h"

using platform::New;
using platform::Ref;
using namespace picturetoolstest;

namespace {

// The operations are called directly, without mouse or window. Where edit data is needed the
// object comes from tool() or a pane; a bare wapic has none, and its Data() throws.
class PictureToolObject : public Fixture {};

TEST_F(PictureToolObject, TheReflectionDoublesTheHeightWithThePictureBelowOnceAtEveryCall)
{
    const Ref<wapic> object = tool(picture(300, 200, qRgb(200, 30, 30)));
    // mods[2] switches the reflection on.
    object->Data()->mods[2] = 1;
    object->flipRotate();
    ASSERT_EQ(object->p->width(), 300);
    EXPECT_EQ(object->p->height(), 400);
    EXPECT_EQ(pixel(object->p, 150, 300), qRgb(200, 30, 30)) << "the picture from y = 200";
    // Were the result built from p, a second call would double 400 to 800.
    object->flipRotate();
    EXPECT_EQ(object->p->height(), 400) << "each call starts again from pf";

    object->Data()->mods = {};
    object->Data()->rotate = 4;
    object->flipRotate();
    // Four quarter turns amount to none, so p becomes the very object pf and not a copy. Anything
    // painted into p would then change the source as well.
    EXPECT_EQ(object->p, object->pf) << "not turned: the same picture";

    // Missing edit data is tolerated and leaves p alone, whereas a missing pl is an error. The
    // order matters here, as the data is reached through pl.
    object->pl->imgDatap = nullptr;
    const Ref<Pocture> before = object->p;
    object->flipRotate();
    EXPECT_EQ(object->p, before) << "without edit data nothing happens";
    object->pl = nullptr;
    EXPECT_THROW(object->flipRotate(), platform::MissingObjectException);
}

TEST_F(PictureToolObject, TheMarginOfAnEditRegionFollowsItsFeatherKind)
{
    const Ref<wapic> object = New<wapic>();
    // Kinds 1 and 2 have margins, and the match is exact: 1.5 is not rounded to either and gives 0
    // like the unknown 3.
    const std::pair<double, std::int64_t> cases[] = {{1.0, 6}, {2.0, 17}, {0.0, 0}, {1.5, 0}, {3.0, 0}};
    for (const auto& [kind, margin] : cases) {
        auto region = New<polyg>();
        region->prop[10] = kind;
        EXPECT_EQ(object->krepoblurbord(region), margin) << kind;
    }
    EXPECT_THROW(object->krepoblurbord(nullptr), platform::MissingObjectException);
}

TEST_F(PictureToolObject, TheScrollOffsetsStayWithinThePane)
{
    const Ref<CountingPane> shown = pane(800, 600);
    const Ref<wapic> object = tool(picture(10, 10, 0));
    // The bounds follow this displayed thumbnail; the 10 x 10 source has no part in them.
    object->thmv = picture(1000, 500, 0);
    // A picture 1000 wide in a pane of 800 may move left by at most 200, so 50 is pulled back to 0
    // and -300 to -200, while -150 lies in range.
    const std::pair<std::int64_t, std::int64_t> wide[] = {{50, 0}, {-300, -200}, {-150, -150}};
    for (const auto& [given, kept] : wide) {
        object->Data()->posl = given;
        object->posltBounds(shown);
        EXPECT_EQ(object->Data()->posl, kept) << given;
    }
    // The height of 500 is less than the pane's 600, so there is nothing to scroll and the top is
    // fixed at 600 - 500 = 100.
    EXPECT_EQ(object->Data()->post, 100) << "a lower picture sits at the pane's foot";
    object->thmv = nullptr;
    object->Data()->posl = 55;
    object->posltBounds(shown);
    EXPECT_EQ(object->Data()->posl, 55) << "no thumbnail: nothing changes";
}

TEST_F(PictureToolObject, UndoTakesBackTheLastEditRegionAndRedrawsIt)
{
    const Ref<CountingPane> shown = pane(400, 300);
    const Ref<wapic> object = tool(picture(100, 80, qRgb(0, 128, 0)));
    // Renders the thumbnail first; this does not count as a draw, so the counter still starts at
    // 0.
    object->mThumb(shown);
    object->unrepo(shown);
    EXPECT_EQ(shown->draws, 0) << "no edit regions: nothing drawn";
    polygar& edits = *object->Data()->arList[2];
    for (int i = 0; i < 3; ++i)
        edits.item.append(New<polyg>());
    // Held before the undo, because the regions are alike and can be told apart just by identity.
    const Ref<polyg> first = edits.item[0], second = edits.item[1];
    object->unrepo(shown);
    EXPECT_EQ(edits.item, (QList<Ref<polyg>>{first, second}));
    EXPECT_EQ(shown->draws, 1);
    // The redraw names this object as the one to draw.
    EXPECT_EQ(shown->drawmodet.value(0), object);
}

TEST_F(PictureToolObject, LinkRecordsAreNewEachTime)
{
    const Ref<wapic> object = New<wapic>();
    object->url = QStringLiteral("A");
    object->link = QStringLiteral("B");
    // Separate records with the same contents, so a caller may change one without touching the
    // other.
    const Ref<wurl> one = object->wurl(), two = object->wurl();
    EXPECT_NE(one, two);
    EXPECT_EQ(one->url, QStringLiteral("A"));
    EXPECT_EQ(one->link, QStringLiteral("B"));
    EXPECT_EQ(one->pos, 0);
    EXPECT_EQ(one->addit, 0);
}

TEST_F(PictureToolObject, ThePrintModeHasItsOwnThumbnailAndThePrintLeavesTheZoom)
{
    const Ref<wapic> object = New<wapic>();
    EXPECT_FALSE(object->thm());
    EXPECT_THROW(object->Data(), platform::MissingObjectException);
    const Ref<Pocture> screen = picture(2, 2, 0), paper = picture(3, 3, 0);
    // The setter and the getter both pick their slot by printmode. Setting the paper picture in
    // print mode must therefore leave thmv as it was.
    object->thm(screen);
    object->printmode = 1;
    object->thm(paper);
    EXPECT_EQ(object->thm(), paper);
    EXPECT_EQ(object->thmv, screen);
    object->printmode = 0;
    EXPECT_EQ(object->thm(), screen);

    const Ref<CountingPane> single = pane(300, 200, true);
    const Ref<wapic> shown = single->picx[0];
    shown->p = picture(120, 90, qRgb(10, 20, 30));
    // These give a screen scale of 0.5 + 4 x 0.25 = 1.5, which differs from the print's scale of
    // 1, so a print made at the wrong scale would show in the width.
    shown->Data()->slide[0] = 0.5;
    shown->Data()->slide[1] = 0.25;
    shown->makePrint(single);
    EXPECT_EQ(shown->Data()->slide[0], 0.5);
    EXPECT_EQ(shown->Data()->slide[1], 0.25);
    // Left at 1, this would make later calls of thm() answer with the print picture.
    EXPECT_EQ(shown->printmode, 0);
    ASSERT_TRUE(shown->thm_print);
    EXPECT_EQ(shown->thm_print->width(), 120) << "printed at the picture's own size";
    // The test doesn't call mThumb itself, so this width of 120 x 1.5 shows that makePrint also
    // renders the screen thumbnail again.
    EXPECT_EQ(shown->thmv->width(), 180) << "the screen at 0.5 + 4 x 0.25";
}

} // namespace
