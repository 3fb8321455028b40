// The skinned pop-up list: a control that shows the text of its chosen row
// in a rounded body in the menu colours, with an arrow at the right end,
// and opens all its rows as a drawn menu when clicked. The owner fills the
// rows, sets or reads the chosen index and hears Changed (or the interface
// event 17 at its container).
#pragma once

#include "ui/kit/controls/sc.h"

#include <QString>
#include <QStringList>

#include <cstdint>

class DMenu;
class Pocture;

class Popupsc : public sc {
public:
    // ---- Handlers of the base's events -----------------------------------
    bool ContentChanged() override;
    void DrawContent(const platform::Ref<GrophicsCustom>& g, bool flag, std::int64_t n) override;
    void ecleared() override;
    void MenuSelectionev(const platform::Ref<DMenu>& menu) override;
    bool MouseDown(std::int64_t x, std::int64_t y, bool flag) override;
    void reopene() override;

    // ---- Operations ------------------------------------------------------
    // The seven bit rates "64 kbps" to "256 kbps", each with a redraw.
    void ADdbitrates();
    void AddRow(const QString& text, bool redraw);
    void AddRown(const QString& text) { AddRow(text, false); }
    // Replaces the rows by the texts (2 to 10), index 0, one redraw.
    template <class... Texts>
        requires(sizeof...(Texts) >= 2 && sizeof...(Texts) <= 10)
    void AddRows(const Texts&... texts)
    {
        DeleteAllRows(false);
        (Item.append(QString(texts)), ...);
        redraw();
    }
    std::int64_t Count() const { return Item.size(); }
    // Empties the rows and sets the index to 0, without an event.
    void DeleteAllRows(bool redraw);
    std::int64_t listn() const { return listnval; }
    // Stores the index unchecked: -1 raises Clearede, any other value
    // Changed and the interface event 17; then a redraw.
    void listn(std::int64_t value);
    // The index moved by the step, kept within the rows.
    void listnnavi(std::int64_t step);
    // The first row with the text, or row 0.
    void SetlistnByText(const QString& text);
    QString Text() const;
    // Replaces the chosen row's text; nothing on an empty list.
    void Text(const QString& value);
    QString textAs(std::int64_t index) const;
    void titlecase();

    // ---- Events for the owner --------------------------------------------
    virtual void Changed(std::int64_t) {}
    // The list's Cleared event; its name keeps clear of the base's Cleared
    // operation.
    virtual void Clearede() {}
    virtual std::int64_t GetMyIndex() { return 0; }
    // x and y relative to the control's top-left corner.
    virtual void ShowMenu(std::int64_t, std::int64_t, const platform::Ref<DMenu>&) {}

    // ---- Fields, in declaration order -------------------------------------
    bool count2click = false;
    // A click shows the menu through the host itself, which then sets the
    // chosen row; otherwise the owner's ShowMenu shows it.
    bool directlistn = false;
    QString firstAddInfo;
    platform::Ref<Pocture> IconRe;
    QStringList Item;
    QString labeli;
    std::int64_t Lastlistn = 0;
    std::int64_t lastlw = 0;
    std::int64_t lastubound = 0;
    std::int64_t listnval = -1;
    platform::Ref<Pocture> mainp;
    QString lasttext;

private:
    void redraw() { Draw(nullptr, false, false); }
};
