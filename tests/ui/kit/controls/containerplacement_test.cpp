// A container's placement record: applied to named children, blocked by a
// shared name, captured with numbered repeats; the named action record.
#include "../host/inputtest.h"

#include "base/dialogs/actioncontainer.h"
#include "base/values/devplacement.h"
#include "ui/kit/skinmanager/devplacements.h"
#include "base/globals/skincolors.h"
#include "platform/numbers.h"
#include "ui/kit/gfx/giffext.h"
#include "ui/kit/gfx/grophicscustom.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/kit/skin/picturecreation.h"
#include "platform/gui/picture.h"

using namespace inputtest;
using platform::New;
using platform::Ref;

namespace {

// A type of its own gives the container a placement name ending in "::Panel". The override counts
// the size requests instead of carrying them out.
class Panel : public scContainer {
public:
    void updatewidthheightife() override { ++sizeRequests; }
    int sizeRequests = 0;
};

class Placement : public Fixture {
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        // The records live in one global list. It is emptied here so that a lookup finds just what
        // the test adds, and put back in TearDown.
        saved = imageModul::devPlacementp;
        imageModul::devPlacementp.clear();
    }
    void TearDown() override
    {
        imageModul::devPlacementp = saved;
        Fixture::TearDown();
    }
    static Ref<devPlacementItem> item(const QString& name, std::int64_t l, std::int64_t t, std::int64_t w,
                                      std::int64_t h, std::int64_t vis = 1)
    {
        auto i = New<devPlacementItem>();
        i->sn = name;
        i->l = l;
        i->t = t;
        i->w = w;
        i->h = h;
        i->vis = vis;
        return i;
    }
    // The children start at (5, 5) with size 20 by 10, so a child that still reads 5, 5, 20, 10
    // was left alone. Names may repeat, which the blocking test relies on.
    Ref<Panel> panel(const QStringList& names)
    {
        auto p = New<Panel>();
        p->wid = 300;
        p->hei = 200;
        for (const QString& name : names) {
            auto child = probe(name, 20, 10);
            p->adder(0, child, 5, 5, true);
        }
        return p;
    }
    // The record also goes into the global list, where DevPlacementApply looks it up by the
    // container's placement name. The returned reference is to the same object.
    Ref<devPlacement> record(const QString& key, const QList<Ref<devPlacementItem>>& items)
    {
        auto r = New<devPlacement>();
        r->className = key;
        r->item = items;
        imageModul::devPlacementp.append(r);
        return r;
    }
    QList<Ref<devPlacement>> saved;
};

} // namespace

TEST_F(Placement, RecordMovesNamedChildren)
{
    auto p = panel({"a", "b", "c", "d"});
    ASSERT_TRUE(p->DevPlacementName().endsWith("::Panel"));
    record(p->DevPlacementName(), {item("a", -20, -5, 40, 30), item("b", 70, 8, 50, 40, 0), item("c", 9, 9, 1, 50),
                                    item("a", 99, 99, 99, 99)});
    p->DevPlacementApply();
    struct Expect {
        std::int64_t l, t, w, h;
    };
    // "a" takes its first item, with -20 and -5 raised to 0, and ignores the second. "b" has vis 0
    // and is put at left 6000, far outside the 300 wide panel. "c" asks for 1 by 50 and keeps its
    // old 20 by 10, so too small a width discards the height too. "d" has no item and stays.
    const Expect expected[] = {{0, 0, 40, 30}, {6000, 8, 50, 40}, {9, 9, 20, 10}, {5, 5, 20, 10}};
    for (std::size_t i = 0; i < 4; ++i) {
        const sc& c = *p->Controls[i];
        // Compared as vectors, so a failure prints all four numbers of the child at once.
        EXPECT_EQ((std::vector<std::int64_t>{c.lef, c.topp, c.wid, c.hei}),
                  (std::vector<std::int64_t>{expected[i].l, expected[i].t, expected[i].w, expected[i].h}))
            << c.s_name.toStdString();
    }
    // Opted out: the record is not applied.
    auto out = panel({"a"});
    // The child stays at left 5, where the first item for "a" would have put it at 0.
    out->nodevplacement = 1;
    out->DevPlacementApply();
    EXPECT_EQ(out->Controls[0]->lef, 5);
    p->updatewidthheightif();
    // The total is 1 for the whole test, so neither adding the children nor applying the record
    // asked for a new size.
    EXPECT_EQ(p->sizeRequests, 1);
}

TEST_F(Placement, SharedNamesBlockTheRecordAndCaptureNumbersThem)
{
    auto p = panel({"a", "a", "b"});
    // 2 is the answer for a name that two children share. The checks further down show 0 for a
    // lone blank name and 1 for a blank name next to a named child.
    EXPECT_EQ(p->Devplacementtest_validity(0), 2);
    p->writeDevPlacement(0);
    const Ref<devPlacement> captured = imageModul::devPlacementFor(p->DevPlacementName());
    ASSERT_TRUE(captured);
    QStringList names;
    for (const auto& i : captured->item)
        names << i->sn;
    // The second "a" is stored as "a2", so the names in the record are unique although those in
    // the container are not.
    EXPECT_EQ(names, QStringList({"a", "a2", "b"}));
    // The record is blocked for this container: nothing moves.
    captured->item[2]->l = 77;
    p->DevPlacementApply();
    // "b" has a name of its own and an item with left 77, yet it stays at 5: one shared name
    // blocks the record for the whole container.
    EXPECT_EQ(p->Controls[2]->lef, 5);
    // Mode 1 leaves the record empty; a blank name alone is valid.
    p->writeDevPlacement(1);
    // `captured` was fetched before this second write, so the record is emptied in place and not
    // replaced by a new one.
    EXPECT_TRUE(captured->item.isEmpty());
    EXPECT_EQ(panel({""})->Devplacementtest_validity(11), 0);
    EXPECT_EQ(panel({"", "x"})->Devplacementtest_validity(11), 1);

    // A plain container is captured under its own name.
    auto plain = New<scContainer>();
    // The lookup below finds this record by "mixer", the s_name, where a Panel's record goes under
    // a name built from its type.
    plain->s_name = "mixer";
    plain->writeDevPlacement(0);
    EXPECT_TRUE(imageModul::devPlacementFor("mixer"));
}

// The captions painted into a captioned container's background: on the line
// below their control, left, centred or right by the alignment, at the left
// edge for an alignment outside those; a plain container keeps its
// background, one that paints its own only hears the request.
TEST_F(Placement, CaptionsArePaintedBelowTheirControlsByTheirAlignment)
{
    const platform::Color savedIcon = MoreGlobals::ListColors[15];
    const platform::Color savedBack = MoreGlobals::ListColors[21];
    // White ink on a black ground lets the grey threshold of 128 tell the caption from the
    // background.
    MoreGlobals::ListColors[15] = {255, 255, 255, 0};
    MoreGlobals::ListColors[21] = {0, 0, 0, 0};
    // The leftmost and topmost ink of a caption "Len" under a control at
    // left 10, top 5, 40 by 20, with that alignment.
    const auto ink = [](std::int64_t align) {
        auto p = New<Panel>();
        p->wid = 100;
        p->hei = 50;
        p->usescontrollabels = 1;
        auto child = probe("knob", 40, 20);
        child->labelforbk = "Len";
        child->labelforbk_align = align;
        p->adder(0, child, 10, 5, true);
        p->usescontrollabels_refresh();
        // (1000, 1000) lies outside the 100 by 50 panel, so getting it back means there was no
        // background or no ink.
        QPoint first(1000, 1000);
        if (!p->BD())
            return first;
        const QImage image = p->BD()->pv()->pv->image();
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qGray(image.pixel(x, y)) > 128) {
                    // x and y are lowered independently, so the result is the top left corner of
                    // the ink's bounding box and need not be an inked pixel.
                    first.setX(std::min(first.x(), x));
                    first.setY(std::min(first.y(), y));
                }
        return first;
    };
    // The width has to be measured in the font and size the captions are painted with, or the
    // offsets expected below would be wrong.
    auto measure = New<GrophicsCustom>(Globals::DNewPocture(10, 10));
    measure->TextSize(9);
    measure->TextFont("System");
    const auto width = platform::Trunc(measure->strWid("Len", 0));
    const QPoint left = ink(0);
    ASSERT_LT(left.x(), 1000) << "the caption is drawn";
    // The control's lower edge is its top 5 plus its height 20.
    EXPECT_GE(left.y(), 25) << "below the control";
    // The control's centre is 10 + 20 = 30. For a caption 17 wide that gives 30 - 8.5 = 21.5, cut
    // to 21, which is 11 right of the left-aligned one. Comparing against left.x() cancels the
    // blank space before the first letter.
    const std::int64_t centred = platform::Trunc(double(platform::Trunc(10 + 40 / 2.0)) - double(width) / 2);
    EXPECT_EQ(ink(1).x() - left.x(), centred - 10);
    // Right-aligned, the caption ends at the control's right edge, 10 + 40 = 50.
    EXPECT_EQ(ink(2).x() - left.x(), 10 + 40 - width - 10);
    EXPECT_EQ(ink(5).x() - left.x(), -10);

    auto plain = panel({"a"});
    plain->Controls[0]->labelforbk = "x";
    plain->usescontrollabels_refresh();
    // Without usescontrollabels the refresh does not even create a background picture, although
    // the child has a caption.
    EXPECT_FALSE(plain->BD());
    auto own = New<Panel>();
    own->wid = 100;
    own->hei = 50;
    own->usescontrollabels = 1;
    own->usescontrollabels_customrefresh = 1;
    own->usescontrollabels_refresh();
    EXPECT_FALSE(own->BD()) << "a container that paints its own labels";
    MoreGlobals::ListColors[15] = savedIcon;
    MoreGlobals::ListColors[21] = savedBack;
}

TEST(ActionRecord, SlotsAndTheFirstValue)
{
    const ActionContainer empty;
    EXPECT_TRUE(empty.Action.isEmpty());
    // Slot 10 can be read on an empty record and is null, like the slots that nobody has set.
    EXPECT_TRUE(empty.Value[10].IsNull());
    ActionContainer done("fadeedit done", platform::Variant(std::int64_t(5)));
    EXPECT_EQ(done.Action, "fadeedit done");
    EXPECT_EQ(done.Value[0].IntegerValue(), 5);
    done.Value[2] = platform::Variant(QStringLiteral("name"));
    // Filling slot 2 does not touch slot 1, so a null may stand between two values.
    EXPECT_TRUE(done.Value[1].IsNull());
}
