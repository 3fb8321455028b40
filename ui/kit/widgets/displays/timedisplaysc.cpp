/*
 * Draws the text its owner hands over and remembers it, so that ContentChanged can compare the
 * next one.
 */
#include "ui/kit/widgets/displays/timedisplaysc.h"

#include "ui/kit/skinmanager/digitdrawing.h"

void timedisplaysc::DrawContent(const platform::Ref<GrophicsCustom>& g, bool, std::int64_t)
{
    imageModul::DrawDigits(g, digits, 0, 0, 0, 0);
    Lastdigits = digits;
}

void timedisplaysc::Digits(const QString& text)
{
    digits = text;
    Draw(nullptr, false, false);
}
