/*
 * Resolves the text of a file URL to an existing file-system object and gives back its POSIX path.
 */
#include "base/system/cfurlmbsv.h"

#include "base/files/paths.h"

void CFURLMBSv::setAbsoluteURL(const QString& text)
{
    const platform::Ref<platform::FolderItem> named = platform::FolderItem::FromURLPath(text);
    if (named && named->Exists())
        file = named;
}

QString CFURLMBSv::posixFileSystemPath() const { return file ? Globals::POSIXPath(file) : QString(); }
