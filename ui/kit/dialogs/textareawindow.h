// The read-only text window: a caption over a longer text with a scroll bar
// beside it. A right-button press shows the one-item menu "Copy Text",
// which puts the whole text, as given, on the clipboard; any other press
// anywhere in the window, or any key, closes it. A new window for every
// opening; several may be open at once. It keeps itself alive until it
// closes, so its opener needs no reference.
#pragma once

#include "platform/ref.h"

#include <QString>

#include <cstdint>
#include <memory>

class DMenu;
class DWindowBar;
class RevisionFieldsc;
class ZembrioScrollbarsc;
class labelsc;
class textareawin;
class windowm;
namespace dialogparts {
class Canvas;
class Frame;
} // namespace dialogparts

class TextAreaWindow : public platform::Object {
public:
    static constexpr int windowWidth = 522;
    static constexpr int windowHeight = 660;

    TextAreaWindow();
    ~TextAreaWindow() override;

    // A new window (shown at once) filled from the record.
    static platform::Ref<TextAreaWindow> Open(const platform::Ref<textareawin>& record);
    // How many are open now.
    static int OpenCount();

    // Shows the text from its first row under the caption.
    void Construct(const QString& text, const QString& caption);
    void Closer();

    platform::Ref<dialogparts::Canvas> Main;
    platform::Ref<DWindowBar> Bar;
    platform::Ref<labelsc> RevisionCaption;
    platform::Ref<RevisionFieldsc> RevisionField;
    platform::Ref<ZembrioScrollbarsc> FieldScrollbar;

    windowm* window() const;

private:
    void layout();
    void Main_adders();
    bool Main_mousedown(std::int64_t x, std::int64_t y);
    void Main_MenuSelection(const platform::Ref<DMenu>& menu);
    void RevisionField_UpdateScrollbar(std::int64_t visible, std::int64_t total, std::int64_t position);

    std::unique_ptr<dialogparts::Frame> win;
};
