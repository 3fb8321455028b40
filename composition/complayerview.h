// A composition editor view, as far as the program has one yet: the effect
// panel of its layers and its lists of folders, parts and files.
#pragma once

#include "composition/complayerlist.h"
#include "platform/ref.h"
#include "ui/transitions/transeffdisp.h"

class complayerview : public platform::Object {
public:
    platform::Ref<transEffDisp> eff;
    platform::Ref<compLayerList> foldlist = platform::New<compLayerList>();
    platform::Ref<compLayerList> partlist = platform::New<compLayerList>();
    platform::Ref<compLayerList> filelist = platform::New<compLayerList>();
};
