/*
 * Writes three section files, each through a callback that sectionfiles::write supplies with a
 * stream. Every callback puts the count first and then the records, so the two must agree. Only
 * the result of the library tabs is passed on, and it decides whether the notes follow.
 */
#include "app/settings/librarysectionfiles.h"

#include "app/appobject.h"
#include "app/settings/interfacesections.h"
#include "model/records/noterecords.h"
#include "app/records/overlayrecords.h"
#include "model/records/viewrecords.h"
#include "base/settings/sectionfiles.h"
#include "model/songs/notes.h"
#include "base/values/overlaylist.h"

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
    InterfaceSections& sections = interfaceSections();
    if (!sections.libraryTabsShown())
        return true;
    return sectionfiles::write(QStringLiteral("lib tabs"), [&sections](const Ref<bmStream>& stream) {
        // The views are fetched once, so the count and the records come from the same list.
        const QList<Ref<plitlivie>> views = sections.libraryTabViews();
        stream->wnn(views.size());
        for (const Ref<plitlivie>& view : views)
            writers::WPlaylistView(stream, view);
    });
}

void writeNotes()
{
    const Ref<notesCont>& all = app().notescontp;
    if (!all || !all->def)
        return;
    sectionfiles::write(QStringLiteral("notes"), [&all](const Ref<bmStream>& stream) {
        // The extra one is the distinguished note written next: three others give a count of 4.
        // Without that note the function has already returned and no write is started.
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
