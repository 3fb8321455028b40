// A strip of a deck panel (the transport strip, the loop strip): a container
// whose background the re-skin pass sets. Its controls come with the deck
// panels.
#pragma once

#include "ui/kit/controls/sccontainer.h"

class splitterViewsc : public scContainer {};
