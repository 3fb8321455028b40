// The skin manifest: one row per picture (name, set, width, height, kind
// and its parameters), the picture sets it draws into, and the reading of
// a row's words. Every fault is a ManifestError naming the line.
#pragma once

#include <QString>
#include <QStringList>

#include <stdexcept>
#include <vector>

namespace skingen {

// The picture sets and, for art, which of a "grey/white" pair each takes.
struct PictureSet {
    const char* name;
    int variant;
};
inline constexpr PictureSet pictureSets[] = {{"1_grey", 0}, {"2_White", 1}};
inline constexpr const char* maskSet = "masks";

class ManifestError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One manifest row.
struct Row {
    int line = 0;
    QString name;
    QString set;
    int width = 0;
    int height = 0;
    QStringList words; // the kind and its parameters
};

// The words of a row's kind, read in turn; a grey may be "g" or "g/w" (the
// grey set's value, then the white set's).
class Words {
public:
    Words(const QStringList& words, int variant, int line) : words_(words), variant_(variant), line_(line) {}

    bool more() const { return next_ < words_.size(); }
    QString word()
    {
        if (!more())
            fail("too few parameters");
        return words_[next_++];
    }
    int number()
    {
        bool ok = false;
        const int value = word().toInt(&ok);
        if (!ok)
            fail("a whole number was expected");
        return value;
    }
    int grey()
    {
        const QStringList pair = word().split(QLatin1Char('/'));
        bool ok = false;
        const int value = pair.value(pair.size() > 1 ? variant_ : 0).toInt(&ok);
        if (!ok || value < 0 || value > 255 || pair.size() > 2)
            fail("a grey 0-255 (or grey/white) was expected");
        return value;
    }
    int optionalGrey(int fallback) { return more() ? grey() : fallback; }
    int optionalNumber(int fallback) { return more() ? number() : fallback; }
    // What is left, for a kind drawn frame by frame.
    QStringList rest() const { return words_.mid(next_); }
    int variant() const { return variant_; }
    [[noreturn]] void fail(const char* what) const
    {
        throw ManifestError(QStringLiteral("line %1: %2").arg(line_).arg(QString::fromUtf8(what)).toStdString());
    }

private:
    QStringList words_;
    qsizetype next_ = 0;
    int variant_ = 0;
    int line_ = 0;
};

// The rows of the manifest file, checked: sizes, sets, plain names, each
// name once (or once per set).
std::vector<Row> readManifest(const QString& path);
// Whether the kind draws a black-on-white stencil (else grey art).
bool isStencilKind(const QString& kind);

} // namespace skingen
