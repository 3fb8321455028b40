#include "base/records/storedtext.h"

#include <QByteArrayView>
#include <QHash>

#include <mutex>

namespace storedtext {

namespace {

// The texts read from bytes that are not UTF-8, with those bytes. Reading
// the same bytes again gives the same text, so a text maps to one set of
// bytes, whichever file it came from.
struct ForeignTexts {
    std::mutex mutex;
    QHash<QString, QByteArray> bytes;
};

ForeignTexts& foreign()
{
    static ForeignTexts texts;
    return texts;
}

} // namespace

QString fromStored(const QByteArray& bytes)
{
    if (QByteArrayView(bytes).isValidUtf8())
        return QString::fromUtf8(bytes);
    QString text = QString::fromLatin1(bytes);
    ForeignTexts& texts = foreign();
    std::lock_guard lock(texts.mutex);
    texts.bytes.insert(text, bytes);
    return text;
}

QByteArray toStored(const QString& text)
{
    // Only a text with characters beyond ASCII can have come from foreign
    // bytes; the look-up is skipped for the others.
    bool ascii = true;
    for (const QChar c : text) {
        if (c.unicode() >= 0x80) {
            ascii = false;
            break;
        }
    }
    if (!ascii) {
        ForeignTexts& texts = foreign();
        std::lock_guard lock(texts.mutex);
        const auto found = texts.bytes.constFind(text);
        if (found != texts.bytes.constEnd())
            return found.value();
    }
    return text.toUtf8();
}

} // namespace storedtext
