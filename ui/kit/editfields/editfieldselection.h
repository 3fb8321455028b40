// The two editing steps both edit fields share, written once over either
// field's own selection and text setters: typing over the selection, and
// deleting it (or, with no selection, the character before the caret).
#pragma once

#include "platform/text.h"

#include <QString>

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

} // namespace editfieldselection
