#include "ui/kit/dialogs/drawnwindows.h"

#include "platform/gui/cursor.h"
#include "ui/kit/dialogs/dialogfield.h"
#include "ui/kit/dialogs/namewinskin.h"
#include "ui/kit/dialogs/namewinskinlarge.h"
#include "ui/kit/dialogs/valuewin.h"
#include "ui/kit/windowmod.h"
#include "ui/kit/windows/windowm.h"

namespace {

void place(QWidget& window, WindowPlacement placement)
{
    switch (placement) {
    case WindowPlacement::NearPointer:
        windowmod::SetWindowCloseToCursor(window);
        break;
    case WindowPlacement::AtPointer:
        windowmod::PositionWindow(window, platform::cursor::Position().x(), platform::cursor::Position().y());
        break;
    case WindowPlacement::At:
    case WindowPlacement::Default:
        break;
    }
}

// A modal value request in the value dialog: Cancel and Escape leave the
// record's text as it was.
void askInValueWindow(NameWindow& record)
{
    const platform::Ref<valuewin> dialog = valuewin::instance();
    dialog->tmode = 1;
    dialog->Construct(nullptr, record.text, QString());
    dialog->RunModal();
    const bool confirmed = dialog->buttonpressed == 2;
    if (confirmed)
        record.text = dialog->NameField->Text();
    dialog->Closer();
    record.Answer(confirmed);
}

} // namespace

// The large name record in the wide name window; the modal small one in
// the name dialog: OK only hides it, and the field's text answers the
// record. Modeless small ones are not drawn yet.
void DrawnWindows::ShowNameWindow(const platform::Ref<NameWindow>& record)
{
    if (record->kind == NameWindow::Value) {
        askInValueWindow(*record);
        return;
    }
    if (record->kind == NameWindow::Large) {
        namewinSkinLarge::instance()->Open(record);
        return;
    }
    if (record->kind != NameWindow::Small || !record->modal) {
        fallback().ShowNameWindow(record);
        return;
    }
    const platform::Ref<namewinSkin> dialog = namewinSkin::instance();
    dialog->Construct();
    dialog->Preset(record->text);
    dialog->NameField->SelStart(false, record->selStart);
    dialog->NameField->SelLength(false, record->selLength);
    place(*dialog->window(), record->placement);
    dialog->justHide = true;
    dialog->RunModal();
    const bool confirmed = !dialog->IsClosed() && dialog->Saved();
    record->text = dialog->NameField->Text();
    dialog->Closer();
    record->Answer(confirmed);
}
