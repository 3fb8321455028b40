/*
 * Runs a create script for the playlist, then one add script per file, each built from the
 * playlist's name and checked for an error before the next one runs.
 */
#include "app/library/import/itunesscripts/itunesmultiaddmixscript.h"

#include "base/files/paths.h"
#include "app/library/import/itunesscripts/scripts.h"
#include "platform/thread.h"

bool iTunesMultiAddMixScript::Execute()
{
    if (!Scripts::ScriptsCreated)
        Scripts::CreateScripts();
    m = Scripts::GetCreateNamedPlaylistScript(name);
    // The script itself looks for a playlist of this name first, so running the request again
    // makes no second one.
    m->execute();
    if (m->lasterror() != 0)
        return false;
    for (const platform::Ref<platform::FolderItem>& file : files) {
        if (file) {
            s = Scripts::GetAddToNamedPlaylistScript(name);
            s->SetScriptPropertyValue(s->scriptproperty(0), Globals::POSIXPath(file));
            s->execute();
            if (s->lasterror() != 0)
                return false;
        }
        platform::YieldToNextThread();
    }
    return true;
}
