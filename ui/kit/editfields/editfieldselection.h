// The editing steps the edit fields share, written once over each field's
// own selection and text setters: typing over the selection, deleting it
// (or, with no selection, the character before the caret), a press placing
// the caret, and the three clipboard keys a field takes itself.
#pragma once

#include "input/keytests.h"
#include "platform/clock.h"
#include "platform/text.h"

#include <QString>

#include <algorithm>
#include <cstdint>

namespace editfieldselection {

// Replaces the selection by s and puts the caret after it.
template <class Field> void overwrite(Field& field, const QString& s)
{
    const std::int64_t p = field.SelStart();
    const std::int64_t length = field.SelLength();
    const QString next = platform::Left(field.TextValue, p) + s + platform::Mid(field.TextValue, p + length + 1);
    field.TextValue = next;
    field.SelStart(true, p + platform::Len(s));
    field.SelLength(true, 0);
    field.Text(next);
}

// Deletes the selection; with none, the character before the caret.
template <class Field> void remove(Field& field)
{
    const std::int64_t p = field.SelStart();
    const std::int64_t length = field.SelLength();
    QString left = platform::Left(field.TextValue, p);
    const QString right = platform::Mid(field.TextValue, p + length + 1);
    if (length == 0 && !left.isEmpty()) {
        field.SelStart(false, p - 1);
        left = platform::Left(left, platform::Len(left) - 1);
    }
    field.SelLength(false, 0);
    field.Text(left + right);
}

// A press at the character position: with Shift held (read now) the
// selection grows to take it in, anchored at its far end; otherwise the
// caret goes there. Records the press for the double-click test.
template <class Field> void placeCaret(Field& field, std::int64_t position, std::int64_t x, std::int64_t y)
{
    if (Globals::KeyboardShiftKey()) {
        const std::int64_t s = field.SelStart();
        const std::int64_t e = s + field.SelLength();
        field.InitialSelStartValue = s > position ? e : s;
        const std::int64_t start = std::min(s, position);
        field.SelStart(true, start);
        field.SelLength(false, std::max(e, position) - start);
    } else {
        field.InitialSelStartValue = position;
        field.SelLength(true, 0);
        field.SelStart(false, position);
    }
    field.LastClickTicks = platform::Ticks();
    field.LastX = x;
    field.LastY = y;
}

// Select all, paste and copy by their keys; whether the key was one of them.
template <class Field> bool clipboardKey(Field& field, const QString& key)
{
    if (MoreGlobals::IsSelectAll(key)) {
        field.SelectAll();
        return true;
    }
    if (MoreGlobals::IsPasteMenu(key)) {
        field.Paste();
        return true;
    }
    if (MoreGlobals::IsCopyMenu(key)) {
        field.Copy();
        return true;
    }
    return false;
}

} // namespace editfieldselection
