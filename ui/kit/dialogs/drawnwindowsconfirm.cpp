#include "ui/kit/dialogs/drawnwindows.h"

#include "ui/kit/dialogs/areyousurewinskin.h"
#include "ui/kit/labels/labelscmultiline.h"
#include "ui/kit/windowmod.h"
#include "ui/kit/windows/windowm.h"

// The modal confirmation in a confirmation dialog of its own: Cancel and
// Escape give 1, OK, Return and Enter 2.
void DrawnWindows::AskConfirmation(ConfirmWindow& confirmation)
{
    const auto dialog = platform::New<areyousurewinskin>();
    dialog->setcancelokbuttonlabels(confirmation.noCaption.isEmpty() ? QStringLiteral("No") : confirmation.noCaption,
                                    confirmation.yesCaption.isEmpty() ? QStringLiteral("Yes")
                                                                      : confirmation.yesCaption);
    dialog->AlertText->Text(confirmation.message);
    dialog->enterAnswers = true;
    dialog->answered = [&confirmation](bool yes) {
        if (yes)
            confirmation.PressYes();
        else
            confirmation.PressNo();
    };
    dialog->ConstructCanvas();
    windowmod::SetWindowCloseToCursor(*dialog->window());
    dialog->RunModal();
    if (!dialog->IsClosed())
        dialog->CloseWindow();
    if (confirmation.pressedbutton == 0)
        confirmation.PressNo();
}
