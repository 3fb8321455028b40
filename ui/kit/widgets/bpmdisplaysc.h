// A deck's BPM readout in the skin's digits. The owner binds a deck (pla)
// and pushes its BPM through BPMf; the user drags the display to nudge the
// tempo (right or down raises it), double-clicks it to type a BPM in the
// value window, and, where the owner allows it (hasRightClick), right-clicks
// it for a menu of tempo ratios and the loaded entry's own BPM. A display
// without a deck takes presses only while Editing is set; its starting BPM
// then comes from AskBPM.
#pragma once

#include "platform/ref.h"
#include "ui/kit/controls/sc.h"

#include <QString>

#include <cstdint>

class DMenu;
class ppla;
class XorYdrag;

class bpmdisplaysc : public sc {
public:
    bpmdisplaysc();
    ~bpmdisplaysc() override;
    // The base's construction, then a new drag tracker.
    void Constructor() override;

    // ---- Handlers of the base events --------------------------------
    // The value window's answer (code 2): the typed BPM plays the deck, or,
    // for the action "changebpm", becomes the loaded entry's BPM.
    void actione(std::int64_t code, const platform::Variant& v1, const platform::Variant& v2,
                 const platform::Variant& v3, const platform::Variant& v4) override;
    bool ContentChanged() override;
    void DrawContent(const platform::Ref<GrophicsCustom>& g, bool flag, std::int64_t n) override;
    // A choice in the "bpms" menu.
    void MenuSelectionev(const platform::Ref<DMenu>& menu) override;
    bool MouseDown(std::int64_t x, std::int64_t y, bool flag) override;
    void MouseDrag(std::int64_t x, std::int64_t y) override;
    void MouseUp(std::int64_t x, std::int64_t y) override;

    // ---- Operations -------------------------------------------------
    // Shows the text, unless the user is dragging and force is false.
    virtual void BPMstr_set(bool force, const QString& text);
    // Plays the deck at the BPM.
    virtual void Changebpm(double bpm);
    // Makes the BPM the loaded entry's own BPM.
    virtual void ChangebpmActual(double bpm);
    // Stores the fraction in percent and redraws when it changed.
    virtual void UpdateProgress(double fraction);
    // Shows the BPM with the program's BPM decimals, unless the user is
    // dragging and force is false, or the value is the one shown last.
    virtual void BPMf(bool force, double value);

    // The text the display shows for a BPM with the given decimals (0 to 2):
    // three characters of whole part, then "." and the decimals, with
    // trailing zeros shown blank.
    static QString bpmText(double value, std::int64_t decimals);

    // ---- Events for subclasses --------------------------------------
    // The BPM to start from when the display has no deck.
    virtual double AskBPM() { return 0; }
    // A drag ended at the BPM.
    virtual void BPMDragUp(double) {}

    // ---- Properties -------------------------------------------------
    QString bpmvaluestr;
    bool dragging1 = false;
    bool Editing = false;
    bool hasRightClick = false;
    QString Lastbpm;
    std::int64_t lastprogress = 0;
    bool lastprogressmode = false;
    std::int64_t lastx = 0;
    std::int64_t lasty = 0;
    // Ticks of the last single press; 0 after a double press.
    std::int64_t lclic = 0;
    platform::Ref<ppla> pla;
    std::int64_t Progress = 0;
    bool ProgressMode = false;
    double startbpm = 0;
    double tempbpm = 0;
    double bpmfv = 0;
    bool alignRight = false;
    platform::Ref<XorYdrag> xorydragp;

protected:
    // Builds the "bpms" menu and shows it at the display on the main
    // window's canvas.
    void showMenu();
};
