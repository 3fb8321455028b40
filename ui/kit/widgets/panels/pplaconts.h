// The base of the strip under a main deck's player view: the key-select
// button "keyb", which shows and moves the deck that the deck keyboard
// shortcuts address; the context menu of the player view's display options,
// kept in the current tab; and the forwarding of the children's events to
// the subclass.
#pragma once

#include "ui/kit/controls/sccontainer.h"

#include <array>
#include <cstddef>
#include <cstdint>

class fourmodebuttonRA;
class ppla;

class pplaconts : public scContainer {
public:
    // The menu's items with their entries of the tab's boolv, in order;
    // inverted: the check mark shows while the entry is false.
    struct ViewOption {
        const char* text;
        std::size_t entry;
        bool checked;
        bool inverted;
    };
    static const std::array<ViewOption, 6>& viewOptions();

    // ---- Handlers of the container's events --------------------------
    bool adders() override;
    void MenuSelectionev(const platform::Ref<DMenu>& menu) override;
    bool mouseDown(std::int64_t x, std::int64_t y) override;
    platform::Variant interfacEvents(const QString& name, const platform::Variant& value, std::int64_t kind,
                                     std::int64_t subIndex, const platform::Ref<sc>& control, bool isQuestion,
                                     bool isChange) override;

    // ---- Own operations ----------------------------------------------
    // Redraws the key-select button when the shortcut deck changed since
    // the last call.
    virtual void timer();

    // ---- Events for the subclasses -----------------------------------
    // The subclass adds its controls; the key-select button exists.
    virtual void adderse() {}
    // The children's events that the strip does not answer itself.
    virtual platform::Variant interfacEventse(const QString&, const platform::Variant&, std::int64_t, std::int64_t,
                                              const platform::Ref<sc>&, bool, bool)
    {
        return platform::Variant();
    }

    platform::Ref<fourmodebuttonRA> keybsel;
    std::int64_t l11 = 0;
    platform::Ref<ppla> pla;
};
