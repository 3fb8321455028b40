// The composition editor's preferences that outlive any document: the
// metronome sound last chosen and the stored analyzer settings.
#pragma once

#include "composition/companalyzer.h"
#include "platform/folderitem.h"

class complayerprefs : public platform::Object {
public:
    platform::Ref<platform::FolderItem> metronomesoundfile;
    platform::Ref<companalyzer> companalyzerp = platform::New<companalyzer>();
};
