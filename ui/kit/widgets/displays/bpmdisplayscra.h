// A BPM in the skin's large or small digits, kept by the owner: the display
// asks for it (interface code 0) and hands a new one over (code 2). The user
// changes it by dragging (left or up lowers it, right or down raises it;
// only the shown value follows until the release) or by typing it into the
// value dialog that a double click opens. A secondary press first asks the
// owner (code 35), whose true answer takes it (its menu).
#pragma once

#include "ui/kit/controls/sc.h"

#include <QString>

#include <cstdint>

class XorYdrag;

class bpmdisplayscra : public sc {
public:
    bpmdisplayscra();
    ~bpmdisplayscra() override;
    // The base's construction, then a new drag tracker.
    void Constructor() override;

    // ---- Handlers of the base events --------------------------------
    // The value dialog's answer (code 2): the typed BPM, applied when the
    // text holds a number.
    void actione(std::int64_t code, const platform::Variant& v1, const platform::Variant& v2,
                 const platform::Variant& v3, const platform::Variant& v4) override;
    bool ContentChanged() override;
    void DrawContent(const platform::Ref<GrophicsCustom>& g, bool flag, std::int64_t n) override;
    bool MouseDown(std::int64_t x, std::int64_t y, bool flag) override;
    void MouseDrag(std::int64_t x, std::int64_t y) override;
    // Applies the dragged value (0 at least) and reports it unclamped.
    void MouseUp(std::int64_t x, std::int64_t y) override;

    // ---- Operations -------------------------------------------------
    // The owner's BPM (code 0).
    virtual double bpmf();
    // The text shown: the dragged value (0 at least) while dragging, else
    // the owner's, as "000.0" with a leading "0" shown blank.
    virtual QString bpmvalue();
    // Hands the value to the owner (code 2).
    virtual void Changebpm(double value);
    // Moves the shown value by the drag at (x, y): nothing until the pointer
    // is 2 pixels away along the drag's axis.
    virtual void MouseDragger(std::int64_t x, std::int64_t y);
    // Stores the progress in percent and redraws when it changed.
    virtual void UpdateProgress(double fraction);

    // ---- Events for owners ------------------------------------------
    // A drag edit ended at the value.
    virtual void BPMDragUp(double) {}

    // ---- Properties -------------------------------------------------
    bool smaller = false;
    bool iconcolorb = false;
    // An analysis progress the owner reports; it only causes redraws.
    bool ProgressMode = false;
    std::int64_t Progress = 0;
    bool lastprogressmode = false;
    std::int64_t lastprogress = 0;
    QString Lastbpm;
    double startbpm = 0;
    double tempbpm = 0;
    bool dragging1 = false;
    platform::Ref<XorYdrag> xorydragp;
    // Ticks of the last press, for the double-click test; 0 after one.
    std::int64_t lclic = 0;
};
