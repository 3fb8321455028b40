// What the application object (app/appobject.h) asks of the interface as it
// is made, activates and reads the settings: the ten samplers with their
// engine samplers and slots, the source list's top-folder manager, the
// developer command catalogue ("Terminal.txt" beside the bundle), and the
// user's word replacements put in force. The interface installs its answer
// at the program's start; until then, and in tests of the lower layers,
// nothing is made and nothing is put in force.
#pragma once

#include "platform/ref.h"

class terminals;

class AppInterfaceObjects {
public:
    virtual ~AppInterfaceObjects() = default;
    // Every sampler bank gets a new sampler.
    virtual void makeSamplers() = 0;
    // A new top-folder manager for the source list.
    virtual void makeSourcesManager() = 0;
    // A new, empty command catalogue; readTerminals puts a new one in the
    // place, then has it read its file.
    virtual platform::Ref<terminals> newTerminals() = 0;
    virtual void readTerminals(platform::Ref<terminals>& catalogue) = 0;
    // The word replacement table read by now is put in force.
    virtual void applyWordReplacements() = 0;
};

// The installed answer, or the one that makes nothing.
AppInterfaceObjects& appInterfaceObjects();
// Installs the answer; none brings back the one that makes nothing.
void setAppInterfaceObjects(AppInterfaceObjects* objects);
