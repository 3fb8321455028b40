// What the settings pass (prefmo::UpdateValues) asks of the interface: the
// steps that reach the main window and its views (ui/settings/interfaceapply.h
// says what each does). The interface installs its answer at the program's
// start; until then, and in tests of the lower layers, every step does
// nothing.
#pragma once

#include <cstdint>

class QString;

namespace prefmo {

class InterfaceValues {
public:
    virtual ~InterfaceValues() = default;
    virtual void applyInterfacePosition(const QString& text) = 0;
    virtual void applyGUIZoom(double stored) = 0;
    virtual void applyWaveShowPast(std::int64_t stored, std::int64_t mode) = 0;
    virtual void applyPointerPicture(std::int64_t magn) = 0;
    virtual void applyCursors() = 0;
};

// The installed answer, or the one that does nothing.
InterfaceValues& interfaceValues();
// Installs the answer; none brings back the one that does nothing.
void setInterfaceValues(InterfaceValues* values);

} // namespace prefmo
