/*
 * Builds a new order for a list of numbered entries, mostly from typed digits. item holds the
 * entries, each with a number in origidx; numlist holds the chosen order as those numbers, not as
 * positions. Digits gather in numinput after NumInput_test has accepted them, and NumInput_finish
 * moves the complete number to numlist. itemsremain is derived and goes stale with each change, so
 * the methods that read it call items_to_itemsremain first. Only restart and settingschanged reach
 * the panel; the others change data and leave the display to their caller.
 */
#include "ui/lists/rearrange/secondrearrange.h"

#include "base/common/numberwords.h"
#include "model/lists/plit.h"
#include "platform/gui/clipboard.h"
#include "platform/text.h"
#include "ui/lists/rearrange/secondrearrangemainnumdispsc.h"
#include "ui/lists/rearrange/secondrearrangesc.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <cmath>

void secondrearrange::Clear()
{
    item.clear();
    numlist.clear();
    numinput.clear();
    selected_fromnumlist = -1;
}

void secondrearrange::addItem(const QString& label, const platform::Ref<::plit>& entry)
{
    item.push_back(Item{label, entry, 0});
    // The number is taken after the push, so the first entry gets 1. items_to_itemsremain relies
    // on origidx being the position plus one.
    item.back().origidx = Ub() + 1;
}

// Every number is typed at this width, with leading zeros: 9 entries need one digit, 10 need two
// and 120 need three.
std::int64_t secondrearrange::numcharcount() const { return QString::number(Count()).size(); }

// Gives a row of n zeros; -1 stands for the typing width, so 120 entries give "000". Other
// negative values give an empty string.
QString secondrearrange::numformatting(std::int64_t n) const
{
    if (n == -1)
        n = numcharcount();
    return QString(qsizetype(std::max<std::int64_t>(n, 0)), QLatin1Char('0'));
}

// Joins the typed digits and, unless it is -1, one more: 0 and 7 give 7. With nothing typed the
// result is 0, which is no entry's number.
std::int64_t secondrearrange::numinput_make(std::int64_t digit) const
{
    QString text;
    for (const std::int64_t d : numinput)
        text += QString::number(d);
    if (digit != -1)
        text += QString::number(digit);
    return text.toLongLong();
}

void secondrearrange::items_to_itemsremain()
{
    itemsremain.clear();
    std::vector<bool> placed(item.size(), false);
    for (std::size_t p = 0; p < numlist.size(); ++p) {
        // The number in the chosen row counts as free, so it can be typed again when that row is
        // being replaced.
        if (std::int64_t(p) == selected_fromnumlist)
            continue;
        const std::int64_t index = numlist[p] - 1;
        if (index >= 0 && index < Count())
            placed[std::size_t(index)] = true;
    }
    for (std::size_t i = 0; i < item.size(); ++i)
        if (!placed[i])
            itemsremain.push_back(item[i]);
}

bool secondrearrange::NumInput_test(std::int64_t digit)
{
    const std::int64_t b = numinput_make(digit);
    items_to_itemsremain();
    const std::int64_t width = numcharcount();
    // The last digit completes the number, so it must match a free one exactly: with 120 entries,
    // 5 after 1 and 2 is refused. Earlier digits need only begin one: 7 after 0 makes "07", which
    // fits 070 to 079.
    if (numcharpos() == width - 1)
        return std::any_of(itemsremain.begin(), itemsremain.end(), [b](const Item& i) { return i.origidx == b; });
    // The prefix as typed, zeros included, against every free number written
    // with D digits; with D digits typed already the prefix is longer than
    // any of them.
    const QString prefix = QString::number(b).rightJustified(numcharpos() + 1, QLatin1Char('0'));
    return std::any_of(itemsremain.begin(), itemsremain.end(), [&](const Item& i) {
        return QString::number(i.origidx).rightJustified(width, QLatin1Char('0')).startsWith(prefix);
    });
}

void secondrearrange::NumInput_add(std::int64_t digit)
{
    if (digit >= 0 && digit <= 9 && NumInput_test(digit))
        numinput.push_back(digit);
}

void secondrearrange::NumInput_remove()
{
    if (!numinput.empty())
        numinput.pop_back();
}

void secondrearrange::NumInput_finish()
{
    // Waits for the full width, so calling it after each digit is harmless. The number is not
    // tested again here; it relies on NumInput_add having let only fitting digits through.
    if (numcharpos() < numcharcount())
        return;
    const std::int64_t c = numinput_make(-1);
    // A chosen row that a paste, a removal or a drag has taken away is no
    // row to write to: the number is appended as with no row chosen.
    if (selected_fromnumlist >= 0 && selected_fromnumlist < std::int64_t(numlist.size()))
        numlist[std::size_t(selected_fromnumlist)] = c;
    else
        numlist.push_back(c);
    selected_fromnumlist = -1;
    numinput.clear();
}

std::int64_t secondrearrange::itembyidx(std::int64_t v) const
{
    for (std::size_t i = 0; i < item.size(); ++i)
        if (item[i].origidx == v)
            return std::int64_t(i);
    return -1;
}

void secondrearrange::selected_fromnumlist_set(std::int64_t row)
{
    // Choosing a row changes which numbers are free, so digits tested before that are dropped.
    // Passing -1 keeps them.
    if (row != -1)
        numinput.clear();
    selected_fromnumlist = row;
}

const secondrearrange::Item* secondrearrange::numinput_currentitem() const
{
    if (numcharpos() != numcharcount())
        return nullptr;
    const std::int64_t index = itembyidx(numinput_make(-1));
    // The pointer leads into item and is good only until entries are added or cleared.
    return index < 0 ? nullptr : &item[std::size_t(index)];
}

QString secondrearrange::numinput_curlabel() const
{
    const Item* current = numinput_currentitem();
    return current ? current->label : QString();
}

QString secondrearrange::numinput_curlabel_hidden() const
{
    if (numcharpos() != numcharcount())
        return QString();
    // The zeros typed in front are put back before the conversion, so entry 7 of 120 is passed on
    // as "007".
    const QString digits =
        QString::number(numinput_make(-1)).rightJustified(qsizetype(numcharcount()), QLatin1Char('0'));
    return Module1::numberstring_to_englishstring(digits);
}

void secondrearrange::restart()
{
    numlist.clear();
    numinput.clear();
    selected_fromnumlist = -1;
    // The panel may be gone, in which case only the data is reset. The entries themselves stay.
    if (const platform::Ref<secondrearrangesc> panel = view.Get()) {
        panel->DrawAllControls2();
        panel->Loadnumlist();
    }
}

void secondrearrange::settingschanged()
{
    if (const platform::Ref<secondrearrangesc> panel = view.Get()) {
        panel->Loadnumlist();
        if (panel->mainnumdispp)
            panel->mainnumdispp->DrawThese();
    }
}

void secondrearrange::AddRemaining()
{
    items_to_itemsremain();
    for (const Item& i : itemsremain)
        numlist.push_back(i.origidx);
}

// Continues the order by repeating the offsets of the numbers chosen so far, applied to the list
// of free entries. With 6 entries and 3, 1 chosen, the offsets are 2, 0 and the free numbers 2, 4,
// 5, 6; the result is 3, 1, 5, 2, 6, 4.
void secondrearrange::patterni()
{
    if (numlist.size() < 2)
        return;
    std::int64_t m = 99999;
    for (const std::int64_t n : numlist)
        m = std::min(m, n);
    std::vector<std::int64_t> pattern;
    for (const std::int64_t n : numlist)
        pattern.push_back(n - m);
    items_to_itemsremain();
    const auto remain = std::int64_t(itemsremain.size());
    std::vector<bool> used(itemsremain.size(), false);
    std::size_t f = 0;
    // Ends with as many numbers as items, or once every remaining item is
    // placed: after a paste with repeats numlist may never reach the count.
    for (std::int64_t placed = 0; std::int64_t(numlist.size()) < Count() && placed < remain; ++placed) {
        std::int64_t t = pattern[f];
        std::int64_t k = 0;
        for (;;) {
            std::int64_t w = t + k;
            // An offset that is itself too large takes the last free entry; a search that ran off
            // the end while stepping over used ones starts again at the first. Since placed is
            // below remain, an unused entry exists and the search ends.
            if (w < 0 || w >= remain) {
                if (k > 0) {
                    t = 0;
                    k = 0;
                    w = 0;
                } else {
                    w = remain - 1;
                }
            }
            if (used[std::size_t(w)]) {
                ++k;
                continue;
            }
            numlist.push_back(itemsremain[std::size_t(w)].origidx);
            used[std::size_t(w)] = true;
            break;
        }
        f = (f + 1) % pattern.size();
    }
}

void secondrearrange::textCopy()
{
    if (numlist.empty())
        return;
    QStringList lines;
    for (const std::int64_t n : numlist)
        lines.append(QString::number(n));
    platform::clipboard::SetText(lines.join(QLatin1Char('\n')));
}

void secondrearrange::textPaste()
{
    const QString text = platform::clipboard::Text();
    // The line end that cuts the text into the most pieces; on a tie LF
    // comes before CR, and CR before CR LF.
    QString separator;
    // Text with CR LF ends gives as many pieces for LF as for the pair, so it is cut at LF and
    // each CR stays at the end of its piece.
    qsizetype most = -1;
    for (const char* end : {"\n", "\r", "\r\n"}) {
        const qsizetype pieces = text.count(QLatin1String(end)) + 1;
        if (pieces > most) {
            most = pieces;
            separator = QLatin1String(end);
        }
    }
    numlist.clear();
    for (const QString& piece : text.split(separator)) {
        const double value = std::trunc(platform::Val(piece));
        // Checked before the cast, because converting a double outside the 64-bit range is
        // undefined.
        if (!std::isfinite(value) || std::abs(value) > 9.0e18)
            continue;
        const auto n = std::int64_t(value);
        // Numbers that name no entry are dropped, while repeats are kept.
        if (itembyidx(n) != -1)
            numlist.push_back(n);
    }
}

std::int64_t secondrearrange::List_Dragreorder(std::int64_t a, std::int64_t b)
{
    if (a < 0 || a >= std::int64_t(numlist.size()))
        return -1;
    const std::int64_t n = numlist[std::size_t(a)];
    numlist.erase(numlist.begin() + a);
    // b is a gap counted before the row is taken out, so a gap further down moves up by one. In 5,
    // 6, 7, 8, moving row 1 to gap 3 gives 5, 7, 6, 8 and returns 2, the row's new place.
    if (a < b)
        --b;
    b = std::clamp<std::int64_t>(b, 0, std::int64_t(numlist.size()));
    numlist.insert(numlist.begin() + b, n);
    return b;
}

void secondrearrange::removeFromNumList(std::int64_t row)
{
    if (row >= 0 && row < std::int64_t(numlist.size()))
        numlist.erase(numlist.begin() + row);
}

// Picks the whole numbers out of any text, whatever separates them; a hyphen right before a digit
// is read as a sign, so "3-1" gives 3 and -1. Unlike textPaste it keeps numbers that name no
// entry, which items_to_itemsremain passes over.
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
