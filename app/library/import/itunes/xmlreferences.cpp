#include "app/library/import/itunes/xmlreferences.h"

#include <QStringView>

namespace Globals {

namespace {

// The character of the reference between "&" and ";", or 0 when it names
// none (an unknown entity, a number that is no character).
char32_t referenced(QStringView name)
{
    static constexpr struct {
        const char16_t* name;
        char32_t character;
    } named[] = {{u"amp", U'&'}, {u"lt", U'<'}, {u"gt", U'>'}, {u"quot", U'"'}, {u"apos", U'\''}};
    if (!name.startsWith(u'#')) {
        for (const auto& entity : named)
            if (name == QStringView(entity.name))
                return entity.character;
        return 0;
    }
    QStringView digits = name.mid(1);
    int base = 10;
    if (digits.startsWith(u'x') || digits.startsWith(u'X')) {
        digits = digits.mid(1);
        base = 16;
    }
    // Seven hex or eight decimal digits already pass the last code point.
    if (digits.isEmpty() || digits.size() > 8)
        return 0;
    char32_t code = 0;
    for (const QChar c : digits) {
        const int digit = c.isDigit()                          ? c.unicode() - u'0'
                          : base == 16 && c >= u'a' && c <= u'f' ? c.unicode() - u'a' + 10
                          : base == 16 && c >= u'A' && c <= u'F' ? c.unicode() - u'A' + 10
                                                                 : -1;
        if (digit < 0 || digit >= base)
            return 0;
        code = code * char32_t(base) + char32_t(digit);
    }
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    return code == 0 || surrogate || code > 0x10FFFF ? 0 : code;
}

} // namespace

QString DecodeXMLReferences(const QString& text)
{
    qsizetype amp = text.indexOf(u'&');
    if (amp < 0)
        return text;
    QString out;
    out.reserve(text.size());
    qsizetype from = 0;
    while (amp >= 0) {
        const qsizetype semicolon = text.indexOf(u';', amp + 1);
        if (semicolon < 0)
            break;
        const char32_t character = referenced(QStringView(text).mid(amp + 1, semicolon - amp - 1));
        if (character == 0) {
            // Not a reference: the "&" stays, the search goes on after it.
            amp = text.indexOf(u'&', amp + 1);
            continue;
        }
        out.append(QStringView(text).mid(from, amp - from));
        out.append(QString::fromUcs4(&character, 1));
        from = semicolon + 1;
        amp = text.indexOf(u'&', from);
    }
    out.append(QStringView(text).mid(from));
    return out;
}

} // namespace Globals
