// Skin pictures, the interface zoom records and the store of stretched
// pictures, the one-colour skin picture helpers and the drawing record.
#include "platform/exceptions.h"
#include "tests/ui/kit/gfxtest.h"
#include "ui/kit/gfx/giffext.h"
#include "ui/kit/gfx/grapfuncs.h"
#include "ui/kit/gfx/grophicsbuffer.h"
#include "ui/kit/gfx/zoomrecords.h"
#include "ui/kit/controls/sc.h"
#include "ui/kit/controls/sccontainer.h"

#include <gtest/gtest.h>

using gfxtest::at;
using gfxtest::black;
using gfxtest::filled;
using gfxtest::white;
using platform::New;
using platform::Ref;

namespace {

// Black on its left half, white on its right.
Ref<Pocture> halfBlack(int width, int height)
{
    // No colour is set before the fill, so it relies on a new wrapper drawing in black. The
    // halving is whole-number division: at width 5 columns 0 and 1 turn black and the middle
    // column stays white.
    const Ref<Pocture> picture = filled(width, height, white);
    picture->Grophics()->FillRect(0, 0, width / 2, height);
    return picture;
}

} // namespace

TEST(SkinPicture, AnEmptyOneHasNothingToGive)
{
    // Without a picture the sizes read 0 and the picture getters give null instead of throwing, so
    // callers can ask first and test the result.
    giffext empty;
    EXPECT_EQ(empty.width(), 0);
    EXPECT_EQ(empty.orighei(), 0);
    EXPECT_FALSE(empty.p());
    EXPECT_FALSE(empty.Colorized({1, 2, 3, 0}));
    // The zoom is set to 1.5 so that stretching would have something to do; with no picture the
    // call returns early in effect, and scale stays 0.0 instead of becoming 1.5.
    gfxtest::Zooms zoom(1.5, 1.0);
    empty.storeoriginalandscale();
    EXPECT_FALSE(empty.originalp);
    EXPECT_EQ(empty.scale, 0.0);
}

// p() derives the drawn picture on the first call and hands out the same object afterwards. The
// flags and the mask are read at derivation, so code that changes them later must call reset()
// before the change shows.
TEST(SkinPicture, TheDrawnPictureIsDerivedOnceFromItsKind)
{
    const Ref<Pocture> held = halfBlack(10, 4);
    auto plain = New<giffext>(held);
    EXPECT_EQ(plain->p(), held) << "neither stencil nor mask: the held picture itself";
    EXPECT_EQ(plain->p(), plain->p());
    plain->asmask = true;
    EXPECT_EQ(plain->p(), held) << "a later setting waits for the next derivation";
    plain->reset();
    const Ref<Pocture> stencil = plain->p();
    EXPECT_NE(stencil, held);
    // In the 10-pixel picture columns 0 to 4 are black. Column 1 therefore comes out opaque in the
    // stencil and column 8, from the white half, transparent.
    EXPECT_EQ(gfxtest::opacity(stencil, 1, 1), 255) << "a stencil shows where the held picture is dark";
    EXPECT_EQ(gfxtest::opacity(stencil, 8, 1), 0);

    auto masked = New<giffext>(filled(10, 4, qRgb(0, 0, 255)));
    // The mask skin picture works the same way round as a stencil: its dark half lets the blue
    // through at column 1 and its white half hides it at column 8.
    masked->maskv = New<giffext>(halfBlack(10, 4));
    const Ref<Pocture> drawn = masked->p();
    EXPECT_EQ(at(drawn, 1, 1), qRgb(0, 0, 255));
    EXPECT_EQ(gfxtest::opacity(drawn, 8, 1), 0) << "masked by the mask skin picture";
    EXPECT_EQ(masked->mask(), drawn->mask());
}

// The setter compares by object. Passing the held picture again keeps the stretched copy and the
// stored original; another picture drops both.
TEST(SkinPicture, SettingThePictureResetsOnlyForAnotherOne)
{
    const Ref<Pocture> held = filled(10, 10, black);
    auto skin = New<giffext>(held);
    // At zoom 2 the stretched copy is a different object from the held one, so the comparison
    // after pv(held) can tell a kept state from a reset one.
    gfxtest::Zooms zoom(2.0, 1.0);
    skin->storeoriginalandscale();
    const Ref<Pocture> stretched = skin->p();
    skin->pv(held);
    EXPECT_EQ(skin->p(), stretched);
    EXPECT_EQ(skin->originalp, held);
    // The new picture is not stretched by the setter: the width reads 4 although the zoom is still
    // 2, until storeoriginalandscale() is called again.
    skin->pv(filled(4, 4, black));
    EXPECT_FALSE(skin->originalp);
    EXPECT_EQ(skin->width(), 4);
}

TEST(SkinPicture, StretchingToTheInterfaceZoomKeepsTheUnscaledPicture)
{
    const Ref<Pocture> held = filled(101, 33, black);
    auto skin = New<giffext>(held);
    {
        // A guizoom2 of 0.0 means no zoom is known yet. The call then leaves the held picture in
        // place, and the GUIzoom of 1.25 does not stand in for it.
        gfxtest::Zooms before(0.0, 1.25);
        skin->storeoriginalandscale();
        EXPECT_EQ(skin->p(), held) << "before the settings are applied nothing changes";
    }
    gfxtest::Zooms zoom(1.5, 1.0);
    skin->storeoriginalandscale();
    // Products are truncated: 101 x 1.5 = 151.5 gives 151, and 33 x 1.5 = 49.5 gives 49. While
    // stretched, pv() and orighei() still answer for the unscaled picture, whereas width() and
    // height() answer for the copy.
    EXPECT_EQ(skin->width(), 151);
    EXPECT_EQ(skin->height(), 49);
    EXPECT_EQ(skin->pv(), held);
    EXPECT_EQ(skin->orighei(), 33);
    const Ref<Pocture> copy = skin->p();
    skin->storeoriginalandscale();
    EXPECT_EQ(skin->p(), copy) << "the same factor again: nothing";
    // The factor is changed directly here; the Zooms object still restores the saved one when the
    // test ends. Starting from the unscaled picture matters because truncation would add up: 151 /
    // 1.5 is 100.67, which would come back as 100 instead of 101.
    ProGrophics::guizoom2 = 1.0;
    skin->storeoriginalandscale();
    EXPECT_NE(skin->p(), copy);
    EXPECT_EQ(skin->width(), 101) << "made anew from the unscaled picture";
    // 101 x 0.001 is 0.101, which truncates to 0 and is then raised to 1, since a picture needs at
    // least one pixel each way.
    ProGrophics::guizoom2 = 0.001;
    skin->storeoriginalandscale();
    EXPECT_EQ(skin->width(), 1) << "a product of 0 pixels gives a 1-pixel picture";
    EXPECT_EQ(skin->height(), 1);

    skin->resize(101, 33);
    EXPECT_FALSE(skin->originalp) << "resizing leaves the stretched state";
    EXPECT_NE(skin->pv(), held);
    EXPECT_EQ(skin->width(), 101);
}

TEST(SkinPicture, CopiesColouringAndClearing)
{
    auto source = New<giffext>(halfBlack(64, 32));
    source->name = "dplaybutton";
    source->maskname = "dplaybuttonmask";
    source->asmask = true;
    source->origwid = 7;
    source->scale = 1.5;
    // Duplicateno() takes over the names, the stencil flag, the original width and the scale but
    // not the picture. The caller must set one before the duplicate can draw anything.
    const Ref<giffext> duplicate = source->Duplicateno();
    EXPECT_EQ(duplicate->name, "dplaybutton");
    EXPECT_EQ(duplicate->maskname, "dplaybuttonmask");
    EXPECT_TRUE(duplicate->asmask);
    EXPECT_EQ(duplicate->origwid, 7);
    EXPECT_EQ(duplicate->scale, 1.5);
    EXPECT_FALSE(duplicate->pv());
    // The source is black at (1, 1), so reading white there proves that only the size was taken
    // over.
    auto blank = New<giffext>(source);
    EXPECT_EQ(blank->pv()->width(), 64);
    EXPECT_EQ(at(blank->pv(), 1, 1), white) << "a blank picture of the other's size, not a copy";

    auto icon = New<giffext>(halfBlack(10, 4));
    // The recoloured picture is kept and reused, so the result of the first call turns blue with
    // the second. A caller that needs two colours at once has to copy the first result.
    const Ref<Pocture> red = icon->Colorized({255, 0, 0, 0});
    const Ref<Pocture> blue = icon->Colorized({0, 0, 255, 0});
    EXPECT_EQ(red, blue) << "one picture, refilled";
    EXPECT_EQ(at(blue, 1, 1), qRgb(0, 0, 255));
    EXPECT_EQ(gfxtest::opacity(blue, 8, 1), 0);

    auto withMask = New<giffext>(filled(4, 4, black));
    withMask->maskv = New<giffext>(filled(4, 4, black));
    // The mask skin picture is held separately so that it can be examined after Clear(). Clearing
    // empties it but keeps the reference to it, so another skin picture sharing the same mask
    // would lose its mask picture as well.
    const Ref<giffext> mask = withMask->maskv;
    withMask->Clear();
    EXPECT_FALSE(withMask->pv());
    EXPECT_FALSE(mask->pv()) << "the shared mask skin picture is cleared too";
    EXPECT_EQ(withMask->maskv, mask);
}

TEST(ZoomRecords, CaptureGeometryAndCloseRows)
{
    auto control = New<sc>();
    control->lef = 10;
    control->topp = 7;
    control->wid = 100;
    control->hei = 21;
    // The record takes the control's place and size at construction. Its scale starts at 0.0, and
    // the background picture stays null for a plain control; for a container the record refers to
    // the same picture object.
    const sczoomoriginalproperties record(control);
    EXPECT_EQ(record.lef, 10);
    EXPECT_EQ(record.hei, 21);
    EXPECT_EQ(record.scale, 0.0);
    EXPECT_FALSE(record.bd);
    auto container = New<scContainer>();
    container->bdval = New<giffext>(filled(5, 5, black));
    EXPECT_EQ(sczoomoriginalproperties(container).bd, container->bdval);

    // Unscaled, the buttons touch: 10 + 31 = 41 and 41 + 31 = 72. At 1.5 the lefts truncate to 15,
    // 61 and 108 and the widths to 46, so the second ends at 107 and leaves one pixel open.
    // apply() keeps the first button and moves each later one to the end of the button before it.
    sczoombuttongroup row;
    for (const std::int64_t left : {10, 41, 72}) {
        auto button = New<sc>();
        button->lef = std::int64_t(left * 1.5);
        button->wid = std::int64_t(31 * 1.5);
        row.add(button);
    }
    EXPECT_EQ(row.scitem[2]->lef, 108) << "truncation left a gap";
    row.apply();
    EXPECT_EQ(row.scitem[0]->lef, 15);
    EXPECT_EQ(row.scitem[1]->lef, 61);
    EXPECT_EQ(row.scitem[2]->lef, 107);
    // A row of one has no neighbour to close up to, so the control stays at 10.
    sczoombuttongroup single;
    single.add(control);
    single.apply();
    EXPECT_EQ(control->lef, 10);
}

// The store is keyed by the target size alone, not by the name passed in. Loading another picture
// of the same target size redraws the shared object, so an earlier result shows its own picture
// only until the next load of that size.
TEST(ZoomRecords, StretchedPicturesAreSharedByTargetSize)
{
    images_scaled store;
    const Ref<Pocture> first = store.load(filled(100, 32, black), "any", 1.5);
    EXPECT_EQ(first->width(), 150);
    EXPECT_EQ(first->height(), 48);
    EXPECT_EQ(store.dict.value("150x48"), first);
    const Ref<Pocture> second = store.load(filled(100, 32, qRgb(0, 255, 0)), "other", 1.5);
    EXPECT_EQ(second, first);
    EXPECT_EQ(at(first, 10, 10), qRgb(0, 255, 0)) << "now showing the second picture";
    // The key is built from the plain products, 0x0, while the picture made for it is raised to 1
    // pixel wide.
    const Ref<Pocture> none = store.load(filled(100, 32, black), "", 0.0);
    EXPECT_EQ(none->width(), 1);
    EXPECT_TRUE(store.dict.contains("0x0"));
}

TEST(PictureHelpers, SilhouettesBlankCopiesAndDrawingRecords)
{
    // ufo() answers null both for no skin picture and for one without a picture, while PicAsMask()
    // throws for the latter, so callers must check before using it.
    EXPECT_FALSE(grapfuncs::ufo(nullptr));
    EXPECT_FALSE(grapfuncs::ufo(New<giffext>()));
    auto source = New<giffext>(filled(40, 20, black));
    source->name = "lrarr";
    source->scale = 2;
    const Ref<giffext> blank = grapfuncs::ufo(source);
    ASSERT_TRUE(blank);
    EXPECT_EQ(blank->width(), 40);
    EXPECT_EQ(blank->name, "lrarr");
    EXPECT_EQ(blank->scale, 2);
    EXPECT_EQ(at(blank->pv(), 5, 5), white);
    EXPECT_EQ(at(source->pv(), 5, 5), black);

    const Ref<giffext> silhouette = grapfuncs::PicAsMask({0, 128, 0, 0}, source);
    EXPECT_EQ(at(silhouette->p(), 5, 5), qRgb(0, 128, 0));
    EXPECT_EQ(gfxtest::opacity(silhouette->p(), 5, 5), 255);
    // hasMask() is asked rather than mask(), because mask() would itself make a mask.
    EXPECT_FALSE(source->pv()->hasMask()) << "the source is not changed";
    EXPECT_THROW(grapfuncs::PicAsMask({}, New<giffext>()), platform::MissingObjectException);

    // The two pictures look alike but are separate objects. Compare() needs the same object and
    // equal numbers, so a record made with b does not match, nor does one whose last number is 9
    // instead of 8.
    const Ref<Pocture> a = filled(2, 2, black);
    const Ref<Pocture> b = filled(2, 2, black);
    auto record = New<Grophicsbufferclass>(a, 1, 2, 3, 4, 5, 6, 7, 8);
    EXPECT_TRUE(record->Compare(record));
    EXPECT_TRUE(record->Compare(New<Grophicsbufferclass>(a, 1, 2, 3, 4, 5, 6, 7, 8)));
    EXPECT_FALSE(record->Compare(New<Grophicsbufferclass>(b, 1, 2, 3, 4, 5, 6, 7, 8))) << "by picture object";
    EXPECT_FALSE(record->Compare(New<Grophicsbufferclass>(a, 1, 2, 3, 4, 5, 6, 7, 9)));
    EXPECT_THROW(record->Compare(nullptr), platform::MissingObjectException);
}
