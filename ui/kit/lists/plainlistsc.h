// A small list drawn as one control: rows of up to three short texts side
// by side, a focus row, scrolling by rows, picking a row by mouse or arrow
// keys, removing the focus row (Shift+Backspace with a question, or a
// secondary click where the owner allows it) and typing into one column of
// the focus row. Rows can be hidden: all rows stand in r, the visible ones
// also in rv; drawing, the focus row, scrolling and removal concern rv.
//
// The owner sets rowheight (positive), ts, numcols (at most 3, before rows
// are added), editcol, the per-cent widths and the modes before it fills
// the list, and reads the rows back from r.
#pragma once

#include "ui/kit/controls/sc.h"
#include "ui/kit/lists/brainwashisbeauty.h"

#include <QList>

#include <array>
#include <vector>

class plainListsc;

// One row: a holder per column, and whether it is visible.
class plainlistrow : public platform::Object {
public:
    plainlistrow(const plainListsc& list, const QString& text0, const QString& text1, const QString& text2,
                 bool visible);

    std::vector<platform::Ref<brainwashISBEAUTY>> text;
    bool visib = false;
};

class plainListsc : public sc {
public:
    // Takes the wheel.
    plainListsc() { AccepMouseWheel = true; }

    // ---- The base operation it replaces, and its handlers ------------
    // Empties the rows; focus, scroll position and typing stay.
    void Clear() override;
    bool ContentChanged() override { return true; }
    void DrawContent(const platform::Ref<GrophicsCustom>& g, bool flag, std::int64_t n) override;
    bool MouseWheel(std::int64_t x, std::int64_t y, std::int64_t deltaX, std::int64_t deltaY) override;
    bool MouseDown(std::int64_t x, std::int64_t y, bool flag) override;
    bool KeyDown(const QString& key) override;
    void Open() override;

    // ---- Own operations ----------------------------------------------
    std::int64_t num() const { return std::int64_t(rv.size()); }
    void ADd(const QString& text0, const QString& text1, const QString& text2, bool visible)
    {
        ADdrow(text0, text1, text2, visible);
    }
    void ADdrow(const QString& text0, const QString& text1, const QString& text2, bool visible);
    std::int64_t RowsVisible() const;
    std::int64_t RowsVisibleRound() const;
    // The stored focus index, kept within -1 and the last visible row.
    std::int64_t listn() const;
    // Stores the index as it is, empties the typing buffer, redraws.
    void listn(std::int64_t index);
    void Setpercents(double a, double b, double c);
    void SetModes(std::int64_t a, std::int64_t b, std::int64_t c);
    void typingreset();
    bool nolistn() const { return listn() == -1; }
    // The first row with these texts (letter case aside; text1 not
    // compared for mode 1) becomes the focus row at the top.
    void ScrolltoText(const QString& text0, const QString& text1, std::int64_t mode);
    void remover(std::int64_t index);
    void Loaded();
    std::int64_t numtotal() const { return std::int64_t(r.size()); }
    std::int64_t Rv_listn() const;
    std::int64_t listcount() const { return numtotal(); }
    std::int64_t listcountvisible() const { return num(); }
    void Addrowone(const QString& text0) { ADdrow(text0, QString(), QString(), true); }

    // ---- Properties --------------------------------------------------
    QList<platform::Ref<plainlistrow>> r;
    std::int64_t scp = 0;
    std::int64_t rowheight = 0;
    std::int64_t listnp = 0;
    std::array<double, 10> percents{};
    std::int64_t numcols = 1;
    std::array<std::int64_t, 10> Modes{};
    platform::Ref<brainwashISBEAUTY> typed;
    std::int64_t editcol = 0;
    std::int64_t ts = 0;
    QString tf;
    std::int64_t textReplaceOff = 0;
    QList<platform::Ref<plainlistrow>> rv;
    bool rightclickremoves = false;
    QStringList blanktextforcolumn{QString(), QString()};

private:
    // Cell editcol of the focus row becomes a copy of the typing buffer.
    void typedIntoFocusRow();
};
