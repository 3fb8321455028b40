// The program's one developer task list: made while the main window is
// built, saved when the program saves its files.
#pragma once

#include "platform/ref.h"
#include "tools/developer/tasklistsc.h"

#include <QString>

namespace ver75add {

// The task list; nothing until init.
inline platform::Ref<taskListsc> tasklist;

// Makes the task list (1024 × 760, takes the wheel and the focus) and loads
// the task list file.
void init();
// Saves the list to its file.
void close();
// The text without its last character; empty stays empty.
QString left1(const QString& text);
// The text without its first character; empty stays empty.
QString right1(const QString& text);

} // namespace ver75add
