// The host canvas of a window, as far as the program has one yet: the
// information box it draws over its controls.
#pragma once

#include "platform/ref.h"

#include <QString>

#include <cstdint>

class DMenu;
class sc;

class pgui : public platform::Object {
public:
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
};
