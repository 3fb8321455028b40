// The picture list: a list of pictures beside a song list, whose song list
// links to it through weblist. So far only the link and the display mode
// exist; the pictures come with the picture list.
#pragma once

#include "platform/ref.h"
#include "ui/kit/controls/sc.h"

#include <cstdint>

class BrowserClass;
class songListsc;

class piclistsc : public sc {
public:
    // The display mode; in mode 2 the selected song's picture is shown.
    std::int64_t tmode = 0;
    // The song list it shows.
    platform::WeakRef<songListsc> list;
    // Its own column browser over that list; nothing until it builds one.
    platform::Ref<BrowserClass> brow;
};
