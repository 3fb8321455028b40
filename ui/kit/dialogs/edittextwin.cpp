/*
 * Builds a notes window on the first Construct and reuses it afterwards: later calls skip the
 * building and only load the view again from cont, which therefore has to be set beforehand.
 * Closing hides the frame, so the controls and their state last until the destructor. The frame
 * points back to its window object, and ofCanvas follows that link from a canvas.
 */
#include "ui/kit/dialogs/edittextwin.h"

#include "model/songs/notes.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/labels/labelsc.h"
#include "ui/kit/scrollbars/viewscrollbar.h"
#include "ui/kit/widgets/revisionfieldsc.h"
#include "ui/kit/windows/windowm.h"

using platform::New;
using platform::Ref;

namespace {

constexpr int editTextWidth = 420;
constexpr int editTextHeight = 320;
constexpr std::int64_t editTextMargin = 8;
constexpr std::int64_t barWidth = 18;
// The caption sits at 20 and is 18 high, so it ends at 38 and the view starts 2 below it.
constexpr std::int64_t viewTop = 40;

// The platform window of a notes window; closing it only hides it.
class notesFrame : public windowm {
public:
    bool CancelClose() override
    {
        hide();
        return true;
    }
    // Weak because the window object owns this frame through win; a strong reference would close a
    // cycle and keep both alive.
    platform::WeakRef<edittextwin> owner;
};

} // namespace

edittextwin::edittextwin() = default;

edittextwin::~edittextwin()
{
    // The canvas goes before the window that holds its widget.
    if (interf)
        interf->Destruct(0);
    interf = nullptr;
    win.reset();
}

void edittextwin::Construct()
{
    if (!win) {
        auto frame = std::make_unique<notesFrame>();
        frame->owner = platform::Self(this);
        frame->resize(editTextWidth, editTextHeight);
        win = std::move(frame);
        interf = New<pgui>();
        interf->canvas()->setParent(win.get());
        interf->canvas()->resize(editTextWidth, editTextHeight);
        interf->Construct();
        interf->AddWindBar();

        RevisionCaption = New<labelsc>();
        RevisionCaption->s_name = QStringLiteral("notescaption");
        RevisionCaption->wid = editTextWidth - 2 * editTextMargin;
        RevisionCaption->hei = 18;
        RevisionCaption->TextSize = 11;
        RevisionCaption->IconColorb = true;
        interf->adder(0, RevisionCaption, editTextMargin, 20, false, false);

        RevisionField = New<RevisionFieldsc>();
        RevisionField->s_name = QStringLiteral("notesfield");
        RevisionField->s_AcceptFocus = true;
        // The view gives up the bar's width: 420 - 16 - 18 = 386. The bar then starts at 8 + 386 =
        // 394 and ends at 412, one margin short of the right edge.
        RevisionField->wid = editTextWidth - 2 * editTextMargin - barWidth;
        RevisionField->hei = editTextHeight - viewTop;
        interf->adder(0, RevisionField, editTextMargin, viewTop, false, false);

        auto bar = New<ViewScrollbar<RevisionFieldsc>>();
        bar->s_name = QStringLiteral("notesbar");
        bar->view = RevisionField;
        FieldScrollbar = bar;
        FieldScrollbar->wid = barWidth;
        FieldScrollbar->hei = RevisionField->hei;
        interf->adder(0, FieldScrollbar, editTextMargin + RevisionField->wid, viewTop, false, false);

        // The window's bar follows the view, as the view would keep its own.
        bindViewScrollbar(RevisionField, FieldScrollbar);
        interf->unlock();
    }
    // From here on the steps run at every call, so a reused window also starts with a blank
    // caption and scrolled to the top. The caption and the container are handed over before
    // Opened.
    RevisionCaption->Text(QString());
    RevisionField->tsize = 13;
    RevisionField->caption = RevisionCaption;
    RevisionField->ScrollPosition(0);
    RevisionField->notesContp = cont;
    RevisionField->Opened();
    // Stretches the view from its own top to the window's bottom edge; a topp of 40 gives 320 - 40
    // = 280.
    RevisionField->hei = editTextHeight - RevisionField->topp;
    RevisionField->SetFocus();
}

// Before the first Construct there is no window, and this does nothing.
void edittextwin::Show()
{
    if (win)
        win->show();
}

void edittextwin::Closer()
{
    if (win)
        win->hide();
}

bool edittextwin::IsVisible() const { return win && win->isVisible(); }

Ref<edittextwin> edittextwin::ofCanvas(const Ref<pgui>& canvas)
{
    if (!canvas)
        return nullptr;
    // A canvas hosted by another kind of window fails the cast and yields nothing.
    if (auto* frame = dynamic_cast<notesFrame*>(canvas->windowm()))
        return frame->owner.Get();
    return nullptr;
}
