// The song list control, as far as the program has one yet: whether it hosts
// a picture list, and the view it shows.
#pragma once

#include "platform/ref.h"
#include "ui/lists/plitlivie.h"

class songListsc : public platform::Object {
public:
    // Set when the list shows a picture list.
    platform::Ref<platform::Object> weblist;
    // The playlist view the list shows.
    platform::Ref<plitlivie> Current;
};
