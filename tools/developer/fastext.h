// A text the user typed, kept as its character codes, given back as text or
// as a number read with the user's decimal mark. The tempo tap panel reads
// typed percentages through it.
#pragma once

#include "platform/ref.h"

#include <QString>

#include <cstdint>
#include <vector>

class fasText : public platform::Object {
public:
    // Constructor, settext and edit all replace the content by the text.
    void Constructor(const QString& text) { settext(text); }
    void settext(const QString& text);
    void edit(const QString& text) { settext(text); }
    // The text back, exactly as given.
    QString rbs() const;
    // The text as a number, read with the user's locale (its decimal mark);
    // 0 for a text that is no number.
    double f() const;
    // f() / 100.
    double f100() const { return f() / 100.0; }

    // The codes of the text's characters, in order.
    std::vector<std::int64_t> v;
};

namespace ver75 {

// A new fasText holding the text.
platform::Ref<fasText> fast(const QString& text);

} // namespace ver75
