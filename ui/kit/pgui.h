// The host canvas of a window, as far as the program has one yet: the
// information box it draws over its controls, its timer with the periodic
// work it runs, and the list of its animated controls.
#pragma once

#include "platform/ref.h"

#include <QList>
#include <QString>

#include <cstdint>

class DMenu;
class pguitimer;
class refreshrateitem;
class sc;

class pgui : public platform::Object {
public:
    pgui();
    ~pgui() override;

    // Builds the canvas: its timer runs the periodic work from now on.
    void Construct();
    // Take the canvas down: the timer lets go of the canvas and stops.
    void Destruct(std::int64_t mode);
    void DestructCleanOnly();

    // The periodic work, every 100 ms from the timer with 0 and 0: redraws
    // the animated controls whose interval has passed.
    virtual void Timer(std::int64_t mode, std::int64_t amount);
    // Registers an animated control, once: the pair of its index and its
    // container's (refreshrateitem) goes to the front of refreshRateItems.
    void refreshrateItemAdd(const platform::Ref<sc>& control);
    // Redraws the registered controls whose refresh interval has passed; the
    // intervals come with the controls' drawing.
    void RefreshRatetimer() {}

    // Shows the text in the information box, at the text size, for the ticks,
    // attached to the control (or to none), in the display mode.
    void DisplayBoxnm(const QString& text, std::int64_t textSize, std::int64_t ticks,
                      const platform::Ref<sc>& control, std::int64_t mode)
    {
        boxText = text;
        boxTextSize = textSize;
        boxTicks = ticks;
        boxControl = control;
        boxMode = mode;
    }

    // Shows the drawn menu at the control; the choice goes to the menu's
    // returnto control. The drawing comes with the canvas.
    void ShowMenu(const platform::Ref<DMenu>& menu, const platform::Ref<sc>& control)
    {
        shownMenu = menu;
        shownMenuAt = control;
    }

    QString boxText;
    std::int64_t boxTextSize = 0;
    std::int64_t boxTicks = 0;
    platform::Ref<sc> boxControl;
    std::int64_t boxMode = 0;
    // The menu shown last and its control.
    platform::Ref<DMenu> shownMenu;
    platform::Ref<sc> shownMenuAt;

    platform::Ref<pguitimer> pguitimerp;
    QList<platform::Ref<refreshrateitem>> refreshRateItems;

private:
    void stopTimer();
};
