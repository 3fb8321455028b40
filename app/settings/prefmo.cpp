#include "app/settings/prefmo.h"

#include "app/appobject.h"
#include "app/files/folders.h"
#include "app/files/foitem.h"
#include "app/common/messagetable.h"
#include "app/common/numbertext.h"
#include "app/globals/globalobjects.h"
#include "app/settings/prefs.h"
#include "model/songs/notes.h"
#include "model/songs/song.h"
#include "ui/kit/fomodule.h"
#include "ui/kit/windowmod.h"

#include <algorithm>
#include <cmath>

namespace prefmo {

std::array<bool, 10> uidisables{};
platform::Ref<foitem> prefFiletemp;
std::int64_t numSamplers = 0;
double backstepsecs = 0;
double forwardstepsecs = 0;
double backstepsecspreview = 0;
double forwardstepsecspreview = 0;
double repositionCrossfade = 0;
double fileendminus = 0;
std::array<double, 2> deckzoom_dualpreference{};
std::int64_t searchMethod = 1;
std::int64_t defsearpre = 0;
platform::Date pdateNow = platform::Date::Now();
std::array<std::int64_t, 4> interfaceltwh{};

bool setpguiPosIs(std::int64_t ignoreSwitch)
{
    if (ignoreSwitch == 0 && app().LaunchFinished && Globals::Prefs
        && Globals::Prefs->Int(QStringLiteral("interface positioning"), 1) == 0)
        return false;
    return std::any_of(interfaceltwh.cbegin(), interfaceltwh.cend(),
                       [](std::int64_t value) { return value != 0 && value != -1; });
}

namespace {

platform::Ref<platform::FolderItem> madeFolder(const platform::Ref<platform::FolderItem>& folder)
{
    if (folder && !folder->Exists())
        folder->CreateAsFolder();
    return folder;
}

} // namespace

platform::Ref<platform::FolderItem> GetSettingsFolder(int kind)
{
    if (kind != 0)
        return nullptr;
    const platform::Ref<platform::FolderItem> preferences = platform::SpecialFolder::Preferences();
    if (!preferences)
        return nullptr;
    const platform::Ref<platform::FolderItem> root = madeFolder(preferences->Child(app().appname1 + QStringLiteral(" settings")));
    if (!root)
        return nullptr;
    const QString version = QStringLiteral("vers_%1_%2_%3")
                                .arg(ZEMBRIO_VERSION_MAJOR)
                                .arg(ZEMBRIO_VERSION_MINOR)
                                .arg(ZEMBRIO_VERSION_PATCH);
    return madeFolder(root->Child(version));
}

platform::Ref<foitem> childAF(const platform::Ref<foitem>& folder, const QString& name)
{
    platform::Ref<foitem> child = folder->Child(name);
    if (!child->exists && child->f) {
        child->f->CreateAsFolder();
        child = fomodule::newfoitem(child->f);
    }
    return child;
}

void defprefreader(bool on, const QString& name) { prefFiletemp = on ? prefFileTempG(name) : nullptr; }

platform::Ref<foitem> prefFileTempG(const QString& name)
{
    const platform::Ref<foitem> defaults = Globals::inResources(QStringLiteral("defaults"));
    if (!defaults)
        return nullptr;
    const platform::Ref<foitem> group = defaults->Child(name.isEmpty() ? QStringLiteral("main") : name);
    if (group->Count() == 1)
        return group->item[1];
    const bool wide = windowmod::CurrentScreen().width > 1599;
    const platform::Ref<foitem> chosen = group->Child(wide ? QStringLiteral("main1") : QStringLiteral("main2"));
    return chosen->exists ? chosen : nullptr;
}

bool isNum(const QString& text) { return text.size() == 1 && text[0] >= QLatin1Char('0') && text[0] <= QLatin1Char('9'); }

std::array<platform::Ref<groupingTypeS>, 2> groupingTypesp;
std::array<platform::Ref<groupingTypeS>, 1> applaunchp;

std::int64_t newscidp = 0;

std::int64_t newscid() { return ++newscidp; }

void messBReset() { Globals::messShownDict = platform::New<platform::Dictionary>(); }

void pDateNowUpdate() { pdateNow = platform::Date::Now(); }

QString duration2Group(double seconds)
{
    const auto minutes = std::int64_t(std::floor(seconds / 60));
    return QString::number(minutes).rightJustified(3, QLatin1Char(' '));
}

QString formatsamplerate(std::int64_t rate)
{
    switch (rate) {
    case 0:
        return {};
    case 44100:
        return QStringLiteral("44.1 kHz");
    case 48000:
        return QStringLiteral("48 kHz");
    case 96000:
        return QStringLiteral("96 kHz");
    case 192000:
        return QStringLiteral("192 kHz");
    default:
        break;
    }
    return Globals::formatZer(double(rate) / 1000, QStringLiteral("#.#")) + QStringLiteral(" kHz");
}

void setpath(Song& song, const platform::Ref<platform::FolderItem>& item, std::int64_t mode)
{
    if (mode == 0)
        song.path(item->URLPath());
}

} // namespace prefmo
