// The single-line text field the program draws itself: its own text, caret
// and selection, a map placing every character on the x axis, a blinking
// caret, a clear button at its right end, keyboard copy and paste, and the
// completion of search terms from the library's tag values. Positions count
// characters (code points), never UTF-16 units: caret 0 stands before the
// first character, NumChars after the last, and character i lies between
// caret i - 1 and i.
#pragma once

#include "platform/color.h"
#include "platform/ref.h"
#include "ui/kit/controls/sc.h"

#include <QString>

#include <cstdint>
#include <vector>

class ZembrioEditfieldsc : public sc {
public:
    ZembrioEditfieldsc() = default;
    ~ZembrioEditfieldsc() override;

    // ---- Override and handlers of the base events -------------------
    void Clear() override;
    bool ContentChanged() override;
    void DrawContent(const platform::Ref<GrophicsCustom>& g, bool flag, std::int64_t n) override;
    void EditSelectAllMenuItem() override { SelectAll(); }
    void GotFocus() override;
    bool KeyDown(const QString& key) override;
    void LostFocus() override;
    bool MouseDown(std::int64_t x, std::int64_t y, bool flag) override;
    void MouseDrag(std::int64_t x, std::int64_t y) override;
    void MouseUp(std::int64_t x, std::int64_t y) override;
    // The wheel never scrolls a field: the canvas ignores it.
    bool MouseWheel(std::int64_t, std::int64_t, std::int64_t, std::int64_t) override { return false; }
    // Copy and paste work by keyboard only; no menu items are enabled.
    void s_EnableMenuItems() override {}

    // ---- Methods ------------------------------------------------------
    // Proposes the next completion of the text left of the caret.
    void AutoComplete();
    // True while the caret is in its hidden phase (or the field unfocused).
    bool BlinkCursor();
    // Character i (from 1); empty beyond the text.
    QString Char(std::int64_t i) const;
    std::int64_t CharMap(std::int64_t i) const;
    void CharMap(std::int64_t i, std::int64_t x);
    void ClearActive(bool pressed);
    std::int64_t ClearButtonLeft() const;
    std::int64_t ClearButtonTop() const;
    std::int64_t ClearButtonWidth() const;
    void Copy();
    void CreateBackground();
    void CreateMap();
    void CreateTextBackground(std::int64_t textHeight);
    void DeleteSelText();
    std::int64_t FindCharByX(std::int64_t x) const;
    std::int64_t NextSpace(std::int64_t position) const;
    void NoBlink();
    std::int64_t NumChars() const;
    void OverwriteSelText(const QString& text);
    void Paste();
    std::int64_t PreviousSpace(std::int64_t position) const;
    // Return: the next completion, then TextChanged, the map and a redraw.
    void Reautocomp();
    std::int64_t SelAreaLeft() const;
    std::int64_t SelAreaWidth() const;

    void SelectAll();
    std::int64_t SelLength() const;
    void SelLength(bool quiet, std::int64_t n);
    std::int64_t SelStart() const;
    void SelStart(bool quiet, std::int64_t position);
    QString Seltext() const;
    QString SeltextL() const;
    void SetModified();
    const QString& Text() const { return TextValue; }
    // kind: 0 set by the program, pasted or cleared; 1 Backspace; 2 typed;
    // 3 set by the program and completed when it differs.
    void Text(std::int64_t kind, const QString& text);
    // One step of the caret blink; the owner calls it periodically.
    void Update();

    // ---- Events for the owner and subclasses --------------------------
    virtual void GotFocusev() {}
    virtual bool KeyDownev(const QString&) { return false; }
    virtual void LostFocusev() {}
    virtual void TextChanged() {}

    // ---- Properties ---------------------------------------------------
    std::int64_t autocompp = 0;
    QString autocomps;
    std::int64_t BlinkCursorTicks = 0;
    bool BlinkCursorValue = false;
    std::int64_t charLim = 0;
    std::vector<std::int64_t> CharMapValue;
    bool ClearActiveValue = false;
    platform::Ref<Pocture> ClearButton;
    bool ClearDown = false;
    std::int64_t downv = 0;
    std::int64_t InitialSelStartValue = -1;
    platform::Color LastBackColor;
    std::int64_t LastClickTicks = 0;
    bool lastfocus = false;
    std::int64_t LastMap = 0;
    std::int64_t LastTextHeight = 0;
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
    platform::Color TextColor{0xFF, 0xFF, 0xFF};
    QString TextFont = QStringLiteral("System");
    std::int64_t TextSize = 12;
    QString TextValue;

private:
    bool inClearButton(std::int64_t x, std::int64_t y) const;
    void moveCaret(std::int64_t n);
    void arrowKey(bool left);
    void propose(const QString& prefix, const QString& term, const QString& value);
};
