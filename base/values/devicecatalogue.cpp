/*
 * Builds the sorted catalogues of panel names and answers lookups by position from them. LoadList
 * does the building, and the accessors call it only while their list is empty. Nothing here
 * empties a list again, so a change of the older-panels setting or of the sampler count shows only
 * after a list has been cleared and rebuilt. Positions follow the sorted order and can therefore
 * shift with such a rebuild.
 */
#include "base/values/devicecatalogue.h"

#include "base/common/timetext.h"
#include "base/settings/prefmo.h"
#include "platform/checked.h"
#include "platform/text.h"

#include <algorithm>
#include <initializer_list>

namespace tabmodule {

QList<QString> avlist;
QList<QString> avlistb;
QList<QString> avlistall;

namespace {

void append(QList<QString>& list, std::initializer_list<const char*> names)
{
    for (const char* name : names)
        list.append(QString::fromLatin1(name));
}

} // namespace

void LoadList(QList<QString>& list, std::int64_t mode)
{
    bool older = prefmo::showolderdevicesinmenu;
    // Mode 100 is mode 0 with the older panels forced on. Taking this branch also skips the nested
    // call below, so the recursion ends after one level.
    if (mode == 100) {
        older = true;
        mode = 0;
    } else if (avlistall.isEmpty()) {
        LoadList(avlistall, 100);
    }
    append(list, {"Main Adjust", "Mixer", "Artwork Browser", "Current Song", "Playback Ctrl", "Decks AB Alternative",
                  "BPM Tap Counter", "Clicks List Shuffle"});
    // These two names are the whole difference between modes 0 and 1: with four samplers and the
    // older panels off, mode 0 gives 35 names and mode 1 gives 33.
    if (mode == 0)
        append(list, {"Sub-Tabs A", "Sub-Tabs B"});
    append(list, {"Loop", "Editor A", "Editor B", "Editor C", "Decks AB", "Deck A", "Deck B", "Deck C", "Deck D",
                  "Deck E", "Deck F (Transition Samples)", "Deck G (Transition Samples)", "Waveforms"});
    if (older)
        append(list, {"Decks AB Alternative Times", "Decks AB Alternative Buttons", "Spectrum", "Pauser Mouse",
                      "Drop Dest"});
    for (std::int64_t k = 0; k < prefmo::numSamplers; ++k)
        list.append(QStringLiteral("Samples ") + Globals::samplesindextostring(int(k)));
    append(list, {"Transition Editor", "Transition Sample", "Transition Effects", "Effects 1", "Effects 2", "Effects 3",
                  "Multiband Dynamics", "Playlist Navi"});
    if (older)
        append(list, {"Task List", "Deck Effects 1", "Deck Effects 2", "Main Effects 1", "Main Effects 2",
                      "Dual Adjust 1", "Dual Adjust 2"});
    // Character by character; letter case decides nothing among these names.
    std::sort(list.begin(), list.end());
}

void LoadListB() { LoadList(avlistb, 1); }

QString AvailableDeviceString(std::int64_t index)
{
    if (avlist.isEmpty())
        LoadList(avlist, 0);
    return platform::At(avlist, index);
}

QString AvailableDeviceStringB(std::int64_t index)
{
    if (avlistb.isEmpty())
        LoadListB();
    return platform::At(avlistb, index);
}

std::int64_t NumAvailableDevices()
{
    if (avlist.isEmpty())
        LoadList(avlist, 0);
    return avlist.size();
}

// Counted from the menu catalogue without building avlistb, so it matches that list only when both
// were filled under the same setting and sampler count.
std::int64_t NumAvailableDevicesB() { return NumAvailableDevices() - 2; }

bool ListHolds(const QList<QString>& list, const QString& name)
{
    for (const QString& entry : list)
        if (platform::TextEquals(entry, name))
            return true;
    return false;
}

} // namespace tabmodule
