// The Arrange panel's number display: one column per digit of the number
// width, the typed digits on the list background, the column where the next
// digit goes filled in the list text colour with every digit that may come
// next listed under it, one row per digit. Digit keys, Backspace and Enter
// or Return reach the model here; every change redraws the display and the
// panel's labels that follow the input.
#pragma once

#include "ui/kit/controls/sc.h"

class secondrearrange;
class secondrearrangesc;

class secondrearrangemainnumdispsc : public sc {
public:
    // ---- Handlers of the base's events -------------------------------
    bool ContentChanged() override { return true; }
    // Nothing is drawn without a model or without items.
    void DrawContent(const platform::Ref<GrophicsCustom>& g, bool flag, std::int64_t n) override;
    // True when the key was used; no key is used without a model or items.
    bool KeyDown(const QString& key) override;

    // ---- Operations ----------------------------------------------------
    // The display, the panel's name, position and remaining labels, then the
    // prelisten follows the current item, and the position label once more.
    void DrawThese();
    // The panel holding the display; null outside one.
    platform::Ref<secondrearrangesc> view() const;

    platform::Ref<secondrearrange> secondrearrangep;
};
