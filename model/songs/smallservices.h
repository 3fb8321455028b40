// Small services other parts call at fixed points: the shared "now", a
// song's file location, the one-time messages shown again, the online
// documentation, the deck's question whether an entry is open already, and
// a developer check of text handed over by the engine.
#pragma once

#include "platform/date.h"
#include "platform/ref.h"

#include <cstdint>

class plit;
class ppla;
class Song;
namespace platform {
class FolderItem;
}

namespace prefmo {

// The application's current date, which list columns and date-dependent
// views read; renewed at start-up and by the main window's three-second
// timer. Each renewal puts a new date in place, so a copy keeps its time.
extern platform::Date pdateNow;
void pDateNowUpdate();

// Stores the item's URL path in the song: mode 1 in its location alone,
// leaving the file name field as it was; any other mode through the song's
// path setter, which also sets the file name to the last part. A missing
// item raises MissingObjectException.
void setpath(Song& song, const platform::Ref<platform::FolderItem>& item, std::int64_t mode);

// Forgets which once-texts were shown, so that each shows again.
void messBReset();

// Opens the online documentation page in the web browser.
void showhelplocalORWWW();

// False: a deck that asks before opening a file always opens it anew.
bool alreadyOpenInPpla(const platform::Ref<plit>& entry, const platform::Ref<ppla>& deck);

// Calls the engine's debug_cstring_test, copies its text at once and gives
// the block back through the engine's debug_cstring_release.
// FunctionNotFoundException when the engine or the export is missing.
void cp_debug_cstring();

} // namespace prefmo
