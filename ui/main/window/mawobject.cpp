// The main window object: its one instance, its platform window's initial
// properties and the lookup of its registered controls.
#include "ui/main/maw.h"

#include "ui/kit/windows/macmenu.h"
#include "ui/main/window/mawwindow.h"

platform::Ref<maw> maw::Instance()
{
    if (Globals::mainWindow)
        return Globals::mainWindow;
    const platform::Ref<maw> main = platform::New<maw>();
    Globals::mainWindow = main;
    main->Layout();
    main->CreateControls();
    return main;
}

void maw::Layout()
{
    const auto frame = platform::New<mawwindow>(platform::Self(this));
    window = frame;
    designWidth = 1020;
    designHeight = 724;
    frame->resize(int(designWidth), int(designHeight));
    frame->setMinimumSize(1024, 600);
    frame->setMaximumSize(20000, 32000);
    frame->setWindowTitle(QStringLiteral("Zembrio"));
}

platform::Ref<platform::Object> maw::controlNamed(const QString& name, std::int64_t index) const
{
    for (const RegisteredControl& entry : registeredControls)
        if (entry.name == name && entry.index == index)
            return entry.control;
    return nullptr;
}
