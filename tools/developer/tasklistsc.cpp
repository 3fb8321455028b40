// The task list's drawing, keys and editing.
#include "tools/developer/tasklistsc.h"

#include "base/dialogs/messageboxes.h"
#include "tools/developer/ver75add.h"
#include "ui/kit/skinmanager/colormods.h"
#include "ui/kit/gfx/grophicscustom.h"

#include <algorithm>

void listt::textadd(const QString& text) { tex[0] += text; }

void listt::textrem() { tex[0] = ver75add::left1(tex[0]); }

// The range test that the editing methods rely on: the arrows can move seln below 0 or past the
// end, and edits then do nothing.
platform::Ref<listt> taskListsc::selected() const
{
    return seln >= 0 && seln < listp.size() ? listp[seln] : nullptr;
}

void taskListsc::Textadd(const QString& key)
{
    const platform::Ref<listt> entry = selected();
    if (!entry)
        return;
    if (mode == 0)
        entry->na += key;
    else
        entry->textadd(key);
}

void taskListsc::Textrem()
{
    const platform::Ref<listt> entry = selected();
    if (!entry)
        return;
    if (mode == 0)
        entry->na = ver75add::left1(entry->na);
    else
        entry->textrem();
}

void taskListsc::Add()
{
    listp.append(platform::New<listt>());
    // The index is taken after the append: with three entries before, the new one is at 3. Mode 1
    // sends the next typed keys to its description.
    seln = listp.size() - 1;
    mode = 1;
    redraw();
}

void taskListsc::redraw() { Draw(nullptr, false, false); }

void taskListsc::DrawContent(const platform::Ref<GrophicsCustom>& g, bool, std::int64_t)
{
    g->ForeColor(Colormods::getdisplaycolor);
    g->FillRect(0, 0, g->Width(), g->Height());
    g->ForeColor(Colormods::getdisplaycolorselect);
    if (mode == 0) {
        for (qsizetype i = 0; i < listp.size(); ++i) {
            // With rowh 19 and no scrolling, the rows lie at 22, 41, 60 and so on.
            const std::int64_t y = 22 + std::int64_t(i) * rowh - scrolly;
            g->DrawStrTC(listp[i]->na, 0, 3, y);
            if (i == seln)
                g->DrawLine(3, y, std::int64_t(double(wid) / 4.0 * 3.0), y);
        }
        return;
    }
    const platform::Ref<listt> entry = selected();
    if (!entry)
        return;
    g->Bold(true);
    g->DrawStrTC(entry->na, 0, 3, 22 - scrolly);
    g->Bold(false);
    // The description broken into lines that reach the width less 6 with
    // their last character.
    const double limit = double(g->Width() - 6);
    const QString& text = entry->tex[0];
    QStringList lines;
    QString line;
    for (qsizetype c = 0; c < text.size(); ++c) {
        line += text.at(c);
        // Both halves of a surrogate pair are added together, so a line break never splits a
        // character and no half is measured.
        if (text.at(c).isHighSurrogate() && c + 1 < text.size())
            line += text.at(++c);
        const bool more = c + 1 < text.size();
        // The character that reaches the limit stays on its line. The last character of the text
        // never closes a line here; what remains is added after the loop, so no empty line
        // follows.
        if (more && g->strWid(line, 0) >= limit) {
            lines << line;
            line.clear();
        }
    }
    if (!line.isEmpty())
        lines << line;
    for (qsizetype k = 0; k < lines.size(); ++k)
        g->DrawStrTC(lines[k], 0, 3, 41 + std::int64_t(k) * rowh - scrolly);
}

bool taskListsc::MouseWheel(std::int64_t, std::int64_t, std::int64_t, std::int64_t deltaY)
{
    // A deltaY of 2 adds 50 to scrolly, which moves the content up by 50.
    scrolly += 25 * deltaY;
    redraw();
    return false;
}

// Commands are matched against the whole key text, control keys by its first code unit. In the
// list view "d", "?", "x" and "+" are commands and cannot be typed into a title; the detail view
// reserves only "+". An empty key has code 0 and ends in Textadd, which then appends nothing.
bool taskListsc::KeyDown(const QString& key)
{
    const char16_t code = key.isEmpty() ? 0 : key.at(0).unicode();
    const auto is = [&](const char* text) { return key.compare(QLatin1String(text), Qt::CaseInsensitive) == 0; };
    if (mode == 0) {
        if (is("d")) {
            // 1 - projMode swaps 0 and 1.
            SetProjMode(1 - projMode);
        } else if (is("?")) {
            Options();
        } else if (code == backspaceKey) {
            Textrem();
        } else if (code == upKey) {
            --seln;
        } else if (code == downKey) {
            ++seln;
        } else if (code == rightKey) {
            mode = std::max<std::int64_t>(0, mode + 1);
        } else if (is("x")) {
            if (Globals::messAsker(QStringLiteral("Unlist the task?"), QStringLiteral("No"), QStringLiteral("Yes"),
                                   QString(), 0) == 1 &&
                seln >= 0 && seln < listp.size()) {
                listp.removeAt(seln);
                // Keeps the selection inside the shortened list: removing index 2 of three gives
                // min(2, 1) = 1, and removing the only entry gives max(0, -1) = 0.
                seln = std::max<std::int64_t>(0, std::min<std::int64_t>(seln, listp.size() - 1));
            }
        } else if (is("+")) {
            Add();
        } else {
            Textadd(key);
        }
    } else {
        if (code == backspaceKey)
            Textrem();
        else if (is("+"))
            Add();
        else if (code == leftKey)
            mode = std::max<std::int64_t>(0, mode - 1);
        else
            Textadd(key);
    }
    redraw();
    return false;
}
