/*
 * Keeps a text as a vector of integer codes and rebuilds the string for each reading.
 */
#include "tools/developer/fastext.h"

#include "platform/text.h"

#include <QList>

void fasText::settext(const QString& text)
{
    v.clear();
    // toUcs4 joins a surrogate pair into one code, so v can be shorter than the text.
    for (const char32_t code : text.toUcs4())
        v.push_back(std::int64_t(code));
}

QString fasText::rbs() const
{
    QString text;
    for (const std::int64_t code : v)
        text += platform::Chr(char32_t(code));
    return text;
}

double fasText::f() const { return platform::CDbl(rbs()); }

namespace ver75 {

platform::Ref<fasText> fast(const QString& text)
{
    auto made = platform::New<fasText>();
    made->Constructor(text);
    return made;
}

} // namespace ver75
