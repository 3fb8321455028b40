/*
 * Resolves font names to families and builds fonts sized in pixels. Font asks Family, which falls
 * back on the pinned family; that is loaded from its files once, at first use, and kept. Family
 * remembers its answer for each name, so a family that appears later under a name already asked
 * for is not noticed.
 */
#include "platform/gui/fonts.h"

#include "platform/softlib.h"

#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHash>
#include <QStringList>

#include <algorithm>

namespace platform::fonts {

namespace {

constexpr const char* pinnedName = "DejaVu Sans";
constexpr const char* systemFolder = "/usr/share/fonts/truetype/dejavu";

// The bundle's copy first (Resources/fonts beside bin/), then the system's.
QString fontFile(const QString& name)
{
    const QString bundled =
        QString::fromStdString((executableDirectory() / ".." / "Resources" / "fonts").string()) + QLatin1Char('/') + name;
    if (QFile::exists(bundled))
        return bundled;
    return QLatin1String(systemFolder) + QLatin1Char('/') + name;
}

const QString& pinned()
{
    static const QString family = [] {
        QString loaded;
        // Both files are loaded so that bold text has a face of its own; the first one that loads
        // gives the family's name.
        for (const char* file : {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf"}) {
            const int id = QFontDatabase::addApplicationFont(fontFile(QLatin1String(file)));
            if (id >= 0 && loaded.isEmpty() && !QFontDatabase::applicationFontFamilies(id).isEmpty())
                loaded = QFontDatabase::applicationFontFamilies(id).constFirst();
        }
        return loaded.isEmpty() ? QString::fromLatin1(pinnedName) : loaded;
    }();
    return family;
}

} // namespace

bool Available() { return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr; }

QString PinnedFamily() { return pinned(); }

QString Family(const QString& name)
{
    static QHash<QString, QString> resolved;
    const auto found = resolved.constFind(name);
    if (found != resolved.constEnd())
        return *found;
    QString family = pinned();
    // "System" and "Geneva" draw in the pinned family even where the system has a family of that
    // name.
    if (!name.isEmpty() && name.compare(QLatin1String("System"), Qt::CaseInsensitive) != 0
        && name.compare(QLatin1String("Geneva"), Qt::CaseInsensitive) != 0 && QFontDatabase::hasFamily(name))
        family = name;
    resolved.insert(name, family);
    return family;
}

QFont Font(const QString& name, double pixelSize, bool bold, bool underline)
{
    QFont font(Family(name));
    // Limited before the conversion to int: 14.9 gives 14, 9000 gives 4096, and 0, a negative size
    // or NaN fails the comparison and gives 12.
    const int pixels = pixelSize >= 1 ? int(std::min(pixelSize, 4096.0)) : 12;
    font.setPixelSize(pixels);
    font.setBold(bold);
    font.setUnderline(underline);
    font.setKerning(true);
    return font;
}

} // namespace platform::fonts
