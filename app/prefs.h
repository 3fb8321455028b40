// The application's settings object and the settings the rest of the program
// keeps in globals. Only typed integer settings exist so far; reading and
// writing the settings files comes with the settings model.
#pragma once

#include "platform/dictionary.h"
#include "platform/folderitem.h"
#include "platform/ref.h"

#include <QString>

#include <cstdint>

class pprefs : public platform::Object {
public:
    pprefs();

    // The integer stored under the key, else the default, which int_defaults
    // may replace first.
    std::int64_t Int(const QString& key, std::int64_t fallback) const;
    void SetInt(const QString& key, std::int64_t value);

    // The built-in default of three keys: "CPU has at least four cores" and
    // "complayer load files to memory" 1, "reverse mouse wheel direction" 0;
    // every other key keeps the default the caller gave.
    static std::int64_t int_defaults(const QString& key, std::int64_t fallback);

    // The integer settings; every pprefs has one.
    platform::Ref<platform::Dictionary> intDict;
};

namespace Globals {

// The settings object: made when the settings are read at start-up. Used
// before that, it raises MissingObjectException.
extern platform::Ref<pprefs> Prefs;

// Decimals of BPM values: 0 none, 1 one, any other value two
// ("bpmdetectionnodecimalint").
extern int BPMDetectionDecimal;
// The 24-hour clock ("clock24hour").
extern bool clock24hour;
// Whether a missing file may be found through the relocated iTunes tracks
// ("useituneslibrary").
extern bool useituneslibrary;
// The folder samples were last taken from ("lastsamplefolder"), or nothing.
extern platform::Ref<platform::FolderItem> LastSampleFolderValue;
// The application runs in full-screen mode; false at start.
extern bool IsFullscreen;

} // namespace Globals
