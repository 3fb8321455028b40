// A family of fixed menu item texts as a table: each text, compared whole
// with the item text and letter case aside, names one command.
#pragma once

#include "platform/text.h"

#include <QLatin1String>
#include <QString>

#include <span>

namespace mawmenus {

struct MenuCommandEntry {
    const char* text;
    void (*run)();
};

// Runs the command of the entry whose text is the item; whether one was.
inline bool runMenuCommand(const QString& item, std::span<const MenuCommandEntry> table)
{
    for (const MenuCommandEntry& entry : table) {
        if (platform::TextEquals(item, QLatin1String(entry.text))) {
            entry.run();
            return true;
        }
    }
    return false;
}

} // namespace mawmenus
