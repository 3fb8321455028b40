/*
 * Carries a question record through one modal dialog: captions and key choices go in before the
 * dialog is built, the record's placement positions it, and the answer is read back once the modal
 * run returns.
 */
#include "ui/kit/dialogs/drawnwindows.h"

#include "ui/kit/dialogs/messaskwin.h"
#include "ui/kit/widgets/checks/checkboxsc.h"
#include "platform/gui/cursor.h"
#include "ui/kit/windowmod.h"
#include "ui/kit/windows/windowm.h"

// A new question dialog for each question, shown modally; the record gets
// the chosen button, the check box and where the window stood.
void DrawnWindows::AskQuestion(QuestionWindow& question)
{
    const auto dialog = platform::New<messaskwin>();
    // The canvas is not built yet, so the captions are only stored for Construct to use; buttons
    // needs an entry for each caption.
    for (std::size_t i = 0; i < question.captions.size(); ++i)
        dialog->Caption(dialog->buttons[i], question.captions[i]);
    dialog->escn = question.escn;
    dialog->returnn = question.returnn;
    dialog->Construct(question.message, question.addcheckboxv ? 1 : 0);

    QWidget& window = *dialog->window();
    switch (question.placement) {
    case WindowPlacement::At:
        window.move(question.left, question.top);
        break;
    case WindowPlacement::NearPointer:
        windowmod::SetWindowCloseToCursor(window);
        break;
    case WindowPlacement::AtPointer:
        windowmod::PositionWindow(window, platform::cursor::Position().x(), platform::cursor::Position().y());
        break;
    case WindowPlacement::Default:
        break;
    }
    // Read before the modal run, so a move made while the question is up is not recorded.
    question.left = window.x();
    question.top = window.y();

    dialog->RunModal();
    question.savem = int(dialog->savem);
    // The checker is consulted only when addcheckboxv is 1; otherwise the record gets false.
    question.checked = dialog->addcheckboxv == 1 && dialog->checker->Value();
    dialog->Closer();
}
