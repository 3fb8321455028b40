/*
 * Fills a fixed table of five file types and looks them up by name. Find returns a pointer into
 * the table itself, so the caller does not own the result.
 */
#include "base/files/filetypes1.h"

#include <array>

namespace FileTypes1 {

void _Initialize()
{
    pText = {QStringLiteral("text"), QStringLiteral("TEXT"), QStringLiteral("R*ch"), {}, {}, {}, true};
    pAny = {QStringLiteral("any"), {}, {}, {}, {}, {}, true};
    pFolder = {QStringLiteral("folder"), QStringLiteral("fold"), QStringLiteral("MACS"), {}, {}, {}, true};
    pPlaylist = {QStringLiteral("playlist"), QStringLiteral("ZDPL"), QStringLiteral("ZsC2"), {}, {}, {}, true};
    pAudio = {QStringLiteral("audio"), QStringLiteral("MP3"), {}, QStringLiteral(".mp3;.m4a;.aif;.wav;"), {}, {}, true};
}

const FileType* Find(const QString& name)
{
    for (const FileType* type : std::array<const FileType*, 5>{&pText, &pAny, &pFolder, &pPlaylist, &pAudio}) {
        // Before _Initialize the names are empty; the first test keeps an empty search name from
        // matching them.
        if (!type->Name.isEmpty() && type->Name.compare(name, Qt::CaseInsensitive) == 0)
            return type;
    }
    return nullptr;
}

} // namespace FileTypes1
