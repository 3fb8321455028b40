/*
 * Keeps one replaceable answer to the interface steps, backed by an implementation with empty
 * bodies, so callers of interfaceValues() need no test for whether an interface is installed.
 */
#include "app/prefmo/interfacevalues.h"

#include "base/common/installedanswer.h"

namespace prefmo {

namespace {

class NoInterfaceValues final : public InterfaceValues {
public:
    void applyInterfacePosition(const QString&) override {}
    void applyGUIZoom(double) override {}
    void applyWaveShowPast(std::int64_t, std::int64_t) override {}
    void applyPointerPicture(std::int64_t) override {}
    void applyCursors() override {}
};

// constinit fixes the initial value at compile time, so code run by other static initialisers
// already finds it ready.
constinit InstalledAnswer<InterfaceValues, NoInterfaceValues> interfaceValuesAnswer;

} // namespace

InterfaceValues& interfaceValues() { return interfaceValuesAnswer.get(); }

void setInterfaceValues(InterfaceValues* values) { interfaceValuesAnswer.set(values); }

} // namespace prefmo
