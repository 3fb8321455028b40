/*
 * Edits the placement of interface items by hand from one small tool window. SetSelectedItem fills
 * the text fields from an item, and Apply writes them back to it; until an item has been handed
 * over, Apply and Find do nothing. The arrow buttons instead pass relative steps to
 * devplacementmod, whose flags the tick boxes set. Instance builds the window on first use and
 * closing destroys it, so its controls and selection last only from one opening to the next.
 */
#include "ui/main/editing/devplacementfloating.h"

#include "platform/gui/keys.h"
#include "platform/guard.h"
#include "platform/text.h"
#include "ui/kit/controls/sccontainer.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/skinmanager/devplacements.h"
#include "ui/kit/windowmod.h"
#include "ui/main/editing/devplacementmod.h"
#include "ui/main/maw.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>

using platform::Ref;

namespace {

// Does not own the window: QPointer turns null by itself when the window is deleted on close.
// Current then returns null, and Instance builds a new one.
QPointer<devplacementfloating>& shared()
{
    static QPointer<devplacementfloating> palette;
    return palette;
}

// The field's leading number, truncated toward zero; 0 without one.
std::int64_t number(const QLineEdit* field) { return std::int64_t(platform::Val(field->text())); }

// Returns the control with its own type, so that creating, placing and storing it fit in one
// expression. Labels get StrongFocus too, so a click on one takes the keyboard focus out of a text
// field.
template <class Control>
Control* placeControl(Control* control, int left, int top, int width, int height)
{
    control->setGeometry(left, top, width, height);
    control->setFocusPolicy(Qt::StrongFocus);
    return control;
}

QLineEdit* field(QWidget* parent, const QString& text, int left, int top, int width, int height)
{
    auto* edit = placeControl(new QLineEdit(text, parent), left, top, width, height);
    edit->setFrame(true);
    edit->setStyleSheet(QStringLiteral("background: white;"));
    return edit;
}

} // namespace

devplacementfloating::msb::msb(int index, QWidget* parent) : QPushButton(parent), Index(index) {}

void devplacementfloating::msb::mousePressEvent(QMouseEvent* event)
{
    // Recorded before any clicked signal goes out, because msb_Action reads it to choose the step
    // size.
    contextual = event->button() == Qt::RightButton || (event->modifiers() & Qt::MetaModifier);
    if (event->button() == Qt::RightButton) {
        // A push button ignores the secondary button; it is a contextual click
        // here, so it acts as soon as it is pressed.
        event->accept();
        if (isEnabled())
            Q_EMIT clicked(false);
        return;
    }
    QPushButton::mousePressEvent(event);
}

void devplacementfloating::msb::mouseReleaseEvent(QMouseEvent* event)
{
    // The press has already sent the click, so the matching release is swallowed.
    if (event->button() == Qt::RightButton) {
        event->accept();
        return;
    }
    QPushButton::mouseReleaseEvent(event);
}

devplacementfloating* devplacementfloating::Instance()
{
    if (!shared()) {
        // The pointer is stored before show(), so a call to Instance while the window opens finds
        // it. During construction it is still null; calling Instance from the constructor would
        // start a second window.
        shared() = new devplacementfloating();
        devplacementmod::floatingPalette = shared().data();
        shared()->show();
    }
    return shared();
}

devplacementfloating* devplacementfloating::Current() { return shared(); }

devplacementfloating::devplacementfloating() : platform::Window(7)
{
    setAttribute(Qt::WA_DeleteOnClose);
    Layout();
    CreateControls();
}

void devplacementfloating::Layout()
{
    setWindowTitle(QStringLiteral("devPlacement"));
    resize(390, 360);
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);
    // Changing window flags hides a widget that is already visible, so this belongs before the
    // first show.
    setWindowFlags((windowFlags() | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint) &
                   ~Qt::WindowMaximizeButtonHint & ~Qt::WindowFullscreenButtonHint);
}

void devplacementfloating::CreateControls()
{
    CheckBox1 =
        placeControl(new QCheckBox(QStringLiteral("Clear devplacements for sccontainer"), this), 9, 14, 286, 20);
    resumeb = placeControl(new QPushButton(QStringLiteral("resume"), this), 11, 43, 96, 22);
    groupf = field(this, QString(), 11, 177, 98, 22);
    Label1 = placeControl(new QLabel(QStringLiteral("Group Num"), this), 11, 151, 100, 20);
    Label2 = placeControl(new QLabel(QStringLiteral("Selected Item"), this), 9, 86, 100, 20);
    namel = placeControl(new QLabel(QStringLiteral("-"), this), 9, 118, 219, 20);
    PushButton1 = placeControl(new QPushButton(QStringLiteral("Apply"), this), 154, 177, 89, 20);
    CheckBox2 = placeControl(new QCheckBox(QStringLiteral("Multiselect"), this), 290, 99, 100, 20);
    // The order is left, right, up, down and must match the rows of steps in msb_Action: "-"
    // lowers the top coordinate and "+" raises it.
    static const char* const arrows[4] = {"<", ">", "-", "+"};
    static const int msbLeft[4] = {290, 353, 322, 322};
    static const int msbTop[4] = {151, 151, 129, 172};
    for (int i = 0; i < 4; ++i) {
        msbs[std::size_t(i)] = placeControl(new msb(i, this), msbLeft[i], msbTop[i], 31, 22);
        msbs[std::size_t(i)]->setText(QString::fromLatin1(arrows[i]));
        msbs[std::size_t(i)]->setEnabled(false);
    }
    namef = field(this, QStringLiteral("name"), 9, 307, 205, 22);
    findb = placeControl(new QPushButton(QStringLiteral("Find"), this), 226, 209, 89, 20);
    Label3 = placeControl(new QLabel(QStringLiteral("Wiith"), this), 143, 208, 100, 20);
    Label4 = placeControl(new QLabel(QStringLiteral("Height"), this), 143, 252, 100, 20);
    Label5 = placeControl(new QLabel(QStringLiteral("Left"), this), 9, 208, 100, 20);
    Label6 = placeControl(new QLabel(QStringLiteral("Top"), this), 9, 252, 100, 20);
    // Left, top, width, height, each field under its label. SetSelectedItem and Apply rely on the
    // same order.
    static const int ltwhLeft[4] = {9, 9, 143, 143};
    static const int ltwhTop[4] = {228, 273, 228, 273};
    for (int i = 0; i < 4; ++i)
        ltwhf[std::size_t(i)] = field(this, QString(), ltwhLeft[i], ltwhTop[i], 80, 22);
    findb1 = placeControl(new QPushButton(QStringLiteral("Focus"), this), 281, 14, 89, 20);

    // The body is copied into the returned lambda, since the connections outlive this function.
    // The clicked signal comes from user clicks and not from setChecked, so ticking a box in code
    // would not run its handler.
    auto guarded = [](auto body) { return [body] { platform::Guard(body); }; };
    connect(CheckBox1, &QCheckBox::clicked, this, guarded([this] { CheckBox1_Action(); }));
    connect(resumeb, &QPushButton::clicked, this, guarded([this] { resumeb_Action(); }));
    connect(PushButton1, &QPushButton::clicked, this, guarded([this] { Apply(); }));
    connect(CheckBox2, &QCheckBox::clicked, this, guarded([this] { CheckBox2_Action(); }));
    for (msb* button : msbs)
        connect(button, &QPushButton::clicked, this, guarded([this, button] { msb_Action(button->Index); }));
    connect(findb, &QPushButton::clicked, this, guarded([this] { findb_Action(); }));
    connect(findb1, &QPushButton::clicked, this, guarded([this] { findb1_Action(); }));
}

void devplacementfloating::Shower()
{
    const windowmod::Screen screen = windowmod::MainScreen();
    // Bottom right corner, 10 from the right edge and 60 from the bottom: on a 1920 by 1080 screen
    // the 390 by 360 window goes to 1520, 660.
    move(screen.width - width() - 10, screen.height - height() - 60);
    if (QWidget* focused = focusWidget())
        focused->clearFocus();
    show();
    resumeb->setText(QStringLiteral("Resume"));
}

void devplacementfloating::Off() { resumeb->setText(QStringLiteral("Enable")); }

// The item must not be null. The fields are a snapshot: they do not follow later changes to the
// item unless this is called again.
void devplacementfloating::SetSelectedItem(const Ref<sc>& item)
{
    selitem = item;
    namel->setText(item->s_name);
    groupf->setText(QString::number(item->groupa()));
    const std::int64_t values[4] = {item->lef, item->topp, item->wid, item->hei};
    for (std::size_t i = 0; i < 4; ++i)
        ltwhf[i]->setText(QString::number(values[i]));
}

void devplacementfloating::Apply()
{
    if (!selitem)
        return;
    // All five fields are written, edited or not, and a blank one stores 0. The values must be set
    // before writedevplacement is called.
    selitem->groupa(number(groupf));
    selitem->lef = number(ltwhf[0]);
    selitem->topp = number(ltwhf[1]);
    selitem->wid = number(ltwhf[2]);
    selitem->hei = number(ltwhf[3]);
    selitem->writedevplacement();
    // A device on no canvas has nothing to repaint.
    if (const Ref<pgui> canvas = selitem->parentPGUi())
        canvas->DrawAll(nullptr, false, 0);
}

void devplacementfloating::CheckBox1_Action()
{
    devplacementmod::cleardevplacementsonmouseclick = CheckBox1->isChecked();
}

void devplacementfloating::resumeb_Action() { devplacementmod::devplacementmode_set(!imageModul::devPlacementMode); }

void devplacementfloating::CheckBox2_Action()
{
    devplacementmod::devplacement_multiselect = CheckBox2->isChecked();
    for (msb* button : msbs)
        button->setEnabled(devplacementmod::devplacement_multiselect);
}

void devplacementfloating::msb_Action(int index)
{
    static const std::int64_t steps[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    // A plain click on ">" gives (1, 0); a contextual click on "-" gives (0, -10).
    const std::int64_t factor = msbs[std::size_t(index)]->contextual ? 10 : 1;
    devplacementmod::multiselect_modify(steps[index][0] * factor, steps[index][1] * factor);
}

// Brings the named device directly below the selected item, searching only the selected item's own
// container. The first match in Controls order wins, and no match changes nothing. With the
// selection at left 40, top 100, the device lands at 40, 124.
void devplacementfloating::findb_Action()
{
    const QString name = namef->text();
    if (!selitem)
        return;
    const Ref<scContainer> container = selitem->parentcontainer();
    if (!container)
        return;
    for (const Ref<sc>& device : container->Controls) {
        if (!platform::TextEquals(device->s_name, name))
            continue;
        device->lef = selitem->lef;
        device->topp = selitem->topp + 24;
        // A device too small to see or grab gets a workable size; larger sizes stay as they are.
        if (device->wid < 16)
            device->wid = 100;
        if (device->hei < 1)
            device->hei = 20;
        device->writedevplacement();
        return;
    }
}

void devplacementfloating::findb1_Action()
{
    // With no child focused, key presses go to the window itself, and keyPressEvent hands them to
    // the main window's canvas.
    if (QWidget* focused = focusWidget())
        focused->clearFocus();
}

void devplacementfloating::Opened() { devplacementmod::devplacementfloatingvisib = true; }

void devplacementfloating::Closed() { devplacementmod::devplacementfloatingvisib = false; }

void devplacementfloating::keyPressEvent(QKeyEvent* event)
{
    const QString key = platform::keys::Text(*event);
    if (!key.isEmpty())
        platform::Guard([&] {
            if (Globals::mainWindow && Globals::mainWindow->interf)
                Globals::mainWindow->interf->keydownm(key);
        });
    // Left unaccepted even when the canvas was given the key, so Qt goes on treating it as
    // unhandled here.
    event->ignore();
}
