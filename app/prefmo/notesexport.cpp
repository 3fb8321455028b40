/*
 * Writes note containers as text through a file replacement that is committed last. Both
 * file-saving functions hand a callback to exportNotes, which owns the dialog, the stream and the
 * commit. The callbacks end in saveNotesToStream, which formats the blocks and knows nothing of
 * the file.
 */
#include "app/prefmo/notesexport.h"

#include "base/files/safereplace.h"
#include "model/lists/plit.h"
#include "model/songs/notes.h"
#include "model/songs/song.h"
#include "platform/folderitem.h"
#include "platform/textstream.h"
#include "app/system/chooserservice.h"

using platform::Ref;
using platform::TextOutputStream;

namespace prefmo {

namespace {

const QString noteRule(22, QLatin1Char('/'));
const QString headerRule(30, QLatin1Char('*'));

// Asks for the target and hands the writer, past the byte-order mark, to
// write; the file takes the text only when write returned and every byte
// reached the disk.
template <class Write>
void exportNotes(Write&& write)
{
    const Ref<platform::FolderItem> file = FileBrowserModule::UIGetSaveFolderitem(
        QStringLiteral("any"), QStringLiteral("Notes.txt"), nullptr, QString(), nullptr);
    if (!file)
        return;
    FileReplacement replacement(file);
    if (!replacement.stream())
        return;
    const Ref<TextOutputStream> out = TextOutputStream::On(replacement.stream());
    // The mark has to be the first thing in the stream, so it goes out before the callback can
    // write any text.
    out->Write(QString(QChar(0xFEFF)));
    write(*out);
    // Reached only when the callback returned normally; an exception from it leaves this function
    // before the commit.
    replacement.Commit();
}

} // namespace

void saveNotesToStream(TextOutputStream& out, const notesCont& notes)
{
    // Name, text and rule are separate WriteLine calls, so an empty name or text still takes up a
    // line.
    const auto block = [&out](const QString& name, const QString& text) {
        out.WriteLine(name);
        out.WriteLine(text);
        out.WriteLine(noteRule);
    };
    if (notes.def && !notes.def->s.isEmpty())
        block(QString(), notes.def->s);
    for (const Ref<::notes>& note : notes.notesp)
        block(note->na, note->s);
}

void saveNotesToTextFile(const Ref<notesCont>& notes)
{
    exportNotes([&](TextOutputStream& out) {
        if (notes)
            saveNotesToStream(out, *notes);
    });
}

void saveSongNotesToTextFile(const QList<Ref<plit>>& entries)
{
    exportNotes([&](TextOutputStream& out) {
        for (qsizetype i = 0; i < entries.size(); ++i) {
            const plit& entry = *entries[i];
            const Ref<notesCont>& notes = entry.Song()->notesv;
            if (!notes)
                continue;
            // Tests the position in the list, not whether anything was written yet: when entry 0
            // has no notes and is skipped, entry 1 still begins with two empty lines.
            if (i > 0) {
                out.WriteLine();
                out.WriteLine();
            }
            out.WriteLine(entry.Title());
            for (const QString& line : {entry.Artist(), entry.Album()})
                if (!line.isEmpty())
                    out.WriteLine(line);
            out.WriteLine(headerRule);
            saveNotesToStream(out, *notes);
        }
    });
}

} // namespace prefmo
