// The program's file types, registered once at start-up: "text", "any",
// "folder", "playlist" and "audio". Windows that take dropped files accept
// the type "any"; a writer that names "text" gives its file that type's
// Mac type and creator codes. The platform keeps no such codes, so the
// types are a table that a name is looked up in, not file attributes.
#pragma once

#include <QString>
#include <QStringList>

struct FileType {
    QString Name;
    QString MacType;
    QString MacCreator;
    // Each extension with its dot and a ";" after it, the last one too.
    QString Extensions;
    QString MIMEType;
    QStringList ConformsTo;
    bool Imported = true;
};

namespace FileTypes1 {

inline FileType pText;
inline FileType pAny;
inline FileType pFolder;
inline FileType pPlaylist;
inline FileType pAudio;

// Fills the five types; the start-up calls it before any window opens.
void _Initialize();
// The registered type of that name, ignoring letter case; nothing for a
// name no type has (or before _Initialize).
const FileType* Find(const QString& name);

} // namespace FileTypes1
