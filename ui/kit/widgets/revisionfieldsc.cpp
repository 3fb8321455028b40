/*
 * Breaks a text into rows that fit the view, and handles scrolling, the clipboard and the timer.
 * Text() is the usual way in: CreateRows fills rows and rowb from the text, then ScrollPosition
 * bounds the step, updates the bar and redraws. CreateRows also records the width and size it
 * used, which DrawContent compares to decide on a rebuild. The source text stays in inputorig, so
 * rows can be rebuilt at any time.
 */
#include "ui/kit/widgets/revisionfieldsc.h"

#include "platform/gui/clipboard.h"
#include "ui/kit/gfx/grophics.h"
#include "ui/kit/gfx/pocture.h"
#include "ui/kit/scrollbars/fieldbesidebar.h"
#include "ui/kit/scrollbars/zembrioscrollbarsc.h"
#include "ui/kit/skin/picturecreation.h"
#include "ui/kit/skin/textdrawing.h"
#include "ui/kit/widgets/revfieldtimer.h"

#include <optional>

using platform::Ref;

namespace {

// A word, or (nullopt) a line end.
using Token = std::optional<QString>;

// Words split at blanks (each further blank of a run gives an empty word)
// with every carriage return and line feed a token of its own.
QList<Token> tokens(const QString& text)
{
    // The list starts with an empty word and each line end is followed by one, so the last token
    // is a word whenever a character is added to it. "a\rb" gives "a", a line end, "b".
    QList<Token> list{QString()};
    for (const QChar c : text) {
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            list.append(std::nullopt);
            list.append(QString());
        } else if (c == QLatin1Char(' ')) {
            list.append(QString());
        } else {
            *list.last() += c;
        }
    }
    return list;
}

bool boldMarked(const QString& word) { return word.startsWith(QLatin1String("(B)"), Qt::CaseInsensitive); }

} // namespace

RevisionFieldsc::RevisionFieldsc() { AccepMouseWheel = true; }

RevisionFieldsc::~RevisionFieldsc()
{
    if (timerp)
        timerp->SetMode(platform::TimerMode::Off);
}

void RevisionFieldsc::destructor()
{
    if (timerp)
        timerp->SetMode(platform::TimerMode::Off);
    timerp = nullptr;
}

void RevisionFieldsc::CreateRows(const QString& text)
{
    rows.clear();
    rowb.clear();
    // A throwaway picture supplies the graphics for measuring, so rows can be built outside a
    // draw.
    const Ref<Pocture> scratch = Globals::DNewPocture(50, 50);
    const Ref<Grophics> g = scratch->Grophics();
    createrows_size = notesMode() ? notesTextSize() : tsize;
    g->TextSize(createrows_size);
    g->TextFont(tfont.isEmpty() ? QStringLiteral("System") : tfont);
    g->Bold(bold);
    createrows_wid = wid;
    inputorig = text;
    krowHeight = g->TextHeight();

    // Rows are drawn from x 4, so 8 less than the width leaves 4 free on each side.
    const double limit = double(wid - 8);
    if (limit <= 0) {
        // No room for text: each row takes one character, so any text ends.
        for (const QChar c : text)
            if (c != QLatin1Char('\r') && c != QLatin1Char('\n')) {
                rows << QString(c);
                rowb.push_back(0);
            }
        return;
    }
    const auto width = [&](const QString& s) { return Globals::strWid(g, s, 0); };

    QList<Token> list = tokens(text);
    QString row;
    QString accepted;
    bool continued = false;
    bool carried = false;
    std::int64_t rowBold = 0;
    for (;;) {
        // A lone empty word is what remains after a final line end, or of an empty text, and makes
        // no row. A carried remainder still needs one.
        const bool spent = list.isEmpty() || (list.size() == 1 && list.first() && list.first()->isEmpty());
        if (spent && !carried)
            break;
        bool atLineEnd = false;
        while (width(row) < limit && !list.isEmpty()) {
            const Token& token = list.first();
            if (!token) {
                atLineEnd = true;
                break;
            }
            if (continued) {
                row = accepted + QLatin1Char(' ') + *token;
            } else {
                row = *token;
                // The mark is looked for just in the first word of a row; "(B)" further along
                // stays as text.
                if (boldMarked(row)) {
                    row.remove(0, 3);
                    rowBold = 1;
                }
                continued = true;
            }
            // The word does not fit, so the row falls back to what did and the word stays in the
            // list for the next row. A first word that is too wide has nothing to fall back to and
            // is taken whole, to be cut below.
            if (width(row) > limit && !accepted.isEmpty()) {
                row = accepted;
                break;
            }
            list.removeFirst();
            accepted = row;
        }
        if (atLineEnd && width(row) <= limit)
            list.removeFirst();

        accepted.clear();
        QString remainder;
        carried = false;
        if (width(row) > limit) {
            // Finds the longest start that fits. With room for 10 equal characters, a word of 25
            // becomes 10, 10 and 5, and following words may join the 5. If not even one character
            // fits, the row stays whole, so the loop still advances.
            for (qsizetype n = row.size() - 1; n >= 1; --n) {
                if (width(row.left(n)) <= limit) {
                    remainder = row.mid(n);
                    row.truncate(n);
                    carried = true;
                    break;
                }
            }
        }
        rows << row;
        // rows and rowb must grow together, as drawing indexes both by the same row. Bold is then
        // reset, so a mark holds for one row and not for its wrapped continuation.
        rowb.push_back(rowBold);
        rowBold = 0;
        if (carried) {
            row = accepted = remainder;
            continued = true;
        } else {
            row.clear();
            continued = false;
        }
    }
}

void RevisionFieldsc::SetRows(const QStringList& lines)
{
    rows.clear();
    rowb.clear();
    if (lines.isEmpty())
        return;
    // Recording the width keeps DrawContent from taking these rows as outdated and breaking
    // inputorig in their place.
    createrows_wid = wid;
    for (const QString& line : lines) {
        rows << line;
        rowb.push_back(0);
    }
}

void RevisionFieldsc::Text(const QString& text, bool noRedraw)
{
    CreateRows(text);
    ScrollPosition(0);
    if (!noRedraw)
        Draw(nullptr, false, false);
}

std::int64_t RevisionFieldsc::MaxVisible() const
{
    const std::int64_t h = std::max<std::int64_t>(krowHeight, 1);
    // Height 100 and rows of 16 give 7. The lower bound of 1 above avoids a division by zero.
    return (hei + h - 1) / h;
}

std::int64_t RevisionFieldsc::boundedStep(std::int64_t step) const
{
    const std::int64_t steps = RowCount() + Animrowhei();
    // The last step leaves one row height free below the text: with 20 rows and 7 visible, step 50
    // becomes 14. A text shorter than the view gives a negative step, raised to 0.
    if (steps < MaxVisible() + step)
        step = steps - MaxVisible() + 1;
    return std::max<std::int64_t>(0, step);
}

void RevisionFieldsc::ScrollPosition(std::int64_t step)
{
    if (LockScrollPosition)
        return;
    ScrollPositionv = boundedStep(step);
    // The extra 1 matches boundedStep: a total of 21 less 7 visible is its largest step, 14.
    updatescrollbarm(MaxVisible(), RowCount() + Animrowhei() + 1, ScrollPositionv);
    Draw(nullptr, false, false);
}

void RevisionFieldsc::updatescrollbarm(std::int64_t visible, std::int64_t total, std::int64_t position)
{
    if (!fieldscrollbar) {
        if (UpdateScrollbar)
            UpdateScrollbar(visible, total, position);
        return;
    }
    // While the bar is being set, a ScrollPosition call coming back from it returns at once, which
    // prevents a loop.
    LockScrollPosition = true;
    fieldbesidebar::setRange(*fieldscrollbar, visible, total, position);
    LockScrollPosition = false;
}

void RevisionFieldsc::updatescrollbarpositionxywh()
{
    if (!fieldscrollbar)
        return;
    fieldbesidebar::placeBeside(*fieldscrollbar, lef, topp, wid, hei);
}

// Copies the source text, so breaks made to fit the width do not reach the clipboard.
void RevisionFieldsc::Copy() { platform::clipboard::SetText(inputorig); }

void RevisionFieldsc::paste()
{
    Text(inputorig + QLatin1Char('\r') + platform::clipboard::Text(), false);
    // Text() has scrolled to the top, so this must follow it; the large step is cut to the last
    // one.
    ScrollPosition(100000);
}

void RevisionFieldsc::startTimer(int period)
{
    if (timerp)
        timerp->SetMode(platform::TimerMode::Off);
    timerp = platform::New<revfieldtimer>();
    // The view is set before the timer is switched on, so that the first firing finds it.
    timerp->fie = platform::Self(this);
    timerp->SetPeriod(period);
    timerp->SetMode(platform::TimerMode::Multiple);
}

void RevisionFieldsc::timer()
{
    if (upd1 == 1) {
        // Cleared first, so one request causes one rebuild.
        upd1 = 0;
        Text(inputorig, false);
        ScrollPosition(200000);
    }
    Animupd(0);
}
