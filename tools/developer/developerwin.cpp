/*
 * Builds a single window of test controls at fixed places and hands it out through a shared
 * QPointer, so a later request finds the open window or makes a new one. The connected controls
 * call their action methods inside platform::Guard, and those methods pass straight on to the
 * engine, the preferences window or the composition module. A dropped item takes a separate path
 * through the group box's own drag handlers.
 */
#include "tools/developer/developerwin.h"

#include "app/appobject.h"
#include "model/songs/smallservices.h"
#include "composition/complayermod.h"
#include "platform/folderitem.h"
#include "platform/guard.h"
#include "platform/softlib.h"
#include "ui/dialogs/prefwin/prefwin.h"
#include "ui/kit/editfields/editfieldsc.h"
#include "ui/kit/lists/plainlistsc.h"
#include "base/files/fomodule.h"

#include <QCheckBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFontDatabase>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QRandomGenerator>
#include <QUrl>

#include <vorta.h>

// Qt delivers the drop only if the entering drag was accepted. Any URL passes here; whether it is
// a local file is tested at the drop.
void developerDropBox::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void developerDropBox::dropEvent(QDropEvent* event)
{
    // The first item of a drop of several; the drop action plays no part.
    const QList<QUrl> urls = event->mimeData()->urls();
    // The empty test must come first, because first() needs a list with an element. A URL that is
    // not a local file has no path to build a FolderItem from.
    if (urls.isEmpty() || !urls.first().isLocalFile())
        return;
    event->acceptProposedAction();
    const QString path = urls.first().toLocalFile();
    platform::Guard([&] { fomodule::createfromfolder(platform::New<platform::FolderItem>(path)); });
}

// The static pointer is made on the first call and turns null by itself when the window is
// destroyed, so instance() and exists() need no cleanup code.
QPointer<developerwin>& developerwin::shared()
{
    static QPointer<developerwin> window;
    return window;
}

developerwin* developerwin::instance()
{
    QPointer<developerwin>& window = shared();
    if (!window)
        window = new developerwin();
    // show() alone does not bring forward a window that is already visible; raise() lifts it in
    // the stacking order and activateWindow() asks for the keyboard focus.
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

bool developerwin::exists() { return !shared().isNull(); }

developerwin::developerwin()
{
    // Destroying the window on close is what clears the shared pointer; a window that was only
    // hidden would still count as existing.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Untitled"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint);
    resize(600, 418);
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);

    const auto place = [](QWidget* control, int left, int top, int width, int height) {
        control->setGeometry(left, top, width, height);
    };
    // The window is the parent of each button, so Qt deletes them with it and the raw pointer
    // fields own nothing.
    const auto button = [&](const char* caption, int left, int top, int width, int height) {
        auto* made = new QPushButton(QString::fromLatin1(caption), this);
        made->setAutoDefault(false);
        place(made, left, top, width, height);
        return made;
    };
    // In tab order.
    GroupBox1 = new developerDropBox(QStringLiteral("Create Resources Archive"), this);
    place(GroupBox1, 16, 19, 307, 225);
    // Without this Qt sends the box no drag events and its two handlers never run.
    GroupBox1->setAcceptDrops(true);
    PushButton1 = button("Debu value", 375, 83, 116, 20);
    PushButton2 = button("Random Fonts", 368, 165, 162, 46);
    PushButton3 = button("malloc mb", 65, 360, 94, 20);
    PushButton4 = button("malloc load", 171, 360, 106, 20);
    lastf = new QLineEdit(this);
    place(lastf, 79, 326, 80, 22);
    PushButton5 = button("get last", 171, 327, 80, 20);
    compdebugbox = new QCheckBox(QStringLiteral("comp debug trylock"), this);
    place(compdebugbox, 352, 285, 178, 20);
    PushButton6 = button("malloc list", 65, 386, 94, 20);
    PushButton7 = button("cstring test", 394, 359, 94, 20);

    // The box shows the flag before its change reaction is wired, so opening
    // sends nothing.
    compdebugbox->setChecked(complayermod::debug_trylock_enable);
    // A missing engine export leaves the reaction for the unhandled-exception
    // handler.
    connect(PushButton1, &QPushButton::clicked, this, [this] { platform::Guard([this] { PushButton1_Action(); }); });
    connect(PushButton2, &QPushButton::clicked, this, [this] { platform::Guard([this] { PushButton2_Action(); }); });
    connect(compdebugbox, &QCheckBox::toggled, this,
            [this](bool checked) { platform::Guard([this, checked] { compdebugbox_Action(checked); }); });
    connect(PushButton7, &QPushButton::clicked, this, [this] { platform::Guard([this] { PushButton7_Action(); }); });
}

// With five families and r = 0.9, 0.9 × 4 = 3.6 gives index 3. With one family or none the result
// is 0, which is no valid index for an empty list, so callers must check.
std::int64_t developerwin::randomfontint()
{
    const double r = QRandomGenerator::global()->generateDouble();
    const qsizetype n = QFontDatabase::families().size();
    return n <= 1 ? 0 : std::int64_t(r * double(n - 1));
}

// The font list is fetched here and again in randomfontint(), so the index is tested against this
// copy; without fonts, 0 < 0 fails and the name is empty.
QString developerwin::randomfonttt()
{
    const QStringList fonts = QFontDatabase::families();
    const std::int64_t index = randomfontint();
    return index < fonts.size() ? fonts[index] : QString();
}

void developerwin::PushButton1_Action()
{
    const int value = VORTA(convrun_debug_get)(0);
    QMessageBox::information(this, QString(), QString::number(value));
}

// The preferences are opened before their controls are looked up, and each control is tested for
// null on its own. Every control gets a separate draw, so the fonts can differ.
void developerwin::PushButton2_Action()
{
    app().OpenPreferences(0);
    const platform::Ref<PrefWin> prefs = PrefWin::instance();
    if (prefs->prefsscp) {
        if (prefs->prefsscp->devicefontf)
            prefs->prefsscp->devicefontf->Text(randomfonttt());
        if (prefs->prefsscp->digitsfontf)
            prefs->prefsscp->digitsfontf->Text(randomfonttt());
    }
    if (prefs->FontList)
        prefs->FontList->listn(randomfontint());
}

void developerwin::compdebugbox_Action(bool checked)
{
    // Stored first, so the new value is in place when GlobalSettings() runs.
    complayermod::debug_trylock_enable = checked;
    complayermod::GlobalSettings();
}

void developerwin::PushButton7_Action() { prefmo::cp_debug_cstring(); }
