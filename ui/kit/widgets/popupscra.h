// The skinned pop-up button of the panels: a rounded box showing the
// current choice of a short list of rows, optionally after a caption, with
// an arrow at its right end; a press opens a drawn menu of the rows. The
// button keeps no index: every read asks its owner (interface event 0),
// every change tells it (3), and the owner supplies the extra texts (4, 5),
// the checks of the extra commands (52), a refresh before a press (53) and,
// unless directlistn is set, the showing of the menu (2).
#pragma once

#include "ui/kit/controls/sc.h"

#include <QString>
#include <QStringList>

#include <cstdint>

class PopupscRA : public sc {
public:
    PopupscRA();

    // Height 18, then the base's constructor.
    void Constructor() override;

    // ---- Handlers of the base events --------------------------------
    bool ContentChanged() override { return true; }
    void DrawContent(const platform::Ref<GrophicsCustom>& g, bool flag, std::int64_t n) override;
    void ecleared() override;
    bool MouseDown(std::int64_t x, std::int64_t y, bool flag) override;
    void reopene() override;
    bool scalablecontrol() override { return false; }

    // ---- Operations -------------------------------------------------
    void AddRow(const QString& text, bool redraw);
    QString ADdText(std::int64_t index);
    QString ADdTextv(std::int64_t unused);
    std::int64_t Count() const { return Item.size(); }
    void DeleteAllRows(bool redraw);
    void listm(std::int64_t delta);
    std::int64_t listn();
    virtual void listn(std::int64_t row);
    void SetlistnByText(const QString& text);
    QString Text();
    QString textAs(std::int64_t index) const;
    void directlistn_newer(bool value);
    double scaling() const;

    // ---- Event ------------------------------------------------------
    virtual std::int64_t GetMyIndex() { return 0; }

    // ---- Properties -------------------------------------------------
    QStringList Item;
    QStringList addedFunctions;
    QString labeli;
    QString label_as_valuereplace;
    std::int64_t count2click = 0;
    bool directlistn = false;
    std::int64_t directlistn_option = 0;
    bool scaling_enabled = false;
    bool nofixedwidth = false;
    // The rows are names taken as they are: a row "-" is an entry of the
    // menu, not a separator.
    bool literalRows = false;
    platform::Ref<DMenu> themenu;
    std::int64_t lastlw = 0;
    platform::Ref<Pocture> IconRe;
    platform::Ref<Pocture> mainp;
    platform::Ref<Pocture> fadelayerp;

private:
    platform::Variant ask(std::int64_t code, const platform::Variant& value);
};
