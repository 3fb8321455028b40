// The effect-chain panel of the main window, as far as the program has it
// yet: the chain it shows and the text of its value field; its background
// comes from the re-skin pass.
#pragma once

#include "platform/ref.h"
#include "ui/kit/controls/sccontainer.h"

#include <QString>

class effChain;

class effChainpDisplayClass : public scContainer {
public:
    platform::Ref<effChain> Chain() const { return chain; }
    // Shows the text in the panel's value field.
    void SetValueField(const QString& text) { valueField = text; }

    platform::Ref<effChain> chain;
    QString valueField;
};
