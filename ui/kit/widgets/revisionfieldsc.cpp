#include "ui/kit/widgets/revisionfieldsc.h"

#include "ui/kit/gfx/grophics.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/kit/skin/picturecreation.h"
#include "ui/kit/skin/textdrawing.h"

#include <QRegularExpression>

using platform::Ref;

namespace {

// The longest prefix of the word no wider than the row; at least one
// character, so that every pass makes progress.
qsizetype fittingPrefix(const Ref<Grophics>& g, const QString& word, double rowWidth)
{
    qsizetype n = word.size() - 1;
    while (n > 1 && Globals::strWid(g, word.left(n), -1) > rowWidth)
        --n;
    return std::max<qsizetype>(n, 1);
}

} // namespace

void RevisionFieldsc::CreateRows(const QString& value)
{
    const Ref<Pocture> scratch = Globals::DNewPocture(50, 50);
    const Ref<Grophics> g = scratch->Grophics();
    g->TextFont(tfont.isEmpty() ? QStringLiteral("System") : tfont);
    g->TextSize(tsize);
    g->Bold(bold);
    text = value;
    rowheight = g->TextHeight();
    rows.clear();
    rowb.clear();
    if (value.isEmpty())
        return;

    const double rowWidth = double(wid - 8);
    auto fits = [&](const QString& row) { return Globals::strWid(g, row, -1) <= rowWidth; };
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    for (const QString& line : value.split(lineEnd)) {
        QString row;
        for (QString word : line.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const QString joined = row.isEmpty() ? word : row + QLatin1Char(' ') + word;
            if (fits(joined)) {
                row = joined;
                continue;
            }
            if (!row.isEmpty())
                rows << row;
            while (!fits(word) && word.size() > 1) {
                const qsizetype n = fittingPrefix(g, word, rowWidth);
                rows << word.left(n);
                word = word.mid(n);
            }
            row = word;
        }
        rows << row;
    }
    for (QString& row : rows) {
        const bool marked = row.startsWith(QLatin1String("(B)"));
        if (marked)
            row.remove(0, 3);
        rowb.push_back(marked);
    }
}
