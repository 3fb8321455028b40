// The transition rotation window: every fade template on the left, the
// rotation (the templates that hand-overs use in turn, repeats allowed) on
// the right, and a "Rotation" toggle. Templates enter the rotation by the
// plus button, a double-click or a drag across; entries leave by the minus
// button, a double-click or Backspace; a drag inside the rotation moves an
// entry, with Option held it copies it. Nothing reaches the rotation module
// until Done (the button, Return or Enter), which stores the list and the
// flag, restarts the rotation at its first entry when it is on, posts
// "transitionrotation done" and closes. There is no way to cancel.
#pragma once

#include "platform/ref.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>

class DWindowBar;
class InternalDragItem;
class genbutsc;
class plisterScrollBarsc;
class windowm;
namespace dialogparts {
class Button;
class Canvas;
class Frame;
} // namespace dialogparts
namespace transitionrotationparts {
class List;
class ToggleButton;
class View;
} // namespace transitionrotationparts

class transitionrotationwin : public platform::Object {
public:
    static constexpr int windowWidth = 540;
    static constexpr int windowHeight = 430;

    transitionrotationwin();
    ~transitionrotationwin() override;

    // The open window, or a new one.
    static platform::Ref<transitionrotationwin> instance();
    static bool exists();
    // The menu's opener: a new window is constructed, then shown; an open
    // one comes to the front as it is.
    static platform::Ref<transitionrotationwin> Open();

    void Construct();
    void Done();
    void AddToShown();
    void RemoveFromShown();
    void LoadAvailable();
    void LoadShown();

    // The lists' drag and drop (list 0 the available templates, 1 the
    // rotation).
    bool DragRow(std::int64_t side, const platform::Ref<InternalDragItem>& item, std::int64_t row);
    void ShownDragOver(std::int64_t y, const platform::Ref<InternalDragItem>& item);
    void ShownDropObject(const platform::Ref<InternalDragItem>& item);
    // The names a list shows.
    const QStringList& names(std::int64_t side) const { return side == 0 ? AvailableTransition : ShownTransitions; }

    QStringList AvailableTransition;
    QStringList ShownTransitions;

    platform::Ref<dialogparts::Canvas> Main;
    platform::Ref<dialogparts::Button> plusbutton;
    platform::Ref<dialogparts::Button> minusbutton;
    platform::Ref<dialogparts::Button> donebutton;
    platform::Ref<DWindowBar> Bar;
    platform::Ref<transitionrotationparts::List> AvailableList;
    platform::Ref<transitionrotationparts::View> AvailableListView;
    platform::Ref<plisterScrollBarsc> AvailableListScrollbar;
    platform::Ref<plisterScrollBarsc> ShownListScrollbar;
    platform::Ref<transitionrotationparts::List> ShownList;
    platform::Ref<transitionrotationparts::View> ShownListView;
    platform::Ref<transitionrotationparts::ToggleButton> enablebutton;

    windowm* window() const;
    bool closed() const { return !win; }

private:
    void layout();
    void Main_adders();
    void Main_keydown(const QString& key);
    void teardown();

    std::unique_ptr<dialogparts::Frame> win;
};
