/*
 * Makes the two spectrum panels and their displays and passes their events to the main window.
 * Each control keeps its element number and a weak reference to the window; an override takes a
 * strong reference for the length of the call and hands the number on, so one set of window
 * handlers serves both elements. Create has to fill the window's arrays before a panel's adders
 * runs, because that handler looks the display up there and throws when it is missing. Spectrum
 * values come from the player that TrueIndex gives for the element.
 */
#include "ui/main/canvas/spectrumpanel.h"

#include "model/decks/ppla.h"
#include "platform/checked.h"
#include "platform/exceptions.h"
#include "ui/main/maw.h"
#include "ui/registry/mawra.h"

using platform::Ref;

SpectrumBackgroundsc::SpectrumBackgroundsc(const Ref<maw>& window, std::int64_t index) : Index(index), owner(window)
{
    wid = 512;
    hei = 56;
    s_AcceptDragAndDrop = true;
}

bool SpectrumBackgroundsc::adders()
{
    // Once the window is gone the weak reference yields null, and the panel stays without a
    // display.
    if (const Ref<maw> window = owner.Get())
        return window->SpectrumBackground_adders(Index);
    return false;
}

void SpectrumBackgroundsc::DropObject(const Ref<InternalDragItem>& item)
{
    if (const Ref<maw> window = owner.Get())
        window->SpectrumBackground_DropObject(Index, item);
}

SpectrumDisplaysc::SpectrumDisplaysc(const Ref<maw>& window, std::int64_t index) : Index(index), owner(window)
{
    wid = 488;
    hei = 42;
}

void SpectrumDisplaysc::GetSpectrum(std::vector<double>& values)
{
    // Without a window the caller's values are left as they were passed in.
    if (const Ref<maw> window = owner.Get())
        window->SpectrumDisplay_GetSpectrum(Index, values);
}

void spectrumpanels::Create(const Ref<maw>& window)
{
    for (std::int64_t i = 0; i < 2; ++i) {
        window->SpectrumDisplay[std::size_t(i)] = platform::New<SpectrumDisplaysc>(window, i);
        window->SpectrumBackground[std::size_t(i)] = platform::New<SpectrumBackgroundsc>(window, i);
    }
}

bool maw::SpectrumBackground_adders(std::int64_t index)
{
    const Ref<scContainer> panel = platform::At(SpectrumBackground, index);
    const Ref<VertMiniLedSlidersc> display = platform::At(SpectrumDisplay, index);
    if (!panel || !display)
        throw platform::MissingObjectException("SpectrumDisplay");
    // At 14, 7 the 488 x 42 display ends at 502 and 49, within the 512 x 56 panel; a change to
    // either size has to keep it inside.
    panel->adder(0, display, 14, 7, false);
    return false;
}

void maw::SpectrumBackground_DropObject(std::int64_t index, const Ref<InternalDragItem>& item)
{
    // The third argument tells the panels apart as a drag destination: "spec0" or "spec1".
    LoadToDeckFromDrag(index, item, QStringLiteral("spec") + QString::number(index));
}

void maw::SpectrumDisplay_GetSpectrum(std::int64_t index, std::vector<double>& values)
{
    // The on-screen deck's player at this refresh: the display follows the
    // deck the on-screen deck is bound to now.
    const Ref<ppla> player = platform::At(mawra::pla, mawra::TrueIndex(index));
    if (!player)
        throw platform::MissingObjectException("mawra.pla");
    player->GetSpectrum(values);
}
