// A tab's defaults, its copies, its sub-tabs and the current main tab.
#include "tests/ui/library/librarytabstest.h"

#include "platform/exceptions.h"
#include "base/values/columnstore.h"
#include "base/values/transeffvalues.h"

using platform::New;
using platform::Ref;

namespace {

// Builds tabs in two steps, New and then Constructor, and checks what the record holds afterwards.
// Column sets are compared as text, so one failed line shows ids and widths together. Several
// tests pin down a split between storing and reading: an index is kept as given, while the object
// it leads to is found by limiting it or by leaving the previous one in place. The last test works
// on shared Globals state and needs to start with no main tabs and a null ctab.
class TabRecord : public LibraryTabsTest {
protected:
    static Ref<TabClass> newTab(bool isChild, const QString& name = {})
    {
        auto tab = New<TabClass>();
        tab->Constructor(isChild);
        tab->Name = name;
        return tab;
    }
    // Each column as "id:width", the ids joined by "+".
    static QList<QString> columnsOf(const Ref<ColumnStore>& set)
    {
        QList<QString> columns;
        for (const Ref<ColumnStoreItem>& item : set->Column) {
            QStringList ids;
            for (const int id : item->names)
                ids.append(QString::number(id));
            // A column with the ids 3 and 7 and a width of 100 becomes "3+7:100".
            columns.append(ids.join(QLatin1Char('+')) + QLatin1Char(':') + QString::number(item->Width));
        }
        return columns;
    }
};

TEST_F(TabRecord, ANewTabHasItsDefaultsAndAMainTabItsFirstSubTabs)
{
    const Ref<TabClass> tab = newTab(false);
    EXPECT_TRUE(tab->Name.isEmpty());
    EXPECT_TRUE(tab->Shown.isEmpty());
    EXPECT_EQ(tab->BrowserKey, (std::array<QString, 3>{"Genre", "Artist", "Album"}));
    EXPECT_EQ(tab->BrowserKeyfb, (std::array<QString, 3>{"Ext", "Part Fold", "Fold"}));
    EXPECT_EQ(tab->browserWidth, (std::array<std::int64_t, 3>{0, 120, 120}));
    EXPECT_EQ(tab->deviceheightval, QList<std::int64_t>{768});
    const QList<QString> title{QStringLiteral("%1:100").arg(tagmo::TagStringToIndex(QStringLiteral("Title")))};
    for (const Ref<ColumnStore>& set : {tab->SubListColumns, tab->DrawerListColumns, tab->listcolsv[0], tab->listcolsv[1], tab->listcolsv[2]})
        EXPECT_EQ(columnsOf(set), title);
    // Slot 3 starts null, unlike the three before it, so code that walks the array has to check
    // for null.
    EXPECT_FALSE(tab->listcolsv[3]);
    // Each list needs its own column set; with a shared one, a new width in one list would show up
    // in the other.
    EXPECT_NE(tab->listcolsv[0], tab->listcolsv[1]);
    ASSERT_TRUE(tab->transeffvaluesp);
    // ubo() is the highest index, so 0 means one sub-tab and -1 means none. The assert stops the
    // test before item[0] is read from an empty panel.
    for (const Ref<tabdevtab>& panel : tab->devtabs) {
        ASSERT_EQ(panel->ubo(), 0);
        EXPECT_EQ(panel->item[0]->Name, QStringLiteral("First Tab"));
        EXPECT_EQ(panel->item[0]->devtabs[0]->ubo(), -1) << "a sub-tab has no sub-tabs";
    }
    EXPECT_NE(tab->devtabs[0]->item[0], tab->devtabs[1]->item[0]);
    // A child tab gets empty panels. That ends the nesting, because the sub-tabs a main tab
    // creates are themselves tabs.
    const Ref<TabClass> sub = newTab(true);
    EXPECT_EQ(sub->devtabs[0]->ubo(), -1);
    EXPECT_EQ(sub->devtabs[1]->ubo(), -1);
}

TEST_F(TabRecord, ACopyTakesTheLayoutButNotTheSubTabsHiddenOrCollapsedPanels)
{
    const Ref<TabClass> tab = newTab(false, QStringLiteral("Mine"));
    tab->Shown = {QStringLiteral("Mixer"), QStringLiteral("Loop")};
    tab->hidden = {QStringLiteral("Loop")};
    tab->CollapsedDevices = {QStringLiteral("Mixer")};
    tab->PlacementWidth = {1, 2, 3, 4};
    tab->popupMemDict[0]->SetValue(std::int64_t(-1), std::int64_t(5));
    tab->transeffvaluesp->prepopup = 2;
    // The default width is 100, so 33 shows whether the copy took this value or started afresh.
    tab->DrawerListColumns->Column[0]->Width = 33;
    tab->browserWidth = {9, 9, 9};
    tab->devTab0Append(newTab(true, QStringLiteral("Extra")));

    const Ref<TabClass> copy = tab->Duplicate();
    EXPECT_NE(copy, tab);
    EXPECT_EQ(copy->Name, QStringLiteral("Mine"));
    EXPECT_EQ(copy->Shown, tab->Shown);
    EXPECT_EQ(copy->PlacementWidth, tab->PlacementWidth);
    EXPECT_TRUE(copy->hidden.isEmpty());
    EXPECT_TRUE(copy->CollapsedDevices.isEmpty());
    EXPECT_EQ(copy->DrawerListColumns->Column[0]->Width, 100) << "the drawer list's columns are the defaults";
    EXPECT_EQ(copy->browserWidth, (std::array<std::int64_t, 3>{0, 120, 120}));
    // The source panel holds two sub-tabs by now, "First Tab" and "Extra", so its ubo() is 1. The
    // copy is back at 0, with a fresh default sub-tab.
    EXPECT_EQ(copy->devtabs[0]->ubo(), 0);
    EXPECT_EQ(copy->devtabs[0]->item[0]->Name, QStringLiteral("First Tab"));
    EXPECT_EQ(copy->transeffvaluesp->prepopup, 2);
    EXPECT_EQ(copy->popupMemDict[0]->Value(std::int64_t(-1)).IntegerValue(), 5);

    // Changing the copy leaves the source alone.
    copy->SubListColumns->Column[0]->Width = 1;
    copy->listcolsv[2]->Column[0]->Width = 2;
    copy->popupMemDict[0]->SetValue(std::int64_t(-1), std::int64_t(6));
    // This entry is an element inside the effects record, so the check on the source below fails
    // if both tabs share one record.
    copy->transeffvaluesp->prepopup_popup[1] = 7;
    EXPECT_EQ(tab->SubListColumns->Column[0]->Width, 100);
    EXPECT_EQ(tab->listcolsv[2]->Column[0]->Width, 100);
    EXPECT_EQ(tab->popupMemDict[0]->Value(std::int64_t(-1)).IntegerValue(), 5);
    EXPECT_EQ(tab->transeffvaluesp->prepopup_popup[1], 0);

    const Ref<TabClass> subCopy = newTab(true)->Duplicate();
    EXPECT_EQ(subCopy->devtabs[1]->ubo(), 0) << "a copy of a sub-tab is a main tab";
}

TEST_F(TabRecord, TheTransitionEffectsChoiceIsKeptPerSide)
{
    const Ref<transeffValues> values = newTab(false)->transeffvaluesp;
    EXPECT_EQ(values->popupint(), 0);
    values->prepopup = 1;
    EXPECT_EQ(values->popupint(), 0);
    // The setter writes to the side that prepopup names, here side 1. Side 0 still reads 0
    // afterwards, and going back to side 1 finds the 3 again.
    values->popupint(3);
    values->prepopup = 0;
    EXPECT_EQ(values->popupint(), 0);
    values->prepopup = 1;
    EXPECT_EQ(values->popupint(), 3);
    // Assigning prepopup checks nothing; the range error comes when popupint() uses it to pick a
    // side.
    values->prepopup = 2;
    EXPECT_THROW(values->popupint(), platform::OutOfRangeException);
}

TEST_F(TabRecord, TheSelectedSubTabIsStoredAsGivenAndReadWithinThePanel)
{
    const Ref<TabClass> tab = newTab(false);
    // The default sub-tab has to go first, so that A, B and C sit at the indexes 0, 1 and 2.
    tab->devtabs[0]->Clear();
    for (const char* name : {"A", "B", "C"})
        tab->devTab0Append(newTab(true, QString::fromLatin1(name)));
    const struct {
        std::int64_t stored;
        // With three sub-tabs, 7 is read as 2 and gives C, -3 is read as 0 and gives A, and 1 is
        // in range and gives B.
        const char* read;
    } cases[] = {{7, "C"}, {-3, "A"}, {1, "B"}};
    for (const auto& c : cases) {
        tab->CurrentDeviceTab(0, c.stored);
        EXPECT_EQ(tab->CurrentDeviceTab(0), c.stored);
        EXPECT_EQ(tab->GetCurrentDeviceTab(0)->Name, QString::fromLatin1(c.read)) << c.stored;
    }
    // An empty panel has no nearest sub-tab to fall back on, so the read throws.
    tab->devtabs[1]->Clear();
    EXPECT_THROW(tab->GetCurrentDeviceTab(1), platform::OutOfRangeException);
    EXPECT_THROW(tab->CurrentDeviceTab(2, 0), platform::OutOfRangeException);
}

TEST_F(TabRecord, TheCurrentMainTabFollowsItsIndexWithinTheTabs)
{
    EXPECT_THROW(Globals::CurrentDeviceTab(0, 1), platform::MissingObjectException);
    Globals::SetCurrentTab(0);
    EXPECT_FALSE(Globals::ctab);
    EXPECT_EQ(Globals::CurrentTab(), 0);

    Globals::MainTabs = {newTab(false, "a"), newTab(false, "b"), newTab(false, "c")};
    Globals::SetCurrentTab(1);
    EXPECT_EQ(Globals::ctab, Globals::MainTabs[1]);
    // An index past the three tabs is stored, but ctab stays on the second tab, so the two can
    // disagree.
    Globals::SetCurrentTab(5);
    EXPECT_EQ(Globals::CurrentTab(), 5);
    EXPECT_EQ(Globals::ctab, Globals::MainTabs[1]);
    EXPECT_THROW(Globals::SetCurrentTab(-1), platform::OutOfRangeException);
    // The index is stored before the lookup throws, so -1 remains after the exception.
    EXPECT_EQ(Globals::CurrentTab(), -1);
    EXPECT_EQ(Globals::ctab, Globals::MainTabs[1]);

    // The arguments are panel and value. The call goes through ctab, still the second tab,
    // although the stored index is -1.
    Globals::CurrentDeviceTab(1, 4);
    EXPECT_EQ(Globals::MainTabs[1]->CurrentDeviceTab(1), 4);
    EXPECT_EQ(Globals::MainTabs[0]->CurrentDeviceTab(1), 0);
}

} // namespace
