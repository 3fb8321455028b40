// The edit field: a single-line field that keeps its own text, selection
// and caret and draws every character itself at the position of its
// character map, with an optional label at its left, a placeholder shown
// while it is empty, a file-name extension kept apart from the text, and
// the Enabled and Locked states. Positions count characters (code points),
// not UTF-16 units: 0 is before the first character, n after the last.
#pragma once

#include "platform/color.h"
#include "platform/ref.h"
#include "ui/kit/controls/sc.h"

#include <QString>

#include <cstdint>
#include <vector>

class Grophics;
class Pocture;

class editfieldsc : public sc {
public:
    editfieldsc() { s_AcceptFocus = true; }
    // A field freed while it holds the focus gives its count back.
    ~editfieldsc() override;

    // ---- Handlers of the base's events --------------------------------
    // The host redraws the field when it changed, or its focus, Enabled or
    // Locked differ from what was drawn last.
    bool ContentChanged() override;
    void Disabled() override;
    void DrawContent(const platform::Ref<GrophicsCustom>& g, bool flag, std::int64_t n) override;
    void EditCopyMenuItem() override { Copy(); }
    void EditPasteMenuItem() override { Paste(); }
    void EditSelectAllMenuItem() override { SelectAll(); }
    void GotFocus() override;
    bool KeyDown(const QString& key) override;
    void LostFocus() override;
    bool MouseDown(std::int64_t x, std::int64_t y, bool flag) override;
    void MouseDrag(std::int64_t x, std::int64_t y) override;
    void MouseUp(std::int64_t x, std::int64_t y) override;
    void Open() override;
    void s_EnableMenuItems() override {}
    void destructor() override;

    // ---- Operations ---------------------------------------------------
    // The x where the text starts: 5, or the label width + 10 with a label.
    virtual std::int64_t AREALEFTSPACE() const;
    // The x where the frame starts: 0, or the label width + 5 with a label.
    virtual std::int64_t AREALEFTSPACEv() const;
    // True when the caret must not be drawn now; flips the blink phase once
    // more than 30 ticks have passed since its last change.
    virtual bool BlinkCursor();
    // Character k (from 1) of the text; empty past the end.
    virtual QString Char(std::int64_t k) const;
    // Entry k of the map; 0 outside it.
    virtual std::int64_t CharMap(std::int64_t k) const;
    // Entry k = x, the map first extended with zeros to reach k.
    virtual void CharMap(std::int64_t k, std::int64_t x);
    // The clear area at the right end; this field draws and presses none.
    virtual void ClearActive(bool value);
    virtual std::int64_t ClearButtonLeft() const;
    virtual std::int64_t ClearButtonTop() const;
    virtual std::int64_t ClearButtonWidth() const;
    virtual void ClearSelection();
    virtual void Copy();
    // The frame and its faint copy for the disabled field, for the width
    // right of the label.
    virtual void CreateBackground();
    virtual void CreateMap();
    virtual void DeleteSelText();
    virtual bool Enabled() const { return Enabledval; }
    virtual void Enabled(bool value);
    virtual std::int64_t FindCharByX(std::int64_t x) const;
    // The label at the field's left, measured once here.
    virtual void label(const QString& s);
    virtual bool Locked() const { return Lockedval; }
    virtual void Locked(bool value);
    virtual std::int64_t NextSpace(std::int64_t position) const;
    virtual void NoBlink();
    virtual std::int64_t NumChars() const;
    virtual void OverwriteSelText(const QString& s);
    virtual void Paste();
    virtual std::int64_t PreviousSpace(std::int64_t position) const;
    // The x of the caret or of the selection's left edge, and the
    // selection's width, in map coordinates.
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
    virtual void textChanged();
    // The caret blink tick, from the host's periodic pass and window timers.
    virtual void Update();
    // The text set without a change notification.
    virtual void textNoChange(const QString& value);
    // The text set as it is, and all of it selected.
    virtual void textsel(const QString& value);
    virtual void Selstartlength();
    // The extension, without its dot.
    virtual void Ext(const QString& extension) { extt = extension; }
    // The text with its extension.
    virtual QString textwext() const;
    void Clear() override;

    // ---- Events for the controls derived from the field ----------------
    // Return, Escape and Tab: true when the key was handled.
    virtual bool ReturnActionHandled() { return false; }
    virtual bool EscActionHandled() { return false; }
    virtual bool TabActionHandled() { return false; }
    // Every key the field does not take first; true when it was handled.
    virtual bool keyDown(const QString&) { return false; }
    virtual void gotFocus() {}
    virtual void lostFocus() {}
    // After the text changed, unless notifications are held back.
    virtual void TextChanged1() {}

    // ---- Properties -----------------------------------------------------
    std::int64_t BlinkCursorTicks = 0;
    bool BlinkCursorValue = false;
    std::vector<std::int64_t> CharMapValue;
    bool ClearActiveValue = false;
    bool ClearDown = false;
    // Placeholder drawn while the field is empty and unfocused.
    QString defaultv;
    bool Enabledval = true;
    // The frame drawn while the field is not enabled.
    platform::Ref<Pocture> hp;
    std::int64_t InitialSelStartValue = -1;
    QString labelv;
    std::int64_t labelw = 0;
    platform::Color LastBackColor{0, 0, 0};
    std::int64_t LastClickTicks = 0;
    bool lastenabled = false;
    bool lastfocus = false;
    bool lastlocked = false;
    std::int64_t LastMap = 0;
    std::int64_t LastTextHeight = 0;
    std::int64_t lastwidth = 0;
    std::int64_t LastX = 0;
    std::int64_t LastY = 0;
    bool Lockedval = false;
    bool mehasfocus = false;
    bool Modified = false;
    // While true, text changes raise no notification.
    bool nochange1 = false;
    platform::Ref<Pocture> p;
    // A click into the unfocused field selects all of it.
    bool selectAllOnClick = false;
    std::int64_t SelLengthValue = 0;
    std::int64_t SelStartValue = 0;
    platform::Ref<Grophics> temp;
    platform::Ref<Pocture> tempp;
    platform::Ref<Pocture> TextBackground;
    // The text, without the extension.
    QString TextValue;
    // Kept for the derived controls; measuring and drawing always use the
    // list text font at 12 and the skin's colours.
    QString TextFont = QStringLiteral("System");
    std::int64_t TextSize = 12;
    platform::Color TextColor{255, 255, 255};
    // The file-name extension kept apart from the text, without its dot,
    // and whether the field keeps one.
    QString extt;
    bool hasext = false;
};
