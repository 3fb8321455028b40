// A movie opened from a file. The program's movie operations answer fixed
// values (ui/kit/platform/mbsrep.h), so a movie is known by its file alone.
#pragma once

#include "platform/folderitem.h"
#include "platform/ref.h"

class Movie : public platform::Object {
public:
    explicit Movie(platform::Ref<platform::FolderItem> file) : file(std::move(file)) {}

    platform::Ref<platform::FolderItem> file;
};
