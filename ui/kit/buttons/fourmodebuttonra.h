// The small push button that panels build in code by the dozen. It keeps no
// value of its own: it asks the container that holds it for its on state
// (code 0) and, with labelChanges, for its label (code 30), and reports
// every press, drag, release and drop to it by its name and a code (2, 25,
// 6, 33, 34, 37, 50). It shows either a skinned look composed from three
// skin pieces (off, on and pressed variants, cached per look) with a label
// or an icon, or, when pic holds one, a strip of four frames (off, off
// pressed, on, on pressed) without label or icon.
#pragma once

#include "ui/kit/controls/sc.h"

#include <QString>

#include <array>
#include <cstdint>

class fourmodebuttonRA : public sc {
public:
    // None of the constructors runs the base's Constructor: scid stays 0.
    fourmodebuttonRA() = default;
    // The strip look: width from the strip, height a quarter of it
    // (truncated). Missing-object failure for no strip.
    fourmodebuttonRA(const QString& name, const platform::Ref<giffext>& strip);
    // The skinned look with a label: named after the label when the name is
    // empty, 21 high, as wide as Autosizew makes it.
    fourmodebuttonRA(const QString& label, const QString& name, bool labelChanges, std::int64_t noKeybShortcut);

    // ---- Handlers of the base's events -------------------------------
    bool ContentChanged() override;
    void DropObject(const platform::Ref<InternalDragItem>& item) override;
    bool MouseDown(std::int64_t x, std::int64_t y, bool real) override;
    void MouseDrag(std::int64_t x, std::int64_t y) override;
    void MouseUp(std::int64_t x, std::int64_t y) override;
    void Open() override;
    void setValueE() override;
    void reopene() override;
    void DrawContent(const platform::Ref<GrophicsCustom>& g, bool flag, std::int64_t n) override;

    // ---- Operations, in slot order -----------------------------------
    // The width from the label at text size 10 in "System": its width + 24.
    virtual void Autosizew();
    // Redraws when the container's value differs from the one last drawn.
    virtual void DrawValue();
    // The icon's silhouette (its dark pixels), shown instead of the label;
    // missing-object failure for none.
    virtual void icon(const platform::Ref<Pocture>& picture);
    // Pressed by its position: code 34 only; nothing is drawn.
    virtual void press();
    // The container's answer to code 0; false without one.
    virtual bool Value();
    // As icon, for while the value is on.
    virtual void icontoggle(const platform::Ref<Pocture>& picture);

    // ---- Properties ----------------------------------------------------
    // The composed backgrounds: 0 off, 1 pressed, 2 on.
    std::array<platform::Ref<Pocture>, 3> compPic;
    bool down = false;
    platform::Ref<Pocture> iconv;
    platform::Ref<Pocture> icontogglev;
    QString label;
    bool labelChanges = false;
    bool lastdown = false;
    std::int64_t lastvalue = 0;
    bool visiblewithselecteddeckshortcuts = false;

private:
    // The background of the look at its cache index, complete; stored by
    // the caller only when the build succeeded.
    platform::Ref<Pocture> background(std::size_t look) const;
    platform::Variant report(const platform::Variant& value, std::int64_t code);
};
