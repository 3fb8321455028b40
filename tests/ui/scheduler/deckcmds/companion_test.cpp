// The layout pass's placement of one panel, or of a panel with a companion
// to its right on the same row: where each goes at each interface zoom, how
// far the running top moves, and the panels the user's show/hide command
// keeps out.
#include "base/globals/globalsettings.h"
#include "ui/main/layout/panelhiding.h"
#include "platform/dictionary.h"
#include "platform/exceptions.h"
#include "ui/kit/controls/sc.h"
#include "ui/kit/skin/progrophics.h"
#include "ui/main/maw.h"

#include <gtest/gtest.h>

namespace {

using platform::New;
using platform::Ref;

class Companion : public ::testing::Test {
protected:
    void SetUp() override
    {
        savedZoom = ProGrophics::guizoom2;
        savedHidden = prefmo::showhidedevicesabovecursordict;
        savedName = Globals::UpdUIAddDevLaststr;
        prefmo::showhidedevicesabovecursordict = nullptr;
        Globals::UpdUIAddDevLaststr = QStringLiteral("Deck Loop");
        window->tabl = 8;
        first->hei = 120;
        second->hei = 300; // taller than the first: it does not count
        first->scid = 7001;
        second->scid = 7002;
    }
    void TearDown() override
    {
        ProGrophics::guizoom2 = savedZoom;
        prefmo::showhidedevicesabovecursordict = savedHidden;
        Globals::UpdUIAddDevLaststr = savedName;
    }
    static void hide(const Ref<sc>& panel)
    {
        if (!prefmo::showhidedevicesabovecursordict)
            prefmo::showhidedevicesabovecursordict = New<platform::Dictionary>();
        prefmo::showhidedevicesabovecursordict->SetValue(platform::Variant(panel->scid), platform::Variant(true));
    }

    Ref<maw> window = New<maw>();
    Ref<sc> first = New<sc>();
    Ref<sc> second = New<sc>();
    double savedZoom = 1;
    Ref<platform::Dictionary> savedHidden;
    QString savedName;
};

TEST_F(Companion, TheCompanionStandsHalfAColumnToTheRightAtEachZoom)
{
    struct Case {
        double zoom;
        std::int64_t left;
    };
    for (const Case c : {Case{1, 8 + 512}, Case{1.25, 8 + 640}, Case{1.5, 8 + 768}}) {
        SCOPED_TRACE(c.zoom);
        ProGrophics::guizoom2 = c.zoom;
        first->s_visible(false, false);
        second->s_visible(false, false);
        std::int64_t top = 40;
        window->UpdUIAddDevM(top, first, second);
        EXPECT_TRUE(first->s_Visibleget());
        EXPECT_TRUE(second->s_Visibleget());
        EXPECT_EQ(first->lef, 8);
        EXPECT_EQ(second->lef, c.left);
        EXPECT_EQ(first->topp, 40);
        EXPECT_EQ(second->topp, 40);
        EXPECT_EQ(first->helpWheret, QStringLiteral("Deck Loop"));
        EXPECT_EQ(second->helpWheret, QStringLiteral("Deck Loop"));
        EXPECT_EQ(top, 160) << "only the first panel's height moves the top";

        // Asked again in the same pass: placed once, the top moved once.
        first->topp = 999;
        window->UpdUIAddDevM(top, first, second);
        EXPECT_EQ(top, 160);
        EXPECT_EQ(first->topp, 999);
    }
}

TEST_F(Companion, APanelTheUserHidKeepsItsRowEmpty)
{
    ProGrophics::guizoom2 = 1.5;
    EXPECT_FALSE(maw::updUItestifhidden(first)) << "before the show/hide command was ever used";
    EXPECT_FALSE(maw::updUItestifhidden(nullptr));

    for (const Ref<sc>& hidden : {second, first}) {
        SCOPED_TRACE(hidden == first ? "the panel hidden" : "its companion hidden");
        prefmo::showhidedevicesabovecursordict = nullptr;
        hide(hidden);
        EXPECT_TRUE(maw::updUItestifhidden(hidden));
        first->s_visible(false, false);
        second->s_visible(false, false);
        std::int64_t top = 40;
        window->UpdUIAddDevM(top, first, second);
        EXPECT_FALSE(first->s_Visibleget());
        EXPECT_FALSE(second->s_Visibleget());
        EXPECT_EQ(top, 40);
    }

    // Alone, a panel whose companion is hidden elsewhere is placed.
    std::int64_t top = 40;
    prefmo::showhidedevicesabovecursordict = nullptr;
    hide(second);
    window->UpdUIAddDevM(top, first, nullptr);
    EXPECT_TRUE(first->s_Visibleget());
    EXPECT_EQ(top, 160);

    EXPECT_THROW(window->UpdUIAddDevM(top, nullptr, second), platform::MissingObjectException);
}

} // namespace
