#include "ui/kit/dialogs/dialogfield.h"

dialogfield::dialogfield(std::int64_t width, std::int64_t height)
{
    wid = width;
    hei = height;
    TextFont = QStringLiteral("System");
    TextSize = 12;
    TextColor = platform::Color{255, 255, 255};
    s_AcceptFocus = true;
    NoOuterRing = true;
}

// Each handler may end the dialog: it runs on a copy.
bool dialogfield::ReturnActionHandled()
{
    if (const auto handler = onReturn)
        handler();
    return false;
}

bool dialogfield::EscActionHandled()
{
    if (const auto handler = onEscape)
        handler();
    return false;
}
