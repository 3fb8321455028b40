/*
 * Fills a layout tab with its defaults, copies one main tab into another and finds the sub-tab
 * selected in a panel. A tab fresh from New has no panels, column sets or popup memories yet, so
 * Constructor has to run before Duplicate or GetCurrentDeviceTab, which follow those references.
 * The selected index is stored as given and brought into range when it is read.
 */
#include "base/values/tabclass.h"

#include "base/common/dictcopy.h"
#include "platform/checked.h"
#include "base/values/columnstore.h"
#include "base/values/transeffvalues.h"

#include <algorithm>

using platform::New;
using platform::Ref;

namespace {

Ref<ColumnStore> titleColumn()
{
    auto columns = New<ColumnStore>();
    columns->Add(New<ColumnStoreItem>(QStringLiteral("Title"), 100));
    return columns;
}

Ref<TabClass> namedSubTab(const QString& name)
{
    auto tab = New<TabClass>();
    tab->Constructor(true);
    tab->Name = name;
    return tab;
}

} // namespace

void TabClass::Constructor(bool isChild)
{
    SubListColumns = titleColumn();
    for (std::size_t i = 0; i < 3; ++i)
        listcolsv[i] = titleColumn();
    transeffvaluesp = New<transeffValues>();
    deviceheightval = {768};
    browserWidth[1] = 120;
    browserWidth[2] = 120;
    DrawerListColumns = titleColumn();
    BrowserKey = {QStringLiteral("Genre"), QStringLiteral("Artist"), QStringLiteral("Album")};
    BrowserKeyfb = {QStringLiteral("Ext"), QStringLiteral("Part Fold"), QStringLiteral("Fold")};
    devtabs = {New<tabdevtab>(), New<tabdevtab>()};
    // namedSubTab calls Constructor again with true, so a sub-tab gets two empty panels and the
    // nesting ends there; with false it would never end.
    if (!isChild) {
        devTab0Append(namedSubTab(QStringLiteral("First Tab")));
        devtabs[1]->item.append(namedSubTab(QStringLiteral("First Tab")));
    }
    popupMemDict = {New<platform::Dictionary>(), New<platform::Dictionary>()};
    EffectIndex.assign(3, 0);
    // ShowsDeckEffects reads entries 0 to 2 through a checked index, so the three entries must
    // exist from here on.
    EffectSlot.assign(3, 0);
}

Ref<TabClass> TabClass::Duplicate() const
{
    auto copy = New<TabClass>();
    // Makes the lists and objects the lines below write into; what they leave alone, such as the
    // sub-tabs, stays as Constructor made it.
    copy->Constructor(false);
    copy->ArtworkHeight = ArtworkHeight;
    copy->BrowserHeight = BrowserHeight;
    copy->DevicePlacement = DevicePlacement;
    copy->LastPlacementAltered = LastPlacementAltered;
    copy->Name = Name;
    copy->NextToDevicesval = NextToDevicesval;
    copy->sourcesOnLeftSide = sourcesOnLeftSide;
    copy->PlacementIndexval = PlacementIndexval;
    copy->PlacementWidth = PlacementWidth;
    copy->ShowLibrarySub = ShowLibrarySub;
    copy->showlibraryval = showlibraryval;
    copy->Shown.append(Shown);
    copy->ShowPlaylistSub = ShowPlaylistSub;
    copy->boolv = boolv;
    copy->mainadjust_editindex = mainadjust_editindex;
    for (std::size_t i = 0; i < popupMemDict.size(); ++i)
        copy->popupMemDict[i] = Globals::DuplicateDict(popupMemDict[i], 0);
    copy->Showplaylistval = Showplaylistval;
    copy->ShowSourcesVal = ShowSourcesVal;
    copy->ShowArtworkWithinDeck = ShowArtworkWithinDeck;
    copy->ShowArtworkAtSides = ShowArtworkAtSides;
    copy->SubListColumns = SubListColumns->Duplicate();
    for (std::size_t i = 0; i < 3; ++i)
        copy->listcolsv[i] = listcolsv[i]->Duplicate();
    // Stops at the shorter list: the copy has one height from Constructor, so of three heights
    // here the first alone is carried over.
    for (qsizetype i = 0; i < deviceheightval.size() && i < copy->deviceheightval.size(); ++i)
        copy->deviceheightval[i] = deviceheightval[i];
    copy->BrowserKey = BrowserKey;
    copy->BrowserKeyfb = BrowserKeyfb;
    copy->transeffvaluesp = transeffvaluesp->Duplicate();
    copy->hidealldev = hidealldev;
    return copy;
}

void TabClass::devTab0Append(const Ref<TabClass>& tab) { devtabs[0]->item.append(tab); }

std::int64_t TabClass::CurrentDeviceTab(std::int64_t panel) const { return platform::At(currentdevicetabv, panel); }

void TabClass::CurrentDeviceTab(std::int64_t panel, std::int64_t index) { platform::At(currentdevicetabv, panel) = index; }

Ref<TabClass> TabClass::GetCurrentDeviceTab(std::int64_t panel) const
{
    const Ref<tabdevtab>& devtab = platform::At(devtabs, panel);
    // The lower bound comes first, the upper last: with three sub-tabs a stored 5 gives 2 and a
    // stored -1 gives 0. An empty panel has ubo -1, so the index becomes -1 and At raises.
    const std::int64_t index = std::min(std::max<std::int64_t>(platform::At(currentdevicetabv, panel), 0), devtab->ubo());
    return platform::At(devtab->item, index);
}
