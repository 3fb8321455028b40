/*
 * Fills in shared dialogs on behalf of a caller and shows them. The functions return no answer:
 * each dialog is told beforehand where its result belongs, by a control, an action name or a list
 * number. The modal and the non-modal value question share one setup and differ only in whether
 * RunModal follows it.
 */
#include "ui/dialogs/valuedialogs.h"

#include "base/settings/prefmo.h"
#include "model/songs/notes.h"
#include "platform/checked.h"
#include "ui/kit/buttons/genbutsc.h"
#include "ui/kit/dialogs/textlistedit.h"
#include "ui/kit/dialogs/valuewin.h"
#include "ui/kit/labels/labelsc.h"
#include "ui/kit/windows/windowm.h"
#include "ui/library/singlefilebrowserwin.h"

using platform::Ref;
using platform::Variant;

namespace prefmo {

namespace {

// The shared value dialog set up to hand its answer to the control, shown.
Ref<valuewin> openForControl(const QString& text, const QString& actionName, const Ref<sc>& control,
                             const Variant& extra, const QString& caption)
{
    // The dialog is shared between askers, so each call sets the text, caption, extra value,
    // action and receiving control anew; one left out could send an answer to the previous asker.
    const Ref<valuewin> dialog = valuewin::instance();
    dialog->tmode = 0;
    dialog->addit = extra;
    dialog->nametitle->TextValue = caption;
    dialog->Construct(nullptr, text, QString());
    dialog->action1 = actionName;
    dialog->returnTo = control;
    return dialog;
}

} // namespace

void valueAskwait(const QString& text, const QString& actionName, const Ref<sc>& control, const Variant& extra,
                  const QString& caption)
{
    openForControl(text, actionName, control, extra, caption)->RunModal();
}

void valueAskwaitnonmodal(const QString& text, const QString& actionName, const Ref<sc>& control,
                          const QString& caption)
{
    // The empty Variant replaces an extra value that an earlier valueAskwait may have left in the
    // dialog.
    openForControl(text, actionName, control, Variant(), caption);
}

void okCancelLabels(const Ref<genbutsc>& first, const Ref<genbutsc>& second, const QString& firstCaption,
                    const QString& secondCaption)
{
    first->Labeli = firstCaption;
    second->Labeli = secondCaption;
}

void selectfoldersc(const QString& actionName)
{
    const Ref<SingleFileBrowserWin> chooser = SingleFileBrowserWin::instance();
    chooser->action = actionName;
    chooser->Construct(1);
    chooser->Show();
}

void editGroupingTypes(std::int64_t index)
{
    // The list first: a wrong index opens no editor.
    const groupingTypeS& list = *platform::At(groupingTypesp, index);
    const Ref<textListEdit> editor = textListEdit::instance();
    // The editor gets the list's kind and number along with copies of its rows, not the list
    // itself; no control is named to receive the result.
    editor->id = QStringLiteral("gtype");
    editor->idint = index;
    for (std::int64_t i = 0; i < list.Count(); ++i)
        editor->rowsA.append(list.types[qsizetype(i)]);
    editor->returnto = nullptr;
    editor->Construct();
    editor->window()->show();
}

} // namespace prefmo
