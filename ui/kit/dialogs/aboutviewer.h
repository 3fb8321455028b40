// The about window's text viewer: a plain text word-wrapped into rows at
// the viewer's width and scrolled by pixels over a background picture. All
// rows are rendered once, black on white, into one tall text picture; each
// draw copies the visible band of it into the mask of a colour-inverted
// copy of the background and paints that copy over the background, so the
// text takes its colours from what lies behind it and stays legible on any
// background. A row starting with "(B)" loses the marker and is marked.
#pragma once

#include "ui/kit/controls/sc.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

class Pocture;
class ZembrioScrollbarsc;

class aboutviewer : public sc {
public:
    aboutviewer();

    bool ContentChanged() override { return true; }
    // Rebuilds the rows first when the width changed since they were made.
    void DrawContent(const platform::Ref<GrophicsCustom>& g, bool flag, std::int64_t n) override;
    // Ten pixels per wheel step; the wheel is not consumed.
    bool MouseWheel(std::int64_t x, std::int64_t y, std::int64_t deltaX, std::int64_t deltaY) override;
    void repositionresizee() override { updatescrollbarpositionxywh(); }

    // Wraps the text into rows at the present width, then renders them.
    void CreateRows(const QString& text);
    std::int64_t MaxVisible() const { return hei; }
    std::int64_t RowCount() const { return rows.size(); }
    // Ignored while LockScrollPosition is set; else clamped to
    // 0 ... Countheight - MaxVisible, reported and redrawn.
    void ScrollPosition(std::int64_t offset);
    std::int64_t ScrollPosition() const { return ScrollPositionv; }
    // The rows as given, unwrapped and unmarked; the caller renders them.
    void SetRows(const QStringList& given);
    // CreateRows and back to the top; a redraw unless noRedraw.
    void Text(bool noRedraw, const QString& text);
    // The source text to the clipboard.
    void Copy();
    // The clipboard's text appended as a new line; shows the end.
    void paste();
    void Opened() { Load(); }
    void Load() {}
    // To the attached bar, or else through UpdateScrollbar.
    void updatescrollbarm(std::int64_t visible, std::int64_t total, std::int64_t position);
    // The attached bar 18 wide, flush right of the view and as tall.
    void updatescrollbarpositionxywh();
    // Renders the rows into mainp: wid x (rows x trowheight + 60).
    void CreateThePicture();
    std::int64_t Countheight() const;
    // The background and its inverse (red, green and blue become 255 minus
    // red, blue and green); none leaves the inverse as it was.
    void bd(const platform::Ref<Pocture>& picture);

    QString inputorig;
    QStringList rows;
    // One mark per row: its first word carried "(B)".
    QList<bool> rowb;
    std::int64_t createrows_wid = 0;
    QString tfont;
    std::int64_t tsize = 11;
    bool bold = false;
    std::int64_t trowheight = 16;
    platform::Ref<Pocture> mainp;
    platform::Ref<Pocture> bdv;
    platform::Ref<Pocture> bdinv;
    std::int64_t ScrollPositionv = 0;
    bool LockScrollPosition = false;
    platform::Ref<ZembrioScrollbarsc> fieldscrollbar;
    std::function<void(std::int64_t visible, std::int64_t total, std::int64_t position)> UpdateScrollbar;
};
