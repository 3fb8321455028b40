#include "ui/dialogs/forgotwin.h"

#include "base/common/texthelpers.h"
#include "base/values/midiproperty.h"
#include "input/keys/keybmod.h"
#include "model/effects/efftypes.h"
#include "platform/exceptions.h"
#include "ui/kit/dialogs/sharedwindow.h"
#include "ui/kit/skinmanager/skincolours.h"

#include <QFont>
#include <QLabel>
#include <QPalette>

namespace {

constexpr int plainBox = 4;

QColor qcolour(platform::Color c) { return QColor(c.red, c.green, c.blue); }

// The name of the effect parameter an effect mapping drives: by type (ind 1
// below 50) its parameter ind 3; for the knob selectors the parameter of
// that number of the chain's effect at the knob's position; "" when none.
QString parameterName(const platform::Ref<MidiProperty>& mapping)
{
    const std::int64_t selector = mapping->ind[1];
    const std::int64_t param = mapping->ind[3];
    try {
        if (selector >= 0 && selector < 50)
            return effm::paramName(selector, param);
        return QString();
    } catch (const platform::RuntimeException&) {
        return QString();
    }
}

} // namespace

forgotwin::forgotwin() : windowm(plainBox)
{
    setWindowTitle(QStringLiteral("Zembrio"));
    setFixedSize(457, 111);
    Label1 = new QLabel(this);
    Label1->setGeometry(16, 15, 424, 83);
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label1->setTextInteractionFlags(Qt::NoTextInteraction);
    Label1->setAttribute(Qt::WA_TransparentForMouseEvents);
    QFont font = Label1->font();
    font.setPointSize(13);
    font.setBold(false);
    font.setItalic(false);
    font.setUnderline(false);
    Label1->setFont(font);
    Timer1.setSingleShot(true);
    Timer1.setInterval(200);
    QObject::connect(&Timer1, &QTimer::timeout, Label1, [this] { Label1->clear(); });
}

forgotwin::~forgotwin()
{
    if (keybmod::forgotwin == this)
        keybmod::forgotwin = nullptr;
}

forgotwin* forgotwin::instance() { return SharedWindow<forgotwin>::instance(); }

bool forgotwin::exists() { return SharedWindow<forgotwin>::exists(); }

void forgotwin::Construct()
{
    keybmod::forgotwinopen = true;
    keybmod::forgotwin = this;
    QPalette colours = palette();
    colours.setColor(QPalette::Window, qcolour(imageModul::window_backcolor()));
    setPalette(colours);
    setAutoFillBackground(true);
    QPalette text = Label1->palette();
    text.setColor(QPalette::WindowText, qcolour(imageModul::iconColor()));
    Label1->setPalette(text);
}

void forgotwin::display(const QString& text, std::int64_t append)
{
    Timer1.stop();
    labte = append == 0 ? text : labte + QLatin1Char('\n') + text;
    Label1->setText(labte);
}

void forgotwin::Update(const platform::Ref<KeyShortcutContainer>&, const QString& name, std::int64_t append)
{
    display(name, append);
}

void forgotwin::Update(const platform::Ref<MidiProperty>& mapping, const QString& name, std::int64_t append)
{
    if (MoreGlobals::leftIs(name, QStringLiteral("Effects:")) && mapping)
        display(name + QLatin1Char('|') + parameterName(mapping), append);
    else
        display(name, append);
}

void forgotwin::Reset()
{
    labte.clear();
    Label1->clear();
}

void forgotwin::Resettimer() { Timer1.start(); }

bool forgotwin::cancelClose(bool)
{
    keybmod::forgotwinopen = false;
    return false;
}

bool forgotwin::keyDown(const QString&)
{
    Resettimer();
    return false;
}

bool forgotwin::mousedown(std::int64_t, std::int64_t)
{
    close();
    return true;
}

void forgotwin::Closed()
{
    keybmod::forgotwinopen = false;
    if (keybmod::forgotwin == this)
        keybmod::forgotwin = nullptr;
    SharedWindow<forgotwin>::ended(this);
}
