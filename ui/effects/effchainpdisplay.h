// The effect-chain panel of the main window, as far as the program has it
// yet: the chain it shows, the text of its value field and the choices of
// its preset menu (effchainpdisplay.cpp); its background comes from the
// re-skin pass.
#pragma once

#include "platform/ref.h"
#include "ui/kit/controls/sccontainer.h"

#include <QString>

class effChain;

class effChainpDisplayClass : public scContainer {
public:
    platform::Ref<effChain> Chain() const { return chain; }
    // Shows the text in the panel's value field, stamped with the tick count.
    void SetValueField(const QString& text);
    // Empties the value field once its text is more than 90 ticks old.
    void UpdateValueField();
    // Opens the preset menu (the chain panel form) at the control.
    void showPresetMenu(const platform::Ref<sc>& control);
    // "Save" of "effChainpOpen" keeps the chain as a chain preset under its
    // name; a preset of "rep", "ins" or "add" replaces the chain's effects,
    // goes before or after them; the panel then redraws.
    void MenuSelectionev(const platform::Ref<DMenu>& menu) override;

    platform::Ref<effChain> chain;
    QString valueField;
    // When the value field was last set; 0 while it shows nothing to expire.
    std::int64_t valuefieldticks = 0;
    // The panel's number (0 to 2): its index into the per-panel data when
    // its controls change.
    std::int64_t _index = 0;
    // Asks the panel's owner for the panel's index, which picks its entry of
    // the current tab's effect chains; without an owner, the panel's number.
    virtual std::int64_t GetMyIndex() { return _index; }
};
