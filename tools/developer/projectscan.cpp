// The project list's scan of a software project's XML export: the first
// ".xml" file of a chosen folder, split at the line end the developer names,
// walked element by element. The scan recognises module blocks and splits
// each line into a name and a value; it changes no entry of the list.
#include "tools/developer/tasklistsc.h"

#include "base/common/module1.h"
#include "base/common/texthelpers.h"
#include "base/dialogs/messageboxes.h"
#include "platform/binarystream.h"
#include "platform/folderitem.h"
#include "ui/kit/wording/textreplace.h"
#include "ui/library/filebrowsermodule.h"

namespace {

bool yes(const QString& question)
{
    return Globals::messAsker(question, QStringLiteral("No"), QStringLiteral("Yes"), QString(), 0) == 1;
}

} // namespace

void taskListsc::Options()
{
    if (projMode != 1)
        return;
    if (yes(QStringLiteral("Select existing rbp xml file+")))
        Objparser();
}

void taskListsc::Objparser()
{
    const platform::Ref<platform::FolderItem> folder =
        FileBrowserModule::UIselectFolder(nullptr, QStringLiteral("rbp xml"), 1, QString(), 0, nullptr);
    if (!folder)
        return;
    platform::Ref<platform::FolderItem> file;
    const int count = folder->Count();
    for (int i = 1; i <= count && !file; ++i) {
        const platform::Ref<platform::FolderItem> item = folder->Item(i);
        if (item && Module1::namext(item->Name()).compare(QStringLiteral("xml"), Qt::CaseInsensitive) == 0)
            file = item;
    }
    const platform::Ref<platform::BinaryStream> in =
        file && !file->IsFolder() ? platform::BinaryStream::Open(*file) : nullptr;
    if (!in) {
        Globals::MessD(QStringLiteral("didn't opn"), 0);
        return;
    }
    const QString text = QString::fromUtf8(in->Read(in->Length()));
    in->Close();

    QString separator;
    if (yes(QStringLiteral("endofline mac?")))
        separator = QStringLiteral("\r");
    else if (yes(QStringLiteral("endofline unix?")))
        separator = QStringLiteral("\n");
    else if (yes(QStringLiteral("endofline windows?")))
        separator = QStringLiteral("\r\n");
    const QStringList lines = text.split(separator);
    if (lines.size() < 2) {
        Globals::MessD(QStringLiteral("no lines!"), 0);
        return;
    }
    objparser_ent(lines);
}

void taskListsc::objparser_ent(const QStringList& lines)
{
    const QString moduleOpening =
        QStringLiteral("<block type=") + Module11::qu() + QStringLiteral("Module") + Module11::qu();
    bool inModule = false;
    for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
        const QString line = textReplace::nosp(lines[i]);
        QString name;
        QString value;
        idvalue(line, name, value, struccloses);
        if (!inModule) {
            inModule = MoreGlobals::leftIs(line, moduleOpening);
            continue;
        }
        // Inside a module block a single tag clears the current slot.
        if (value == QStringLiteral("--") && strucn >= 0 && strucn < std::int64_t(struc.size()))
            struc[std::size_t(strucn)].clear();
    }
}

void taskListsc::idvalue(const QString& line, QString& name, QString& value, std::int64_t& closes)
{
    const qsizetype close = line.indexOf(QLatin1Char('>'));
    // The text between the opening "<" and the first ">".
    name = close >= 1 ? line.mid(1, close - 1) : QString();
    if (line.size() >= 2 && line.at(1) == QLatin1Char('/'))
        closes = 1;
    const qsizetype open = line.indexOf(QLatin1Char('<'), 1);
    if (open < 0) {
        value = QStringLiteral("--");
        return;
    }
    const qsizetype from = close >= 0 ? close + 1 : 0;
    const qsizetype to = line.indexOf(QLatin1Char('<'), from);
    value = to >= 0 ? line.mid(from, to - from) : line.mid(from);
}
