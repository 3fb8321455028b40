#include "app/settings/librarysectionfiles.h"

#include "app/appobject.h"
#include "model/records/noterecords.h"
#include "app/records/overlayrecords.h"
#include "model/records/viewrecords.h"
#include "base/settings/sectionfiles.h"
#include "model/songs/notes.h"
#include "tools/overlay/overlaymod.h"
#include "ui/library/librarycontainer.h"

using platform::Ref;

namespace librarysectionfiles {

namespace {

void writeOverlays()
{
    if (overlayMod::overlayvisited != 1)
        return;
    sectionfiles::write(QStringLiteral("overlay img"), [](const Ref<bmStream>& stream) {
        stream->wnn(overlayMod::ov.size());
        for (const Ref<overLayCont>& overlay : overlayMod::ov)
            writers::woverlay(stream, overlay);
    });
}

// False when the file was due and could not be written.
bool writeLibraryTabs()
{
    if (!mawra::libraryarea)
        return true;
    const ptabviesc& tabs = *mawra::libraryarea->LibraryTabs;
    return sectionfiles::write(QStringLiteral("lib tabs"), [&tabs](const Ref<bmStream>& stream) {
        stream->wnn(tabs.ub() + 1);
        for (const Ref<plitlivie>& view : tabs.tcon)
            writers::WPlaylistView(stream, view);
    });
}

void writeNotes()
{
    const Ref<notesCont>& all = app().notescontp;
    if (!all || !all->def)
        return;
    sectionfiles::write(QStringLiteral("notes"), [&all](const Ref<bmStream>& stream) {
        stream->wnn(all->notesp.size() + 1);
        writers::wNote(stream, all->def);
        for (const Ref<notes>& note : all->notesp)
            writers::wNote(stream, note);
    });
}

} // namespace

void write()
{
    writeOverlays();
    if (writeLibraryTabs())
        writeNotes();
}

} // namespace librarysectionfiles
