/*
 * Keeps the interface's installed answer and hands it out, with a default whose methods do
 * nothing.
 */
#include "app/lifecycle/appinterfaceobjects.h"

#include "base/common/installedanswer.h"

namespace {

class NoInterfaceObjects final : public AppInterfaceObjects {
public:
    void makeSamplers() override {}
    void makeSourcesManager() override {}
    // Null here, so callers must cope with having no catalogue.
    platform::Ref<terminals> newTerminals() override { return nullptr; }
    void readTerminals(platform::Ref<terminals>&) override {}
    void applyWordReplacements() override {}
};

// constinit rules out run-time initialisation, so other files' static initialisers may already use
// it.
constinit InstalledAnswer<AppInterfaceObjects, NoInterfaceObjects> appInterfaceObjectsAnswer;

} // namespace

AppInterfaceObjects& appInterfaceObjects() { return appInterfaceObjectsAnswer.get(); }

void setAppInterfaceObjects(AppInterfaceObjects* objects) { appInterfaceObjectsAnswer.set(objects); }
