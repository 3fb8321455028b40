// The dialogs' one-line entry field: "System" 12 in white, taking the
// focus, without the outer focus ring; Return and Escape go to the
// dialog's handlers and then on to the field's own key handling, which
// takes neither into the text.
#pragma once

#include "ui/kit/editfields/zembriogeneraleditfieldsc.h"

#include <functional>

class dialogfield : public ZembrioGeneralEditfieldsc {
public:
    dialogfield(std::int64_t width, std::int64_t height);

    bool ReturnActionHandled() override;
    bool EscActionHandled() override;

    std::function<void()> onReturn;
    std::function<void()> onEscape;
};
