// The application object, as far as the program has one yet: the user-data
// name, which names the settings folder and the engine's temporary audio
// folder, and whether the start-up has finished.
#pragma once

#include <QString>

class App {
public:
    // "zembrixx", or the custom name start-up reads from beside the bundle.
    QString appname1 = QStringLiteral("zembrixx");
    // Set by the last step of the start-up chain.
    bool LaunchFinished = false;
};

// The one application object.
App& app();
