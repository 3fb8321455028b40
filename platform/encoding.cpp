// Byte encodings of texts. Qt converts UTF-8 and UTF-16 itself; the upper
// halves of the one-byte encodings come from iconv, read once into tables so
// that a conversion never calls iconv per character.
#include "platform/text.h"

#include <QHash>
#include <QStringDecoder>
#include <QStringEncoder>

#include <array>
#include <iconv.h>

namespace platform {

namespace {

class SingleByteCharset {
public:
    // Reads bytes 80 to FF through iconv. A byte iconv has no character for
    // stands for the control character of the same code.
    explicit SingleByteCharset(const char* iconvName)
    {
        iconv_t cd = iconv_open("UTF-16LE", iconvName);
        for (int byte = 0x80; byte <= 0xFF; ++byte) {
            char16_t code = char16_t(byte);
            if (cd != iconv_t(-1)) {
                char in = char(byte);
                char16_t out = 0;
                char* inPtr = &in;
                char* outPtr = reinterpret_cast<char*>(&out);
                size_t inLeft = 1;
                size_t outLeft = sizeof out;
                iconv(cd, nullptr, nullptr, nullptr, nullptr);
                if (iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) != size_t(-1) && outLeft == 0)
                    code = out;
            }
            upper_[byte - 0x80] = code;
        }
        if (cd != iconv_t(-1))
            iconv_close(cd);
    }

    void set(unsigned char byte, char16_t code) { upper_[byte - 0x80] = code; }

    void index()
    {
        for (int byte = 0x80; byte <= 0xFF; ++byte)
            bytes_.insert(upper_[byte - 0x80], char(byte));
    }

    QString decode(const QByteArray& bytes) const
    {
        QString text(bytes.size(), Qt::Uninitialized);
        QChar* out = text.data();
        for (char b : bytes) {
            const auto byte = static_cast<unsigned char>(b);
            *out++ = QChar(byte < 0x80 ? char16_t(byte) : upper_[byte - 0x80]);
        }
        return text;
    }

    QByteArray encode(const QString& text) const
    {
        QByteArray bytes;
        bytes.reserve(text.size());
        for (qsizetype i = 0; i < text.size(); ++i) {
            const char16_t c = text[i].unicode();
            if (c < 0x80) {
                bytes += char(c);
                continue;
            }
            if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
                ++i; // one character, and no single byte holds it
            bytes += bytes_.value(c, '?');
        }
        return bytes;
    }

private:
    std::array<char16_t, 128> upper_{};
    QHash<char16_t, char> bytes_;
};

const SingleByteCharset& isoLatin1()
{
    static const SingleByteCharset charset = [] {
        SingleByteCharset c("ISO-8859-1");
        c.index();
        return c;
    }();
    return charset;
}

const SingleByteCharset& windowsLatin1()
{
    static const SingleByteCharset charset = [] {
        SingleByteCharset c("WINDOWS-1252");
        c.index();
        return c;
    }();
    return charset;
}

const SingleByteCharset& macRoman()
{
    static const SingleByteCharset charset = [] {
        SingleByteCharset c("MACINTOSH");
        // The Apple logo: iconv puts it elsewhere in the private use area.
        c.set(0xF0, u'\uF8FF');
        c.index();
        return c;
    }();
    return charset;
}

QString decodeWith(QStringConverter::Encoding encoding, QStringConverter::Flags flags, QByteArrayView bytes)
{
    QStringDecoder decoder(encoding, flags | QStringConverter::Flag::Stateless);
    return decoder.decode(bytes);
}

QByteArray encodeWith(QStringConverter::Encoding encoding, QStringConverter::Flags flags, const QString& text)
{
    QStringEncoder encoder(encoding, flags | QStringConverter::Flag::Stateless);
    return encoder.encode(text);
}

} // namespace

QByteArray EncodeText(const QString& text, TextEncoding encoding)
{
    using Flag = QStringConverter::Flag;
    switch (encoding) {
    case TextEncoding::UTF8:
        return text.toUtf8();
    case TextEncoding::UTF16:
        return encodeWith(QStringConverter::Utf16BE, Flag::WriteBom, text);
    case TextEncoding::UTF16LE:
        return encodeWith(QStringConverter::Utf16LE, Flag::Default, text);
    case TextEncoding::UTF16BE:
        return encodeWith(QStringConverter::Utf16BE, Flag::Default, text);
    case TextEncoding::ISOLatin1:
        return isoLatin1().encode(text);
    case TextEncoding::WindowsLatin1:
        return windowsLatin1().encode(text);
    case TextEncoding::MacRoman:
        return macRoman().encode(text);
    }
    return {};
}

QString DecodeText(const QByteArray& bytes, TextEncoding encoding)
{
    using Flag = QStringConverter::Flag;
    switch (encoding) {
    case TextEncoding::UTF8:
        return decodeWith(QStringConverter::Utf8, Flag::Default, bytes);
    case TextEncoding::UTF16:
        if (bytes.startsWith("\xFF\xFE"))
            return decodeWith(QStringConverter::Utf16LE, Flag::ConvertInitialBom, QByteArrayView(bytes).sliced(2));
        if (bytes.startsWith("\xFE\xFF"))
            return decodeWith(QStringConverter::Utf16BE, Flag::ConvertInitialBom, QByteArrayView(bytes).sliced(2));
        return decodeWith(QStringConverter::Utf16BE, Flag::ConvertInitialBom, bytes);
    case TextEncoding::UTF16LE:
        return decodeWith(QStringConverter::Utf16LE, Flag::ConvertInitialBom, bytes);
    case TextEncoding::UTF16BE:
        return decodeWith(QStringConverter::Utf16BE, Flag::ConvertInitialBom, bytes);
    case TextEncoding::ISOLatin1:
        return isoLatin1().decode(bytes);
    case TextEncoding::WindowsLatin1:
        return windowsLatin1().decode(bytes);
    case TextEncoding::MacRoman:
        return macRoman().decode(bytes);
    }
    return {};
}

QByteArray ConvertEncoding(const QByteArray& bytes, TextEncoding from, TextEncoding to)
{
    return EncodeText(DecodeText(bytes, from), to);
}

} // namespace platform
