// The drawn-dialog skeleton the shared dialogs stand on: the three frames,
// the canvas locked until it is built on a background of the window's size,
// captions before and after the build, the modal run, the close that tears
// the canvas down before the window goes, and the shared-instance holder.
#include "dialogtest.h"

#include "ui/kit/dialogs/dialogbuttons.h"
#include "ui/kit/dialogs/shareddialog.h"

#include <QPointer>

using namespace dialogtest;
using platform::New;
using platform::Ref;

namespace {

// A dialog with one button in the button row, placed by its adders.
class Probe : public DrawnDialog {
public:
    explicit Probe(DialogFrame frame = DialogFrame::Modal) : DrawnDialog(300, 100, frame)
    {
        button = New<dialogbutton>(QStringLiteral("Go"));
        button->s_name = QStringLiteral("go");
        OnClick(button, [this] { CloseWindow(); });
    }
    bool adders() override
    {
        lockedWhileBuilding = Main->LockDrawing && Main->LockDrawingSecond;
        dialogbuttons::placeBottomRight(*Main, {button}, Width(), Height());
        return false;
    }
    void keydown(const QString& key) override { keys << key; }
    Ref<dialogbutton> button;
    bool lockedWhileBuilding = false;
    QStringList keys;
};

class DialogSkeleton : public Fixture {};

} // namespace

TEST_F(DialogSkeleton, FramesSizesAndTheBuiltCanvas)
{
    struct Case {
        const char* what;
        DialogFrame frame;
        Qt::WindowFlags flags;
        Qt::WindowModality modality;
    };
    for (const Case& c : {Case{"modal", DialogFrame::Modal, Qt::Dialog, Qt::ApplicationModal},
                          Case{"plain box", DialogFrame::PlainBox, Qt::FramelessWindowHint, Qt::NonModal},
                          Case{"floating", DialogFrame::Floating, Qt::Tool | Qt::WindowStaysOnTopHint, Qt::NonModal}}) {
        SCOPED_TRACE(c.what);
        const auto dialog = New<Probe>(c.frame);
        windowm& w = *dialog->window();
        EXPECT_EQ(w.windowFlags() & c.flags, c.flags);
        EXPECT_EQ(w.windowModality(), c.modality);
        EXPECT_EQ(w.windowTitle(), "Zembrio");
        EXPECT_EQ(w.size(), QSize(300, 100));
        EXPECT_EQ(w.minimumSize(), w.maximumSize());
        EXPECT_TRUE(dialog->Main->LockDrawing && dialog->Main->LockDrawingSecond);

        dialog->ConstructCanvas();
        EXPECT_TRUE(dialog->lockedWhileBuilding);
        EXPECT_FALSE(dialog->Main->LockDrawing || dialog->Main->LockDrawingSecond);
        EXPECT_EQ(QSize(int(dialog->Main->bd->width()), int(dialog->Main->bd->height())), QSize(300, 100));
        EXPECT_EQ(QRect(int(dialog->button->lef), int(dialog->button->topp), 106, 22), QRect(180, 64, 106, 22));
        dialog->CloseWindow();
    }
}

// A caption set before the build is rendered by it; one set later is
// rendered and drawn at once.
TEST_F(DialogSkeleton, CaptionsBeforeAndAfterTheBuild)
{
    const auto dialog = New<Probe>();
    dialog->Caption(dialog->button, QStringLiteral("First"));
    dialog->ConstructCanvas();
    dialog->ShowModeless();
    const QImage first = drawnCanvas(*dialog->window()).copy(180, 64, 106, 22);
    dialog->Caption(dialog->button, QStringLiteral("Second"));
    EXPECT_EQ(dialog->button->Labeli, "Second");
    const QImage second = dialog->Main->dbpv->pv->image().copy(180, 64, 106, 22);
    EXPECT_GT(widgetstest::differing(first, second), 20) << "drawn without a full redraw";
    dialog->CloseWindow();
}

// A modal run lasts until the window hides or closes; keys reach the
// dialog; closing tears the canvas down, then lets the window go later.
TEST_F(DialogSkeleton, ModalRunAndClose)
{
    const auto dialog = New<Probe>();
    dialog->ConstructCanvas();
    QPointer<QWidget> window = dialog->window();
    whenShown([&](windowm& w) {
        key(w, Qt::Key_X, 'x');
        clickControl(w, "go");
    });
    dialog->RunModal();
    EXPECT_EQ(dialog->keys, QStringList({"x"}));
    EXPECT_TRUE(dialog->IsClosed());
    EXPECT_FALSE(dialog->Main->Constructed) << "the canvas was torn down";
    EXPECT_EQ(dialog->window(), nullptr);
    ASSERT_TRUE(window) << "deleted later, not inside the click";
    EXPECT_FALSE(window->isVisible());
    QTest::qWait(1);
    EXPECT_FALSE(window) << "then deleted";
    dialog->CloseWindow(); // once only
}

// One instance per holder, made on first access; a close lets it go at
// once and the next access makes a fresh one; hiding keeps it.
TEST_F(DialogSkeleton, TheSharedInstanceHolder)
{
    SharedDialog<Probe> holder;
    EXPECT_FALSE(holder.exists());
    const Ref<Probe> first = holder.instance();
    EXPECT_EQ(holder.instance(), first);
    first->ConstructCanvas();
    first->ShowModeless();
    first->Hide();
    EXPECT_EQ(holder.instance(), first) << "hiding keeps it";
    first->CloseWindow();
    EXPECT_FALSE(holder.exists()) << "reset at once";
    EXPECT_NE(holder.instance(), first);
    holder.close();
    EXPECT_FALSE(holder.exists());
}
