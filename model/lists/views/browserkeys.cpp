/*
 * Answers the interface's questions about browser columns, the tempo waveform and the Command key.
 * The ordinary column keys are a copy taken from the current tab, so they change only when
 * setBrowserKeys runs again; the web keys are read from the settings at each call.
 */
#include "model/lists/views/browserkeys.h"

#include "base/globals/globalobjects.h"
#include "base/settings/prefs.h"
#include "base/system/keyboardstate.h"
#include "platform/checked.h"
#include "platform/exceptions.h"
#include "base/values/tabclass.h"
#include "model/lists/columns.h"

namespace prefmo {

std::array<std::int64_t, 3> browserkey{};
std::array<std::int64_t, 3> browserkeyfb{};

namespace {

pprefs& prefs()
{
    if (!Globals::Prefs)
        platform::throwMissingObject();
    return *Globals::Prefs;
}

QString webKey(std::int64_t n) { return QStringLiteral("browser key web ") + QString::number(n); }

} // namespace

void setBrowserKeys()
{
    const platform::Ref<TabClass> tab = Globals::ctab;
    // Checked before either array is written, so without a tab the previous keys stay.
    if (!tab)
        platform::throwMissingObject();
    for (std::size_t n = 0; n < 3; ++n)
        browserkey[n] = columns_t::asIndex(tab->BrowserKey[n]);
    for (std::size_t n = 0; n < 3; ++n)
        browserkeyfb[n] = columns_t::asIndex(tab->BrowserKeyfb[n]);
}

std::int64_t browserKeyWeb(std::int64_t n)
{
    static constexpr std::array<std::int64_t, 3> defaults{13, 12, 0};
    return prefs().Int(webKey(n), platform::At(defaults, n));
}

void browserKeyWeb(std::int64_t n, std::int64_t key) { prefs().SetInt(webKey(n), key); }

bool tempowaveformvisible(bool fallback)
{
    const std::int64_t v = prefs().Int(QStringLiteral("tempowaveformvisible"), 0);
    // A stored 0 cannot be told from a missing setting: both give the fallback, while 2 hides the
    // waveform.
    return v == 0 ? fallback : v == 1;
}

bool menukey() { return Keyboard::AsyncCommandKey(); }

} // namespace prefmo
