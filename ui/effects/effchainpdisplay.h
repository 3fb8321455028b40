// The effect chain panel that heads a row of effect panels in the main
// window: it picks the chain the row shows (a target and a slot, kept per tab
// for the panel's number), offers the chain's commands and chain presets,
// shows its name and, for a moment, the value last changed in it. A panel
// whose target is -1 shows no chain: its commands do nothing and its texts
// are empty.
#pragma once

#include "platform/ref.h"
#include "ui/kit/controls/sccontainer.h"

#include <QString>

#include <cstdint>

class DMenu;
class PopupscRA;
class effChain;
class labelsc;
class labelscRA;

class effChainpDisplayClass : public scContainer {
public:
    bool adders() override;
    void MenuSelectionev(const platform::Ref<DMenu>& menu) override;
    platform::Variant interfacEvents(const QString& name, const platform::Variant& value, std::int64_t kind,
                                     std::int64_t sub, const platform::Ref<sc>& control, bool isGet,
                                     bool isSet) override;

    // The chain of the tab's target and slot for the panel; none for a
    // target without a chain.
    platform::Ref<effChain> Chain();
    // Redraws the controls and has the main window lay its rows out again.
    void DrawControlsInt();
    // Saves the chain as a chain preset ("noname" without a name).
    void SavePreset();
    // Shows the text in the value field, stamped with the tick count.
    void SetValueField(const QString& text);
    // Opens the chain-preset menu at the button.
    void ShowOpenMenu(const platform::Ref<sc>& button);
    // Opens a pop-up's menu at the place inside the panel.
    void Showpopupmenu(std::int64_t x, std::int64_t y, const platform::Ref<DMenu>& menu);
    // Empties the value field once its text is more than 90 ticks old.
    void UpdateValueField();

    // Asks the panel's owner for the panel's number, which picks its entry
    // of the current tab's chains; without an owner, the panel's number.
    virtual std::int64_t GetMyIndex() { return _index; }

    platform::Ref<labelscRA> namef;
    platform::Ref<PopupscRA> popup;
    platform::Ref<PopupscRA> slotpopup;
    platform::Ref<labelsc> valuefield;
    // When the value field was last set; 0 while it is clear.
    std::int64_t valuefieldticks = 0;
    std::int64_t _index = 0;
};
