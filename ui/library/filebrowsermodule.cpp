#include "ui/library/filebrowsermodule.h"

#include <QWidget>

namespace FileBrowserModule {

void clean() {}

bool closeVideo(std::int64_t)
{
    if (videowin.isEmpty() || !videowin.first())
        return false;
    videowin.first()->hide();
    return true;
}

} // namespace FileBrowserModule
