/*
 * Each public name goes through safeName, which replaces the separators before it tests for an
 * unusable result, and the other two functions only add a prefix or a suffix to what it returns.
 */
#include "composition/render/compositionnames.h"

#include "platform/format.h"

namespace compositionnames {

namespace {

QString kindWord(Kind kind)
{
    switch (kind) {
    case Kind::Track:
        return QStringLiteral("Track");
    case Kind::Folder:
        return QStringLiteral("Folder");
    case Kind::Part:
        break;
    }
    return QStringLiteral("Part");
}

const QString renderSuffix = QStringLiteral(" render");

} // namespace

QString safeName(const QString& name, Kind kind)
{
    QString safe = name;
    safe.replace(QLatin1Char('/'), QLatin1Char('-'));
    safe.replace(QChar(u'\0'), QLatin1Char('-'));
    if (safe.isEmpty() || safe == QLatin1String(".") || safe == QLatin1String(".."))
        return kindWord(kind);
    return safe;
}

QString numbered(std::int64_t number, const QString& name, Kind kind)
{
    return platform::Format(double(number), QStringLiteral("000")) + QLatin1Char(' ') + safeName(name, kind);
}

QString renderName(const QString& name, Kind kind)
{
    QString base = name;
    // Taking the suffix out before safeName matters for a name that is just " render": it becomes
    // empty, and the result is "Part render".
    base.remove(renderSuffix);
    return safeName(base, kind) + renderSuffix;
}

} // namespace compositionnames
