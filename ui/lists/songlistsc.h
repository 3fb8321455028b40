// The song list control, as far as the program has one yet: whether it hosts
// a picture list.
#pragma once

#include "platform/ref.h"

class songListsc : public platform::Object {
public:
    // Set when the list shows a picture list.
    platform::Ref<platform::Object> weblist;
};
