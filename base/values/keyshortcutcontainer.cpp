/*
 * Holds the key-repeat table and the shortcut methods that read it or replace the key. The
 * interval and its menu text come from the same table row, so they stay in step.
 */
#include "base/values/keyshortcutcontainer.h"

#include <array>

namespace {

// The repeat settings 1 to 10: the interval in seconds and its menu text.
struct RepeatStep {
    double seconds;
    const char* text;
};
constexpr std::array<RepeatStep, 10> repeatSteps = {{
    {0.01, "0.01"},
    {0.02, "0.02"},
    {0.05, "0.05"},
    {0.08, "0.08"},
    {0.1, "0.1"},
    {0.15, "0.15"},
    {0.2, "0.2"},
    {0.3, "0.3"},
    {0.5, "0.5"},
    {1.0, "1.0"},
}};

// Settings count from 1 and the table from 0, so this check must precede each lookup at index - 1:
// setting 3 reads row 2, 0.05 seconds.
bool isRepeatStep(std::int64_t index) { return index >= 1 && index <= std::int64_t(repeatSteps.size()); }

} // namespace

void KeyShortcutContainer::paste(std::int64_t keyCode, bool option, bool shift, bool control, bool command)
{
    KeyCode = keyCode;
    IsAltKey = option;
    isShiftKey = shift;
    IsControlkey = control;
    isCommandKey = command;
}

double KeyShortcutContainer::repeatd() const { return isRepeatStep(repeat) ? repeatSteps[repeat - 1].seconds : 0; }

QString KeyShortcutContainer::repeats(std::int64_t index)
{
    if (index == 0)
        return QStringLiteral("Off");
    const QString unit = QStringLiteral(" sec");
    return isRepeatStep(index) ? QLatin1String(repeatSteps[index - 1].text) + unit : unit;
}

double KeyShortcutContainer::stmd() const { return stm ? stm->TotalSeconds() : 0; }
