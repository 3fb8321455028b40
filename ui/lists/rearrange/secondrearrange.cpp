#include "ui/lists/rearrange/secondrearrange.h"

#include "model/lists/plit.h"

#include <QRegularExpression>

void secondrearrange::Clear()
{
    item.clear();
    numlist.clear();
}

void secondrearrange::addItem(const QString& label, const platform::Ref<::plit>& entry)
{
    item.push_back(Item{label, entry, std::int64_t(item.size()) + 1});
}

void secondrearrange::Setnumlist(const QString& text)
{
    numlist.clear();
    static const QRegularExpression number(QStringLiteral("-?\\d+"));
    for (auto it = number.globalMatch(text); it.hasNext();) {
        bool ok = false;
        const std::int64_t n = it.next().captured().toLongLong(&ok);
        // A run of digits too long for a number names no item either.
        numlist.push_back(ok ? n : 0);
    }
}
