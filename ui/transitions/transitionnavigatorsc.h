// The transition navigator of the main window: a strip whose background the
// re-skin pass sets, with the caption "labeli" that names the shown pair of
// entries and a left and a right arrow button ("left" and "right", skin
// pictures "ctransleft" and "ctransright"). A release inside an arrow, or a
// press by the arrow's name, raises eLeft or eRight; a double click on a
// child named "export" raises eExport (the strip makes no such child
// itself); a click on the caption steps the main transition view back.
// Under "Trim" the knobs "sknob" and "eknob" read and set the start
// threshold of the shown pair's entry B and the end threshold of its entry A.
#pragma once

#include "ui/kit/controls/sccontainer.h"

class fourmodebuttonRA;
class knob28RA;
class labelsc;

class TransitionNavigatorSC : public scContainer {
public:
    TransitionNavigatorSC();
    ~TransitionNavigatorSC() override;

    // The arrows' faces from the skin, then the caption, "Trim" with its two
    // knobs, and the arrows.
    bool adders() override;
    platform::Variant interfacEvents(const QString& name, const platform::Variant&, std::int64_t kind,
                                     std::int64_t, const platform::Ref<sc>&, bool, bool) override;

    // ---- Events ---------------------------------------------------------------
    virtual void eLeft() {}
    virtual void eRight() {}
    virtual void eExport() {}

    platform::Ref<fourmodebuttonRA> left;
    platform::Ref<fourmodebuttonRA> right;
    platform::Ref<labelsc> textarea;
    platform::Ref<labelsc> trimlabel;
    platform::Ref<knob28RA> sknob;
    platform::Ref<knob28RA> eknob;

    // The knobs' answers: kind 0 asks the threshold shown, kind 2 sets it.
    platform::Variant StartThreshold(std::int64_t kind, double value);
    platform::Variant EndThreshold(std::int64_t kind, double value);

    // The codes that step: an arrow's release inside it, and the press by
    // name that the transition keys send (interfaceEventsB). A double click
    // is reported with its own code.
    static constexpr std::int64_t kReleasedInside = 6;
    static constexpr std::int64_t kButtonEvent = 20;
    static constexpr std::int64_t kDoubleClick = 9;
    static constexpr std::int64_t kLabelPressed = 32;
    static constexpr std::int64_t kAskValue = 0;
    static constexpr std::int64_t kSetValue = 2;
};
