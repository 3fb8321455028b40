// Writes one group of the factory defaults set that the bundle ships in
// Resources/defaults: the settings a first start would write with nothing
// but the built-in defaults, on a screen of the given size.
//
//   factory-defaults <group folder> <screen width> <screen height>
//
// The group receives "ppreffs" and the value-dictionary files "int dict",
// "float dict" and "str dict". Left out of "ppreffs": the settings of the
// machine and the user's folders (never read from a defaults set), the
// recording artist (the built-in default is the user's own name) and the
// flag that the factory tabs exist (they come with the tabs the set holds).
#include "app/appobject.h"
#include "base/settings/preffile.h"
#include "base/settings/prefmo.h"
#include "base/settings/prefs.h"
#include "platform/clock.h"
#include "ui/kit/windowmod.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace {

const char* const files[] = {"ppreffs", "int dict", "float dict", "str dict"};

bool leftOut(const QString& key)
{
    return pprefs::machineSpecific(key) || key == QLatin1String("lastrecdoneartist")
           || key == QLatin1String("defaulttabscreated");
}

int fail(const char* what)
{
    std::fprintf(stderr, "factory-defaults: %s\n", what);
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 4)
        return fail("usage: factory-defaults <group folder> <screen width> <screen height>");
    const QString group = QString::fromLocal8Bit(argv[1]);
    const int width = std::atoi(argv[2]);
    const int height = std::atoi(argv[3]);

    // A settings folder of its own, so that nothing of the builder's settings
    // is read or touched.
    QTemporaryDir home;
    if (!home.isValid())
        return fail("no temporary folder");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path()));
    windowmod::SetScreenSource([width, height] {
        return std::vector<windowmod::Screen>{{0, 0, width, height, 0, 0, width, height}};
    });
    platform::ManualClock clock;
    platform::ScopedClockSource fixedClock(clock);

    App& application = app();
    application.AfterActivate();
    pprefs& prefs = *Globals::Prefs;
    prefs.Read();
    prefs.ReadContinue();
    prefs.Write();

    auto kept = platform::New<pprefFile>();
    for (const platform::Variant& key : prefs.st->ValueDict->Keys())
        if (!leftOut(key.StringValue()))
            kept->ValueDict->SetValue(key, prefs.st->ValueDict->Value(key));
    if (!kept->WritePref(QStringLiteral("ppreffs")))
        return fail("the settings could not be written");

    const QString settings = prefmo::GetSettingsFolder(0)->NativePath();
    if (!QDir().mkpath(group))
        return fail("the group folder could not be made");
    for (const char* name : files) {
        const QString target = group + QLatin1Char('/') + QLatin1String(name);
        QFile::remove(target);
        if (!QFile::copy(settings + QLatin1Char('/') + QLatin1String(name), target))
            return fail("a settings file could not be copied");
    }
    return 0;
}
