// A URL and the file-system object it names.
#pragma once

#include "platform/folderitem.h"
#include "platform/ref.h"

#include <QString>

class CFURLMBSv : public platform::Object {
public:
    // The text as a complete, percent-escaped URL: when it is a "file:" URL
    // ("file:///" or "file://localhost/") of an object that exists, `file`
    // becomes that object; otherwise `file` keeps what it held.
    void setAbsoluteURL(const QString& text);
    // The POSIX path of `file`; the empty text when it is nothing.
    QString posixFileSystemPath() const;

    platform::Ref<platform::FolderItem> file;
};
