// The title case in which action names are shown (the shortcut editor, the
// MIDI learn window).
#pragma once

#include <QString>

namespace keybmod {

// Each word (split at single blanks) longer than one character that does
// not already begin with its upper-case form is put in title case (first
// letter upper case, the rest lower case); the blanks stay as they were.
QString wordtitlecase(const QString& text);

} // namespace keybmod
