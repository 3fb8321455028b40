// The tab record: records of every layout (scripts/make-library-file-
// fixtures) read into the current tab, and a tab written now reads back.
#include "base/records/records.h"
#include "app/records/tabrecords.h"
#include "tests/app/recordtest.h"
#include "base/values/tabclass.h"
#include "base/values/columnstore.h"

using platform::New;
using platform::Ref;

namespace {

// The 16-bit value at the start of the file is taken here once, and not before each record. RTab
// can then be called repeatedly on the returned stream.
Ref<bmStream> tabFixture(int version)
{
    const Ref<bmStream> stream = readableStream(
        fileBytes(QStringLiteral(ZEMBRIO_LIBRARY_FILE_FIXTURES "/tabs/tab-%1.rec").arg(version)));
    stream->readint16();
    return stream;
}

// Keeps the stored order, so the comparisons below check the order of the sub-tabs as well as
// their names. The group must exist in devtabs.
QStringList subTabNames(const Ref<TabClass>& tab, std::size_t group)
{
    QStringList names;
    for (const Ref<TabClass>& sub : tab->devtabs[group]->item)
        names.append(sub->Name);
    return names;
}

TEST(TabRecord, EveryStoredLayoutReadsIntoTheCurrentTab)
{
    // Versions 678, 679 and 685 are not in this list, so fields that start with them are checked
    // on both sides: boolv[19] is false at 677 and true at 680.
    for (const int v : {667, 674, 676, 677, 680, 681, 682, 683, 684, 686, 687, 688}) {
        SCOPED_TRACE(v);
        const Ref<bmStream> stream = tabFixture(v);
        const Ref<TabClass> tab = writers::RTab(stream, false);
        ASSERT_TRUE(tab);
        // Must come straight after RTab, before anything else reads from the stream, because it
        // depends on where the record reader stopped.
        expectSentinel(stream);

        EXPECT_EQ(tab->Name, QStringLiteral("T%1").arg(v));
        EXPECT_EQ(tab->ArtworkHeight, 11);
        EXPECT_EQ(tab->PlacementWidth, (std::array<std::int64_t, 4>{7, 8, 9, 0}));
        // Library sub-panels: 15 stored before 688; 6 to 8 from their own
        // later fields.
        EXPECT_EQ(tab->ShowLibrarySub[14], true);
        // Index 14 is the last of the 15 older elements. Index 15 is the first that needs version
        // 688, so it is false at 687.
        EXPECT_EQ(tab->ShowLibrarySub[15], v >= 688);
        EXPECT_FALSE(tab->ShowLibrarySub[6]);
        EXPECT_FALSE(tab->ShowLibrarySub[8]);
        // Playlist sub-panels: six before 682, element 4 from its own field
        // and element 6 on.
        const std::array<bool, 10> playlistSub = v >= 682
            ? std::array<bool, 10>{true, false, true, false, true, false, true, false, true, false}
            : std::array<bool, 10>{false, false, false, false, true, false, true, false, false, false};
        EXPECT_EQ(tab->ShowPlaylistSub, playlistSub);
        EXPECT_EQ(tab->Shown, (QList<QString>{"Sub-Tabs A", "Decks AB"}));
        EXPECT_EQ(tab->CollapsedDevices, QList<QString>{"Sub-Tabs B"});
        EXPECT_EQ(tab->hidden, v >= 674 ? QList<QString>{"Tab Groups A"} : QList<QString>{});
        EXPECT_EQ(tab->BrowserKey[2], QStringLiteral("K3"));
        // A record below 684 yields "Ext" here: 683 gives "Ext" and 684 gives "F1".
        EXPECT_EQ(tab->BrowserKeyfb[0], v >= 684 ? QStringLiteral("F1") : QStringLiteral("Ext"));
        EXPECT_EQ(tab->browserWidth, (std::array<std::int64_t, 3>{10, 20, 30}));
        EXPECT_EQ(tab->EffectIndex, (std::vector<std::int64_t>{2, 0, 0}));
        EXPECT_EQ(tab->EffectSlot, (std::vector<std::int64_t>{1, 2, 3}));
        ASSERT_TRUE(tab->listcolsv[2]);
        EXPECT_EQ(tab->listcolsv[2]->Count(), 3);
        ASSERT_TRUE(tab->DrawerListColumns);
        // Sampler switches: one pair before 677.
        EXPECT_TRUE(tab->SamplerEditor[0]);
        // The older single pair sets the first editor and the first controls switch. From 677 the
        // fixtures set both editor switches and leave the first controls switch off.
        EXPECT_EQ(tab->SamplerEditor[1], v >= 677);
        EXPECT_EQ(tab->SamplerControls[0], v < 677);
        EXPECT_EQ(tab->SamplerEditoriv, v >= 677 ? 4 : 0);
        // The refused middle sub-tab is left out; group 1 keeps its default.
        EXPECT_EQ(subTabNames(tab, 0), (QStringList{"S1", "S3"}));
        EXPECT_EQ(subTabNames(tab, 1), QStringList{"First Tab"});
        EXPECT_EQ(tab->currentdevicetabv[0], 1);
        EXPECT_EQ(tab->boolv[19], v >= 678);
        EXPECT_EQ(tab->popupMemDict[0]->Count(), v >= 683 ? 2 : 0);
        EXPECT_EQ(tab->popupMemDict[1]->Count(), 0) << "a refused memory becomes an empty one";
        EXPECT_EQ(tab->collapsibleg, v >= 676);
        EXPECT_EQ(tab->hidealldev, v >= 679);
        EXPECT_EQ(tab->sourcesOnLeftSide, v >= 681 ? 1 : 0);
        EXPECT_EQ(tab->ival[9], v >= 685 ? 9 : 0);
        // A record below 686 falls back to 768, so the list has one element in either case.
        EXPECT_EQ(tab->deviceheightval, QList<std::int64_t>{v >= 686 ? 500 : 768});
        EXPECT_EQ(tab->mainadjust_editindex, v >= 687 ? 9 : 0);
    }
}

// 666 and 689 lie just outside the accepted range of 667 to 688. The reader returns null but must
// still move past the whole record, which the second call proves by finding the T688 record that
// follows.
TEST(TabRecord, OtherVersionsAreSkippedWhole)
{
    for (const int v : {666, 689}) {
        const Ref<bmStream> stream = tabFixture(v);
        EXPECT_FALSE(writers::RTab(stream, false)) << v;
        const Ref<TabClass> next = writers::RTab(stream, false);
        ASSERT_TRUE(next) << v;
        EXPECT_EQ(next->Name, QStringLiteral("T688"));
        expectSentinel(stream);
    }
}

// Not every value survives the trip, so some expectations below differ from what was set.
TEST(TabRecord, ATabWrittenNowReadsBack)
{
    auto tab = New<TabClass>();
    tab->Constructor(false);
    tab->Name = QStringLiteral("Live");
    tab->Shown = {"Decks AB", "Mixer"};
    // This index lies beyond the 15 elements of the older layouts, so it has to pass through the
    // newer field.
    tab->ShowLibrarySub[19] = true;
    tab->ShowPlaylistSub[9] = true;
    tab->EffectIndex = {3, 2, 1};
    tab->popupMemDict[1]->SetValue(std::int64_t(4), std::int64_t(8));
    tab->deviceheightval = {600, 700};
    auto sub = New<TabClass>();
    sub->Constructor(true);
    sub->Name = QStringLiteral("Inner");
    auto inner = New<TabClass>();
    inner->Constructor(true);
    inner->Name = QStringLiteral("Deeper");
    // The chain runs from Live through group 0 to Inner and through group 1 to Deeper. Using
    // different groups shows that nested tabs return to the group they came from.
    sub->devtabs[1]->item = {inner};
    tab->devtabs[0]->item = {sub};
    tab->devtabs[1]->item.clear();

    const Ref<TabClass> read = writers::RTab(readableStream(bytesOf([&](auto& s) { writers::Wtab(s, tab); })), false);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->Name, tab->Name);
    EXPECT_EQ(read->Shown, tab->Shown);
    EXPECT_EQ(read->ShowLibrarySub, tab->ShowLibrarySub);
    EXPECT_EQ(read->ShowPlaylistSub, tab->ShowPlaylistSub);
    // The third effect index is not carried over: 3, 2, 1 comes back as 3, 2, 0.
    EXPECT_EQ(read->EffectIndex, (std::vector<std::int64_t>{3, 2, 0}));
    EXPECT_EQ(read->popupMemDict[1]->Value(std::int64_t(4)).IntegerValue(), 8);
    EXPECT_EQ(read->deviceheightval, QList<std::int64_t>{600}) << "a new tab has one device height";
    EXPECT_EQ(subTabNames(read, 0), QStringList{"Inner"});
    EXPECT_EQ(subTabNames(read->devtabs[0]->item[0], 1), QStringList{"Deeper"});
    EXPECT_EQ(subTabNames(read, 1), QStringList{"First Tab"}) << "an empty group reads back with its default";
}

// Each pass wraps the previous tab as the sole item in group 0 of a new parent. After 40 passes
// the variable holds the outermost of 41 levels.
TEST(TabRecord, SubTabsNestedBeyondAnyLayoutAreDamage)
{
    auto tab = New<TabClass>();
    tab->Constructor(true);
    for (int depth = 0; depth < 40; ++depth) {
        auto parent = New<TabClass>();
        parent->Constructor(true);
        parent->devtabs[0]->item = {tab};
        tab = parent;
    }
    // Writing stands outside the EXPECT_THROW because the writer accepts this depth. The refusal
    // has to come from the reading side.
    const QByteArray bytes = bytesOf([&](auto& s) { writers::Wtab(s, tab); });
    EXPECT_THROW(writers::RTab(readableStream(bytes), false), DamagedRecordException);
}

} // namespace
