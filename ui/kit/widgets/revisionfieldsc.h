// The multi-line text view: breaks a text into rows at its own width, draws
// the visible rows in one font and size (a row may be bold), scrolls by
// whole rows and keeps a scroll bar in step; it copies its whole text and can
// show an animated picture above the text. With a notes container it is the
// notes editor: it shows the current note, appends typed keys to it and
// offers the notes menu (revisionfieldscnotes.cpp). The multi-line label
// keeps one only to break its text into rows.
#pragma once

#include "ui/kit/controls/sc.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <vector>

class Pocture;
class ZembrioScrollbarsc;
class labelsc;
class notesCont;
class revfieldtimer;
namespace platform {
class FolderItem;
}

class RevisionFieldsc : public sc {
public:
    RevisionFieldsc();
    ~RevisionFieldsc() override;

    // ---- Handlers of the base events --------------------------------
    bool ContentChanged() override { return true; }
    void DrawContent(const platform::Ref<GrophicsCustom>& g, bool flag, std::int64_t index) override;
    // Scrolls by deltaY rows (positive: down) and blanks the header picture
    // until the animation's next step.
    bool MouseWheel(std::int64_t x, std::int64_t y, std::int64_t deltaX, std::int64_t deltaY) override;
    // Notes mode: a secondary click opens the notes menu. Never takes the press.
    bool MouseDown(std::int64_t x, std::int64_t y, bool flag) override;
    void MenuSelectionev(const platform::Ref<DMenu>& menu) override;
    // The name dialog's answer (kind 1): "save" or "rename".
    void actione(std::int64_t kind, const platform::Variant& request, const platform::Variant& text,
                 const platform::Variant& extra, const platform::Variant& number) override;
    // Notes mode typing: Backspace, Escape (hides the notes window), Tab (the
    // menu), any other key appended. Always false.
    bool KeyDown(const QString& key) override;
    // Drops the timer, which stops it.
    void destructor() override;
    void repositionresizee() override { updatescrollbarpositionxywh(); }

    // ---- Operations ---------------------------------------------------
    // Breaks the text into rows and rowb at the current width and keeps it in
    // inputorig; neither scrolls nor redraws. Notes are measured at the size
    // they are drawn in ("notes text size"), other texts at tsize.
    virtual void CreateRows(const QString& text);
    // Rows at least partly visible: ceil(hei / krowHeight).
    std::int64_t MaxVisible() const;
    std::int64_t RowCount() const { return rows.size(); }
    // Scrolls to the step, kept inside the range; updates the bar and redraws.
    // Ignored while LockScrollPosition is set.
    void ScrollPosition(std::int64_t step);
    // The lines as rows, unbroken and not bold.
    void SetRows(const QStringList& lines);
    // CreateRows, scroll to the top, and a redraw unless noRedraw.
    void Text(const QString& text, bool noRedraw = false);
    std::int64_t fulltextheight() const { return RowCount() * krowHeight; }
    bool notesMode() const { return bool(notesContp); }
    // The whole text to the system clipboard.
    void Copy();
    // A line end and the clipboard's text appended; shows the end.
    void paste();
    // Notes mode: the 60 ms timer starts and the current note shows.
    void Opened();
    // Each tick: the pending notes re-break, then an animation step.
    void timer();
    // The caption shows "Notes" for the unsaved note, else the note's name.
    void updcaption();
    // Shows the current note.
    void Load();
    // Builds the notes menu and opens it at the view.
    void Menuer();
    // Appends the folder's pictures to the header animation; with frames a
    // new 41 ms timer replaces the current one.
    void Setanim(const platform::Ref<platform::FolderItem>& folder);
    // One animation step, or the first frame again for restart 1.
    void Animupd(std::int64_t restart);
    // Scroll steps the header takes: ceil(animd height / krowHeight).
    std::int64_t Animrowhei() const;
    void updatescrollbarm(std::int64_t visible, std::int64_t total, std::int64_t position);
    // Puts fieldscrollbar at the view's right edge, 18 wide, as high as the view.
    void updatescrollbarpositionxywh();

    // ---- Event for the owner, raised without a fieldscrollbar ------------
    std::function<void(std::int64_t visible, std::int64_t total, std::int64_t position)> UpdateScrollbar;

    // ---- Properties ---------------------------------------------------
    QString inputorig;
    QStringList rows;
    std::vector<std::int64_t> rowb;
    std::int64_t krowHeight = 16;
    std::int64_t ScrollPositionv = 0;
    bool LockScrollPosition = false;
    QString tfont;
    std::int64_t tsize = 11;
    bool bold = false;
    std::int64_t createrows_wid = 0;
    bool nobkfill = false;
    bool iconcolorb = false;
    platform::Ref<ZembrioScrollbarsc> fieldscrollbar;
    platform::Ref<notesCont> notesContp;
    platform::Ref<labelsc> caption;
    std::int64_t upd1 = 0;
    platform::Ref<revfieldtimer> timerp;
    QList<platform::Ref<Pocture>> anim;
    std::int64_t animp = 0;
    platform::Ref<Pocture> animc;
    platform::Ref<Pocture> animd;
    std::int64_t animupdset = 0;
    // Kept for owners; no operation of the view reads them.
    bool buildspecific = false;
    bool invertpixelsmode = false;
    platform::Ref<Pocture> invertpixelsmode_bd;

private:
    // The text size the rows were built at.
    std::int64_t createrows_size = 0;
    // ScrollPositionv's bounds applied to a step.
    std::int64_t boundedStep(std::int64_t step) const;
    // A new repeating timer of that period for this view, replacing the old.
    void startTimer(int period);
    // Paints the visible part of the header picture for the first step d.
    void drawHeader(const platform::Ref<GrophicsCustom>& g, std::int64_t d) const;
    // The choices of the notes menu.
    void deleteCurrent();
    void deleteAll();
    void askName(const QString& proposed, const QString& request);
    void closeNotesWindow();
};

// The drawn text size of notes: the setting "notes text size" 0, 1, 2 as
// 11, 14, 18 points.
std::int64_t notesTextSize();
