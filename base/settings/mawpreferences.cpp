/*
 * Moves the main window's settings between its block and the owner's handlers, through a new
 * preference file for each read or write.
 */
#include "base/settings/mawpreferences.h"

#include "base/records/records.h"
#include "base/settings/preffile.h"

namespace {

const QString blockName = QStringLiteral("maw Data");

} // namespace

void mawPreferences::Read()
{
    ReadPrefs();
    if (Done)
        Done();
}

void mawPreferences::ReadPrefs()
{
    Stream = platform::New<pprefFile>();
    try {
        // ReadPref keeps items read before damage, so the handler starts afresh.
        Stream->ReadPref(blockName);
    } catch (const DamagedRecordException&) {
        // An unreadable block gives every key its default.
        Stream = platform::New<pprefFile>();
    }
    if (GetmawState)
        GetmawState(Stream);
}

void mawPreferences::Write()
{
    Stream = platform::New<pprefFile>();
    if (Putmaw)
        Putmaw(Stream);
    Stream->WritePref(blockName);
}
