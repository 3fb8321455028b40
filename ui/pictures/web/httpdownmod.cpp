/*
 * Reads back what earlier runs downloaded and points saved pages at local pictures. The folder
 * walk feeds each name file to a small reader that fills alr, which the lookup then searches. The
 * page rewrite works on plain text instead of parsing it: it finds a picture's name, checks that a
 * value ends there, walks back to the value's start and replaces the whole stretch.
 */
#include "ui/pictures/web/httpdownmod.h"

#include "platform/folderitem.h"
#include "ui/pictures/wapic.h"

#include <QFile>
#include <QStandardPaths>
#include <QTextStream>

#include <deque>

using platform::Ref;

namespace {

// Where a source value begins: right after the nearest quote, equals sign,
// blank or tag bracket before the name.
bool startsValue(QChar c)
{
    return c == QLatin1Char('"') || c == QLatin1Char('\'') || c == QLatin1Char('=') || c.isSpace() ||
           c == QLatin1Char('<') || c == QLatin1Char('>');
}

// Where a source value ends: at a quote, a blank, a tag bracket or the end.
bool endsValue(const QString& text, qsizetype at)
{
    // The text's end is tested first because the next character is read by index.
    if (at >= text.size())
        return true;
    const QChar c = text[at];
    return c == QLatin1Char('"') || c == QLatin1Char('\'') || c.isSpace() || c == QLatin1Char('>');
}

void readNameFile(const QString& path, QStringList& into)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    QTextStream in(&file);
    in.setEncoding(QStringConverter::Utf8);
    // Names and addresses take turns by line, and only addresses are kept. For name1, address1,
    // name2, address2 this line skips name1, and the loop then appends an address and skips the
    // name after it.
    in.readLine(); // the first name
    do {
        into.append(in.readLine());
        in.readLine();
    } while (!in.atEnd());
}

} // namespace

namespace httpdownmod {

bool alreadyThisFileN(const QString& address)
{
    return alr.contains(address, Qt::CaseInsensitive);
}

void alreadyThisFileT()
{
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    const Ref<platform::FolderItem> folder =
        platform::New<platform::FolderItem>(desktop)->Child(QStringLiteral("img download"));
    if (!folder || !folder->Exists() || !folder->IsFolder())
        return;
    alr.clear();
    std::deque<Ref<platform::FolderItem>> queue;
    const auto addChildren = [&queue](const Ref<platform::FolderItem>& parent) {
        // Items are numbered from 1 to Count inclusive.
        for (int i = 1; i <= parent->Count(); ++i) {
            const Ref<platform::FolderItem> child = parent->Item(i);
            if (child && child->Exists())
                queue.push_back(child);
        }
    };
    addChildren(folder);
    while (!queue.empty()) {
        const Ref<platform::FolderItem> item = queue.front();
        queue.pop_front();
        // A folder's children join the back of the queue, so the walk needs no recursion however
        // deep the folders go.
        if (item->IsFolder())
            addChildren(item);
        else if (item->Name().compare(QLatin1String("name_url.txt"), Qt::CaseInsensitive) == 0)
            readNameFile(item->NativePath(), alr);
    }
}

QString updateSources(const QString& page, const QList<Ref<wapic>>& pictures)
{
    QString text = page;
    for (const Ref<wapic>& picture : pictures) {
        if (!picture || picture->pn.isEmpty())
            continue;
        const QString name = picture->pn;
        const QString local = picture->sma == 1 ? QStringLiteral("sma/") + name : name;
        qsizetype from = 0;
        while (true) {
            const qsizetype at = text.indexOf(name, from, Qt::CaseInsensitive);
            if (at < 0)
                break;
            const qsizetype end = at + name.size();
            // A match that does not end a value, such as pic.jpg in "pic.jpg?w=2", is left alone,
            // and the search moves on by one character.
            from = at + 1;
            if (!endsValue(text, end))
                continue;
            // Steps back over the path in front of the name. In src="a/b/pic.jpg" it stops after
            // the quote, and a picture in "sma" makes it src="sma/pic.jpg".
            qsizetype start = at;
            while (start > 0 && !startsValue(text[start - 1]))
                --start;
            text.replace(start, end - start, local);
            // Continues behind the inserted text, whose own copy of the name would otherwise be
            // matched again.
            from = start + local.size();
        }
    }
    return text;
}

} // namespace httpdownmod
