/*
 * Makes the samplers, the sources manager and the terminal catalogues when asked through the
 * application's interface, putting them into shared globals or handing them back to the caller.
 */
#include "ui/main/assembly/appobjectsinstall.h"

#include "app/lifecycle/appinterfaceobjects.h"
#include "tools/developer/terminals.h"
#include "ui/kit/wording/textreplace.h"
#include "ui/library/sourcesext.h"
#include "ui/registry/mawra.h"
#include "ui/sampler/samplerclass.h"

using platform::New;

namespace {

class MadeInterfaceObjects final : public AppInterfaceObjects {
public:
    void makeSamplers() override
    {
        for (std::size_t bank = 0; bank < sampmo::Main.size(); ++bank)
            sampmo::Main[bank] = New<SamplerClass>(std::int64_t(bank));
        // Shares the sampler of bank 0 rather than making another.
        sampmo::maine = sampmo::Main[0];
    }
    void makeSourcesManager() override { mawra::sourcesextp = New<sourcesext>(); }
    platform::Ref<terminals> newTerminals() override { return New<terminals>(); }
    void readTerminals(platform::Ref<terminals>& catalogue) override
    {
        // The caller's reference is replaced before reading, so entries of an earlier catalogue
        // are not mixed in.
        catalogue = New<terminals>();
        catalogue->read();
    }
    void applyWordReplacements() override { textReplace::initB(); }
};

} // namespace

void InstallAppInterfaceObjects()
{
    static MadeInterfaceObjects objects;
    setAppInterfaceObjects(&objects);
}
