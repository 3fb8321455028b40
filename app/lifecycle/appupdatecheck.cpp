// The application's side of the online version check: the menus' check,
// the silent check, the automatic check of the last start-up step and the
// short version text.
#include "app/appobject.h"
#include "app/lifecycle/interfacesteps.h"
#include "base/dialogs/messageboxes.h"
#include "base/globals/globalsettings.h"
#include "app/lifecycle/versioncheck.h"
#include "base/settings/prefs.h"

void App::CheckVersion(std::int64_t mode)
{
    if (mode == 1) {
        (new VersionCheckClass())->Checkstatus();
        return;
    }
    CheckVersionNoFalseMessage([](bool offered) {
        if (!offered)
            Globals::MessD(QStringLiteral("There is no update available"), 0);
    });
}

void App::CheckVersionNoFalseMessage(std::function<void(bool)> answered)
{
    (new VersionCheckClass())->CheckUpdateFile([answered = std::move(answered)](bool offered) {
        if (offered)
            lifecycle::run(lifecycle::interfacesteps().showupdatenotice);
        if (answered)
            answered(offered);
    });
}

bool App::AutomaticVersionCheck()
{
    if (!Globals::IsAutoupdate || !Globals::Prefs)
        return false;
    const QString key = QStringLiteral("las up ch");
    const std::int64_t now = versioncheck::currentMinutes();
    // More than six days (8640 minutes) since the last automatic check.
    if (now - Globals::Prefs->Int(key, 0) <= 8640)
        return false;
    Globals::Prefs->SetInt(key, now);
    CheckVersionNoFalseMessage();
    return true;
}

QString App::AppBugVersion() const
{
    const int patch = crashreport::runningVersion().patch;
    return patch > 0 ? QStringLiteral(".%1").arg(patch) : QString();
}
