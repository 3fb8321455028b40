// A container's placement record: applied to named children, blocked by a
// shared name, captured with numbered repeats; the named action record.
#include "../host/inputtest.h"

#include "base/dialogs/actioncontainer.h"
#include "base/values/devplacement.h"
#include "ui/kit/skinmanager/devplacements.h"

using namespace inputtest;
using platform::New;
using platform::Ref;

namespace {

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
    const Expect expected[] = {{0, 0, 40, 30}, {6000, 8, 50, 40}, {9, 9, 20, 10}, {5, 5, 20, 10}};
    for (std::size_t i = 0; i < 4; ++i) {
        const sc& c = *p->Controls[i];
        EXPECT_EQ((std::vector<std::int64_t>{c.lef, c.topp, c.wid, c.hei}),
                  (std::vector<std::int64_t>{expected[i].l, expected[i].t, expected[i].w, expected[i].h}))
            << c.s_name.toStdString();
    }
    // Opted out: the record is not applied.
    auto out = panel({"a"});
    out->nodevplacement = 1;
    out->DevPlacementApply();
    EXPECT_EQ(out->Controls[0]->lef, 5);
    p->updatewidthheightif();
    EXPECT_EQ(p->sizeRequests, 1);
}

TEST_F(Placement, SharedNamesBlockTheRecordAndCaptureNumbersThem)
{
    auto p = panel({"a", "a", "b"});
    EXPECT_EQ(p->Devplacementtest_validity(0), 2);
    p->writeDevPlacement(0);
    const Ref<devPlacement> captured = imageModul::devPlacementFor(p->DevPlacementName());
    ASSERT_TRUE(captured);
    QStringList names;
    for (const auto& i : captured->item)
        names << i->sn;
    EXPECT_EQ(names, QStringList({"a", "a2", "b"}));
    // The record is blocked for this container: nothing moves.
    captured->item[2]->l = 77;
    p->DevPlacementApply();
    EXPECT_EQ(p->Controls[2]->lef, 5);
    // Mode 1 leaves the record empty; a blank name alone is valid.
    p->writeDevPlacement(1);
    EXPECT_TRUE(captured->item.isEmpty());
    EXPECT_EQ(panel({""})->Devplacementtest_validity(11), 0);
    EXPECT_EQ(panel({"", "x"})->Devplacementtest_validity(11), 1);

    // A plain container is captured under its own name.
    auto plain = New<scContainer>();
    plain->s_name = "mixer";
    plain->writeDevPlacement(0);
    EXPECT_TRUE(imageModul::devPlacementFor("mixer"));
}

TEST(ActionRecord, SlotsAndTheFirstValue)
{
    const ActionContainer empty;
    EXPECT_TRUE(empty.Action.isEmpty());
    EXPECT_TRUE(empty.Value[10].IsNull());
    ActionContainer done("fadeedit done", platform::Variant(std::int64_t(5)));
    EXPECT_EQ(done.Action, "fadeedit done");
    EXPECT_EQ(done.Value[0].IntegerValue(), 5);
    done.Value[2] = platform::Variant(QStringLiteral("name"));
    EXPECT_TRUE(done.Value[1].IsNull());
}
