/*
 * Loads keyed texts from a line-based resource into two dictionaries and looks them up there.
 * MessInit must run first, since messText finds nothing in the initial empty tables. While
 * reading, lineCount tells whether the next line is a key, the first line of a text or a
 * continuation.
 */
#include "base/common/messagetable.h"

#include "base/files/folders.h"
#include "base/files/foitem.h"
#include "platform/text.h"
#include "base/records/textinputstreamfo.h"

using platform::Dictionary;
using platform::Ref;

namespace Globals {

std::array<Ref<Dictionary>, 2> messDict{platform::New<Dictionary>(), platform::New<Dictionary>()};
Ref<Dictionary> messShownDict = platform::New<Dictionary>();

void MessInit()
{
    const Ref<foitem> resource = inResources(QStringLiteral("messages.txt"));
    const Ref<textinputstreamfo> lines = resource && resource->exists ? resource->openastextfilefo() : nullptr;
    // Replaced before the check below, so that a failed reload does not keep earlier texts.
    messDict = {platform::New<Dictionary>(), platform::New<Dictionary>()};
    if (!lines)
        return;

    MessageTable section = RepeatTexts;
    int lineCount = 0;
    QString key;
    QString text;
    while (!lines->Eof()) {
        const QString line = lines->readline();
        if (platform::TextEquals(line, QStringLiteral("REPEAT:"))) {
            section = RepeatTexts;
        } else if (platform::TextEquals(line, QStringLiteral("ONCE:"))) {
            section = OnceTexts;
        } else if (line == QLatin1String("#")) {
            // After a key alone, text still holds the previous entry's text, which must not be
            // stored under the new key.
            if (lineCount >= 2)
                messDict[section]->SetValue(key, text);
            lineCount = 0;
        } else if (lineCount == 0) {
            key = line;
            lineCount = 1;
        } else if (lineCount == 1) {
            text = line;
            lineCount = 2;
        } else {
            text += QLatin1Char('\n') + line;
        }
    }
    lines->Close();
}

QString messText(MessageTable table, const QString& key)
{
    return messDict[table]->Lookup(key, QString()).StringValue();
}

} // namespace Globals
