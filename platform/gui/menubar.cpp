#include "platform/gui/menubar.h"

#include "platform/guard.h"
#include "platform/gui/canvas.h"
#include "platform/gui/window.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

#include <algorithm>
#include <functional>
#include <utility>

namespace platform {

MenuItem::MenuItem(QString name, QString text, Kind itemKind)
    : Name(std::move(name)), Text(std::move(text)), kind(itemKind)
{
}

bool MenuItem::Action() { return handler ? handler() : false; }

Ref<MenuItem> MenuItem::Item(int index) const
{
    return index >= 0 && index < items_.size() ? items_[index] : nullptr;
}

Ref<MenuItem> MenuItem::Child(const QString& name) const
{
    for (const Ref<MenuItem>& item : items_)
        if (item->Name == name)
            return item;
    return nullptr;
}

void MenuItem::Append(const Ref<MenuItem>& item) { Insert(Count(), item); }

void MenuItem::Insert(int index, const Ref<MenuItem>& item)
{
    if (!item)
        throwMissingObject();
    item->parent_ = Self(this);
    items_.insert(std::clamp(index, 0, Count()), item);
}

void MenuItem::Remove(int index)
{
    if (index < 0 || index >= Count())
        return;
    items_[index]->parent_ = nullptr;
    items_.removeAt(index);
}

void MenuItem::Remove(const Ref<MenuItem>& item) { Remove(int(items_.indexOf(item))); }

void MenuItem::RemoveAll()
{
    for (const Ref<MenuItem>& item : items_)
        item->parent_ = nullptr;
    items_.clear();
}

namespace {

void enableAutomatically(const Ref<MenuItem>& item)
{
    for (int i = 0; i < item->Count(); ++i) {
        const Ref<MenuItem> child = item->Item(i);
        child->Enabled = child->AutoEnable;
        enableAutomatically(child);
    }
}

QAction::MenuRole roleOf(MenuItem::Kind kind)
{
    switch (kind) {
    case MenuItem::Kind::Quit:
        return QAction::QuitRole;
    case MenuItem::Kind::Preferences:
        return QAction::PreferencesRole;
    case MenuItem::Kind::ApplicationMenu:
        return QAction::ApplicationSpecificRole;
    case MenuItem::Kind::Plain:
        break;
    }
    return QAction::NoRole;
}

// Runs the check when a key with Ctrl, which every menu key has, comes to
// the view's window, before the window's shortcuts are matched: a key then
// acts on its item as the item is now, as a system menu bar checks an item
// before its key acts. The key's first receiver alone runs it.
class KeyCheck : public QObject {
public:
    KeyCheck(QMenuBar* view, std::function<void()> check) : QObject(view), view_(view), check_(std::move(check)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::ShortcutOverride || !view_ || !view_->parentWidget())
            return false;
        const auto* key = static_cast<const QKeyEvent*>(event);
        QWidget* window = view_->parentWidget();
        QWidget* first = QApplication::focusWidget() ? QApplication::focusWidget() : window;
        if (watched != first || first->window() != window || !(key->modifiers() & Qt::ControlModifier)
            || key->isAutoRepeat())
            return false;
        switch (key->key()) {
        case Qt::Key_Control:
        case Qt::Key_Shift:
        case Qt::Key_Alt:
        case Qt::Key_Meta:
        case Qt::Key_AltGr:
            return false;
        default:
            check_();
            return false;
        }
    }

private:
    QPointer<QMenuBar> view_;
    std::function<void()> check_;
};

} // namespace

MenuBar::MenuBar()
{
    enableMenuItems = [] {
        if (Window* front = WindowStack::Front())
            front->EnableMenuItems();
        if (auto* canvas = dynamic_cast<Canvas*>(QApplication::focusWidget()))
            canvas->EnableMenuItems();
    };
}

MenuBar::~MenuBar() = default;

void MenuBar::EnableItems()
{
    enableAutomatically(Self(this));
    if (enableMenuItems)
        Guard([&] { enableMenuItems(); });
}

QMenuBar* MenuBar::View(QWidget* parent)
{
    if (!view_) {
        view_ = new QMenuBar(parent);
        const WeakRef<MenuBar> self = Self(this);
        QApplication::instance()->installEventFilter(new KeyCheck(view_, [self] {
            if (const Ref<MenuBar> bar = self.Get()) {
                bar->EnableItems();
                bar->sync();
            }
        }));
        UpdateView();
    }
    return view_;
}

void MenuBar::sync()
{
    for (const auto& [action, model] : actions_) {
        const Ref<MenuItem> item = model.Get();
        if (!action || !item)
            continue;
        action->setText(item->Text);
        action->setEnabled(item->Enabled);
        action->setVisible(item->Visible);
        action->setCheckable(item->Checked);
        action->setChecked(item->Checked);
    }
}

void MenuBar::fill(QMenu* menu, const Ref<MenuItem>& item)
{
    for (int i = 0; i < item->Count(); ++i) {
        const Ref<MenuItem> child = item->Item(i);
        QAction* action = nullptr;
        if (child->Count() > 0) {
            QMenu* submenu = menu->addMenu(child->Text);
            fill(submenu, child);
            action = submenu->menuAction();
        } else if (child->Text == QLatin1String("-")) {
            action = menu->addSeparator();
        } else {
            action = menu->addAction(child->Text);
            action->setMenuRole(roleOf(child->kind));
            QString shortcut = child->Shortcut;
            // The platform gives its quit key to the first quit item that
            // has no key of its own, as a system menu bar does.
            if (shortcut.isEmpty() && child->kind == Kind::Quit && !quitKeyGiven_) {
                shortcut = QStringLiteral("Ctrl+Q");
                quitKeyGiven_ = true;
            }
            if (!shortcut.isEmpty()) {
                action->setShortcut(QKeySequence(shortcut, QKeySequence::PortableText));
                // Added to the window too, the shortcut acts while the window
                // hides its menu bar.
                if (QWidget* window = view_->parentWidget())
                    window->addAction(action);
            }
            const WeakRef<MenuItem> chosen = child;
            QObject::connect(action, &QAction::triggered, action, [chosen] {
                // An item taken out of the model no longer acts, even before
                // the view is rebuilt.
                const Ref<MenuItem> item = chosen.Get();
                if (item && item->Parent())
                    Guard([&] { item->Action(); });
            });
        }
        actions_.emplace_back(action, child);
    }
}

void MenuBar::UpdateView()
{
    if (!view_)
        return;
    // The old menus go with their actions; their keys stop at once, so that
    // no old action shares a key with its new one.
    for (QAction* top : view_->actions()) {
        if (QMenu* menu = top->menu()) {
            for (QAction* action : menu->findChildren<QAction*>()) {
                action->setShortcut(QKeySequence());
                if (QWidget* window = view_->parentWidget())
                    window->removeAction(action);
            }
            // Later: the choice that asked for this rebuild may still run
            // in one of the actions.
            menu->deleteLater();
        }
    }
    view_->clear();
    actions_.clear();
    quitKeyGiven_ = false;
    for (int i = 0; i < Count(); ++i) {
        const Ref<MenuItem> top = Item(i);
        QMenu* menu = view_->addMenu(top->Text);
        actions_.emplace_back(menu->menuAction(), top);
        fill(menu, top);
        QObject::connect(menu, &QMenu::aboutToShow, menu, [this] {
            EnableItems();
            sync();
        });
    }
    sync();
}

} // namespace platform
