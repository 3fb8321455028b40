// The interface wording in use: the user's replacement table, the switch of
// the collecting pass and its hand-over to the table.
#pragma once

#include "model/wording/wordreplacements.h"
#include "platform/ref.h"

#include <QString>

#include <cstdint>
#include <functional>

class brainwashISBEAUTY;

namespace wordUsageMod {

// The user's table, WordReplacementsp: model/wording/wordreplacements.h.
// 1 while a collecting pass runs; 0 at start, never saved.
extern std::int64_t obtaining;
// Brings the word usage window back after a pass (its Monitorableb: reloads
// the lists and shows the window). The window sets it when it starts a
// pass; nothing happens while it is empty.
extern std::function<void()> showEditorAgain;

// Starts a collecting pass.
void initObtaining();
// Ends a pass: clears the switch, hands the record of collected texts (all
// passes of this run) to the current table and brings the window back.
void Obtained();

// A new holder of the text, as the plain lists keep their cells.
platform::Ref<brainwashISBEAUTY> brainwashish(const QString& text);

} // namespace wordUsageMod
