// The keys that hide the main window's panels around the pointer and show
// them again. Each name hands its mode to the panel hiding, which reads the
// pointer's row, keeps the hidden set and lays the window out again. They
// act once per press, whatever the shortcut's key group.
#include "ui/main/maw.h"

#include "ui/main/layout/panelhiding.h"
#include "platform/text.h"

#include <cstdint>

namespace {

struct DeviceKey {
    const char* name;
    std::int64_t mode;
};

// In the order they are tried; the first equal name acts.
constexpr DeviceKey deviceKeys[] = {
    {"Show/Hide devices above cursor", 0},
    {"Show/Hide devices below cursor", 2},
    {"Show/Hide devices above and below cursor", 3},
    {"Show/Hide devices above cursor reset all", 1},
    {"Show/Hide devices above cursor reset prev", 4},
};

} // namespace

void maw::KeyShowHideDevices(const QString& name, const KeyRef&)
{
    for (const DeviceKey& key : deviceKeys) {
        if (platform::TextEquals(name, QLatin1String(key.name))) {
            prefmo::showhidedevicesabovecursor(key.mode);
            return;
        }
    }
}
