// The menu bar model: menus by name, each a tree of items with a caption,
// check mark, enabled state and keyboard shortcut, and an action when
// chosen. A view shows the model as a QMenuBar; before a menu of the view
// opens, items with automatic enabling are enabled, the others disabled,
// and the enabling hook decides (the front window's EnableMenuItems).
#pragma once

#include "platform/ref.h"

#include <QList>
#include <QPointer>
#include <QString>

#include <functional>
#include <utility>
#include <vector>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

namespace platform {

class MenuItem : public Object {
public:
    // Where the platform puts an item: plain items stay in their menu; the
    // others would go to the application menu, which this platform has not,
    // so they stay in their menu too.
    enum class Kind { Plain, Quit, Preferences, ApplicationMenu };

    explicit MenuItem(QString name = {}, QString text = {}, Kind kind = Kind::Plain);

    QString Name;
    QString Text;
    // Qt's portable key sequence text ("Ctrl+S"); empty for none.
    QString Shortcut;
    bool Checked = false;
    bool Enabled = true;
    bool AutoEnable = true;
    bool Visible = true;
    Kind kind = Kind::Plain;
    // Runs when the item is chosen, unless a subclass overrides Action.
    std::function<bool()> handler;

    // Chosen by the user; whether the choice was handled.
    virtual bool Action();

    int Count() const { return int(items_.size()); }
    // Nothing outside 0 to Count - 1.
    Ref<MenuItem> Item(int index) const;
    // The first child of that name, or nothing.
    Ref<MenuItem> Child(const QString& name) const;
    Ref<MenuItem> Parent() const { return parent_.Get(); }
    void Append(const Ref<MenuItem>& item);
    void Insert(int index, const Ref<MenuItem>& item);
    void Remove(int index);
    void Remove(const Ref<MenuItem>& item);
    void RemoveAll();

private:
    QList<Ref<MenuItem>> items_;
    WeakRef<MenuItem> parent_;
};

class MenuBar : public MenuItem {
public:
    MenuBar();
    ~MenuBar() override;

    // The top-level menu of that name, or nothing.
    Ref<MenuItem> Menu(const QString& name) const { return Child(name); }

    // Runs before a menu of the view opens; by default it asks the front
    // window and the widget with the focus, when it is a canvas.
    std::function<void()> enableMenuItems;

    // A QMenuBar showing the model, made once (owned by the parent widget).
    // A key with Ctrl on the parent's window runs the enabling pass first,
    // as a menu's opening does, so that its shortcut acts on the items'
    // state of now.
    QMenuBar* View(QWidget* parent);
    // Builds the view's menus and actions anew from the model (their
    // shortcuts act from then on, without the menu showing, and also while
    // the window hides the view); the first quit item without a shortcut of
    // its own gets Ctrl+Q.
    void UpdateView();
    // Runs the enabling pass: automatic items on, others off, then the hook.
    void EnableItems();

private:
    void fill(QMenu* menu, const Ref<MenuItem>& item);
    // The model's captions, checks and enabled states on the view's actions.
    void sync();

    QPointer<QMenuBar> view_;
    // Whether a quit item of the view has Ctrl+Q, the platform's quit key.
    bool quitKeyGiven_ = false;
    std::vector<std::pair<QPointer<QAction>, WeakRef<MenuItem>>> actions_;
};

} // namespace platform
