// The main window's two spectrum panels, one per on-screen deck: a drop
// target holding an LED bar display of the 19 bands of what the deck plays.
// Both answer through the window's handlers.
#pragma once

#include "platform/ref.h"
#include "ui/kit/controls/sccontainer.h"
#include "ui/kit/widgets/bars/vertminiledslidersc.h"

#include <cstdint>
#include <vector>

class maw;

class SpectrumBackgroundsc : public scContainer {
public:
    SpectrumBackgroundsc(const platform::Ref<maw>& window, std::int64_t index);
    bool adders() override;
    void DropObject(const platform::Ref<InternalDragItem>& item) override;

    // The element number, which is also the on-screen deck it serves.
    std::int64_t Index = 0;

private:
    platform::WeakRef<maw> owner;
};

class SpectrumDisplaysc : public VertMiniLedSlidersc {
public:
    SpectrumDisplaysc(const platform::Ref<maw>& window, std::int64_t index);
    void GetSpectrum(std::vector<double>& values) override;

    std::int64_t Index = 0;

private:
    platform::WeakRef<maw> owner;
};

namespace spectrumpanels {

// Makes both panels (512 x 56, taking drops) and both displays (488 x 42)
// into the window's arrays; the panels' Construct puts the displays in.
void Create(const platform::Ref<maw>& window);

} // namespace spectrumpanels
