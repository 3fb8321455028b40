// For interface tests: where their PNG grabs go, one folder per CTest label
// under build/screens/. The program's main (guiapp.cpp) makes the
// QApplication the widgets need.
#pragma once

#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QString>
#include <QTest>

namespace guitest {

// Saves the image as build/screens/<label>/<name>.png; whether it was written.
inline bool saveScreen(const QString& label, const QString& name, const QImage& image)
{
    const QString folder = QStringLiteral(ZEMBRIO_SCREENS_DIR "/") + label;
    QDir().mkpath(folder);
    return image.save(folder + QLatin1Char('/') + name + QStringLiteral(".png"), "PNG");
}

// Handles events until the condition holds, for at most the time given;
// whether it came to hold.
template <class Condition> bool waitUntil(Condition condition, int milliseconds = 3000)
{
    QElapsedTimer elapsed;
    elapsed.start();
    while (!condition()) {
        if (elapsed.elapsed() > milliseconds)
            return false;
        QTest::qWait(5);
    }
    return true;
}

} // namespace guitest
