// The keys of the user-cancel test that long loops on the main thread ask
// between their steps: Escape, or Command (Ctrl here) and "." held now, read
// from the application's key-state table.
#pragma once

namespace usercancelkeys {

// Makes the held keys the source of platform::UserCancelled; once only.
void Install();

} // namespace usercancelkeys
