// The library track list's handlers that reach the library panel: the
// status bar, the column heading and the letter bar.
#include "ui/lists/songlistsc.h"

#include "ui/kit/values/displays/statusbarsc.h"
#include "ui/library/browsers/alphabetcanvasclasssc.h"
#include "ui/library/librarycontainer.h"
#include "ui/lists/columnsc.h"

void tlistsc::UpdateStatusbarEv(const QString& text)
{
    if (mawra::libraryarea && mawra::libraryarea->statusbar)
        mawra::libraryarea->statusbar->Text(text);
}

void tlistsc::redrawcolumns()
{
    if (mawra::libraryarea && mawra::libraryarea->ListHeading)
        mawra::libraryarea->ListHeading->Draw(nullptr, false, false);
}

void tlistsc::AlphabetsAvailable(const std::array<bool, 27>& flags)
{
    if (!mawra::libraryarea || !mawra::libraryarea->Alphabets)
        return;
    mawra::libraryarea->Alphabets->HasAlpha = flags;
    mawra::libraryarea->Alphabets->Draw(nullptr, false, false);
}
