#include "app/prefmo/interfacevalues.h"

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

NoInterfaceValues none;
InterfaceValues* installed = &none;

} // namespace

InterfaceValues& interfaceValues() { return *installed; }

void setInterfaceValues(InterfaceValues* values) { installed = values ? values : &none; }

} // namespace prefmo
