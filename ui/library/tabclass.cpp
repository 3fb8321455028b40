/*
 * Gives a new tab its default columns, sizes and device sub-tabs, and keeps the selected sub-tab
 * of each group. Setup calls itself once per group to build the first sub-tab.
 */
#include "ui/library/tabclass.h"

#include "ui/lists/columnstore.h"

using platform::New;
using platform::Ref;

namespace {

// Each call makes a separate store, so changing one list's columns leaves the others alone.
Ref<ColumnStore> titleColumn()
{
    auto columns = New<ColumnStore>();
    columns->Add(New<ColumnStoreItem>(QStringLiteral("Title"), 100));
    return columns;
}

} // namespace

void TabClass::Constructor(bool isChild)
{
    BrowserKey = {QStringLiteral("Genre"), QStringLiteral("Artist"), QStringLiteral("Album")};
    BrowserKeyfb = {QStringLiteral("Ext"), QStringLiteral("Part Fold"), QStringLiteral("Fold")};
    browserWidth = {0, 120, 120};
    for (std::size_t i = 0; i < 3; ++i)
        listcolsv[i] = titleColumn();
    SubListColumns = titleColumn();
    DrawerListColumns = titleColumn();
    popupMemDict = {New<platform::Dictionary>(), New<platform::Dictionary>()};
    deviceheightval = {768};
    EffectIndex.assign(3, 0);
    EffectSlot.assign(3, 0);
    for (Ref<tabdevtab>& group : devtabs) {
        group = New<tabdevtab>();
        // A sub-tab gets empty groups, which ends the recursion after one level.
        if (!isChild) {
            auto first = New<TabClass>();
            first->Constructor(true);
            first->Name = QStringLiteral("First Tab");
            group->item.append(first);
        }
    }
}

void TabClass::CurrentDeviceTab(std::int64_t group, std::int64_t index)
{
    // Groups 0 and 1 exist; another group is ignored, while the index is stored unchecked.
    if (group >= 0 && group < std::int64_t(currentdevicetabv.size()))
        currentdevicetabv[std::size_t(group)] = index;
}

void TabClass::Validate(std::int64_t) {}
