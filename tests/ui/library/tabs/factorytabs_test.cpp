// The factory tab set: four tabs fitted to the screen, each with column sets
// of its own, consistent boxes, and a round trip through the tab record.
#include "tests/ui/library/librarytabstest.h"

#include "base/records/bmstream.h"
#include "app/records/tabrecords.h"
#include "platform/memoryblock.h"
#include "tests/app/settingstest.h"
#include "base/values/columnstore.h"

#include <QStringList>

using platform::New;
using platform::Ref;

namespace {

// The tab written into memory and read back as a main tab.
Ref<TabClass> throughTheRecord(const Ref<TabClass>& tab)
{
    // The block starts with no bytes, so the stream must be resizable before the tab is written.
    // Finish comes before the bytes are taken, and the reader gets a stream of its own over them
    // instead of going on where the writer stopped.
    auto stream = New<bmStream>(New<platform::MemoryBlock>(0));
    stream->Resizable = true;
    writers::Wtab(stream, tab);
    stream->Finish();
    return writers::RTab(New<bmStream>(New<platform::MemoryBlock>(stream->data->Bytes())), false);
}

// Helpers that put chosen screens in place and turn tabs into text, so that whole tabs can be
// compared at once and a failure shows the differing lines. The fixture's TearDown drops the
// screens again.
class FactoryTabs : public LibraryTabsTest {
protected:
    static void onScreens(std::vector<int> widths)
    {
        // The widths are captured by value because the source is called later, when onScreens has
        // returned and its parameter is gone.
        windowmod::SetScreenSource([widths] {
            std::vector<windowmod::Screen> screens;
            for (const int width : widths)
                screens.push_back({0, 0, width, 900, 0, 25, width, 875});
            return screens;
        });
    }
    static QList<QString> tabNames()
    {
        QList<QString> names;
        for (const Ref<TabClass>& tab : Globals::MainTabs)
            names.append(tab->Name);
        return names;
    }
    static QString columnsText(const Ref<ColumnStore>& set)
    {
        // A missing set gives a word of its own, so comparing two tabs shows the difference
        // instead of failing on an empty reference.
        if (!set)
            return QStringLiteral("none");
        QStringList columns;
        for (const Ref<ColumnStoreItem>& item : set->Column) {
            // A column may show several tags. Their names are joined with a plus and followed by
            // the width, as in "PTime+Idx+Counter 42", while "Artist - Album" is the name of a
            // single tag.
            QStringList names;
            for (const int id : item->names)
                names.append(tagmo::TagIndexToString(id));
            columns.append(names.join(QLatin1Char('+')) + QLatin1Char(' ') + QString::number(item->Width));
        }
        return columns.join(QStringLiteral("; "));
    }
    // The fields the tab record keeps, as text lines.
    static QStringList recordText(const Ref<TabClass>& tab)
    {
        // The caller gives the count because the arrays can be longer than what is compared:
        // PlacementWidth has four entries and only the first three go into the text.
        const auto ints = [](const auto& values, std::size_t count) {
            QStringList texts;
            for (std::size_t i = 0; i < count; ++i)
                texts.append(QString::number(values[i]));
            return texts.join(QLatin1Char(','));
        };
        const auto flags = [](const auto& values) {
            QString text;
            for (const bool value : values)
                text += value ? QLatin1Char('1') : QLatin1Char('0');
            return text;
        };
        QStringList lines{tab->Name,
                          tab->Shown.join(QLatin1Char(',')),
                          tab->hidden.join(QLatin1Char(',')) + QLatin1Char('|') + tab->CollapsedDevices.join(QLatin1Char(',')),
                          ints(tab->PlacementIndexval, 3) + QLatin1Char('|') + ints(tab->PlacementWidth, 3) + QLatin1Char('|')
                              + ints(tab->LastPlacementAltered, 3),
                          QStringLiteral("next %1 corner %2 browser %3 collapsible %4")
                              .arg(tab->NextToDevicesval)
                              .arg(tab->DevicePlacement)
                              .arg(tab->BrowserHeight)
                              .arg(tab->Collapsible),
                          QStringLiteral("areas %1%2%3").arg(tab->ShowSourcesVal).arg(tab->showlibraryval).arg(tab->Showplaylistval),
                          flags(tab->ShowLibrarySub) + QLatin1Char('|') + flags(tab->ShowPlaylistSub),
                          ints(tab->EffectIndex, 3)};
        for (const Ref<ColumnStore>& set : {tab->listcolsv[0], tab->listcolsv[1], tab->listcolsv[2], tab->SubListColumns,
                                            tab->DrawerListColumns})
            lines.append(columnsText(set));
        // Each sub-tab line begins with "panel ", which the tests filter on to pick out the
        // sub-tabs.
        for (std::size_t panel = 0; panel < 2; ++panel) {
            for (const Ref<TabClass>& sub : tab->devtabs[panel]->item)
                lines.append(QStringLiteral("panel %1: %2 [%3] [%4]")
                                 .arg(panel)
                                 .arg(sub->Name, sub->Shown.join(QLatin1Char(',')), sub->CollapsedDevices.join(QLatin1Char(','))));
        }
        return lines;
    }
};

TEST_F(FactoryTabs, FourTabsFittedToA1440PixelScreen)
{
    // A tab already in the list shows that the factory set replaces the list instead of adding to
    // it: four tabs are expected afterwards, not five.
    auto stale = New<TabClass>();
    stale->Constructor(false);
    Globals::MainTabs = {stale};
    // Both flags start false, so the checks below can tell that the call sets tabs62created and
    // leaves DefaultTabsCreated alone.
    Globals::DefaultTabsCreated = false;
    Globals::tabs62created = false;
    app().CreateDefaultTabs();

    ASSERT_EQ(tabNames(), (QList<QString>{"Auto", "Manual", "Library", "Samples"}));
    EXPECT_TRUE(Globals::tabs62created);
    EXPECT_FALSE(Globals::DefaultTabsCreated);
    EXPECT_FALSE(Globals::ctab) << "no current tab is chosen";
    const Ref<TabClass>& autoTab = Globals::MainTabs[0];
    const Ref<TabClass>& manual = Globals::MainTabs[1];
    const Ref<TabClass>& library = Globals::MainTabs[2];
    const Ref<TabClass>& samples = Globals::MainTabs[3];
    for (const Ref<TabClass>& tab : {autoTab, manual}) {
        // The first and third widths fill the screen between them: 144 + 1296 = 1440. The 200 in
        // the middle is no part of that sum.
        EXPECT_EQ(tab->PlacementWidth, (std::array<std::int64_t, 4>{144, 200, 1296, 0})) << tab->Name.toStdString();
        EXPECT_EQ(tab->NextToDevicesval, 2);
        EXPECT_TRUE(tab->Collapsible);
        EXPECT_EQ(tab->EffectIndex, (std::vector<std::int64_t>{0, 2, 4}));
        EXPECT_EQ(columnsText(tab->SubListColumns), QStringLiteral("Title+Artist+Album 170; PTime+Idx+Counter 42"));
    }
    for (const Ref<TabClass>& tab : {library, samples}) {
        // Here all three widths share the screen: 144 + 1118 + 178 = 1440.
        EXPECT_EQ(tab->PlacementWidth, (std::array<std::int64_t, 4>{144, 1118, 178, 0})) << tab->Name.toStdString();
        EXPECT_EQ(tab->NextToDevicesval, 0);
        EXPECT_EQ(tab->BrowserHeight, 300);
        EXPECT_EQ(columnsText(tab->SubListColumns), QStringLiteral("Title+Artist+Album 170"));
    }
    EXPECT_EQ(autoTab->Shown, (QList<QString>{"Playback Ctrl", "Current Song", "Main Adjust", "Decks AB Alternative", "Sub-Tabs A"}));
    EXPECT_EQ(manual->Shown, (QList<QString>{"Playback Ctrl", "Decks AB", "Sub-Tabs A"}));
    EXPECT_TRUE(library->Shown.isEmpty());
    EXPECT_EQ(samples->Shown, (QList<QString>{"Samples", "Effects 3"}));
    EXPECT_EQ(samples->EffectIndex, (std::vector<std::int64_t>{0, 0, 4}));
    EXPECT_FALSE(samples->Showplaylistval);

    const QStringList subTabs = recordText(autoTab).filter(QStringLiteral("panel "));
    // Only "Transition" has a collapsed panel, so only its second bracket is filled. The second
    // panel has one empty sub-tab although "Sub-Tabs B" is not among the tab's shown panels.
    EXPECT_EQ(subTabs, (QStringList{"panel 0: Transition [Transition Editor,Mixer] [Mixer]", "panel 0: Mixer [Mixer] []",
                                    "panel 0: Effects [Effects 1] []", "panel 0: Main Effects [Effects 2] []",
                                    "panel 0: Samples [Samples,Effects 3] []", "panel 1: First Tab [] []"}));
    // "Auto" has six such lines, five of the first panel and one of the second. Without
    // "Transition" five remain.
    EXPECT_EQ(recordText(manual).filter(QStringLiteral("panel ")).size(), 5) << "no \"Transition\" sub-tab";
    for (const Ref<TabClass>& tab : {library, samples})
        EXPECT_EQ(recordText(tab).filter(QStringLiteral("panel ")),
                  (QStringList{"panel 0: First Tab [] []", "panel 1: First Tab [] []"}));

    // Set 0 serves ordinary playlists, set 1 those with a session log and set 2 file listings, as
    // tlistColumns chooses them.
    EXPECT_EQ(columnsText(autoTab->listcolsv[0]), QStringLiteral("Title 170; Artist 110; Album 140; Time 42; BPM 55; My Rating 82"));
    EXPECT_EQ(columnsText(autoTab->listcolsv[1]), QStringLiteral("Title 170; Artist - Album 170; Time 42; Last Play 170"));
    EXPECT_EQ(columnsText(autoTab->listcolsv[2]), QStringLiteral("Title 170; Artist - Album 170; Time 42"));
    EXPECT_EQ(columnsText(manual->listcolsv[2]), QStringLiteral("Title - Artist 170; Time 42"));
    EXPECT_EQ(columnsText(library->listcolsv[1]), QStringLiteral("Title 100"));
    EXPECT_EQ(columnsText(samples->listcolsv[1]), QStringLiteral("Title - Artist 170; Time 42; Last Play 170"));
    EXPECT_EQ(columnsText(samples->listcolsv[2]), QStringLiteral("Title - Artist 170; Time 42; File Size 42"));

    const QString drawer = QStringLiteral("List Side Editor");
    // The comparison with library makes the expectation differ by tab: true for "Library" and
    // false for the other three.
    for (const Ref<TabClass>& tab : Globals::MainTabs)
        EXPECT_EQ(tab->ShowDrawerList(), tab == library) << drawer.toStdString() << " on " << tab->Name.toStdString();
    EXPECT_TRUE(library->ShowBrowser(0));
    EXPECT_FALSE(samples->ShowLibrarySub[8]);
    EXPECT_TRUE(autoTab->ShowRequests());
}

TEST_F(FactoryTabs, TheWidthOfTheScreenWindowsArePlacedOnDecides)
{
    // The limit lies between 1270 and 1271 pixels: up to 1270 NextToDevicesval is 0, above it 2.
    // The playlist width is the screen's width less 144, so 1271 gives 1127. With the secondary
    // screen asked for, the second of two decides (1920 - 144 = 1776), and a lone screen serves in
    // its place (1000 - 144 = 856). Otherwise the first screen decides, whatever the second one's
    // width.
    const struct {
        std::vector<int> screens;
        bool secondary;
        std::int64_t next;
        std::int64_t playlistWidth;
    } cases[] = {
        {{1270}, false, 0, 1126}, {{1271}, false, 2, 1127}, {{1000, 1920}, true, 2, 1776}, {{1000}, true, 0, 856},
        {{1920, 1000}, false, 2, 1776},
    };
    for (const auto& c : cases) {
        onScreens(c.screens);
        windowmod::useSecondaryScreen = c.secondary;
        // Each call replaces the set of the case before, so the indices below refer to tabs fitted
        // to this case's screens.
        app().CreateDefaultTabs();
        for (const qsizetype i : {0, 1}) {
            EXPECT_EQ(Globals::MainTabs[i]->NextToDevicesval, c.next) << c.screens.back();
            EXPECT_EQ(Globals::MainTabs[i]->PlacementWidth[2], c.playlistWidth) << c.screens.back();
        }
        // Adding 144 gives back the screen's width, and 322 is the two side boxes of the "Library"
        // tab, 144 + 178. For 1270 pixels that leaves 948.
        EXPECT_EQ(Globals::MainTabs[2]->PlacementWidth[1], c.playlistWidth + 144 - 322);
    }
}

TEST_F(FactoryTabs, EachTabOwnsItsColumnsAndItsUsedPositionsHoldDistinctShownBoxes)
{
    app().CreateDefaultTabs();
    // Plain pointers are enough to compare identity here, since the tabs keep their sets alive
    // throughout the loop.
    QList<ColumnStore*> sets;
    for (const Ref<TabClass>& tab : Globals::MainTabs) {
        for (const Ref<ColumnStore>& set : {tab->listcolsv[0], tab->listcolsv[1], tab->listcolsv[2], tab->SubListColumns,
                                            tab->DrawerListColumns}) {
            EXPECT_FALSE(sets.contains(set.get())) << tab->Name.toStdString();
            sets.append(set.get());
        }
    }
    // Separate sets could still hold the same column items. Widening one column of the first tab
    // shows that the items are separate too, because the other tabs keep 170.
    Globals::MainTabs[0]->listcolsv[0]->Column[0]->Width = 999;
    for (const Ref<TabClass>& tab : Globals::MainTabs.mid(1))
        EXPECT_EQ(tab->listcolsv[0]->Column[0]->Width, 170) << tab->Name.toStdString();

    for (const Ref<TabClass>& tab : Globals::MainTabs) {
        // The positions are checked as Validate leaves them.
        tab->Validate(-1);
        // The array is indexed by the kind of box stored in PlacementIndexval: 0 for the sources
        // list, 1 for the library and 2 for the playlist. A used position must name a box that is
        // shown.
        const bool shown[3] = {tab->showSources(), tab->showlibraryval, tab->Showplaylistval};
        QList<std::int64_t> used;
        // Only the first NumBoxes positions are in use, so later entries may name a hidden box or
        // repeat one.
        for (std::int64_t p = 0; p < tab->NumBoxes(); ++p) {
            const std::int64_t kind = tab->PlacementIndexval[std::size_t(p)];
            EXPECT_TRUE(shown[kind]) << tab->Name.toStdString() << " position " << p;
            EXPECT_FALSE(used.contains(kind)) << tab->Name.toStdString() << " position " << p;
            used.append(kind);
        }
    }
}

// Read back, a tab keeps what it stores but what the reader changes on
// every tab: the first effect panel's chain index is raised to 2, and the
// validation drops the panel names the menus do not offer ("Samples" of the
// "Samples" tab).
TEST_F(FactoryTabs, EveryTabSurvivesTheTabRecord)
{
    app().CreateDefaultTabs();
    for (const Ref<TabClass>& tab : Globals::MainTabs) {
        const Ref<TabClass> read = throughTheRecord(tab);
        ASSERT_TRUE(read) << tab->Name.toStdString();
        QStringList expected = recordText(tab);
        // Everything from the second number on is kept, so "0,2,4" becomes "2,2,4" and the "0,0,4"
        // of "Samples" becomes "2,0,4".
        expected[7] = QStringLiteral("2,") + expected[7].section(QLatin1Char(','), 1);
        // Only the tab's own panels lose the name. The "Samples" panel on a sub-tab of "Auto" is
        // expected back unchanged.
        if (tab->Name == QStringLiteral("Samples"))
            expected[1] = QStringLiteral("Effects 3");
        EXPECT_EQ(recordText(read), expected) << tab->Name.toStdString();
    }
}

// The start-up builds the set when no tab was ever stored, and keeps the
// stored tabs at the next start.
TEST_F(FactoryTabs, AFirstStartBuildsTheSetAndTheNextReadsItBack)
{
    // The bundle is declared outside both starts, so that the second one meets what the first one
    // stored.
    TestBundle bundle;
    useScreen(1440, 900);
    inFreshProcess("first start", [] {
        startUp();
        EXPECT_EQ(tabNames(), (QList<QString>{"Auto", "Manual", "Library", "Samples"}));
        // The new name tells stored tabs from rebuilt ones: a second start that built the factory
        // set again would show "Samples". The renaming must come before the settings are written,
        // or it would not be stored.
        Globals::MainTabs[3]->Name = QStringLiteral("Samples Renamed");
        app().writePrefsAtQuit();
    });
    inFreshProcess("second start", [] {
        startUp();
        EXPECT_EQ(tabNames(), (QList<QString>{"Auto", "Manual", "Library", "Samples Renamed"}));
        // CreateDefaultTabs leaves this flag false, as the first test shows, so a second start
        // that finds it true has more behind it than the building of the set.
        EXPECT_TRUE(Globals::DefaultTabsCreated);
        EXPECT_TRUE(Globals::tabs62created);
    });
}

} // namespace
