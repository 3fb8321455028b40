#include "app/lifecycle/appinterfaceobjects.h"

namespace {

class NoInterfaceObjects final : public AppInterfaceObjects {
public:
    void makeSamplers() override {}
    void makeSourcesManager() override {}
    platform::Ref<terminals> newTerminals() override { return nullptr; }
    void readTerminals(platform::Ref<terminals>&) override {}
    void applyWordReplacements() override {}
};

NoInterfaceObjects none;
AppInterfaceObjects* installed = &none;

} // namespace

AppInterfaceObjects& appInterfaceObjects() { return *installed; }

void setAppInterfaceObjects(AppInterfaceObjects* objects) { installed = objects ? objects : &none; }
