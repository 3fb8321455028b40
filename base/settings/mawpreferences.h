// The main window's settings block "maw Data": a typed preference file that
// the main window fills and applies through the block's events.
#pragma once

#include "platform/ref.h"
#include "platform/variant.h"

#include <QList>

#include <functional>

class pprefFile;

class mawPreferences : public platform::Object {
public:
    // Reads the block and lets the owner apply it: ReadPrefs, then Done.
    void Read();
    // Reads the block into a new preference file (a missing or damaged block
    // leaves it empty, so every key gives its default) and raises
    // GetmawState.
    void ReadPrefs();
    // Lets the owner fill a new preference file (Putmaw) and stores it.
    void Write();

    // The owner's handlers; a missing one is skipped.
    std::function<void()> Done;
    std::function<void(const platform::Ref<pprefFile>&)> GetmawState;
    std::function<void(const platform::Ref<pprefFile>&)> Putmaw;

    QList<platform::Variant> Stored;
    // The preference file of the latest Read or Write.
    platform::Ref<pprefFile> Stream;
};
