// The entry points that open the small dialogs and route their answers: a
// text asked for at once (valueAsk, in base/dialogs/valueask.h), a text
// handed to the asking control, the captions of a button pair, a folder
// choice that ends in a named action, and the editor of a grouping-type list.
#pragma once

#include "base/dialogs/valueask.h"
#include "platform/ref.h"
#include "platform/variant.h"

#include <QString>

#include <cstdint>

class genbutsc;
class sc;

namespace prefmo {

// Opens the value dialog on the text under the caption and waits until it
// closes. Done or Return hand the typed text to the control, first as its
// action with code 2 (the action name, the text, extra, 0), then as its
// valueWinReturn (the action name, the text); Cancel, Escape or no control
// hand nothing.
void valueAskwait(const QString& text, const QString& actionName, const platform::Ref<sc>& control,
                  const platform::Variant& extra, const QString& caption);
// The same without an extra value, returning at once; the answer comes when
// the user ends the dialog.
void valueAskwaitnonmodal(const QString& text, const QString& actionName, const platform::Ref<sc>& control,
                          const QString& caption);
// The two buttons' captions, first then second; nothing is redrawn. A
// missing button raises MissingObjectException at its turn.
void okCancelLabels(const platform::Ref<genbutsc>& first, const platform::Ref<genbutsc>& second,
                    const QString& firstCaption, const QString& secondCaption);
// Opens the single-location chooser on folders and returns at once; a
// confirmed folder becomes FileBrowserModule::SingleLocation and the action
// name goes to the main window's action buffer ("copy to", "move to").
void selectfoldersc(const QString& actionName);
// Opens the text list editor, without blocking, on a copy of grouping-type
// list 0 or 1; closing it stores the rows in the list. Another index raises
// OutOfRangeException and opens nothing.
void editGroupingTypes(std::int64_t index);

} // namespace prefmo
