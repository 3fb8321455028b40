#include "ui/library/filebrowsermodule.h"

#include <QWidget>

namespace FileBrowserModule {

bool closeVideo(std::int64_t)
{
    if (videowin.isEmpty() || !videowin.first())
        return false;
    videowin.first()->hide();
    return true;
}

} // namespace FileBrowserModule
