/*
 * Turns the texts of a small form into crawl settings and drives the crawler from a timer. Start
 * builds a fresh crawler, fills in its limits and sets it going; each tick then lets it do its
 * next step, unless a page fetch is under way. Stop and Resume act on that same crawler, held in
 * ht. The open window is tracked by a guarded pointer, so closing it makes room for a new one.
 */
#include "ui/pictures/web/httpdown.h"

#include "base/dialogs/messageboxes.h"
#include "model/library/picmod.h"
#include "platform/guard.h"
#include "ui/pictures/web/httpdownmod.h"
#include "ui/pictures/web/httpdownsock.h"
#include "ui/pictures/web/pagefetch.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextEdit>
#include <QTimer>

using platform::New;

namespace {

// Turns null by itself when the window is deleted on closing, which is how Show knows to make
// another.
QPointer<httpdown> openDownloader;

// The number a field's text begins with; 0 when it begins with none.
double downloaderNumber(const QLineEdit* field)
{
    // Reads a leading number and ignores what follows: "12.5sec" gives 12.5, ".5" gives 0.5 and
    // "1e3x" gives 1000. Text such as "abc" does not match and counts as 0, so no input is
    // refused.
    static const QRegularExpression leading(QStringLiteral("^\\s*[-+]?(\\d+\\.?\\d*|\\.\\d+)([eE][-+]?\\d+)?"));
    const QRegularExpressionMatch found = leading.match(field->text());
    return found.hasMatch() ? found.captured(0).trimmed().toDouble() : 0.0;
}

// Drops the fraction toward zero: "2.9" becomes 2 and "-2.9" becomes -2.
std::int64_t downloaderWhole(const QLineEdit* field) { return std::int64_t(downloaderNumber(field)); }

// The window is the control's parent and deletes it. The object name lets a control be found later
// without a member for it.
template <class Control>
Control* downloaderPlace(QWidget* window, const char* name, int left, int top, int width, int height)
{
    auto* control = new Control(window);
    control->setObjectName(QString::fromLatin1(name));
    control->setGeometry(left, top, width, height);
    return control;
}

QLineEdit* downloaderField(QWidget* window, const char* name, int left, int top, int width, const char* text)
{
    auto* field = downloaderPlace<QLineEdit>(window, name, left, top, width, 22);
    field->setText(QString::fromLatin1(text));
    return field;
}

QPushButton* downloaderButton(QWidget* window, const char* name, int left, int top, const char* caption)
{
    auto* button = downloaderPlace<QPushButton>(window, name, left, top, 102, 20);
    button->setText(QString::fromLatin1(caption));
    button->setAutoDefault(false);
    return button;
}

void downloaderLabel(QWidget* window, const char* name, int left, int top, int width, int height, const char* text)
{
    auto* label = downloaderPlace<QLabel>(window, name, left, top, width, height);
    label->setText(QString::fromLatin1(text));
    // The placed widths fit the original platform's font; a wider text
    // widens its label rather than being cut.
    const int needed = label->fontMetrics().horizontalAdvance(label->text()) + 2;
    if (needed > width)
        label->resize(needed, height);
}

} // namespace

httpdown::httpdown()
{
    // Closing deletes the object, its child timer and its hold on the crawler, so this window
    // steps no crawl after that. It also means the window must be made with new, as Show does.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Untitled"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint);
    resize(739, 502);
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);

    // Controls sit at fixed coordinates with no layout, so resizing the window neither moves nor
    // stretches them.
    urlField = downloaderPlace<QLineEdit>(this, "urlField", 14, 14, 705, 22);
    PushButton1 = downloaderButton(this, "PushButton1", 6, 401, "...");
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // The texts given here are the defaults that Start reads if the user changes nothing: at least
    // 300 by 300, depth 3, outer depth field 1 and no delays.
    minwfield = downloaderField(this, "minwfield", 565, 399, 67, "300");
    minhfield = downloaderField(this, "minhfield", 644, 399, 67, "300");
    PushButton2 = downloaderButton(this, "PushButton2", 130, 401, "paste");
    depthfield = downloaderField(this, "depthfield", 480, 399, 73, "3");
    downloaderLabel(this, "Label1", 426, 401, 42, 20, "depth");
    downloaderLabel(this, "Label2", 258, 399, 53, 20, "dela sec");
    delayfield = downloaderField(this, "delayfield", 321, 400, 67, "0");
    PushButton3 = downloaderButton(this, "PushButton3", 579, 441, "----");
    PushButton4 = downloaderButton(this, "PushButton4", 130, 441, "stop");
    depthfieldext = downloaderField(this, "depthfieldext", 480, 441, 73, "1");
    downloaderLabel(this, "Label3", 426, 443, 42, 20, "ext dep");
    downloaderLabel(this, "Label4", 432, 468, 121, 14, "1=no links");
    // downloaderLabel returns nothing, so the label is fetched back by its object name; the two
    // spellings must agree.
    findChild<QLabel*>(QStringLiteral("Label4"))->setAlignment(Qt::AlignCenter);
    downloaderLabel(this, "Label5", 258, 441, 60, 20, "dela freq");
    delayfieldfreq = downloaderField(this, "delayfieldfreq", 323, 441, 67, "0");
    PushButton5 = downloaderButton(this, "PushButton5", 6, 441, "resume");
    lines = downloaderPlace<QTextEdit>(this, "lines", 14, 48, 705, 288);
    lines->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    linkskipfie = downloaderField(this, "linkskipfie", 321, 360, 67, "0");
    downloaderLabel(this, "Label6", 256, 362, 60, 20, "link skip");
    CheckBox1 = downloaderPlace<QCheckBox>(this, "CheckBox1", 105, 366, 127, 20);
    CheckBox1->setText(QStringLiteral("skip tagspaces"));

    connect(PushButton1, &QPushButton::clicked, this, [this] { platform::Guard([this] { Start(); }); });
    connect(PushButton2, &QPushButton::clicked, this,
            [this] { urlField->setText(QApplication::clipboard()->text()); });
    // Empties the program-wide list, not something of this window. The addresses read from disk
    // into alr stay.
    connect(PushButton3, &QPushButton::clicked, this, [] { httpdownmod::urldone.clear(); });
    connect(PushButton4, &QPushButton::clicked, this, [this] { platform::Guard([this] { Stop(); }); });
    connect(PushButton5, &QPushButton::clicked, this, [this] { platform::Guard([this] { Resume(); }); });
    // The flag lives in picmod and so outlasts the window.
    connect(CheckBox1, &QCheckBox::toggled, this, [](bool on) { picmod::skiptagspaces = on; });
    connect(Timer1, &QTimer::timeout, this, [this] { platform::Guard([this] { step(); }); });
    // Runs for the window's whole life; before the first Start the ticks find no crawler and do
    // nothing.
    Timer1->start(400);
}

httpdown::~httpdown() = default;

httpdown* httpdown::Show()
{
    if (!openDownloader)
        openDownloader = new httpdown();
    openDownloader->show();
    openDownloader->raise();
    openDownloader->activateWindow();
    return openDownloader;
}

httpdown* httpdown::Current() { return openDownloader; }

// Replaces the crawler rather than reusing it, so Stop and Resume reach only the newest one. The
// limits are set before its Start is called, because the crawl begins with them.
void httpdown::Start()
{
    // Read from disk first, so the list of earlier downloads is up to date when the crawl begins.
    httpdownmod::alreadyThisFileT();
    const QString address = urlField->text();
    ht = New<httpdownsock>();
    ht->linkskip = downloaderWhole(linkskipfie);
    ht->maxlay = downloaderWhole(depthfield);
    ht->depthext = downloaderWhole(depthfieldext);
    ht->minw = downloaderWhole(minwfield);
    ht->delaysec = downloaderWhole(delayfield);
    // The one setting that keeps its fraction: "0.5" stays 0.5 here, while the whole-number fields
    // would make it 0.
    ht->delaysecfreq = downloaderNumber(delayfieldfreq);
    ht->minh = downloaderWhole(minhfield);
    ht->Start(address, 0);
}

// The crawler is kept after stopping, since Resume needs it. With no crawl started there is no
// message either.
void httpdown::Stop()
{
    if (!ht)
        return;
    ht->Stop();
    Globals::MessD(QStringLiteral("stopped"), 0);
}

void httpdown::Resume()
{
    if (ht)
        ht->Resume();
}

void httpdown::step()
{
    // A tick that comes while a page is being fetched waits for the next.
    if (ht && !pagefetch::Busy())
        ht->timer();
}
