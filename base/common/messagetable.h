// The help and hint texts of the resource "messages.txt", by key: the repeat
// table (shown every time) and the once table (shown once per user).
//
// The file is read line by line (empty lines do not count). "REPEAT:" and
// "ONCE:" (letter case aside, nothing else on the line) choose the table the
// following entries go to, repeat at the start; an entry is a key line, a
// text line and any further lines of its text, closed by a line "#". An entry
// that is not closed, or closed before its text, is not stored; a key stored
// again replaces its text.
#pragma once

#include "platform/dictionary.h"
#include "platform/ref.h"

#include <QString>

#include <array>

namespace Globals {

enum MessageTable { RepeatTexts = 0, OnceTexts = 1 };

// The two tables, empty until MessInit.
extern std::array<platform::Ref<platform::Dictionary>, 2> messDict;
// The keys of the once-texts already shown (value 1), kept with the user's
// settings.
extern platform::Ref<platform::Dictionary> messShownDict;

// Reads both tables from the resource, replacing what they held; a missing
// or unreadable resource leaves them empty.
void MessInit();
// The text of the key in the table, the empty text when it holds none.
QString messText(MessageTable table, const QString& key);

} // namespace Globals
