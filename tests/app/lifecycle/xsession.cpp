/*
 * Starts an X server as a child process, connects to it through Xlib and plays the user towards
 * whatever program draws on it. Searches walk the window tree down from the root and pick mapped
 * windows by title; waiting is done by repeating such a search. Clicks and close requests are
 * events built by hand and sent to a window. The first-start sequence joins these parts, waiting
 * for a window, grabbing it and clicking until it gives way. The constructor leaves the connection
 * null on failure, and the methods then return an empty or zero result or do nothing.
 */
#include "tests/app/lifecycle/xsession.h"

#include <QElapsedTimer>
#include <QThread>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <functional>
#include <utility>
#include <vector>

namespace xtest {

namespace {

// The header keeps the connection as a void pointer and so needs no Xlib header, whose macros
// (None, Bool and others) clash with Qt names. The type is restored here.
Display* dpy(void* display) { return static_cast<Display*>(display); }

// Goes depth first and visits a window before its children. The starting window itself is not
// visited.
void eachWindow(Display* display, Window from, const std::function<void(Window)>& visit)
{
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    // Fails when the window has gone since its parent was listed. That branch is then skipped and
    // the walk goes on with the rest.
    if (!XQueryTree(display, from, &root, &parent, &children, &count))
        return;
    for (unsigned int i = 0; i < count; ++i) {
        visit(children[i]);
        eachWindow(display, children[i], visit);
    }
    // The list belongs to the caller and is null for a window without children.
    if (children)
        XFree(children);
}

void pause(int milliseconds) { QThread::msleep(milliseconds); }

// Windows come and go while they are looked at: a request on one that is gone
// only fails.
int ignoreError(Display*, XErrorEvent*) { return 0; }

} // namespace

Session::Session()
{
    // The server writes the number of the display it took to standard output.
    server_.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                                           QStringLiteral("0"), QStringLiteral("1280x800x24"), QStringLiteral("-nolisten"),
                                           QStringLiteral("tcp")});
    // This tells only that the process was launched. The display number follows later, once the
    // server is ready.
    if (!server_.waitForStarted(5000))
        return;
    QElapsedTimer elapsed;
    elapsed.start();
    QByteArray number;
    // The number can arrive in pieces, so reading goes on to the line end: taking "9" from a
    // coming "99\n" would connect to the wrong display. Ten seconds is the limit.
    while (!number.contains('\n') && elapsed.elapsed() < 10000) {
        server_.waitForReadyRead(200);
        number += server_.readAllStandardOutput();
    }
    if (!number.contains('\n'))
        return;
    name_ = QStringLiteral(":") + QString::fromLatin1(number.trimmed());
    // Xlib's own handler ends the process on a failed request, which would take the test down
    // whenever a window closes during a search. The handler applies to the whole process, not just
    // this connection.
    XSetErrorHandler(ignoreError);
    display_ = XOpenDisplay(name_.toLatin1().constData());
}

Session::~Session()
{
    // The connection is closed while the server still runs, because Xlib treats a broken
    // connection as fatal.
    if (display_)
        XCloseDisplay(dpy(display_));
    if (server_.state() != QProcess::NotRunning) {
        server_.terminate();
        if (!server_.waitForFinished(3000))
            server_.kill();
        // Also collects the process after a kill. If it has already ended, this returns at once.
        server_.waitForFinished(3000);
    }
}

QString Session::title(unsigned long window) const
{
    char* name = nullptr;
    if (!display_ || !XFetchName(dpy(display_), window, &name) || !name)
        return {};
    // The text is copied before Xlib's buffer is freed.
    const QString text = QString::fromUtf8(name);
    XFree(name);
    return text;
}

namespace {

// The mapped windows of that title with their areas.
std::vector<std::pair<Window, long>> titled(const Session& session, Display* display, const QString& wanted)
{
    std::vector<std::pair<Window, long>> found;
    // The round trip makes the server handle everything sent so far. False keeps events already
    // queued.
    XSync(display, False);
    eachWindow(display, DefaultRootWindow(display), [&](Window window) {
        XWindowAttributes attributes;
        // IsViewable also asks that all ancestors are mapped, so a mapped child of a hidden window
        // does not count.
        if (!XGetWindowAttributes(display, window, &attributes) || attributes.map_state != IsViewable)
            return;
        if (session.title(window) == wanted)
            found.emplace_back(window, long(attributes.width) * attributes.height);
    });
    return found;
}

} // namespace

unsigned long Session::findWindow(const QString& wanted) const
{
    if (!display_)
        return 0;
    Window best = 0;
    long bestArea = 0;
    for (const auto& [window, area] : titled(*this, dpy(display_), wanted)) {
        // A program may own small helper windows under the same title; with 1 x 1 and 400 x 300
        // the second wins. Among equal areas the first one found stays.
        if (area > bestArea) {
            best = window;
            bestArea = area;
        }
    }
    return best;
}

int Session::countWindows(const QString& wanted) const
{
    return display_ ? int(titled(*this, dpy(display_), wanted).size()) : 0;
}

QStringList Session::titles() const
{
    QStringList seen;
    if (!display_)
        return seen;
    Display* display = dpy(display_);
    XSync(display, False);
    eachWindow(display, DefaultRootWindow(display), [&](Window window) {
        XWindowAttributes attributes;
        if (!XGetWindowAttributes(display, window, &attributes) || attributes.map_state != IsViewable)
            return;
        const QString name = title(window);
        if (!name.isEmpty() && !seen.contains(name))
            seen.append(name);
    });
    return seen;
}

unsigned long Session::waitForWindow(const QString& wanted, int milliseconds) const
{
    QElapsedTimer elapsed;
    elapsed.start();
    // Looks before it pauses, so a window that is already there is returned at once.
    while (elapsed.elapsed() < milliseconds) {
        if (const unsigned long window = findWindow(wanted))
            return window;
        pause(50);
    }
    return 0;
}

QImage Session::grab(unsigned long window) const
{
    if (!display_ || !window)
        return {};
    Display* display = dpy(display_);
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes))
        return {};
    // Gives null when the window is not viewable or lies partly off the screen.
    XImage* image = XGetImage(display, window, 0, 0, unsigned(attributes.width), unsigned(attributes.height), AllPlanes,
                              ZPixmap);
    if (!image)
        return {};
    QImage result(attributes.width, attributes.height, QImage::Format_RGB32);
    for (int y = 0; y < attributes.height; ++y) {
        // The screen has 24 bits of colour. The mask drops anything above them and full opacity is
        // added: 0x336699 becomes 0xFF336699.
        for (int x = 0; x < attributes.width; ++x)
            result.setPixel(x, y, 0xFF000000u | (unsigned(XGetPixel(image, x, y)) & 0xFFFFFFu));
    }
    // Frees the pixel data along with the structure; the result holds its own copy.
    XDestroyImage(image);
    return result;
}

void Session::click(unsigned long window, int x, int y) const
{
    if (!display_)
        return;
    Display* display = dpy(display_);
    Window child = 0;
    int rootX = 0, rootY = 0;
    // A button event carries its place both in the window and on the root, and the pointer is
    // moved in root coordinates.
    XTranslateCoordinates(display, window, DefaultRootWindow(display), x, y, &rootX, &rootY, &child);
    // The pointer really moves first, so that the program can see it enter the window before the
    // button goes down.
    XWarpPointer(display, None, DefaultRootWindow(display), 0, 0, 0, 0, rootX, rootY);
    XSync(display, False);
    pause(100);
    for (const bool press : {true, false}) {
        XEvent event{};
        event.xbutton.type = press ? ButtonPress : ButtonRelease;
        event.xbutton.display = display;
        event.xbutton.window = window;
        event.xbutton.root = DefaultRootWindow(display);
        event.xbutton.x = x;
        event.xbutton.y = y;
        event.xbutton.x_root = rootX;
        event.xbutton.y_root = rootY;
        event.xbutton.button = Button1;
        // The state describes the buttons just before the event: none at the press, the left one
        // at the release.
        event.xbutton.state = press ? 0 : Button1Mask;
        event.xbutton.same_screen = True;
        event.xbutton.time = CurrentTime;
        // True lets the event pass up to an ancestor if the window itself has not asked for button
        // events.
        XSendEvent(display, window, True, press ? ButtonPressMask : ButtonReleaseMask, &event);
        XSync(display, False);
        pause(150);
    }
}

void Session::requestClose(unsigned long window) const
{
    if (!display_)
        return;
    Display* display = dpy(display_);
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    // No window manager is started here, so the message it would send is made by hand. It is a
    // request: the program may close the window, ask first or ignore it.
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = long(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    // With no event mask the event goes to the client that created the window.
    XSendEvent(display, window, False, NoEventMask, &event);
    XSync(display, False);
}

// The limits all count from the start. With 10000 ms, the licence window has 10 seconds to come,
// clicking for the setup window starts no later than 20 seconds in, and clicking it away no later
// than 30.
bool Session::answerFirstStart(int milliseconds, QImage* licence, QImage* setup) const
{
    const QString setupTitle = QStringLiteral("Audio Setup");
    QElapsedTimer elapsed;
    elapsed.start();
    const unsigned long question = waitForWindow(QStringLiteral("Zembrio"), milliseconds);
    if (!question)
        return false;
    pause(500);
    const QImage asked = grab(question);
    if (licence)
        *licence = asked;
    unsigned long setupWindow = 0;
    while (!setupWindow && elapsed.elapsed() < 2 * qint64(milliseconds)) {
        // Aims at the middle of the 100 x 24 button, half its size in from the 10 pixel margins.
        // In a window of 600 x 400 that is 540, 378.
        click(question, asked.width() - 10 - 50, asked.height() - 10 - 12);
        setupWindow = waitForWindow(setupTitle, 3000);
    }
    if (!setupWindow)
        return false;
    pause(500);
    if (setup)
        *setup = grab(setupWindow);
    while (countWindows(setupTitle) > 0 && elapsed.elapsed() < 3 * qint64(milliseconds)) {
        // The middle of the "Continue" button, at 456, 415. Each click gets three seconds to work
        // before the next.
        click(setupWindow, 393 + 63, 404 + 11);
        QElapsedTimer waited;
        waited.start();
        while (countWindows(setupTitle) > 0 && waited.elapsed() < 3000)
            pause(50);
    }
    // Counted again, because the loop also ends when the time runs out with the window still
    // there.
    return countWindows(setupTitle) == 0;
}

} // namespace xtest
