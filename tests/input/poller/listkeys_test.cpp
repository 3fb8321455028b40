// List keys and small helpers: list actions reach the main window's list
// key handler, a song list's first selected entry goes to the prelisten
// player the target and the list choose, deck letters by index, the keys
// that stay ordinary text, and the title case of action names.
#include "input/keys/listkeys.h"
#include "input/keyshortcutcontainer.h"
#include "input/keytests.h"
#include "ui/kit/keybmod.h"
#include "ui/main/maw.h"
#include "ui/main/mawra.h"

#include <gtest/gtest.h>

using platform::New;
using platform::Ref;

namespace {

// A song list whose selection is the test's.
class Selecting : public songListsc {
public:
    Entries Selectedplits() override { return selected; }
    Entries selected;
};

} // namespace
