// The small panel controls' events and the window's answers to the effect
// chain panels, the deck letters and the effect strips.
#include "ui/main/layout/smallpanels.h"

#include "model/transitions/mixsettings.h"
#include "ui/kit/skinmanager/skinlookup.h"
#include "ui/lists/songlistsc.h"
#include "ui/main/maw.h"
#include "ui/registry/mawra.h"

using platform::Ref;

void mawSpectrumBackground::Design()
{
    // The base call comes first, as it sets the button, draw pass, spacing and page values shared
    // by the window's containers.
    mawPanelContainer::Design();
    s_AcceptDragAndDrop = true;
}

bool mawSpectrumBackground::adders()
{
    const Ref<maw> main = Window();
    return main && main->SpectrumBackground_adders(Index);
}

void mawSpectrumBackground::DropObject(const Ref<InternalDragItem>& item)
{
    // The local reference keeps the window alive until the handler returns; once the window is
    // gone, the drop is ignored.
    if (const Ref<maw> main = Window())
        main->SpectrumBackground_DropObject(Index, item);
}

void mawSpectrumDisplay::GetSpectrum(std::vector<double>& values)
{
    // Without a window the values stay as the caller passed them.
    if (const Ref<maw> main = Window())
        main->SpectrumDisplay_GetSpectrum(Index, values);
}

std::int64_t mawEffChainp::GetMyIndex()
{
    const Ref<maw> main = Window();
    // Both paths give the same number, since the window's handler reads Index back from this
    // panel.
    return main ? main->effChainp_GetMyIndex(platform::Self(this)) : Index;
}

void mawDeckLetter::Design()
{
    mawPanelControl::Design();
    // GetLetter returns this -1 while there is no window, unless LastLetter has changed since.
    LastLetter = -1;
}

std::int64_t mawDeckLetter::GetLetter()
{
    const Ref<maw> main = Window();
    return main ? main->deckletter_GetLetter(platform::Self(this)) : LastLetter;
}

void mawEffectsBottom::Open()
{
    if (const Ref<maw> main = Window())
        main->EffectsBottom_Open(platform::Self(this));
}

void mawDeviceTabPanel::Loadtcon(std::int64_t index)
{
    // Passes itself along with the sub-tab's index, so the window can tell which strip was used.
    if (const Ref<maw> main = Window())
        main->devicetabpanel_Loadtcon(platform::Self(this), index);
}

bool mawDeviceTabPanel::doubleclick(std::int64_t index)
{
    const Ref<maw> main = Window();
    return main && main->devicetabpanel_doubleclick(platform::Self(this), index);
}

std::int64_t maw::effChainp_GetMyIndex(const Ref<effChainpDisplayClass>& panel)
{
    // Works only for the window's own panel class, because Index is declared in mawPanelControl
    // and not in the shared display class.
    return platform::Cast<mawEffChainp>(panel)->Index;
}

std::int64_t maw::deckletter_GetLetter(const Ref<deckletterdisplay>& display)
{
    const std::int64_t slot = platform::Cast<mawDeckLetter>(display)->Index;
    // While an automatic mix runs and the main playlist's navigator has
    // moved on to a later transition, the letters show "H".
    if (mawra::sublist && mawra::sublist->audioNavi > 0 && Globals::mmoAS())
        return 2;
    // Otherwise the letter follows the deck that TrueIndex gives for this on-screen slot, not the
    // slot number itself.
    return mawra::TrueIndex(slot);
}

void maw::EffectsBottom_Open(const Ref<scContainer>& bar)
{
    bar->BD(imageModul::giffe(QStringLiteral("ef_bottom")));
}
