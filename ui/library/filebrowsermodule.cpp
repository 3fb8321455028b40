/*
 * Shows movies in one reused window: viewVideop opens the movie before it touches the window, so a
 * file that fails leaves the window alone, and closeVideo stops, hides and unloads but keeps the
 * window in slot 0.
 */
#include "ui/library/filebrowsermodule.h"

#include "platform/gui/movie.h"
#include "ui/kit/windowmod.h"
#include "ui/library/video/compvidwin.h"

namespace FileBrowserModule {

platform::Ref<compvidwin> viewVideop(const platform::Ref<platform::FolderItem>& file,
                                     const platform::Ref<plit>& entry, std::int64_t mode)
{
    const platform::Ref<platform::Movie> movie = file ? platform::Movie::Open(file->NativePath()) : nullptr;
    if (!movie)
        return nullptr;
    if (videowin.isEmpty() || !videowin.first()) {
        const auto window = platform::New<compvidwin>();
        videowin = {window};
        window->Construct(mode);
        windowmod::SetWindowCloseToCursor(*window);
    }
    const platform::Ref<compvidwin> window = videowin.first();
    window->initwh();
    window->OpenNotComp(movie, entry);
    window->show();
    return window;
}

void viewVideo(const platform::Ref<platform::FolderItem>& file, const platform::Ref<plit>& entry)
{
    viewVideop(file, entry, 0);
}

bool closeVideo(std::int64_t)
{
    if (videowin.isEmpty() || !videowin.first())
        return false;
    compvidwin& window = *videowin.first();
    window.mp->Stop();
    window.hide();
    // The window has been stopped and hidden by now in either case; the answer only tells whether
    // there was a movie to unload.
    if (!window.mp->Movie)
        return false;
    window.mp->SetMovie(nullptr);
    return true;
}

} // namespace FileBrowserModule
