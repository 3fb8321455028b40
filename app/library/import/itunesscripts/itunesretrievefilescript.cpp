/*
 * Asks for a track's location with the shared script and turns the alias text that comes back into
 * a file.
 */
#include "app/library/import/itunesscripts/itunesretrievefilescript.h"

#include "app/library/import/itunesscripts/scripts.h"
#include "base/records/foldersmodule.h"
#include "model/lists/plit.h"
#include "platform/text.h"

platform::Ref<platform::FolderItem> iTunesRetrieveFileScript::FileOfAnswer(const QString& answer)
{
    // Eight characters is the shortest form, alias with two quotes and nothing between. For alias
    // "HD:a.mp3", 16 characters long, the 8 from index 7 on are the path HD:a.mp3.
    if (answer.size() < 8 || !platform::TextEquals(answer.left(5), QStringLiteral("alias")))
        return nullptr;
    return FoldersModule::ResolveAbsoutePathFromVolume(answer.mid(7, answer.size() - 8));
}

bool iTunesRetrieveFileScript::Execute()
{
    if (!Scripts::ScriptsCreated)
        Scripts::CreateScripts();
    const platform::Ref<iTunesScript> script = Scripts::GetSongLocationScript;
    if (!script)
        return bool(Result);
    script->SetScriptPropertyValue(script->scriptproperty(0), Item->PersistentID());
    script->execute();
    // An answer that names no file leaves Result as it was.
    if (const platform::Ref<platform::FolderItem> file = FileOfAnswer(script->result()))
        Result = file;
    return bool(Result);
}
