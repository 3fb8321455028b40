// The strip of save options of the playlist shown as the main list, as far
// as the program has it yet: its title and the save options object the
// playback options read.
#pragma once

#include "platform/ref.h"
#include "ui/kit/controls/sccontainer.h"

class labelscRA;
class playlistSaveOpts;

class playlistSaveOptionssc : public scContainer {
public:
    // 100 x 28, with a title label of 180 x 20 and save options of their
    // defaults.
    void Constructor() override;

    platform::Ref<labelscRA> title;
    platform::Ref<playlistSaveOpts> ps;
};
