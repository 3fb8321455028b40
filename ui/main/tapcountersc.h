// The tap panel of the main window: taps on its "Tap" button (or the key
// action "BPM tap") give a tempo, shown in a draggable digit display and,
// as its change from tap to tap, in the tap meter. Eight buttons store the
// tempo, rounded to the BPM decimals setting, into the decks of interface
// slots A and B, the prelistened entry, decks C to E, the visible
// composition or the player of the visible composition editor; while the
// pointer is over one of them a label names the entry it would change.
#pragma once

#include "platform/ref.h"
#include "ui/kit/controls/sccontainer.h"

#include <QString>

#include <cstdint>
#include <vector>

class DigitDisplayscRA;
class bpmtapmetersc;
class fourmodebuttonRA;
class labelsc;
class plit;

class tapcountersc : public scContainer {
public:
    // 1024 x 35 on the textured panel background.
    tapcountersc();
    // The base's, then the textured background at darkness 2.
    void Constructor() override;

    // ---- Handlers of the container's events --------------------------
    // Code 2 (the value window confirmed): the text of v2 becomes the BPM.
    void actionc(std::int64_t code, const platform::Variant& v1, const platform::Variant& v2,
                 const platform::Variant& v3) override;
    bool adders() override;
    platform::Variant interfacEvents(const QString& name, const platform::Variant& value, std::int64_t code,
                                     std::int64_t sub, const platform::Ref<sc>& control, bool, bool) override;

    // ---- Operations ---------------------------------------------------
    void ASave(std::int64_t target) { Save(target, false); }
    double Bpmt() const { return bpm; }
    // One tap: with external false at the last mouse-down's time stamp;
    // with external true at `time` (microseconds), unless that is more than
    // 6 s old, then now.
    void Dotap(bool external, double time);
    // Stores the rounded BPM into the target (0 to 7); nothing for 0.
    void Save(std::int64_t target, bool flag);
    // The counter's text: whole part and decimals, a last decimal 0 blank.
    QString tapstring() const;
    // 1.5 s after the last tap the meter clears; with mode 1 the sequence
    // also ends and the BPM goes to 0.
    void upd(std::int64_t mode);
    void save_displayfilename(std::int64_t target);
    // The entry that Save(target) would change, or nothing.
    platform::Ref<plit> Save_getplit(std::int64_t target) const;
    void save_cleardisplayfilename(std::int64_t target);
    void Reset();
    // The BPM from the tap times: the intervals that deviate least, averaged.
    void Bpm_fromtaps();

    // ---- Properties ---------------------------------------------------
    double bpm = 0;
    // Time stamps of the current sequence, microseconds, in tap order.
    std::vector<double> taps;
    // The BPM in units of the smallest shown decimal when a drag started.
    std::int64_t lastbpm = 0;
    platform::Ref<DigitDisplayscRA> counter;
    platform::Ref<bpmtapmetersc> meter;
    platform::Ref<labelsc> savetohoverlb;
    std::vector<platform::Ref<fourmodebuttonRA>> savebuttons;
    platform::Ref<fourmodebuttonRA> resetb;
    platform::Ref<fourmodebuttonRA> tapb;

private:
    void resizeQuestion();
    void redrawCounter();
};
