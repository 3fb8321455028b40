#include "app/settings/interfacesections.h"

#include "base/common/installedanswer.h"

namespace {

class NoInterfaceSections final : public InterfaceSections {
public:
    void masterLimiterFromPreset(const platform::Ref<effepres>&) override {}
    platform::Ref<effepres> masterLimiterPreset() override { return nullptr; }
    bool libraryTabsShown() override { return false; }
    QList<platform::Ref<plitlivie>> libraryTabViews() override { return {}; }
    void clearLibraryTabs() override {}
    void addLibraryTab(const platform::Ref<plitlivie>&) override {}
    void tabwinApply(std::int64_t) override {}
};

// Constant initialisation puts this in place before any dynamic initialiser runs, so start-up
// order does not matter.
constinit InstalledAnswer<InterfaceSections, NoInterfaceSections> interfaceSectionsAnswer;

} // namespace

InterfaceSections& interfaceSections() { return interfaceSectionsAnswer.get(); }

void setInterfaceSections(InterfaceSections* sections) { interfaceSectionsAnswer.set(sections); }
