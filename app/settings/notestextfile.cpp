/*
 * Exports notes as plain text to a file picked by the user. A missing container, a cancelled
 * chooser or a file that cannot be created ends the export silently, and the caller gets no
 * result.
 */
#include "app/settings/notestextfile.h"

#include "model/songs/notes.h"
#include "platform/folderitem.h"
#include "platform/textstream.h"
#include "ui/kit/platform/choosers.h"

namespace prefmo {

void saveNotesToTextFile(const platform::Ref<notesCont>& notes)
{
    if (!notes)
        return;
    UISaveAsDialog chooser;
    chooser.setSuggestedfilename(QStringLiteral("Notes.txt"));
    const platform::Ref<platform::FolderItem> file = chooser.showmodal();
    if (!file)
        return;
    const platform::Ref<platform::TextOutputStream> out = platform::TextOutputStream::Create(*file);
    if (!out)
        return;
    // Must come before all other text, since a byte-order mark counts only at the start of a file.
    out->Write(QString(QChar(0xFEFF)));
    const auto write = [&](const QString& name, const QString& text) {
        out->WriteLine(name);
        out->WriteLine(text);
        out->WriteLine(QStringLiteral("//////////////////////"));
    };
    if (notes->def && !notes->def->s.isEmpty())
        write(QString(), notes->def->s);
    // The parameter hides the class of the same name, hence the leading colons.
    for (const platform::Ref<::notes>& note : notes->notesp)
        write(note->na, note->s);
    out->Close();
}

} // namespace prefmo
