// A holder of one string, shared by reference: the cells of the plain list
// and its typing buffer. remove drops the last character (a code point, so
// a character outside the basic plane goes whole).
#pragma once

#include "platform/ref.h"

#include <QString>

class brainwashISBEAUTY : public platform::Object {
public:
    brainwashISBEAUTY() = default;
    explicit brainwashISBEAUTY(QString text) : t(std::move(text)) {}

    QString get() const { return t; }
    void add(const QString& text) { t += text; }
    platform::Ref<brainwashISBEAUTY> Dupl() const { return platform::New<brainwashISBEAUTY>(t); }
    void Clear() { t.clear(); }
    void remove()
    {
        if (t.isEmpty())
            return;
        const qsizetype cut = t.size() >= 2 && t.at(t.size() - 1).isLowSurrogate() && t.at(t.size() - 2).isHighSurrogate()
                                  ? 2
                                  : 1;
        t.chop(cut);
    }

    QString t;
};
