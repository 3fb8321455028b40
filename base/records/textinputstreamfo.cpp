/*
 * Takes in all the bytes of a window or a file and splits them into lines at once. Both
 * constructors hand their bytes to Createfromdata, after which readline only steps pos through the
 * finished list.
 */
#include "base/records/textinputstreamfo.h"

#include "base/files/foitem.h"
#include "platform/binarystream.h"

textinputstreamfo::textinputstreamfo(const platform::Ref<fostream>& window) { Createfromdata(window->readall()); }

textinputstreamfo::textinputstreamfo(const platform::Ref<platform::FolderItem>& file)
{
    if (!file)
        return;
    const platform::Ref<platform::BinaryStream> stream = platform::BinaryStream::Open(*file);
    if (!stream)
        return;
    const QByteArray bytes = stream->Read(stream->Length());
    stream->Close();
    Createfromdata(bytes);
}

void textinputstreamfo::Createfromdata(const QByteArray& text)
{
    all = text;
    QByteArray line;
    char previous = 0;
    for (const char c : text) {
        const bool isBreak = c == '\r' || c == '\n';
        if (isBreak) {
            // Only the first break of a run closes a line: in "a", CR, LF, "b" the CR appends "a"
            // and the LF is passed over.
            if (previous != '\r' && previous != '\n') {
                lines.append(line);
                line.clear();
            }
        } else {
            line += c;
        }
        previous = c;
    }
    if (!line.isEmpty())
        lines.append(line);
    pos = 0;
}

QString textinputstreamfo::readline()
{
    if (Eof())
        return {};
    return QString::fromUtf8(lines[pos++]);
}
