// The general single-line edit field: a plain field that keeps its own
// text, selection and caret, draws every character itself at the position
// of its character map, and scrolls the text left by whole characters so
// that its end stays visible. Positions count characters (code points), not
// UTF-16 units: 0 is before the first character, n after the last.
#pragma once

#include "platform/color.h"
#include "platform/ref.h"
#include "ui/kit/controls/sc.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

class Grophics;
class Pocture;

class ZembrioGeneralEditfieldsc : public sc {
public:
    ZembrioGeneralEditfieldsc() = default;
    // A field freed while it holds the focus gives its count back.
    ~ZembrioGeneralEditfieldsc() override;

    // ---- Handlers of the base's events --------------------------------
    bool ContentChanged() override;
    void DrawContent(const platform::Ref<GrophicsCustom>& g, bool flag, std::int64_t n) override;
    void EditSelectAllMenuItem() override { SelectAll(); }
    void GotFocus() override;
    bool KeyDown(const QString& key) override;
    void LostFocus() override;
    bool MouseDown(std::int64_t x, std::int64_t y, bool flag) override;
    void MouseDrag(std::int64_t x, std::int64_t y) override;
    void MouseUp(std::int64_t x, std::int64_t y) override;
    void s_EnableMenuItems() override {}
    void destructor() override;

    // ---- Operations ---------------------------------------------------
    // True when the caret must not be drawn now; flips the blink phase once
    // more than 30 ticks have passed since its last change.
    virtual bool BlinkCursor();
    // Character k (from 1) of the text; empty past the end.
    virtual QString Charold(std::int64_t k) const;
    // Entry k of the map: 0 for a negative k, the last entry past the end.
    virtual std::int64_t CharMap(std::int64_t k) const;
    // Entry k = x, the map first extended with zeros to reach k.
    virtual void CharMap(std::int64_t k, std::int64_t x);
    virtual void ClearActive(bool value);
    virtual std::int64_t ClearButtonLeft() const;
    virtual std::int64_t ClearButtonTop() const;
    virtual std::int64_t ClearButtonWidth() const;
    virtual void Copy();
    virtual void CreateBackground();
    virtual void CreateMap();
    virtual void CreateTextBackground(std::int64_t textHeight);
    virtual void DeleteSelText();
    virtual std::int64_t FindCharByX(std::int64_t x) const;
    virtual std::int64_t NextSpace(std::int64_t position) const;
    virtual void NoBlink();
    virtual std::int64_t NumCharsold() const;
    virtual void OverwriteSelText(const QString& s);
    virtual void Paste();
    virtual std::int64_t PreviousSpace(std::int64_t position) const;
    virtual std::int64_t SelAreaLeft() const;
    virtual std::int64_t SelAreaWidth() const;
    virtual void SelectAll();
    virtual std::int64_t SelLength() const;
    virtual void SelLength(bool quiet, std::int64_t value);
    virtual std::int64_t SelStart() const;
    virtual void SelStart(bool quiet, std::int64_t value);
    virtual void SetModified();
    virtual QString Text() const { return TextValue; }
    virtual void Text(const QString& value);
    // The caret blink tick, called by the window's timer.
    virtual void Update();
    // The text set and all of it selected.
    virtual void Settext(const QString& value);
    // The entries of `characters`: n + 1 for n characters, 0 when empty.
    virtual std::int64_t numchars() const;
    void Clear() override;

    // ---- Events for the controls derived from the field ----------------
    // Return and Escape: true when the key was handled.
    virtual bool ReturnActionHandled() { return false; }
    virtual bool EscActionHandled() { return false; }
    // Every key the field does not take first; true when it was handled.
    virtual bool keyDown(const QString&) { return false; }
    virtual void gotFocus() {}
    virtual void lostFocus() {}
    // Every time the text is set.
    virtual void TextChanged(const QString&) {}

    // ---- Properties -----------------------------------------------------
    std::int64_t BlinkCursorTicks = 0;
    bool BlinkCursorValue = false;
    std::vector<std::int64_t> CharMapValue;
    bool ClearActiveValue = false;
    bool ClearDown = false;
    std::int64_t InitialSelStartValue = -1;
    platform::Color LastBackColor{0, 0, 0};
    std::int64_t LastClickTicks = 0;
    bool lastfocus = false;
    std::int64_t LastMap = 0;
    std::int64_t LastTextHeight = 0;
    // The width the text background was last built for.
    std::int64_t lastwidth = 0;
    std::int64_t LastX = 0;
    std::int64_t LastY = 0;
    bool mehasfocus = false;
    bool Modified = false;
    platform::Ref<Pocture> p;
    std::int64_t SelLengthValue = 0;
    std::int64_t SelStartValue = 0;
    platform::Ref<Grophics> temp;
    platform::Ref<Pocture> tempp;
    platform::Ref<Pocture> TextBackground;
    QString TextValue;
    // Kept for the derived controls; measuring and drawing always use the
    // list text font at 12 and the skin's colours.
    QString TextFont = QStringLiteral("System");
    std::int64_t TextSize = 12;
    platform::Color TextColor{255, 255, 255};
    // A light frame without the text area, and the selection dropped with
    // the focus.
    bool NoOuterRing = false;
    // The characters as drawn: entry 0 an empty placeholder, then one per
    // character; empty for an empty text.
    QStringList characters;
    // Pixels of the text scrolled out at the left.
    std::int64_t scrollposition = 0;

private:
    void arrowLeft();
    void arrowRight();
    std::int64_t caretAt(std::int64_t x) const { return FindCharByX(x + scrollposition) - 1; }
    bool onClearButton(std::int64_t x, std::int64_t y) const;
    void placeCaret(std::int64_t position, std::int64_t x, std::int64_t y);
};
