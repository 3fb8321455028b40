// The request that sends an entry's BPM, rounded to a whole number, to its
// iTunes track (found by persistent ID), which takes it only while it holds
// no BPM. Nothing is sent, and the request counts as done, while BPMs are
// not sent to iTunes or the iTunes library is off, for no entry, an entry
// without a persistent ID, or a BPM that rounds to 0 or less. Before it
// sends, it sets Globals::iTunesIgnoreNextUpdate, since iTunes rewrites its
// library file for the change.
#pragma once

#include "app/library/import/itunesscripts/itunesscriptinterface.h"

#include <QString>

class iTunesScript;
class plit;

class iTunesBPMScript : public iTunesScriptInterface {
public:
    explicit iTunesBPMScript(platform::Ref<plit> entry) : Item(std::move(entry)) {}
    bool Execute() override;
    QString scriptProperty(std::int64_t) const { return {}; }

    platform::Ref<plit> Item;
    // The script used; Scripts::UpdateBPMScript once the request has sent.
    platform::Ref<iTunesScript> s;
};
