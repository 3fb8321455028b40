// Helpers of the skin tests: the skin manager's state set back to a start
// on a picture set of the generated skin, and a copy of the generated skin
// in a bundle of the test's own, from which a test may take pictures away.
#pragma once

#include "base/globals/skincolors.h"
#include "platform/dictionary.h"
#include "platform/softlib.h"
#include "tests/ui/kit/skinmanager/qstringstream.h"
#include "ui/kit/skin/progrophics.h"
#include "ui/kit/skinmanager/initprefs.h"
#include "ui/kit/skinmanager/skincolours.h"
#include "ui/kit/skinmanager/skinlookup.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace skintest {

inline const QString bundleBin = QStringLiteral(ZEMBRIO_BUNDLE_DIR "/bin");

// A new entry cache and mask folder, no darkening, colourising on, depth
// 32, zoom 1, the set and its colours.
inline void freshSkin(const QString& set = QStringLiteral("1_grey"))
{
    imageModul::giffedict = platform::New<platform::Dictionary>();
    imageModul::maskfolder = nullptr;
    imageModul::HuedPocturesDict = nullptr;
    imageModul::imageoptions.fill(0);
    imageModul::noColorize = false;
    imageModul::bitdepthiSet(0);
    ProGrophics::guizoom2 = 1;
    imageModul::pGiffName = set;
    imageModul::defaultColors(0);
}

// The generated skin copied into <temporary>/Zembrio/Resources/images and
// taken as the program's resources while the object lives.
class SkinCopy {
public:
    SkinCopy()
    {
        const QString source = QStringLiteral(ZEMBRIO_BUNDLE_DIR "/Resources/images");
        QDirIterator files(source, QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString from = files.next();
            const QString to = images() + from.mid(source.size());
            QDir().mkpath(QFileInfo(to).path());
            QFile::copy(from, to);
        }
        QDir().mkpath(folder.path() + QStringLiteral("/Zembrio/bin"));
        platform::SetExecutableDirectory((folder.path() + QStringLiteral("/Zembrio/bin")).toStdString());
    }
    ~SkinCopy()
    {
        platform::SetExecutableDirectory(bundleBin.toStdString());
        imageModul::maskfolder = nullptr;
    }
    SkinCopy(const SkinCopy&) = delete;
    SkinCopy& operator=(const SkinCopy&) = delete;

    QString images() const { return folder.path() + QStringLiteral("/Zembrio/Resources/images"); }
    // Takes the picture away from every folder of the copy.
    void remove(const QString& name) const
    {
        QDirIterator files(images(), {name + QStringLiteral(".png")}, QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext())
            QFile::remove(files.next());
    }

private:
    QTemporaryDir folder;
};

} // namespace skintest
