/*
 * Tells the container about presses and value writes, and picks the button's frame by the skin.
 */
#include "ui/controls/advancedbuttonra.h"

#include "platform/variant.h"
#include "ui/kit/skinmanager/skinchange.h"

bool advancedbuttonra::Downvalueskin() const { return imageModul::skininverted ? !DownValue : DownValue; }

void advancedbuttonra::valueval(bool value)
{
    // Stored first, so a container reading the value back gets the new one.
    ValueValB = value;
    setvaluevariant(platform::Variant(value));
}

void advancedbuttonra::Value(bool value)
{
    valueval(value);
    ValueChanged();
    Draw(nullptr, false, false);
    Drawed(lit());
}

void advancedbuttonra::action() { interfaceEvents(platform::Variant(std::int64_t(0)), 10); }
