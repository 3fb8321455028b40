// The main playlist panel's construction and layout: the children it makes
// and registers, its smallest width for the tab, where each child goes for
// the tab's flags, and what shows when the panel is hidden.
#include "playlistpaneltest.h"

#include <algorithm>

#include "ui/decks/panel/editorcontainer.h"
#include "ui/decks/prelisten/ppreviewview.h"
#include "ui/kit/buttons/fourmodebuttonra.h"
#include "ui/kit/lists/plisterscrollbars.h"
#include "ui/kit/values/displays/statusbarsc.h"
#include "ui/library/playlistsaveoptionssc.h"
#include "ui/controls/advancedbuttonra.h"

using platform::New;
using platform::Ref;

namespace {

// The flags of ShowPlaylistSub the panel reads.
constexpr std::size_t P0 = 0, P1 = 1, P2 = 2, P3 = 3, P4 = 4, P5 = 5, P6 = 6;

// The tests build a real panel, place it for tabs with chosen flags and read back the geometry and
// visibility of its children. One panel often serves several cases in a row, so a value left over
// from an earlier layout shows up as a failure.
class PlaylistPanelLayout : public playlistpaneltest::Fixture {
protected:
    // Every child placed on the canvas, with its name.
    std::vector<Ref<sc>> placed() const
    {
        // Nine children here, the heading and the seven tool buttons make 17, the same number that
        // construction adds to the canvas. The move button and the editor buttons are left out, as
        // they aren't added there.
        std::vector<Ref<sc>> out{panel->CuePlayer, panel->MiniPlayer, panel->splitteri,
                                 panel->playlistrequeststabbackground, panel->statusbar, panel->saveOptions,
                                 panel->subListScrollbar, panel->subListHScrollbar, panel->sublistviewp};
        out.push_back(panel->subListHeading);
        for (const auto& b : panel->ToolButton)
            out.push_back(b);
        return out;
    }
};

TEST_F(PlaylistPanelLayout, TheToolRowHasSevenEmptySlotsUntilConstructionFillsAndRegistersTheChildren)
{
    // A container that has only been created, without build(), already has its seven slots, all
    // null. Code that walks ToolButton before construction must therefore expect empty references.
    auto bare = New<PlaylistContainer>();
    ASSERT_EQ(bare->ToolButton.size(), 7u);
    for (const auto& b : bare->ToolButton)
        EXPECT_FALSE(b);

    build();
    // The names follow the slot order, which other tests rely on when they address a button by
    // number: slot 3 removes, slot 5 opens the insert menu and slot 6 the panel menu.
    const QStringList names{"downbutton", "upbutton", "topbutton", "removebutton",
                            "shufflebutton", "fadebutton", "menubutton"};
    for (std::size_t i = 0; i < 7; ++i) {
        const auto& b = panel->ToolButton[i];
        ASSERT_TRUE(b) << i;
        EXPECT_EQ(b->s_name, names[qsizetype(i)]);
        EXPECT_EQ(std::pair(b->wid, b->hei), std::pair(std::int64_t(35), std::int64_t(22)));
        // Only the two ends of the row carry a side flag. The move button stands by itself, so it
        // has both.
        EXPECT_EQ(b->LeftSide, i == 0) << i;
        EXPECT_EQ(b->RightSide, i == 6) << i;
        EXPECT_EQ(b->parentInv.Get().get(), static_cast<scContainer*>(panel.get())) << i;
    }
    EXPECT_EQ(panel->movebutton->parentInv.Get().get(), static_cast<scContainer*>(panel.get()));
    EXPECT_TRUE(panel->movebutton->LeftSide && panel->movebutton->RightSide);
    // No other child names the panel as its event target.
    for (const Ref<sc>& c : std::vector<Ref<sc>>{panel->CuePlayer, panel->sublistviewp, panel->subListScrollbar,
                                                 panel->subListHScrollbar, panel->MiniPlayer, panel->statusbar,
                                                 panel->splitteri, panel->saveOptions,
                                                 panel->playlistrequeststabbackground})
        EXPECT_FALSE(c->parentInv) << c->s_name.toStdString();

    // The registry holds the panel's list host, lists, prelisten strip in
    // slot 1 and the editor player, which the cue/split strip is bound to.
    EXPECT_EQ(mawra::sublistview, panel->sublistviewp);
    // The registry and the panel hold the list under different types, so both sides are brought to
    // a songListsc pointer before they are compared.
    EXPECT_EQ(mawra::sublist.get(), static_cast<songListsc*>(panel->sublistp.get()));
    EXPECT_EQ(mawra::requestsbox.get(), static_cast<songListsc*>(panel->requestsboxp.get()));
    EXPECT_EQ(mawra::previewview[1], panel->MiniPlayer);
    EXPECT_FALSE(mawra::previewview[0]);
    ASSERT_TRUE(mawra::editorplayer);
    EXPECT_TRUE(mawra::editorplayer->NoBPMFlag && mawra::editorplayer->NoFXFlag);
    // The link runs both ways: the strip's p is the editor player, and the player's bm is the
    // strip. Replacing one of them means setting both ends again.
    EXPECT_EQ(panel->splitteri->p, mawra::editorplayer);
    EXPECT_EQ(mawra::editorplayer->bm.Get(), panel->splitteri);
    EXPECT_EQ(panel->splitteri->list.get(), static_cast<songListsc*>(panel->sublistp.get()));
    EXPECT_EQ(panel->sublistviewp->ScrollBar, panel->subListScrollbar);
    EXPECT_EQ(panel->sublistviewp->HScrollBar, panel->subListHScrollbar);
    EXPECT_EQ(playbackOptions::saveOpts, panel->saveOptions->ps);
    EXPECT_FALSE(panel->zoomer);
    const auto main = panel->sublistp;
    EXPECT_EQ(main->RealName, QStringLiteral("sublist"));
    EXPECT_TRUE(main->AlwaysVisible && main->ManualRedraw && main->NeedsFocusFirst && main->NoTopSongAlert &&
                main->StatusNoName && main->ThisIsSublist);
    EXPECT_EQ(panel->requestsboxp->RealName, QStringLiteral("requestsbox"));
    EXPECT_TRUE(panel->requestsboxp->AlwaysVisible);
    // This flag sets the main playlist apart from the requests box, although both are shown in the
    // same host.
    EXPECT_FALSE(panel->requestsboxp->ThisIsSublist);
    // The editor buttons are made but placed in no host.
    ASSERT_TRUE(panel->editorplaybutton && panel->editorcuebutton);
    EXPECT_EQ(panel->editorplaybutton->iconleft, 25);
    EXPECT_EQ(panel->editorcuebutton->iconleft, 21);
    // The list host, checked next, does have a parent, which shows that an empty parentp() here
    // means not placed rather than never set.
    EXPECT_FALSE(panel->editorplaybutton->parentp());
    EXPECT_TRUE(panel->sublistviewp->parentp());
}

TEST_F(PlaylistPanelLayout, ConstructionAddsItsChildrenToTheCanvasInOrderAndTheTimerNeedsTheCuePlayer)
{
    // This first canvas serves only to count the controls a canvas has before any panel exists. It
    // is destroyed and dropped, and build() then provides the one under test, on which the panel's
    // children must start at that index.
    makeCanvas(700, 520);
    const std::size_t before = canvas->Controls.size();
    canvas->Destruct(0);
    canvas = nullptr;
    build();
    // The order is part of the check: three controls, then four, the seven tool buttons and three
    // more, 17 in all. A new child has to be entered at its right place here as well as in the
    // count.
    std::vector<Ref<sc>> expected{panel->CuePlayer, panel->sublistviewp, panel->subListHeading};
    for (const Ref<sc>& c : std::vector<Ref<sc>>{panel->subListScrollbar, panel->subListHScrollbar, panel->MiniPlayer,
                                                 panel->playlistrequeststabbackground})
        expected.push_back(c);
    for (const auto& b : panel->ToolButton)
        expected.push_back(b);
    for (const Ref<sc>& c : std::vector<Ref<sc>>{panel->statusbar, panel->splitteri, panel->saveOptions})
        expected.push_back(c);
    ASSERT_EQ(expected.size(), 17u);
    ASSERT_EQ(canvas->Controls.size(), before + expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(canvas->Controls[before + i], expected[i]) << i;
    // The move button is reached only through the tab strip.
    EXPECT_EQ(std::count(canvas->Controls.begin(), canvas->Controls.end(), Ref<sc>(panel->movebutton)), 0);

    // The timer runs without a cue/split strip, but not without the cue
    // player, which follows each change of the selected-deck target.
    const std::int64_t savedKeys = mawra::SwitchDeckKeysv;
    panel->timer();
    EXPECT_EQ(panel->CuePlayer->l11, savedKeys);
    // The new value always differs from the saved one: 0 becomes 1, and anything else becomes 0.
    // The second timer call must therefore really copy it into l11 for the check to hold.
    mawra::SwitchDeckKeysv = savedKeys == 0 ? 1 : 0;
    // The local reference keeps the strip alive while the panel's own is null, so the same object
    // can be put back. The cue player is handled the same way below.
    const auto strip = panel->splitteri;
    panel->splitteri = nullptr;
    EXPECT_NO_THROW(panel->timer());
    EXPECT_EQ(panel->CuePlayer->l11, mawra::SwitchDeckKeysv);
    panel->splitteri = strip;
    mawra::SwitchDeckKeysv = savedKeys;
    const auto cue = panel->CuePlayer;
    panel->CuePlayer = nullptr;
    EXPECT_ANY_THROW(panel->timer());
    panel->CuePlayer = cue;
}

TEST_F(PlaylistPanelLayout, MinimumWidthFollowsTheStripsTheTabShows)
{
    build();
    EXPECT_EQ(panel->MinWidth(), 174) << "no tab yet";
    struct Case {
        std::initializer_list<std::size_t> flags;
        std::int64_t width;
    };
    // The widest demand wins and nothing is added up. Flag P0 gives 250 whatever else is on,
    // otherwise P2 or P3 gives 210, otherwise it is 174. So {P0, P2, P3} is 250, and {P1, P4, P5,
    // P6} stays at 174.
    const Case cases[] = {
        {{}, 174},           {{P0}, 250},         {{P0, P2, P3}, 250}, {{P0, P1, P4, P5, P6}, 250},
        {{P2}, 210},         {{P3}, 210},         {{P2, P3, P4}, 210}, {{P1, P4, P5, P6}, 174},
    };
    for (const Case& c : cases) {
        // The panel is always placed 400 wide, so the differing results come from the flags alone
        // and not from the space it was given.
        place(tabWith(c.flags), 0, 0, 400, 400);
        EXPECT_EQ(panel->MinWidth(), c.width) << "case " << (&c - cases);
    }
    EXPECT_EQ(panel->Minheight(), 0);
}

TEST_F(PlaylistPanelLayout, StripsStackFromTheTopAndTheListTakesTheRest)
{
    build();
    // The left and top edges are unequal and not zero, so a layout that mixes them up or forgets
    // the panel's origin fails.
    const std::int64_t L = 12, T = 30, W = 360, H = 440;
    // A fixed height makes the save options' share known: 30 plus a gap of 4 is the 34 in the
    // table.
    panel->saveOptions->hei = 30;
    // The other strips' heights are read from the children, so the table stays right if one of
    // them changes size.
    const std::int64_t cue = panel->CuePlayer->hei, mini = panel->MiniPlayer->hei, split = panel->splitteri->hei,
                       tabs = panel->playlistrequeststabbackground->hei;
    const std::int64_t heading = panel->subListHeading->hei;
    EXPECT_EQ(heading, 17);
    struct Case {
        const char* what;
        std::initializer_list<std::size_t> flags;
        bool shown;
        std::int64_t toolTop;  // -1: hidden
        std::int64_t listTop;  // the list host's outer top, less the heading
        std::int64_t bottomRoom;
    };
    // The tool row takes 24, its 22 high buttons and a gap of 2. With everything on, the tools
    // start at 30 + 34 = 64 and the list area at 30 + 58 = 88 plus the cue player, prelisten,
    // cue/split and tab strips. In a hidden panel the save options give up their 34, but the tool
    // row keeps its 24. The status bar takes 20 from the bottom, 18 for itself and 2 as a gap.
    const Case cases[] = {
        {"all off", {}, true, -1, T, 0},
        {"status bar", {P4}, true, -1, T, 20},
        {"save options and tools", {P6, P3}, true, T + 34, T + 58, 0},
        {"save options while hidden", {P6, P3}, false, -1, T + 24, 0},
        {"tools, cue player, prelisten", {P3, P0, P1}, true, T, T + 24 + cue + mini, 0},
        {"cue/split and tabs", {P5, P2}, true, -1, T + split + tabs, 0},
        {"everything", {P0, P1, P2, P3, P4, P5, P6}, true, T + 34, T + 58 + cue + mini + split + tabs, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        place(tabWith(c.flags), L, T, W, H, c.shown);
        const auto& tools = panel->ToolButton;
        if (c.toolTop < 0) {
            EXPECT_FALSE(tools[0]->s_Visibleget());
        } else {
            for (std::size_t i = 0; i < 7; ++i) {
                EXPECT_TRUE(tools[i]->s_Visibleget());
                EXPECT_EQ(tools[i]->topp, c.toolTop);
                // The last button starts at 12 + 6 * 35 = 222 and ends at 257, well inside the
                // panel's right edge at 372.
                EXPECT_EQ(tools[i]->lef, L + std::int64_t(i) * 35) << "abutting from the left edge";
            }
        }
        const auto host = panel->sublistviewp;
        EXPECT_EQ(host->ActualLeft(), L);
        // The heading sits above the host, so the host itself starts 17 further down than the list
        // area: with all flags off at 30 + 17 = 47.
        EXPECT_EQ(host->ActualTop(), c.listTop + heading);
        EXPECT_EQ(host->ActualWidth(), W);
        // The panel ends at 30 + 440 = 470, so the host's bottom is at 470, or at 450 when the
        // status bar shows. Its height is whatever remains between the strips and that line.
        EXPECT_EQ(host->ActualTop() + host->ActualHeight(), T + H - c.bottomRoom);
        EXPECT_EQ(host->s_Visibleget(), c.shown);
        if (c.bottomRoom) {
            const auto bar = panel->statusbar;
            EXPECT_TRUE(bar->s_Visibleget());
            EXPECT_EQ((std::array<std::int64_t, 4>{bar->lef, bar->topp, bar->wid, bar->hei}),
                      (std::array<std::int64_t, 4>{L, T + H - 18, W, 18}));
        } else {
            EXPECT_FALSE(panel->statusbar->s_Visibleget());
        }
        // Every child shown lies inside the panel's rectangle.
        for (const Ref<sc>& child : placed()) {
            // Hidden children are not held to the rectangle. The loop after this one makes sure
            // that a hidden panel has no visible child at all.
            if (!child->s_Visibleget())
                continue;
            EXPECT_GE(child->lef, L) << child->s_name.toStdString();
            EXPECT_GE(child->topp, T) << child->s_name.toStdString();
            EXPECT_LE(child->lef + child->wid, L + W) << child->s_name.toStdString();
            EXPECT_LE(child->topp + child->hei, T + H) << child->s_name.toStdString();
        }
        if (!c.shown)
            for (const Ref<sc>& child : placed())
                EXPECT_FALSE(child->s_Visibleget()) << child->s_name.toStdString();
    }
}

TEST_F(PlaylistPanelLayout, TheCueSplitStripShowsItsButtonsByWidth)
{
    build();
    const auto strip = panel->splitteri;
    // The cases below read all four parts, so a missing one has to stop the test here.
    ASSERT_TRUE(strip->plusb && strip->minusb && strip->splitbutton && strip->labeli);
    struct Case {
        std::int64_t width;
        bool split, minus, plus;
    };
    // The widths sit on either side of the two limits. The split button appears from 281, and
    // minus and plus appear together from 395.
    for (const Case c : {Case{280, false, false, false}, Case{281, true, false, false},
                         Case{394, true, false, false}, Case{395, true, true, true}}) {
        place(tabWith({P5}), 0, 0, c.width, 300);
        SCOPED_TRACE(c.width);
        EXPECT_EQ(strip->splitbutton->s_Visibleget(), c.split);
        EXPECT_EQ(strip->minusb->s_Visibleget(), c.minus);
        EXPECT_EQ(strip->plusb->s_Visibleget(), c.plus);
        // The panel's left edge is 0, so its width is also its right edge. Going left from there
        // come plus, minus and the label, 2 apart. These positions are checked at the narrow
        // widths too, so they are set even while the buttons are hidden.
        EXPECT_EQ(strip->plusb->lef + strip->plusb->wid, c.width) << "flush with the right end";
        EXPECT_EQ(strip->minusb->lef + strip->minusb->wid + 2, strip->plusb->lef);
        EXPECT_EQ(strip->labeli->lef + strip->labeli->wid + 2, strip->minusb->lef);
    }
}

TEST_F(PlaylistPanelLayout, HorizontalScrollingFollowsTheTabAndHidesWithThePanel)
{
    build();
    // The test keeps the tab, because it changes the flag later without placing the panel again.
    auto tab = tabWith({});
    tab->autolisthorizontalscroll = true;
    place(tab, 0, 0, 300, 300, true);
    EXPECT_TRUE(panel->subListHScrollbar->s_Visibleget());
    EXPECT_TRUE(panel->sublistviewp->UseHorizontalScrollbar);
    // The second argument says whether the panel shows. The scroll bar needs both the tab's flag
    // and a shown panel, so it goes now although the flag is still on.
    panel->Visible(false, false);
    EXPECT_FALSE(panel->subListHScrollbar->s_Visibleget());
    EXPECT_FALSE(panel->sublistviewp->s_Visibleget());
    EXPECT_TRUE(panel->sublistviewp->UseHorizontalScrollbar) << "the host keeps the tab's flag alone";
    // The flag changes while the panel is hidden. The next Visible() call has to read it from the
    // tab again, or the host would go on scrolling sideways.
    tab->autolisthorizontalscroll = false;
    panel->Visible(false, true);
    EXPECT_FALSE(panel->subListHScrollbar->s_Visibleget());
    EXPECT_FALSE(panel->sublistviewp->UseHorizontalScrollbar);
}

} // namespace
