// The skin generator: draws Zembrio's own skin from resources/skin/manifest
// into the bundle's resources.
//
//   skingen <manifest> <resources folder> <font file>
//
// It replaces the resources' folder "images" with
//   images/<set>/images/<name>.png   grey art, one copy per picture set
//   images/<set>/Colors.txt          the set's 22 skin colours
//   images/masks/masks/<name>.png    black-on-white stencils and masks
// for the sets "1_grey" and "2_White", and writes an empty placement list
// "devplacement.stt". The program colours everything itself from the skin
// colours, so the art is grey (black opaque, white transparent in a mask)
// and carries no alpha. The output depends on the manifest and this program
// alone: the same bytes at every run.
#include "buildtools/skingen/drawing.h"
#include "buildtools/skingen/manifest.h"
#include "buildtools/skingen/skinfiles.h"

#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>

#include <cstdio>

using namespace skingen;

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: skingen <manifest> <resources folder> <font file>\n");
        return 2;
    }
    const QString manifest = QString::fromLocal8Bit(argv[1]);
    const QString resources = QString::fromLocal8Bit(argv[2]);
    if (QFontDatabase::addApplicationFont(QString::fromLocal8Bit(argv[3])) < 0) {
        std::fprintf(stderr, "skingen: cannot load the font %s\n", argv[3]);
        return 1;
    }
    try {
        const std::vector<Row> rows = readManifest(manifest);
        const QString images = resources + QStringLiteral("/images");
        QDir(images).removeRecursively();
        for (const Row& row : rows) try {
            const bool stencil = isStencilKind(row.words[0]);
            if (row.set == QLatin1String(maskSet)) {
                writePicture(images + QStringLiteral("/masks/masks/") + row.name + QStringLiteral(".png"),
                             drawRow(row, 0, stencil));
                continue;
            }
            for (const PictureSet& set : pictureSets) {
                if (row.set != QLatin1String("all") && row.set != QLatin1String(set.name))
                    continue;
                writePicture(images + QLatin1Char('/') + QLatin1String(set.name) + QStringLiteral("/images/") + row.name
                                 + QStringLiteral(".png"),
                             drawRow(row, set.variant, stencil));
            }
        } catch (const ManifestError& e) {
            const QString what = QString::fromUtf8(e.what());
            throw ManifestError(what.startsWith(QLatin1String("line ")) ? e.what()
                                : QStringLiteral("line %1: %2").arg(row.line).arg(what).toStdString());
        }
        writeFile(images + QStringLiteral("/1_grey/Colors.txt"), colorsText(greyColours));
        writeFile(images + QStringLiteral("/2_White/Colors.txt"), colorsText(whiteColours));
        writeFile(resources + QStringLiteral("/devplacement.stt"), emptyPlacements());
        std::printf("skingen: %zu pictures\n", rows.size());
    } catch (const ManifestError& e) {
        std::fprintf(stderr, "skingen: %s: %s\n", argv[1], e.what());
        return 1;
    }
    return 0;
}

