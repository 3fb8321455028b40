/*
 * Parses a text file into three parallel lists, offers the names as menu items and runs the lines
 * of a chosen entry through the shell. The lists grow together, so one index serves all three, and
 * open() depends on that.
 */
#include "tools/developer/terminals.h"

#include "base/dialogs/dialogwindows.h"
#include "base/files/folders.h"
#include "platform/exceptions.h"
#include "platform/folderitem.h"
#include "platform/textstream.h"
#include "tools/developer/shellcommand.h"
#include "ui/kit/menus/dmenu.h"
#include "ui/kit/platform/mbsrep.h"

namespace {

const QString lineEnd = QStringLiteral("\n");

} // namespace

void terminals::read()
{
    // A program run outside a bundle has no folder beside it to read from.
    platform::Ref<platform::FolderItem> file;
    try {
        file = Globals::inAppRootReally(QStringLiteral("Terminal.txt"));
    } catch (const platform::MissingObjectException&) {
        return;
    }
    readFile(file);
}

void terminals::readFile(const platform::Ref<platform::FolderItem>& file)
{
    if (!file || !file->Exists() || file->IsFolder())
        return;
    const platform::Ref<platform::TextInputStream> in = platform::TextInputStream::Open(*file);
    if (!in)
        return;
    // The lines "List", "Output", "ls", "*" make an entry named "List" with the text "ls" plus a
    // line end and the flag 1.
    while (!in->Eof()) {
        const QString entryName = in->ReadLine();
        const QString flagLine = in->ReadLine();
        // Any other second line, even an empty one, gives 0, but it is still consumed as the flag
        // and never run.
        const std::int64_t flag = flagLine.compare(QStringLiteral("Output"), Qt::CaseInsensitive) == 0 ? 1 : 0;
        // The lines up to "*"; a file that ends first ends the entry there,
        // and the lines read so far still make an entry.
        QString lines;
        while (!in->Eof()) {
            const QString l = in->ReadLine();
            if (l == QStringLiteral("*"))
                break;
            lines += l + lineEnd;
        }
        // An entry without a name or without lines is dropped from all three lists at once, which
        // keeps their indexes matched.
        if (!lines.isEmpty() && !entryName.isEmpty()) {
            name.append(entryName);
            texts.append(lines);
            output.append(flag);
        }
    }
    in->Close();
}

void terminals::addtoMenu(DMenu& menu) const
{
    for (const QString& caption : name)
        menu.AddItem(caption, QString());
}

void terminals::menutext(const QString& text)
{
    for (qsizetype i = 0; i < name.size(); ++i) {
        if (name[i].compare(text, Qt::CaseInsensitive) == 0) {
            open(i);
            return;
        }
    }
}

void terminals::open(std::int64_t index)
{
    if (index < 0 || index >= texts.size())
        return;
    const QString lines = texts[index];
    QString collected;
    // Each line gets a shell of its own, so a changed directory or a variable set in one does not
    // reach the next. The closing line end yields a last empty piece, which is skipped.
    for (const QString& piece : lines.split(lineEnd)) {
        if (piece.isEmpty())
            continue;
        const QString printed = developer::runShellLine(piece);
        mbsrep::delaymbsv(12.0 / 60.0);
        collected += printed;
    }
    // The window appears only after every line has ended, since runShellLine() waits for each
    // command.
    if (output[index] == 1)
        platform::New<textareawin>()->Construct(lines + lineEnd + collected, name[index]);
}
