// The notes window: a caption with the current note's name, a text view in
// notes mode over the window's notes container and its scroll bar, on the
// window's own host canvas. Closing only hides it; showing it again shows
// the view as it was left.
#pragma once

#include "platform/ref.h"

#include <memory>

class RevisionFieldsc;
class ZembrioScrollbarsc;
class labelsc;
class notesCont;
class pgui;
class windowm;

class edittextwin : public platform::Object {
public:
    edittextwin();
    ~edittextwin() override;

    // Builds the window and its controls, shows the current note of cont and
    // gives the view the keyboard focus.
    void Construct();
    void Show();
    // Hides the window; the title bar's close button does the same.
    void Closer();
    bool IsVisible() const;

    // The notes window whose canvas this is, or nothing.
    static platform::Ref<edittextwin> ofCanvas(const platform::Ref<pgui>& canvas);

    platform::Ref<notesCont> cont;
    platform::Ref<pgui> interf;
    platform::Ref<labelsc> RevisionCaption;
    platform::Ref<RevisionFieldsc> RevisionField;
    platform::Ref<ZembrioScrollbarsc> FieldScrollbar;
    windowm* window() const { return win.get(); }

private:
    std::unique_ptr<windowm> win;
};
