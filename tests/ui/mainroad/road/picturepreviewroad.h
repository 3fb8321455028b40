// The started program with a picture file previewed from the library: the
// road into the picture window.
#pragma once

#include "tests/ui/mainroad/road/startedprogram.h"

#include "base/globals/globalobjects.h"
#include "base/settings/prefs.h"
#include "ui/kit/buttons/fourmodebuttonra.h"
#include "ui/kit/widgets/panels/splitterviewsc.h"
#include "ui/library/librarycontainer.h"
#include "ui/registry/mawra.h"

namespace roadtest {

class PicturePreviewRoad : public StartedProgram {
protected:
    // Shows the file in the library and presses the play button of the
    // library's prelisten strip, which previews pictures with "file video
    // file viewing" on; the strip shows with "List Prelisten" and "List
    // Bookmarks" on (the View menu's switches, whose dispatch the menu tests
    // cover). Whether the button was there to press.
    static bool previewPicture(const QString& path, const QString& title)
    {
        showInLibrary(path, title);
        Globals::Prefs->SetInt(QStringLiteral("file video file viewing"), 1);
        Globals::ctab->ShowLibrarySub[4] = true;
        Globals::ctab->ShowLibrarySub[13] = true;
        maw::UpdUI(false, 0, 0);
        const platform::Ref<splitterViewsc>& strip = mawra::libraryarea->bm;
        if (!strip || !strip->playp || !strip->s_Visibleget() || !strip->playp->s_Visibleget())
            return false;
        click(strip->playp);
        return true;
    }
    // The library and the setting as they were.
    static void endPreview()
    {
        Globals::Prefs->SetInt(QStringLiteral("file video file viewing"), 0);
        showInLibrary(QString(), QString());
    }
};

} // namespace roadtest
