/*
 * Places the window at construction and holds its background colour, resizability and menu bar.
 * Resizability has no flag of its own: it is read from whether the minimum and maximum sizes
 * differ. The menu bar's visibility is a stored flag that showMenuBarView applies to the view, so
 * the flag and the bar may be set in either order.
 */
#include "ui/kit/windows/windowm.h"

#include "base/globals/skincolors.h"
#include "platform/gui/menubar.h"
#include "ui/kit/platform/cocoamodule.h"

#include <QMenuBar>
#include <QPalette>

windowm::windowm(int frame, QWidget* parent) : platform::Window(frame, parent) { pguipos(); }

windowm::~windowm() = default;

platform::Color windowm::BackColor() const { return MoreGlobals::ListColors[17]; }

void windowm::FillWithBackColor()
{
    QPalette colours = palette();
    const platform::Color back = BackColor();
    colours.setColor(QPalette::Window, QColor(back.red, back.green, back.blue));
    setPalette(colours);
    setAutoFillBackground(true);
}

bool windowm::Resizable() const { return minimumSize() != maximumSize(); }

void windowm::SetResizable(bool resizable)
{
    if (resizable) {
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    } else {
        setFixedSize(size());
    }
}

void windowm::SetMenuBarVisible(bool visible)
{
    menuBarVisible_ = visible;
    showMenuBarView();
}

void windowm::SetMenuBar(const platform::Ref<platform::MenuBar>& bar)
{
    menuBar_ = bar;
    if (!bar)
        return;
    // A model has one view: it is this window's when this window made it.
    QMenuBar* view = bar->View(this);
    // A view that sits on another window is not kept, so this window's flag does not show or hide
    // that window's bar.
    menuBarView_ = view->parentWidget() == this ? view : nullptr;
    showMenuBarView();
}

void windowm::showMenuBarView()
{
    if (menuBarView_)
        menuBarView_->setVisible(menuBarVisible_);
}

void windowm::EnableMenuItems()
{
    cocoamodule::enableEditItems();
    EnableMenuItemsEvent();
}
