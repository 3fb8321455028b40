// What a tab shows: its panels on itself and on its sub-tabs, showing,
// hiding and collapsing them, its boxes, the devices area's height, its
// column sets and remembered pop-up choices.
#include "tests/ui/library/librarytabstest.h"

#include "model/lists/plitli.h"
#include "platform/exceptions.h"
#include "model/lists/filebrowserplitli.h"
#include "base/values/columnstore.h"

using platform::New;
using platform::Ref;

namespace {

// Builds tabs whose panels and sub-tabs are exactly the given ones, so that each answer can be
// traced to a few names. Main tabs are constructed with false and sub-tabs with true.
class TabQueries : public LibraryTabsTest {
protected:
    static Ref<TabClass> mainTab(const QList<QString>& shown)
    {
        auto tab = New<TabClass>();
        tab->Constructor(false);
        tab->Shown = shown;
        return tab;
    }
    // Panel p's sub-tabs become ones showing these panels.
    static void subTabs(const Ref<TabClass>& tab, std::size_t panel, const QList<QList<QString>>& shown)
    {
        // The panel is emptied first, so that sub-tab 0 is the first of the given lists and not
        // one that was there before.
        tab->devtabs[panel]->Clear();
        for (const QList<QString>& names : shown) {
            auto sub = New<TabClass>();
            sub->Constructor(true);
            sub->Shown = names;
            tab->devtabs[panel]->item.append(sub);
        }
    }
};

TEST_F(TabQueries, ThePanelsOfTheCurrentSubTabOfTheFirstShownPanelCount)
{
    // No sub-tab is chosen at first, and the checks below rely on the first one, with "Mixer",
    // being current.
    const Ref<TabClass> tab = mainTab({QStringLiteral("Sub-Tabs A"), QStringLiteral("Sub-Tabs B")});
    subTabs(tab, 0, {{QStringLiteral("Mixer")}, {QStringLiteral("Spectrum")}});
    subTabs(tab, 1, {{QStringLiteral("Loop")}});
    EXPECT_TRUE(tab->hasdeviceindevicetabsShown(QStringLiteral("Mixer")));
    EXPECT_FALSE(tab->hasdeviceindevicetabsShown(QStringLiteral("Spectrum"))) << "not the current sub-tab";
    EXPECT_TRUE(tab->hasdeviceindevicetabs(QStringLiteral("Spectrum")));
    EXPECT_FALSE(tab->hasdeviceindevicetabsShown(QStringLiteral("Loop"))) << "panel A decides";
    EXPECT_FALSE(tab->ShowSpectrum()) << "sub-tabs are not asked";

    // Collapsing twice must leave a single entry, because one expansion later has to undo it.
    tab->DeviceCollapsed(QStringLiteral("Sub-Tabs A"), true);
    tab->DeviceCollapsed(QStringLiteral("Sub-Tabs A"), true);
    EXPECT_EQ(tab->CollapsedDevices, QList<QString>{QStringLiteral("Sub-Tabs A")});
    EXPECT_TRUE(tab->hasdeviceindevicetabsShown(QStringLiteral("Loop"))) << "a collapsed panel A: B is looked at";
    EXPECT_FALSE(tab->hasdeviceindevicetabsShown(QStringLiteral("Mixer")));

    tab->DeviceCollapsed(QStringLiteral("Sub-Tabs A"), false);
    // There are two sub-tabs, so 9 is taken as index 1, the one with "Spectrum".
    tab->CurrentDeviceTab(0, 9);
    EXPECT_TRUE(tab->hasdeviceindevicetabsShown(QStringLiteral("Spectrum"))) << "past the last: the last";
    // With no current sub-tab, panel A still decides as long as it is shown and expanded. Panel B
    // is not asked instead, so "Loop" is not found either.
    tab->CurrentDeviceTab(0, -1);
    EXPECT_FALSE(tab->hasdeviceindevicetabsShown(QStringLiteral("Mixer"))) << "negative: none";
    EXPECT_FALSE(tab->hasdeviceindevicetabsShown(QStringLiteral("Loop")));

    // Clean drops the panels the shown sub-tab shows, every copy of them.
    tab->CurrentDeviceTab(0, 0);
    // The current sub-tab shows "Mixer", so both spellings go: the comparison ignores case.
    // "Sub-Tabs A" and "Waveforms" are not on that sub-tab and stay in their order.
    tab->Shown = {QStringLiteral("Mixer"), QStringLiteral("Sub-Tabs A"), QStringLiteral("Waveforms"), QStringLiteral("mixer")};
    tab->Clean();
    EXPECT_EQ(tab->Shown, (QList<QString>{QStringLiteral("Sub-Tabs A"), QStringLiteral("Waveforms")}));
}

TEST_F(TabQueries, DeviceQueries)
{
    // Each query looks at the tab's own panels and at the current sub-tab of "Sub-Tabs A". Sampler
    // and effect numbers count from zero while the names count from one: ShowSampler(1) looks for
    // "Samples 2" and ShowEffects(2) for "Effects 3".
    const Ref<TabClass> tab = mainTab({QStringLiteral("Mixer"), QStringLiteral("Samples"), QStringLiteral("Effects 1"),
                                       QStringLiteral("Offset Play"), QStringLiteral("Sub-Tabs A")});
    tab->hidden = {QStringLiteral("Mixer"), QStringLiteral("Samples")};
    tab->CollapsedDevices = {QStringLiteral("Offset Play")};
    subTabs(tab, 0, {{QStringLiteral("Samples 2"), QStringLiteral("Transition Editor"), QStringLiteral("Effects 3")}});
    // Slot 0 stands for the deck effects. "Effects 1" is on slot 1 here, so the answer comes from
    // "Effects 3". The second entry is 0 as well but does not count, since "Effects 2" is not
    // shown.
    tab->EffectSlot = {1, 0, 0};
    EXPECT_TRUE(tab->ShowMixer()) << "hidden still counts";
    EXPECT_FALSE(tab->ShowSampler(0)) << "\"Samples\" is hidden";
    EXPECT_TRUE(tab->ShowSampler(1)) << "\"Samples 2\" on the sub-tab";
    EXPECT_FALSE(tab->ShowSampler(2));
    EXPECT_TRUE(tab->ShowEffects(0));
    EXPECT_TRUE(tab->ShowEffects(2));
    EXPECT_FALSE(tab->ShowEffects(1));
    EXPECT_FALSE(tab->ShowOffsetplay()) << "collapsed";
    EXPECT_TRUE(tab->ShowTransitionEditor());
    EXPECT_TRUE(tab->ShowsDeckEffects()) << "\"Effects 3\" on the sub-tab, slot 0";
    // Now only the unshown "Effects 2" has slot 0, so no shown panel gives the deck effects.
    tab->EffectSlot = {1, 0, 2};
    EXPECT_FALSE(tab->ShowsDeckEffects()) << "\"Effects 1\" shows slot 1";
    EXPECT_FALSE(tab->ShowSmallMixer());
    EXPECT_FALSE(tab->ShowAutomixDisplay());

    // Entry 11 of the library flags belongs to browser 1, and setting it leaves browser 0 off.
    tab->ShowLibrarySub[11] = true;
    EXPECT_TRUE(tab->ShowBrowser(1));
    EXPECT_FALSE(tab->ShowBrowser(0));
    // The type of the argument decides: a bool switches browser 0 on, while a number asks about
    // the browser of that index.
    tab->ShowBrowser(true);
    EXPECT_TRUE(tab->ShowBrowser(0));
}

TEST_F(TabQueries, ShowingAndHidingMovesAPanelThroughItsStates)
{
    const Ref<TabClass> tab = mainTab({QStringLiteral("Decks AB Alternative"), QStringLiteral("Deck B"), QStringLiteral("Sub-Tabs A")});
    tab->hidden = {QStringLiteral("Decks AB Alternative")};
    tab->CollapsedDevices = {QStringLiteral("Decks AB Alternative"), QStringLiteral("Deck B")};
    subTabs(tab, 0, {{QStringLiteral("Mixer")}});
    tab->devtabs[0]->item[0]->CollapsedDevices = {QStringLiteral("Mixer")};

    // Mode 2 shows the panel and takes away the combined deck panel it cannot stand beside, along
    // with that panel's hidden and collapsed entries. "Deck B" can stay, and it stays collapsed.
    tab->setShowHide1(QStringLiteral("Deck A"), 2);
    EXPECT_EQ(tab->Shown, (QList<QString>{QStringLiteral("Deck B"), QStringLiteral("Sub-Tabs A"), QStringLiteral("Deck A")}));
    EXPECT_TRUE(tab->hidden.isEmpty());
    EXPECT_EQ(tab->CollapsedDevices, QList<QString>{QStringLiteral("Deck B")});

    // Mode 1 takes one step for each call: a collapsed panel is expanded, an open one is hidden
    // and a hidden one is shown again. The order of these three calls therefore matters.
    tab->setShowHide1(QStringLiteral("Deck B"), 1);
    EXPECT_TRUE(tab->CollapsedDevices.isEmpty()) << "a collapsed panel is first expanded";
    tab->setShowHide1(QStringLiteral("Deck B"), 1);
    EXPECT_EQ(tab->hidden, QList<QString>{QStringLiteral("Deck B")});
    tab->setShowHide1(QStringLiteral("Deck B"), 1);
    EXPECT_TRUE(tab->hidden.isEmpty());

    // "Mixer" is only on the sub-tab, so it is expanded there and not added to the tab's own
    // panels.
    tab->setShowHide1(QStringLiteral("Mixer"), 1);
    EXPECT_TRUE(tab->devtabs[0]->item[0]->CollapsedDevices.isEmpty()) << "expanded on the sub-tab";
    EXPECT_FALSE(tab->Shown.contains(QStringLiteral("Mixer")));

    // In the other direction, showing a combined deck panel in mode 2 removes both single decks.
    tab->setShowHide1(QStringLiteral("Decks AB Alternative Times"), 2);
    EXPECT_EQ(tab->Shown, (QList<QString>{QStringLiteral("Sub-Tabs A"), QStringLiteral("Decks AB Alternative Times")}));
    tab->Shown.append(QStringLiteral("Decks AB Alternative Buttons"));
    tab->Shown.append(QStringLiteral("Deck A"));
    tab->setShowHide1(QStringLiteral("Deck A"), 1);
    EXPECT_EQ(tab->Shown.size(), 4) << "mode 1 keeps the other decks";
    EXPECT_EQ(tab->hidden, QList<QString>{QStringLiteral("Deck A")});
    // Removal ignores case and touches only the shown panels: one of four goes, while the hidden
    // entry stays.
    tab->shownremove(QStringLiteral("deck a"));
    EXPECT_EQ(tab->Shown.size(), 3);
    EXPECT_EQ(tab->hidden, QList<QString>{QStringLiteral("Deck A")});
}

TEST_F(TabQueries, BoxesAndTheDevicesAreaHeight)
{
    auto tab = mainTab({});
    const struct {
        QList<QString> shown;
        std::int64_t height;
    } heights[] = {
        {{}, 0},
        {{QStringLiteral("Spectrum")}, 60},
        {{QStringLiteral("Decks AB"), QStringLiteral("Mixer")}, 294},
        {{QStringLiteral("Effects 1")}, 100},
        {{QStringLiteral("Sub-Tabs A"), QStringLiteral("Effects")}, 160},
        {{QStringLiteral("Artwork Browser")}, 768},
        {{QStringLiteral("Mixer"), QStringLiteral("Mixer")}, 300},
    };
    // The stored height is the same for every row, yet a tab without panels still gives 0 and the
    // artwork browser 768.
    tab->deviceheightval = {300};
    for (const auto& c : heights) {
        tab->Shown = c.shown;
        EXPECT_EQ(tab->DevicesHeight(), c.height) << c.shown.join(QLatin1Char(',')).toStdString();
    }

    tab->ShowSourcesVal = true;
    tab->Showplaylistval = true;
    EXPECT_EQ(tab->NumBoxes(), 1) << "the sources list counts only beside the library";
    tab->showlibraryval = true;
    EXPECT_EQ(tab->NumBoxes(), 3);
    // The interface position is global and the fixture does not reset it, so the test empties it
    // again below.
    prefmo::interfaceltwh = {0, 0, 800, 600};
    tab->showlibraryval = false;
    EXPECT_EQ(tab->NumBoxes(), 2) << "with an interface position the sources list counts alone";
    prefmo::interfaceltwh = {};

    // The result is a position, not a width in pixels. With the sources list and the library
    // shown, positions 0 and 1 are in use, so 2 is brought down to 1. With no box left it becomes
    // 0, as does a negative position, while 3 is out of range in any case.
    tab->PlacementIndexval = {0, 1, 2};
    tab->showlibraryval = true;
    tab->Showplaylistval = false;
    EXPECT_EQ(tab->uPlacementWidth(2), 1);
    tab->showlibraryval = false;
    tab->ShowSourcesVal = false;
    EXPECT_EQ(tab->uPlacementWidth(2), 0);
    EXPECT_EQ(tab->uPlacementWidth(-1), 0);
    EXPECT_THROW(tab->uPlacementWidth(3), platform::OutOfRangeException);
}

TEST_F(TabQueries, ColumnSetsAreHandedOutAsCopiesExceptTheListsOwn)
{
    const Ref<TabClass> tab = mainTab({});
    // The odd width 7 marks the drawer list's set, so the copy for -1 can be traced back to it. An
    // index without a set, such as 5, gives nothing.
    tab->DrawerListColumns->Column[0]->Width = 7;
    EXPECT_EQ(tab->CopyColumns(-1)->Column[0]->Width, 7);
    EXPECT_NE(tab->CopyColumns(2), tab->DrawerListColumns);
    EXPECT_FALSE(tab->CopyColumns(5));

    auto wide = New<ColumnStore>();
    wide->Add(New<ColumnStoreItem>(QStringLiteral("Artist"), 222));
    // Pasting with -1 reaches all five sets. None of them may be the pasted object itself, or a
    // later change of one width would show in the others.
    tab->pasteColumns(wide, -1);
    const std::vector<Ref<ColumnStore>> all = {tab->listcolsv[0], tab->listcolsv[1], tab->listcolsv[2], tab->DrawerListColumns,
                                               tab->SubListColumns};
    for (const Ref<ColumnStore>& set : all) {
        EXPECT_NE(set, wide);
        EXPECT_EQ(set->Column[0]->Width, 222);
    }
    tab->listcolsv[0]->Column[0]->Width = 1;
    EXPECT_EQ(tab->listcolsv[1]->Column[0]->Width, 222) << "each its own copy";

    const Ref<TabClass> other = mainTab({});
    other->listcolsv[1]->Column[0]->Width = 55;
    // Pasting from a tab takes the set of the same place in that tab, again as a copy: 3 stands
    // for listcolsv[1] here.
    tab->pasteColumns(other, 3);
    EXPECT_EQ(tab->listcolsv[1]->Column[0]->Width, 55);
    EXPECT_NE(tab->listcolsv[1], other->listcolsv[1]);
    EXPECT_EQ(tab->listcolsv[2]->Column[0]->Width, 222) << "only the play-log set";
    // The empty reference is given a type because pasteColumns takes a column set or a tab, and a
    // bare null would not say which.
    EXPECT_THROW(tab->pasteColumns(Ref<ColumnStore>(), 1), platform::MissingObjectException);

    auto log = New<plitli>();
    // Both lists carry the same session log value, so only the type of the second can lead to
    // another set: a file listing is recognised before the log value counts. These calls return
    // the tab's own sets, not copies, so a change made through them reaches the tab.
    log->SessionLog = 2;
    auto listing = New<filebrowserplitli>();
    listing->SessionLog = 2;
    EXPECT_EQ(tab->tlistColumns(nullptr), tab->listcolsv[0]);
    EXPECT_EQ(tab->tlistColumns(New<plitlivie>(log)), tab->listcolsv[1]);
    EXPECT_EQ(tab->tlistColumns(New<plitlivie>(listing)), tab->listcolsv[2]);
    EXPECT_EQ(tab->tlistColumns(New<plitlivie>(New<plitli>())), tab->listcolsv[0]);
}

TEST_F(TabQueries, PopUpChoicesAreRememberedUnderTheChoicesAbove)
{
    const Ref<TabClass> tab = mainTab({});
    // Three arguments store a choice as group, level and value; two read it back. A choice on
    // level 1 is kept under the one on level 0, here under key 3.
    tab->PopupIndexOLD(0, 0, 3);
    tab->PopupIndexOLD(0, 1, 7);
    EXPECT_TRUE(tab->popupMemDict[0]->HasKey(std::int64_t(3)));
    tab->PopupIndexOLD(0, 0, 4);
    // Nothing was chosen yet under 4, so level 1 falls back to 0 although 7 is still remembered
    // under 3.
    EXPECT_EQ(tab->PopupIndexOLD(0, 1), 0);
    tab->PopupIndexOLD(0, 1, 7);
    tab->PopupIndexOLD(0, 2, 9);
    // The key for level 2 joins the two choices above it: 4 * 100 + 7 = 407.
    EXPECT_EQ(tab->popupMemDict[0]->Value(std::int64_t(407)).IntegerValue(), 9);
    EXPECT_EQ(tab->PopupIndexOLD(1, 0), 0) << "the other group";
    EXPECT_THROW(tab->PopupIndexOLD(2, 0), platform::OutOfRangeException);

    // Asking twice must give the same dictionary, or entries put into it would be lost by the next
    // call.
    EXPECT_EQ(tab->tempDict(4), tab->tempDict(4));
    EXPECT_THROW(tab->tempDict(10), platform::OutOfRangeException);
}

} // namespace
