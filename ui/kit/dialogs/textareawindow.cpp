/*
 * Shows a text under a caption in a window that keeps itself alive through a list of open windows.
 * Open adds the window to that list and calls Construct, which loads the rows and draws; layout
 * has by then made the frame and controls and wired their events. Scroll reports from the text
 * field pass through a callback to the scroll bar. Closing comes either from the user, through
 * Closer, or from the platform, through onClosing, and both take the window off the list.
 */
#include "ui/kit/dialogs/textareawindow.h"

#include "base/dialogs/dialogwindows.h"
#include "platform/gui/clipboard.h"
#include "ui/kit/dialogs/dialogparts.h"
#include "ui/kit/labels/labelsc.h"
#include "ui/kit/menus/dmenu.h"
#include "ui/kit/scrollbars/viewscrollbar.h"
#include "ui/kit/skinmanager/picturebuffers.h"
#include "ui/kit/widgets/revisionfieldsc.h"
#include "ui/kit/windows/dwindowbar.h"

#include <QList>

using platform::New;
using platform::Ref;

namespace {

// The windows open now; each leaves when it closes.
QList<Ref<TextAreaWindow>>& openWindows()
{
    // These references keep the windows alive when their openers keep none, so a window that
    // stayed in the list after closing would not be freed and would still be counted.
    static QList<Ref<TextAreaWindow>> windows;
    return windows;
}

} // namespace

TextAreaWindow::TextAreaWindow() { layout(); }

TextAreaWindow::~TextAreaWindow()
{
    // The canvas widget is a child of the frame, and Qt deletes children with their parent, so the
    // canvas is taken down while its widget still exists.
    if (Main)
        Main->Destruct(0);
    win.reset();
}

Ref<TextAreaWindow> TextAreaWindow::Open(const Ref<textareawin>& record)
{
    auto window = New<TextAreaWindow>();
    // Listed before Construct, so the window is already held while it is being filled. A null
    // record gives an empty text and caption.
    openWindows().append(window);
    window->Construct(record ? record->text : QString(), record ? record->title : QString());
    return window;
}

int TextAreaWindow::OpenCount() { return int(openWindows().size()); }

windowm* TextAreaWindow::window() const { return win.get(); }

void TextAreaWindow::layout()
{
    win = std::make_unique<dialogparts::Frame>(2);
    win->setFixedSize(windowWidth, windowHeight);
    win->setWindowTitle(QStringLiteral("Zembrio"));
    win->pguipos();
    win->onKey = [this](const QString&) { Closer(); };
    win->onClosing = [this] {
        Main->Destruct(0);
        // Taken before the list lets go: that may be the last other reference, and without self
        // the object would be destroyed inside its own close handler.
        const Ref<TextAreaWindow> self = platform::Self(this);
        openWindows().removeAll(self);
        dialogparts::releaseLater(self, win);
    };

    Main = New<dialogparts::Canvas>();
    Main->canvas()->setParent(win.get());
    Main->canvas()->setGeometry(0, 0, windowWidth, windowHeight);
    Main->onAdders = [this] { Main_adders(); };
    Main->onMouseDown = [this](std::int64_t x, std::int64_t y) { return Main_mousedown(x, y); };
    Main->onMenu = [this](const Ref<DMenu>& menu) { Main_MenuSelection(menu); };
    Main->onKey = [this](const QString&) { Closer(); };

    Bar = New<DWindowBar>();
    Bar->hei = 16;

    RevisionCaption = New<labelsc>();
    RevisionCaption->wid = 500;
    RevisionCaption->hei = 24;
    RevisionCaption->TextValue = QStringLiteral("Revision History");
    RevisionCaption->TextSize = 13;
    RevisionCaption->IconColorb = true;
    RevisionCaption->bold2nd = true;
    RevisionCaption->FreeFont = false;

    RevisionField = New<RevisionFieldsc>();
    RevisionField->wid = 472;
    RevisionField->hei = 592;
    RevisionField->krowHeight = 16;
    RevisionField->tsize = 11;
    RevisionField->AccepMouseWheel = true;

    auto bar = New<ViewScrollbar<RevisionFieldsc>>();
    bar->view = RevisionField;
    bar->wid = 18;
    bar->hei = 592;
    bar->stepsize = 1;
    FieldScrollbar = bar;

    win->show();
}

void TextAreaWindow::Main_adders()
{
    Main->adder(0, Bar, 0, 0, false, false);
    Main->adder(0, RevisionCaption, 16, 26, false, false);
    Main->adder(0, RevisionField, 16, 50, false, false);
    // The bar starts where the field ends, at 472 + 16 = 488, and ends at 506, which leaves the
    // same 16 margin on the right of the 522 wide window.
    Main->adder(0, FieldScrollbar, RevisionField->wid + 16, 50, false, false);
}

void TextAreaWindow::Construct(const QString& text, const QString& caption)
{
    Bar->lef = 0;
    Bar->wid = windowWidth;
    Main->bd = imageModul::CreateDialogTilePocture(windowWidth, windowHeight);
    // The window owns the field and the field owns this callback, so a strong reference here would
    // form a cycle and neither would be freed. The weak one gives null once the window has gone.
    const platform::WeakRef<TextAreaWindow> weak = platform::Self(this);
    RevisionField->UpdateScrollbar = [weak](std::int64_t visible, std::int64_t total, std::int64_t position) {
        if (const Ref<TextAreaWindow> window = weak.Get())
            window->RevisionField_UpdateScrollbar(visible, total, position);
    };
    Main->Construct();
    // Replaces the size 11 from layout, and has to come before CreateRows so that the rows are
    // built with it.
    RevisionField->tsize = 13;
    RevisionField->CreateRows(text);
    RevisionCaption->Text(caption);
    RevisionField->ScrollPosition(0);
    // Both locks are lifted after the rows, caption and scroll position are in place, so the
    // window is drawn complete.
    Main->LockDrawingSecond = false;
    Main->LockDrawing = false;
    Main->DrawAll(nullptr, false, 0);
}

bool TextAreaWindow::Main_mousedown(std::int64_t x, std::int64_t y)
{
    if (Main->RightClick()) {
        auto menu = New<DMenu>();
        menu->AddItem(QStringLiteral("Copy Text"), QString());
        menu->name = QStringLiteral("r-click");
        Main->ShowMenu(menu, x, y);
    } else {
        Closer();
    }
    return false;
}

// The menu's name and item text are compared with the literals used in Main_mousedown; change them
// in both places together.
void TextAreaWindow::Main_MenuSelection(const Ref<DMenu>& menu)
{
    if (!menu || menu->name != QLatin1String("r-click") || menu->selectedtext() != QLatin1String("Copy Text"))
        return;
    // Copies the text as it was given, not the rows built from it; an empty text leaves the
    // clipboard as it was.
    if (!RevisionField->inputorig.isEmpty())
        platform::clipboard::SetText(RevisionField->inputorig);
}

void TextAreaWindow::RevisionField_UpdateScrollbar(std::int64_t visible, std::int64_t total, std::int64_t position)
{
    followView(*RevisionField, *FieldScrollbar, visible, total, position);
}

void TextAreaWindow::Closer()
{
    // Without a frame there is nothing left to close, so a further press or key does nothing.
    if (!win)
        return;
    // As in onClosing, self has to exist before the list drops its reference, because win and Main
    // are still used below.
    const Ref<TextAreaWindow> self = platform::Self(this);
    openWindows().removeAll(self);
    dialogparts::closeLater(self, win, Main);
}
