/*
 * Stores a tab layout as a versioned record and rebuilds it, sub-tabs included. writeTab emits
 * only version 688, in a fixed order without field tags, and calls itself for the sub-tabs of both
 * device groups. readTab follows that order for versions 667 to 688: it starts from a constructed
 * tab, overwrites what the record holds, drops stored values that have no field, and calls
 * Validate last. A change to the field sequence must be made in both functions, with a version
 * test in the reader.
 */
#include "app/records/tabrecords.h"

#include "base/records/columnrecords.h"
#include "base/records/devicerecords.h"
#include "base/records/dictrecords.h"
#include "base/records/records.h"
#include "base/values/tabclass.h"

using platform::Ref;

namespace writers {

namespace {

constexpr std::int64_t tabVersion = 688;
constexpr std::int64_t oldestTab = 667;
// No stored layout nests sub-tabs this deep; a record that does is damaged.
constexpr int nestingLimit = 32;

template <std::size_t N> void writeInts(const Ref<bmStream>& stream, const std::array<std::int64_t, N>& values, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i)
        stream->writeint32(values[i]);
}

template <std::size_t N> void readInts(const Ref<bmStream>& stream, std::array<std::int64_t, N>& values, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i)
        values[i] = stream->readint32();
}

template <std::size_t N> void writeBools(const Ref<bmStream>& stream, const std::array<bool, N>& values, std::size_t from, std::size_t to)
{
    for (std::size_t i = from; i < to; ++i)
        stream->WriteBoolean(values[i]);
}

template <std::size_t N> void readBools(const Ref<bmStream>& stream, std::array<bool, N>& values, std::size_t from, std::size_t to)
{
    for (std::size_t i = from; i < to; ++i)
        values[i] = stream->ReadBoolean();
}

void writeNames(const Ref<bmStream>& stream, const QList<QString>& names)
{
    stream->writeint32(names.size());
    for (const QString& name : names)
        stream->WriteString(name);
}

// Appends the stored names, each renamed to its current panel name when
// asked.
void readNames(const Ref<bmStream>& stream, QList<QString>& names, bool rename)
{
    const std::int64_t count = readCount(stream, 2);
    for (std::int64_t i = 0; i < count; ++i) {
        const QString name = stream->ReadString();
        names.append(rename ? renamedDevices(name) : name);
    }
}

// Adjusts a stored effect index on reading. Element 0 is raised to at least 2, so 0 and 1 become 2
// and 5 stays 5; in the other elements 1 becomes 0 and the rest pass unchanged.
std::int64_t correctedEffectIndex(std::size_t element, std::int64_t value)
{
    if (element == 0)
        return value < 2 ? 2 : value;
    return value == 1 ? 0 : value;
}

void writeTab(const Ref<bmStream>& stream, const Ref<TabClass>& tab)
{
    const std::int64_t end = writeheader(stream, tabVersion);
    stream->writeint32(tab->ArtworkHeight);
    stream->writeint32(tab->BrowserHeight);
    stream->writeint32(tab->DevicePlacement);
    writeInts(stream, tab->LastPlacementAltered, 3);
    stream->WriteString(tab->Name);
    stream->writeint32(tab->NextToDevicesval);
    writeInts(stream, tab->PlacementIndexval, 3);
    writeInts(stream, tab->PlacementWidth, 3);
    stream->WriteBoolean(tab->showlibraryval);
    writeBools(stream, tab->ShowLibrarySub, 0, 20);
    writeNames(stream, tab->Shown);
    stream->WriteBoolean(tab->Showplaylistval);
    writeBools(stream, tab->ShowPlaylistSub, 0, 10);
    stream->WriteBoolean(tab->ShowSourcesVal);
    stream->WriteBoolean(tab->ShowArtworkWithinDeck);
    stream->WriteBoolean(tab->ShowArtworkAtSides);
    for (std::size_t i = 0; i < 3; ++i)
        WColumnStore(stream, tab->listcolsv[i]);
    WColumnStore(stream, tab->SubListColumns);
    for (const QString& key : tab->BrowserKey)
        stream->WriteString(key);
    for (const QString& key : tab->BrowserKeyfb)
        stream->WriteString(key);
    for (const std::int64_t width : tab->browserWidth)
        stream->writeint16(width);
    // readTab takes three values in any case, so a shorter EffectIndex is padded with 0; a longer
    // one loses what lies past the third.
    for (std::size_t i = 0; i < 3; ++i)
        stream->writeint32(i < tab->EffectIndex.size() ? tab->EffectIndex[i] : 0);
    for (std::size_t i = 0; i < 10; ++i) {
        stream->WriteBoolean(tab->SamplerEditor[i]);
        stream->WriteBoolean(tab->SamplerControls[i]);
    }
    stream->writeint32(tab->SamplerEditoriv);
    // Entries 6 and 7 already went out with the 20 above, and entry 8 is repeated further down.
    // readTab expects the repeats, so they cannot be dropped without a new version.
    writeBools(stream, tab->ShowLibrarySub, 6, 8);
    stream->WriteBoolean(tab->Collapsible);
    WColumnStore(stream, tab->DrawerListColumns);
    stream->writeint32(tab->LocationsListWidth);
    writeNames(stream, tab->CollapsedDevices);
    QStringList hidden(tab->hidden.begin(), tab->hidden.end());
    // readTab takes this back with readNames, so WriteStrings has to lay out a count and strings
    // just as writeNames does.
    WriteStrings(stream, hidden);
    stream->writeint32(tab->DrawerListWidth);
    writeBools(stream, tab->ShowLibrarySub, 8, 9);
    for (std::size_t group = 0; group < 2; ++group) {
        stream->writeint32(tab->currentdevicetabv[group]);
        const QList<Ref<TabClass>>& subTabs = tab->devtabs[group]->item;
        stream->writeint32(subTabs.size());
        // Each sub-tab is a full record with its own header, version and end offset.
        for (const Ref<TabClass>& subTab : subTabs)
            writeTab(stream, subTab);
    }
    for (std::size_t i = 0; i < 3; ++i)
        stream->writeint32(i < tab->EffectSlot.size() ? tab->EffectSlot[i] : 0);
    stream->WriteBoolean(tab->LibraryHorizontalScroll);
    stream->WriteBoolean(tab->autolisthorizontalscroll);
    writeBools(stream, tab->boolv, 0, 20);
    for (const Ref<platform::Dictionary>& memory : tab->popupMemDict)
        WDictInt(stream, memory, 1);
    stream->WriteBoolean(tab->collapsibleg);
    stream->WriteBoolean(tab->hidealldev);
    stream->writeint32(tab->sourcesOnLeftSide);
    writeInts(stream, tab->ival, 10);
    stream->writeint32(tab->deviceheightval.size());
    for (const std::int64_t height : tab->deviceheightval)
        stream->writeint32(height);
    stream->writeint32(tab->mainadjust_editindex);
    writenewPos(stream, end);
}

Ref<TabClass> readTab(const Ref<bmStream>& stream, bool isChild, int depth)
{
    // The outermost tab has depth 0, so depths 0 to 32 pass and a record at depth 33 raises the
    // exception before its header is read, which bounds the recursion on damaged data.
    if (depth > nestingLimit)
        throw DamagedRecordException("tab records nested too deep");
    const std::int64_t v = checkHeader(stream, tabVersion, oldestTab);
    if (v == 0)
        return nullptr;
    auto tab = platform::New<TabClass>();
    // Runs before any field is read, so that what it sets remains for the fields an older record
    // lacks.
    tab->Constructor(isChild);

    tab->ArtworkHeight = stream->readint32();
    tab->BrowserHeight = stream->readint32();
    tab->DevicePlacement = stream->readint32();
    readInts(stream, tab->LastPlacementAltered, 3);
    tab->Name = stream->ReadString();
    tab->NextToDevicesval = stream->readint32();
    readInts(stream, tab->PlacementIndexval, 3);
    readInts(stream, tab->PlacementWidth, 3);
    tab->showlibraryval = stream->ReadBoolean();
    // Before 688 only 15 entries are stored; 15 to 19 then keep the values of the new tab.
    readBools(stream, tab->ShowLibrarySub, 0, v >= 688 ? 20 : 15);
    readNames(stream, tab->Shown, true);
    tab->Showplaylistval = stream->ReadBoolean();
    if (v >= 682) {
        readBools(stream, tab->ShowPlaylistSub, 0, 10);
    } else {
        // Versions before 682 store entries 0 to 5 here. Entry 6 is switched on for them, 7 to 9
        // stay as constructed, and entry 4 is read once more further down.
        readBools(stream, tab->ShowPlaylistSub, 0, 6);
        tab->ShowPlaylistSub[6] = true;
    }
    tab->ShowSourcesVal = stream->ReadBoolean();
    tab->ShowArtworkWithinDeck = stream->ReadBoolean();
    tab->ShowArtworkAtSides = stream->ReadBoolean();
    for (std::size_t i = 0; i < 3; ++i)
        tab->listcolsv[i] = RColumnStore(stream);
    tab->SubListColumns = RColumnStore(stream);
    for (QString& key : tab->BrowserKey)
        key = stream->ReadString();
    if (v >= 684) {
        for (QString& key : tab->BrowserKeyfb)
            key = stream->ReadString();
    }
    for (std::int64_t& width : tab->browserWidth)
        width = stream->readint16();
    for (std::size_t i = 0; i < 3; ++i)
        tab->EffectIndex[i] = correctedEffectIndex(i, stream->readint32());
    if (v >= 677) {
        for (std::size_t i = 0; i < 10; ++i) {
            tab->SamplerEditor[i] = stream->ReadBoolean();
            tab->SamplerControls[i] = stream->ReadBoolean();
        }
        tab->samplereditori(stream->readint32());
    } else {
        // Before 677 there is one editor flag instead of ten pairs; its partner SamplerControls[0]
        // comes much later, after the drawer list width and a library flag.
        tab->SamplerEditor[0] = stream->ReadBoolean();
    }
    // This repeated copy of entries 6 and 7 wins over the one read with the whole array.
    readBools(stream, tab->ShowLibrarySub, 6, 8);
    if (v <= 681)
        tab->ShowPlaylistSub[4] = stream->ReadBoolean();
    tab->Collapsible = stream->ReadBoolean();
    tab->DrawerListColumns = RColumnStore(stream);
    tab->LocationsListWidth = stream->readint32();
    readNames(stream, tab->CollapsedDevices, true);
    if (v >= 674)
        readNames(stream, tab->hidden, false);
    tab->DrawerListWidth = stream->readint32();
    readBools(stream, tab->ShowLibrarySub, 8, 9);
    if (v <= 676)
        tab->SamplerControls[0] = stream->ReadBoolean();

    for (std::int64_t group = 0; group < 2; ++group) {
        tab->CurrentDeviceTab(group, stream->readint32());
        const std::int64_t count = readCount(stream, 8);
        // With no stored sub-tabs the group keeps the ones the new tab came with; clear() below
        // runs only when the record announces replacements.
        if (count <= 0)
            continue;
        QList<Ref<TabClass>>& subTabs = tab->devtabs[std::size_t(group)]->item;
        subTabs.clear();
        for (std::int64_t i = 0; i < count; ++i) {
            if (const Ref<TabClass> subTab = readTab(stream, true, depth + 1))
                subTabs.append(subTab);
        }
    }

    for (std::size_t i = 0; i < 3; ++i)
        tab->EffectSlot[i] = stream->readint32();
    tab->LibraryHorizontalScroll = stream->ReadBoolean();
    tab->autolisthorizontalscroll = stream->ReadBoolean();
    readBools(stream, tab->boolv, 0, 10);
    if (v >= 678)
        readBools(stream, tab->boolv, 10, 20);
    // Four layouts share this spot: from 683 the dictionaries kept in popupMemDict; from 675 to
    // 682 one string dictionary, or two from 680, read and thrown away; from 668 to 674 nothing;
    // and in 667 a block of 8000 * 4 = 32000 bytes that is stepped over.
    if (v >= 683) {
        for (Ref<platform::Dictionary>& memory : tab->popupMemDict) {
            memory = RDictInt(stream, 1);
            if (!memory)
                memory = platform::New<platform::Dictionary>();
        }
    } else if (v >= 675) {
        RDictString(stream, 1);
        if (v >= 680)
            RDictString(stream, 1);
    } else if (v == 667) {
        stream->SetPosition(stream->Position() + 8000 * 4);
    }
    if (v >= 676)
        tab->collapsibleg = stream->ReadBoolean();
    if (v >= 679)
        tab->hidealldev = stream->ReadBoolean();
    if (v >= 681)
        tab->sourcesOnLeftSide = stream->readint32();
    if (v >= 685)
        readInts(stream, tab->ival, 10);
    if (v >= 686) {
        const std::int64_t count = readCount(stream, 4);
        for (std::int64_t i = 0; i < count; ++i) {
            const std::int64_t height = stream->readint32();
            // Heights are matched by position and the list is not resized. With three in the tab
            // and five stored, the last two are read and dropped; with two stored, the third keeps
            // its value.
            if (i < tab->deviceheightval.size())
                tab->deviceheightval[qsizetype(i)] = height;
        }
    }
    if (v >= 687)
        tab->mainadjust_editindex = stream->readint32();
    // Runs once all fields are in place. Sub-tabs return from their own readTab first, so each
    // accepted one is validated before the tab that holds it.
    tab->Validate(-1);
    return tab;
}

} // namespace

void Wtab(const Ref<bmStream>& stream, const Ref<TabClass>& tab) { writeTab(stream, tab); }

Ref<TabClass> RTab(const Ref<bmStream>& stream, bool isChild) { return readTab(stream, isChild, 0); }

} // namespace writers
