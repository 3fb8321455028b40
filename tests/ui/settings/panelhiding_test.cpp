// Hiding the main window's top-level panels by the pointer: four stacked
// panels on the main canvas, which sits 40 pixels below the window's top,
// with the pointer in the second one (30 pixels above its bottom, closer
// than the canvas is to the window's top) or on the edge of two; each case
// runs a row of key actions from a fresh start and names the panels left
// out of the hidden set, which the next layout pass does not place.
#include "pointertest.h"

#include "ui/main/layout/panelhiding.h"

using namespace pointertest;
using platform::Color;
using platform::Ref;

namespace {

const std::array<Color, 4> colours{Color{200, 40, 40}, Color{40, 200, 40}, Color{40, 40, 200}, Color{200, 200, 40}};

class PanelHiding : public Fixture {
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        makeMain(400, 400);
        for (std::size_t i = 0; i < panels.size(); ++i) {
            panels[i] = hosttest::Fixture::filled(colours[i], 0, std::int64_t(i) * 100, 400, 100);
            canvas->adder(0, panels[i], 0, std::int64_t(i) * 100, false, false);
        }
        canvas->DrawAll(nullptr, false, 0);
    }
    void TearDown() override
    {
        prefmo::showhidedevicesabovecursordict = nullptr;
        prefmo::showhidedevicesabovecursordictb = nullptr;
        Fixture::TearDown();
    }
    // The panels the user has not hidden, "A" to "D" from the top.
    QString showing() const
    {
        QString names;
        for (std::size_t i = 0; i < panels.size(); ++i)
            if (!maw::updUItestifhidden(panels[i]))
                names += QChar('A' + int(i));
        return names;
    }
    // What the layout pass of a built window does with these panels: those
    // the user hid are left out, the others shown.
    void layOut() const
    {
        for (const Ref<hosttest::Filled>& panel : panels)
            panel->s_visible(false, !maw::updUItestifhidden(panel));
    }
    std::array<Ref<hosttest::Filled>, 4> panels;
};

} // namespace

TEST_F(PanelHiding, KeyActionsHideAndShowThePanelsAroundThePointerRow)
{
    struct Case {
        const char* what;
        std::vector<std::int64_t> types;
        int row;
        QString showing;
        std::int64_t layouts;
    };
    for (const Case& c : {
             Case{"above", {0}, 170, "BCD", 1},
             Case{"above again shows all", {0, 0}, 170, "ABCD", 2},
             Case{"below", {2}, 170, "AB", 1},
             Case{"above and below", {3}, 170, "B", 1},
             Case{"above from the edge of two panels", {0}, 200, "BCD", 1},
             Case{"below from the edge of two panels", {2}, 200, "ABC", 1},
             Case{"around the edge of two panels", {3}, 200, "BC", 1},
             Case{"reset all", {3, 1}, 170, "ABCD", 2},
             Case{"above, below, previous", {0, 2, 4}, 170, "BCD", 3},
             Case{"previous before any step", {4}, 170, "ABCD", 0},
             Case{"an unknown type acts as a second press", {0, 9}, 170, "ABCD", 2},
         }) {
        SCOPED_TRACE(c.what);
        prefmo::showhidedevicesabovecursordict = nullptr;
        prefmo::showhidedevicesabovecursordictb = nullptr;
        layOut();
        ASSERT_EQ(showing(), "ABCD");
        maw::UpdUICount = 0;
        pointerAt(10, c.row);
        for (std::int64_t type : c.types) {
            prefmo::showhidedevicesabovecursor(type);
            layOut();
        }
        EXPECT_EQ(showing(), c.showing);
        EXPECT_EQ(maw::UpdUICount, c.layouts);
    }
}

// A panel without an identifier gets one before it enters the hidden set.
TEST_F(PanelHiding, HiddenPanelsAreKeptByTheirIdentifier)
{
    panels[0]->scid = 0;
    pointerAt(10, 250);
    prefmo::showhidedevicesabovecursor(0);
    layOut();
    EXPECT_EQ(showing(), "CD");
    EXPECT_NE(panels[0]->scid, 0);
    EXPECT_NE(panels[0]->scid, panels[1]->scid);
    EXPECT_FALSE(maw::updUItestifhidden(nullptr));

    prefmo::showhidedevicesabovecursor(1);
    EXPECT_EQ(showing(), "ABCD");
}
