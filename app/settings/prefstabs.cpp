// The user tabs, one file per tab in the group folder "tabs", named by the
// tab's index ("00", at least two digits) and the letters of its name, so
// that reading the folder in name order gives the tab order. Tabs of the
// older settings layout, kept under "maintabcount" and "maintab<i>" in
// "ppreffs", are still read; nothing writes them.
//
// A tab whose file could not be written keeps its old file, and while any
// tab failed no old file is removed (sectionfiles::writeGroup).
#include "base/globals/globalobjects.h"
#include "base/globals/globalsettings.h"
#include "base/settings/preffile.h"
#include "base/settings/preffilest.h"
#include "base/settings/prefmo.h"
#include "app/library/playlistfiles.h"
#include "base/settings/prefs.h"
#include "base/settings/sectionfiles.h"
#include "app/records/tabrecords.h"
#include "app/settings/interfacesections.h"
#include "base/values/currenttab.h"
#include "base/values/tabclass.h"
#include "model/library/tabmodule.h"

#include <algorithm>

using platform::Ref;

namespace {

const QString tabsGroup = QStringLiteral("tabs");

QString tabFileName(qsizetype index, const TabClass& tab)
{
    return QStringLiteral("%1").arg(index, 2, 10, QLatin1Char('0')) + prefmo::alphas(tab.Name);
}

} // namespace

void pprefs::GetTabs()
{
    if (st) {
        const std::int64_t old = st->gin(QStringLiteral("maintabcount"), -1);
        for (std::int64_t i = 0; i < old; ++i)
            if (const Ref<TabClass> tab = st->GetTab662(QStringLiteral("maintab") + QString::number(i)))
                Globals::MainTabs.append(tab);
    }
    sectionfiles::finishGroup(tabsGroup);
    const int count = writers::prefFileGroupCount(tabsGroup, 1, QString());
    for (int i = 0; i < count; ++i)
        sectionfiles::read(tabsGroup, QString(), i, [](const Ref<bmStream>& stream) {
            if (const Ref<TabClass> tab = writers::RTab(stream, false)) {
                Globals::MainTabs.append(tab);
                Globals::DefaultTabsCreated = true;
            }
        });
    if (Globals::MainTabs.isEmpty()) {
        auto tab = platform::New<TabClass>();
        tab->Constructor(false);
        Globals::MainTabs.append(tab);
    }
    // A negative stored index (never written) selects the first tab.
    Globals::SetCurrentTab(std::clamp<std::int64_t>(Globals::Currenttabval, 0, Globals::MainTabs.size() - 1));
}

void pprefs::PutTabs()
{
    std::vector<std::pair<QString, sectionfiles::Body>> files;
    for (qsizetype i = 0; i < Globals::MainTabs.size(); ++i) {
        const Ref<TabClass> tab = Globals::MainTabs[i];
        files.emplace_back(tabFileName(i, *tab), [tab](const Ref<bmStream>& stream) { writers::Wtab(stream, tab); });
    }
    sectionfiles::writeGroup(tabsGroup, files);
}

void pprefs::ReadTabsOnly(const QString& setName)
{
    prefmo::defprefreader(true, setName);
    st = platform::New<pprefFile>();
    Globals::MainTabs.clear();
    GetTabs();
    interfaceSections().tabwinApply(0);
    skiptabread = 1;
    prefmo::defprefreader(false, QString());
}

void pprefs::readSCContainerButtons(const Ref<platform::Object>&, const QString&) {}
