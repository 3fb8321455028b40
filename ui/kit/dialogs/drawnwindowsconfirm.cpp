#include "ui/kit/dialogs/drawnwindows.h"

#include "ui/kit/dialogs/confirmmodalrect.h"

// The modal yes/no question in a window of its own: the first button and
// Escape give 1, the second, Return and Enter 2; a wait ended any other way
// leaves the question declined.
void DrawnWindows::AskConfirmation(ConfirmWindow& confirmation)
{
    const auto dialog = confirmmodalrect::instance();
    dialog->Construct(confirmation.message,
                      confirmation.noCaption.isEmpty() ? QStringLiteral("No") : confirmation.noCaption,
                      confirmation.yesCaption.isEmpty() ? QStringLiteral("Yes") : confirmation.yesCaption);
    dialog->RunModal();
    const std::int64_t answer = dialog->buttonpressedwas;
    dialog->CloseWindow();
    if (answer == 2)
        confirmation.PressYes();
    else
        confirmation.PressNo();
}
