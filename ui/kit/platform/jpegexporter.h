// Writes a picture to a file as JPEG, at the quality given.
#pragma once

#include "platform/folderitem.h"
#include "platform/ref.h"

#include <cstdint>

class Pocture;

class jpeGexporterMBSv : public platform::Object {
public:
    // Saves Pocture to file with the platform's JPEG format (151) when both
    // are set; otherwise does nothing. Whether the file was written.
    bool exportPicture() const;

    platform::Ref<::Pocture> Pocture;
    platform::Ref<platform::FolderItem> file;
    std::int64_t quality = 0;
};
