// The main window's own small panel controls: each a thin class over a
// shared control class that knows its element index in the window's control
// array and the window holding it (weakly, so a control never keeps its
// window alive), carries the window's design values and hands its events to
// the window's handler of that control and event.
#pragma once

#include "platform/ref.h"
#include "ui/effects/effchainpdisplay.h"
#include "ui/kit/controls/sccontainer.h"
#include "ui/kit/widgets/bars/vertminiledslidersc.h"
#include "ui/kit/widgets/smalldisplays/deckletterdisplay.h"
#include "ui/library/tabs/maintabpanelsc.h"

#include <cstdint>
#include <vector>

class InternalDragItem;
class maw;

template <class Base>
class mawPanelControl : public Base {
public:
    // Tells the window's control set to construct the control with its index.
    static constexpr bool panelControl = true;

    // The window that holds the control; nothing when there is none or it
    // is gone.
    platform::Ref<maw> Window() const { return ownerWindow.Get(); }
    // Takes the element index, then runs the constructor of every drawn
    // control.
    void Constructor(std::int64_t index)
    {
        Index = index;
        Base::Constructor();
    }
    // The design values every class of the family shares: one button per
    // control and shown in every draw pass.
    virtual void Design()
    {
        this->singlebuttonv = true;
        this->dpvis = 1;
    }

    std::int64_t Index = 0;
    platform::WeakRef<maw> ownerWindow;
};

// The design values of the window's containers: 3 pixels between stacked
// children, on every container page.
template <class Base>
class mawPanelContainer : public mawPanelControl<Base> {
public:
    void Design() override
    {
        mawPanelControl<Base>::Design();
        this->addHeiPos_sep = 3;
        this->containerPage = -1;
    }
};

// The spectrum panel of on-screen deck Index (512 x 56), which takes drops.
class mawSpectrumBackground : public mawPanelContainer<scContainer> {
public:
    void Design() override;
    bool adders() override;
    void DropObject(const platform::Ref<InternalDragItem>& item) override;
};

// The LED bars inside a spectrum panel (488 x 42).
class mawSpectrumDisplay : public mawPanelControl<VertMiniLedSlidersc> {
public:
    void GetSpectrum(std::vector<double>& values) override;
};

// Effect chain panel Index (1024 x 45): its index picks the tab's chain.
class mawEffChainp : public mawPanelContainer<effChainpDisplayClass> {
public:
    std::int64_t GetMyIndex() override;
};

// The deck letter of on-screen deck Index (20 x 20).
class mawDeckLetter : public mawPanelControl<deckletterdisplay> {
public:
    void Design() override;
    std::int64_t GetLetter() override;
};

// The closing strip under effect device Index (1024 x 13).
class mawEffectsBottom : public mawPanelContainer<scContainer> {
public:
    void Open() override;
};

// Device-tab strip Index (1024 x 21) of "Sub-Tabs A" or "Sub-Tabs B": hands
// the choice of a sub-tab and the double click on its selected one to the
// window.
class mawDeviceTabPanel : public mawPanelControl<MainTabPanelsc> {
public:
    void Loadtcon(std::int64_t index) override;
    bool doubleclick(std::int64_t index) override;
};
