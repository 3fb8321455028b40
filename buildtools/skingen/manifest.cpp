/*
 * Reads the manifest's text into checked rows and tells stencil kinds from art kinds. Each line is
 * cut at a "#", split at white space and checked field by field. The first fault throws, so a
 * caller gets the whole list or nothing. The kind and its parameters are copied without a check.
 */
#include "buildtools/skingen/manifest.h"

#include <QFile>
#include <QRegularExpression>

#include <map>
#include <set>

namespace skingen {

bool isStencilKind(const QString& kind)
{
    // A kind that is not listed counts as a stencil, even a misspelt one, so a new art kind must
    // be added here.
    static const std::set<QString> art = {
        QStringLiteral("flat"),     QStringLiteral("vgrad"),  QStringLiteral("hgrad"),    QStringLiteral("panel"),
        QStringLiteral("texture"),  QStringLiteral("button"), QStringLiteral("buttonstrip"), QStringLiteral("led"),
        QStringLiteral("knobring"), QStringLiteral("jog"),    QStringLiteral("halficon"), QStringLiteral("pointer"),
        QStringLiteral("gradmark"),
    };
    return !art.contains(kind);
}

std::vector<Row> readManifest(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        throw ManifestError("cannot read " + path.toStdString());
    std::vector<Row> rows;
    std::map<QString, QStringList> names;
    int line = 0;
    while (!file.atEnd()) {
        // Counted before blank lines are skipped, so messages give the line's true place in the
        // file.
        ++line;
        QString text = QString::fromUtf8(file.readLine());
        const qsizetype hash = text.indexOf(QLatin1Char('#'));
        if (hash >= 0)
            text.truncate(hash);
        const QStringList words = text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
        if (words.isEmpty())
            continue;
        auto fail = [&](const char* what) {
            throw ManifestError(QStringLiteral("line %1: %2").arg(line).arg(QString::fromUtf8(what)).toStdString());
        };
        // From here words[4] exists, so row.words is never empty; main reads its first word
        // unasked.
        if (words.size() < 5)
            fail("name, set, width, height and kind are needed");
        Row row;
        row.line = line;
        row.name = words[0];
        row.set = words[1];
        bool okW = false, okH = false;
        row.width = words[2].toInt(&okW);
        row.height = words[3].toInt(&okH);
        if (!okW || !okH || row.width < 1 || row.height < 1 || row.width > 4096 || row.height > 4096)
            fail("width and height must be 1 to 4096");
        if (row.set != QLatin1String("all") && row.set != QLatin1String(maskSet)
            && row.set != QLatin1String(pictureSets[0].name) && row.set != QLatin1String(pictureSets[1].name))
            fail("the set must be all, masks, 1_grey or 2_White");
        // The name becomes part of an output path, where a slash would lead into another folder.
        if (row.name.contains(QLatin1Char('/')) || row.name.startsWith(QLatin1Char('.')))
            fail("a name must be a plain file name");
        // Lookups ignore letter case: a name stands once, or once for each of
        // the two sets.
        QStringList& sets = names[row.name.toLower()];
        // After "play 1_grey", "Play 2_White" passes but "play all" or a second "play 1_grey"
        // fails.
        const bool perSet = row.set == QLatin1String(pictureSets[0].name) || row.set == QLatin1String(pictureSets[1].name);
        for (const QString& other : sets)
            if (!perSet || other == row.set || !(other == QLatin1String(pictureSets[0].name) || other == QLatin1String(pictureSets[1].name)))
                fail("the name is listed twice");
        sets.append(row.set);
        row.words = words.mid(4);
        rows.push_back(row);
    }
    return rows;
}

} // namespace skingen
