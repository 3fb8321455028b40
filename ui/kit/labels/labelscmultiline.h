// A label of several lines: its text broken into rows that fit its width
// (by an embedded, never shown multi-line text view), drawn in "System",
// optionally inside a rounded frame two pixels wide; its height can be set
// from the number of rows. The rows are rebuilt only when the text is set
// (or at the first drawing), not when the label is resized.
#pragma once

#include "platform/color.h"
#include "ui/kit/controls/sc.h"

#include <QString>

class RevisionFieldsc;

class labelscMultiLine : public sc {
public:
    labelscMultiLine();
    ~labelscMultiLine() override;

    // The base's construction, then a new text view.
    void Constructor() override;

    // ---- Handlers of the base events --------------------------------
    bool ContentChanged() override { return Modified; }
    void DrawContent(const platform::Ref<GrophicsCustom>& g, bool flag, std::int64_t n) override;

    // ---- Operations -------------------------------------------------
    // A new text (compared without regard to letter case) rebuilds the rows.
    virtual void Text(const QString& text);
    virtual void TextColor(platform::Color colour);
    // Stored and redrawn; the drawing stays in "System".
    virtual void TextFont(const QString& font);
    // hei = rows x text height + 15; the rows are not rebuilt first.
    virtual void Setheightfromtext();
    // Rebuilds the rows at the label's width and redraws.
    virtual void Text_apply();
    void SetModified();

    // ---- Properties -------------------------------------------------
    QString TextValue;
    std::int64_t TextSize = 0;
    bool Bold = false;
    std::int64_t TextAlign = 0;
    QString TextFontValue = QStringLiteral("System");
    bool DefaultColor = false;
    bool IconColorb = false;
    platform::Color rBTextColorValue{0, 0, 0};
    bool RoundedBox = false;
    bool defaultcolorbk = false;
    platform::Ref<Pocture> RoundedBoxPic;
    platform::Color lastRoundedBoxColor{0, 0, 0};
    bool Modified = false;
    platform::Ref<RevisionFieldsc> rv;
    bool text_applied = false;

private:
    void buildRows();
    platform::Ref<Pocture> frame(platform::Color colour);
};
