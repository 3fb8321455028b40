/*
 * Fills the shared tempo script with an entry's ID and rounded BPM and runs it, answering true
 * when there is nothing to send so that the queue moves on.
 */
#include "app/library/import/itunesscripts/itunesbpmscript.h"

#include "base/globals/globalsettings.h"
#include "app/library/import/itunesscripts/scripts.h"
#include "model/lists/plit.h"

#include <cmath>

bool iTunesBPMScript::Execute()
{
    if (!Scripts::ScriptsCreated)
        Scripts::CreateScripts();
    if (!Globals::SendBPMToiTunes || !Globals::useituneslibrary || !Item)
        return true;
    const QString id = Item->PersistentID();
    if (id.isEmpty())
        return true;
    const double bpm = std::round(Item->BPM());
    // 127.6 goes out as 128 and 0.4 rounds to 0 and is skipped; written this way round, the test
    // also catches a value that is not a number.
    if (!(bpm > 0))
        return true;
    s = Scripts::UpdateBPMScript;
    // UpdateBPMText declares p before b: the first property is the ID, the second the tempo.
    s->SetScriptPropertyValue(s->scriptproperty(0), id);
    s->SetScriptPropertyValue(s->scriptproperty(1), QString::number(std::int64_t(bpm)));
    Globals::iTunesIgnoreNextUpdate = true;
    s->execute();
    return s->lasterror() == 0;
}
