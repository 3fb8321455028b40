/*
 * Connects the settings code and the shortcut vocabulary to the live interface through two
 * forwarding objects and one callback. InstallSettingsInterface hands over their addresses, and
 * from then on the receivers call in through them. Neither object holds state: the section object
 * looks up the limiter panel or the library area again at each call, so it follows windows that
 * come and go.
 */
#include "ui/settings/settingsinstall.h"

#include "app/prefmo/interfacevalues.h"
#include "app/settings/interfacesections.h"
#include "ui/effects/mbandlim.h"
#include "ui/effects/mbandlimsc.h"
#include "ui/library/librarycontainer.h"
#include "ui/library/ptabviesc.h"
#include "ui/library/tabs/maintabs.h"
#include "input/vocabulary/shortcutmenus.h"
#include "ui/kit/menus/dmenu.h"
#include "ui/settings/interfaceapply.h"
#include "ui/settings/menucatalogue.h"

#include <QString>

namespace {

class AppliedInterfaceValues final : public prefmo::InterfaceValues {
public:
    void applyInterfacePosition(const QString& text) override { prefmo::applyInterfacePosition(text); }
    void applyGUIZoom(double stored) override { prefmo::applyGUIZoom(stored); }
    void applyWaveShowPast(std::int64_t stored, std::int64_t mode) override
    {
        prefmo::applyWaveShowPast(stored, mode);
    }
    void applyPointerPicture(std::int64_t magn) override { prefmo::applyPointerPicture(magn); }
    void applyCursors() override { prefmo::applyCursors(); }
};

class ShownInterfaceSections final : public InterfaceSections {
public:
    void masterLimiterFromPreset(const platform::Ref<effepres>& preset) override
    {
        if (const platform::Ref<mbandlimsc> panel = masterLimiterPanel())
            panel->FromPreset(preset);
    }
    platform::Ref<effepres> masterLimiterPreset() override
    {
        const platform::Ref<mbandlimsc> panel = masterLimiterPanel();
        // Without a limiter panel the answer is a null preset, so a caller has to test it before
        // use.
        return panel ? panel->topreset(QString()) : nullptr;
    }
    // The three tab calls below dereference libraryarea without a test, so a caller must have got
    // true from here first.
    bool libraryTabsShown() override { return bool(mawra::libraryarea); }
    QList<platform::Ref<plitlivie>> libraryTabViews() override { return mawra::libraryarea->LibraryTabs->tcon; }
    void clearLibraryTabs() override { mawra::libraryarea->LibraryTabs->Removeall(); }
    void addLibraryTab(const platform::Ref<plitlivie>& view) override { mawra::libraryarea->LibraryTabs->ADd(view); }
    void tabwinApply(std::int64_t index) override { tabmodule::tabwinApply(index); }

private:
    static platform::Ref<mbandlimsc> masterLimiterPanel()
    {
        return effm::pMainmband ? effm::pMainmband->view : nullptr;
    }
};

// The registration list of the menu catalogue.
std::optional<vocabulary::ShortcutMenu> menuForShortcuts(const QString& name)
{
    const platform::Ref<DMenu> menu = prefmo::getMenu(name, nullptr, 1, 0);
    // A null menu becomes nullopt, which lets the caller tell a missing menu from one that has no
    // items.
    if (!menu)
        return std::nullopt;
    return vocabulary::ShortcutMenu{menu->name, menu->ItemTexts()};
}

} // namespace

void InstallSettingsInterface()
{
    // Static, because the setters receive a bare address that has to stay valid after this
    // function returns.
    static AppliedInterfaceValues values;
    prefmo::setInterfaceValues(&values);
    static ShownInterfaceSections sections;
    setInterfaceSections(&sections);
    vocabulary::setShortcutMenus(&menuForShortcuts);
}
