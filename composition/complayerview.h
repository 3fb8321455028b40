// A composition editor view, as far as the program has one yet: the effect
// panel of its layers, its lists of folders, parts and files, and the
// composition it shows.
#pragma once

#include "composition/complayerlist.h"
#include "platform/ref.h"
#include "ui/transitions/transeffdisp.h"

class compLayer;
class plit;

class complayerview : public platform::Object {
public:
    // Adds a composition copy of the entry to the composition as a new
    // layer; nothing for no entry or no composition (complayer.h).
    void OpenFile(const platform::Ref<plit>& entry);

    platform::Ref<transEffDisp> eff;
    platform::Ref<compLayerList> foldlist = platform::New<compLayerList>();
    platform::Ref<compLayerList> partlist = platform::New<compLayerList>();
    platform::Ref<compLayerList> filelist = platform::New<compLayerList>();
    // The composition shown; it owns the view.
    compLayer* clp = nullptr;
};
