// The invisible panel container: a panel placed nowhere whose children live
// straight on the host canvas. Its owner's rectangle, visibility flag and
// tab drive the subclass's layout; the children find their canvas and send
// their events through the panel. Laid out by a layout group on an
// offscreen canvas and grabbed.
#include "../kit/host/inputtest.h"

#include "tests/support/guiapp.h"
#include "ui/kit/widgets/panels/sccontainerinvisibleg.h"
#include "ui/kit/widgets/panels/sccontainerinvisible.h"
#include "base/values/tabclass.h"

using platform::New;
using platform::Ref;

namespace {

const platform::Color red{200, 60, 60}, blue{60, 80, 200};

// A panel of two children: a 20-pixel header strip, shown when the tab's
// first playlist flag is set, above a body that takes the rest. It answers
// its smallest width only, and writes down the children's events.
class StripPanel : public scContainerInvisible {
public:
    explicit StripPanel(const Ref<pgui>& canvas)
    {
        Parentx = canvas;
        header = New<hosttest::Filled>(red);
        body = New<hosttest::Filled>(blue);
        header->s_name = QStringLiteral("header");
        body->s_name = QStringLiteral("body");
        for (const Ref<hosttest::Filled>& child : {header, body}) {
            child->bounder(0, 0, 30, 10);
            canvas->adder(0, child, 0, 0, false, false);
        }
    }
    // The event parent is set once the panel is shared.
    void adopt()
    {
        header->parentInv = platform::Self(this);
        body->parentInv = platform::Self(this);
    }
    std::int64_t eMinWidth() override { return 120; }
    void eSetPositions() override
    {
        ++layouts;
        const bool withHeader = tab->ShowPlaylistSub[0];
        header->bounder(left, top, width, 20);
        header->s_visible(false, isVisible && withHeader);
        const std::int64_t bodyTop = withHeader ? top + 20 : top;
        body->bounder(left, bodyTop, width, height - (bodyTop - top));
        body->s_visible(false, isVisible);
    }
    platform::Variant interfacEvents(const QString& name, const platform::Variant& v, std::int64_t code,
                                     std::int64_t, const Ref<sc>&, bool, bool) override
    {
        events << name + ":" + QString::number(code) + ":" + v.StringValue();
        return platform::Variant(std::int64_t(7));
    }
    Ref<hosttest::Filled> header, body;
    int layouts = 0;
    QStringList events;
};

struct Box {
    std::int64_t l, t, w, h;
    bool shown;
    bool operator==(const Box&) const = default;
};
Box boxOf(const sc& c) { return {c.lef, c.topp, c.wid, c.hei, c.s_Visibleget()}; }
std::ostream& operator<<(std::ostream& os, const Box& b)
{
    return os << b.l << "," << b.t << " " << b.w << "x" << b.h << (b.shown ? " shown" : " hidden");
}

class InvisiblePanel : public inputtest::Fixture {
protected:
    Ref<StripPanel> panel()
    {
        auto p = New<StripPanel>(canvas);
        p->adopt();
        made.push_back(p);
        return p;
    }
    void TearDown() override
    {
        // A child's event parent holds the panel, which holds the child.
        for (const Ref<StripPanel>& p : made) {
            p->header->parentInv = nullptr;
            p->body->parentInv = nullptr;
        }
        made.clear();
        inputtest::Fixture::TearDown();
    }
    std::vector<Ref<StripPanel>> made;
    // A tab that shows (or hides) the header.
    static Ref<TabClass> tab(bool header)
    {
        auto t = New<TabClass>();
        t->ShowPlaylistSub[0] = header;
        return t;
    }
};

} // namespace

TEST_F(InvisiblePanel, ALayoutGroupPlacesTheChildrenInTheRectangleForTheTab)
{
    makeCanvas(600, 300);
    auto p = panel();
    auto group = New<scContainerInvisibleG>(p);
    group->left = 100;
    group->top = 40;
    group->width = 300;
    group->height = 200;
    group->Visible(true, true);
    EXPECT_EQ(p->layouts, 0) << "no layout before a tab";
    const Ref<TabClass> withHeader = tab(true);
    group->SetPositions(withHeader);
    EXPECT_EQ(p->tab, withHeader);
    EXPECT_EQ(boxOf(*p->header), (Box{100, 40, 300, 20, true}));
    EXPECT_EQ(boxOf(*p->body), (Box{100, 60, 300, 180, true}));

    canvas->DrawAll(nullptr, false, 0);
    const QImage shot = canvas->dbpv->pv->image().copy(0, 0, 600, 300);
    EXPECT_TRUE(guitest::saveScreen(QStringLiteral("ui-songlist"), QStringLiteral("invisible-panel"), shot));
    EXPECT_EQ(hosttest::at(shot, 100, 40), red);
    EXPECT_EQ(hosttest::at(shot, 399, 59), red);
    EXPECT_EQ(hosttest::at(shot, 100, 60), blue);
    EXPECT_EQ(hosttest::at(shot, 399, 239), blue);
    EXPECT_NE(hosttest::at(shot, 99, 100), blue) << "nothing outside the rectangle";
    EXPECT_NE(hosttest::at(shot, 250, 240), blue);

    // Another tab without the header: the body takes the whole rectangle.
    group->SetPositions(tab(false));
    EXPECT_FALSE(p->header->s_Visibleget());
    EXPECT_EQ(boxOf(*p->body), (Box{100, 40, 300, 200, true}));
    EXPECT_EQ(p->layouts, 2);

    // The panel itself is no node of the canvas's tree.
    for (const auto* list : {&canvas->Controls, &canvas->allcontrols})
        EXPECT_EQ(std::count(list->begin(), list->end(), Ref<sc>(p)), 0);
    EXPECT_EQ(std::count(canvas->Controls.begin(), canvas->Controls.end(), Ref<sc>(p->body)), 1);
}

TEST_F(InvisiblePanel, VisibilityAloneLaysOutOnlyOnceATabIsKnown)
{
    makeCanvas(400, 300);
    auto p = panel();
    // Before any layout: only the flag changes, the children keep their
    // sizes.
    p->Visible(false, true);
    EXPECT_TRUE(p->isVisible);
    EXPECT_EQ(p->layouts, 0);
    EXPECT_EQ(boxOf(*p->body), (Box{0, 0, 30, 10, true}));

    p->left = 10;
    p->top = 20;
    p->width = 200;
    p->height = 100;
    const Ref<TabClass> t = tab(true);
    p->SetPositions(t);
    p->SetPositions(t);
    EXPECT_EQ(p->layouts, 2);
    EXPECT_EQ(boxOf(*p->body), (Box{10, 40, 200, 80, true})) << "the same result twice";

    // Hiding without a layout hides nothing yet.
    p->Visible(true, false);
    EXPECT_FALSE(p->isVisible);
    EXPECT_EQ(p->layouts, 2);
    EXPECT_TRUE(p->body->s_Visibleget());

    // With a layout: the stored tab and the rectangle as it is now.
    p->left = 50;
    p->width = 120;
    p->Visible(false, true);
    EXPECT_EQ(p->layouts, 3);
    EXPECT_EQ(p->tab, t);
    EXPECT_EQ(boxOf(*p->header), (Box{50, 20, 120, 20, true}));
    p->Visible(false, false);
    EXPECT_FALSE(p->header->s_Visibleget());
    EXPECT_FALSE(p->body->s_Visibleget());
}

TEST_F(InvisiblePanel, TheChildrenReachTheirCanvasAndThePanelThroughTheirEventParent)
{
    makeCanvas(400, 300);
    auto p = panel();
    EXPECT_EQ(p->body->parentPGUi(), Ref<pgui>(canvas));
    EXPECT_FALSE(p->parentp()) << "the panel has no holder";
    EXPECT_EQ(p->body->interfaceEvents(platform::Variant(0.5), 2).IntegerValue(), 7);
    EXPECT_EQ(p->events, QStringList{"body:2:0.5"});

    // Smallest sizes: answered width, unanswered height.
    EXPECT_EQ(p->MinWidth(), 120);
    EXPECT_EQ(p->Minheight(), 0);
    auto plain = New<scContainerInvisible>();
    EXPECT_EQ(plain->MinWidth(), 0);
    EXPECT_FALSE(plain->childrenHost()) << "no canvas before the subclass names one";
    plain->SetPositions(tab(true));
    EXPECT_TRUE(plain->tab);
}
