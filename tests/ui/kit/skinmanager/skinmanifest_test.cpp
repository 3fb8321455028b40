// The generated skin against the code: every picture name the sources pass
// as a literal to the lookup, and every name the code composes, has a row
// in the manifest; every row is in the bundle at its size in both picture
// sets; both sets' colour files hold 22 colours.
#include "tests/platform/qstring_printer.h"
#include "tests/ui/kit/skinmanager/qstringstream.h"

#include <QDirIterator>
#include <QProcess>
#include <QTemporaryDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QSet>
#include <QSize>
#include <QStringList>
#include <QTextStream>

#include <gtest/gtest.h>

#include <map>

namespace {

// The set is "masks", "all" or the folder name of a single picture set, and it decides where the
// picture is looked for. The size is width by height in pixels, as the manifest states it.
struct Row {
    QString set;
    QSize size;
};

const QString imagesRoot = QStringLiteral(ZEMBRIO_BUNDLE_DIR "/Resources/images");
const QStringList pictureSets = {QStringLiteral("1_grey"), QStringLiteral("2_White")};

// Name -> set and size; names compare ignoring letter case.
std::map<QString, Row> manifest()
{
    // A row is split at white space into name, set, width, height and the drawing details. "dpoint
    // masks 9 9 disc 0" becomes the key "dpoint" with the set "masks" and the size 9 by 9; what
    // follows the height is not kept.
    std::map<QString, Row> rows;
    QFile file(QStringLiteral(ZEMBRIO_SOURCE_DIR "/resources/skin/manifest"));
    // EXPECT is used because ASSERT returns without a value and does not compile in a function
    // that returns a map. The callers guard against an empty result with their own checks.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList fields = line.split(QRegularExpression(QStringLiteral("\\s+")));
        // A short row is reported and then skipped, since reading fields[3] of it would run past
        // the list.
        EXPECT_GE(fields.size(), 5) << line;
        if (fields.size() < 5)
            continue;
        // The key is in lower case, so a lookup must lower its name too. A repeated name replaces
        // the earlier row, and a size that is not a number becomes 0, which the comparison with
        // the real picture then shows.
        rows[fields[0].toLower()] = {fields[1], QSize(fields[2].toInt(), fields[3].toInt())};
    }
    return rows;
}

// The names the sources pass to giffe, giff, giffAsIcone and giffAsIcon as
// literals (the name and a literal mask name), with the file they are in.
std::map<QString, QString> namesInSources()
{
    // Group 1 is the name, group 2 the optional mask. The word boundary keeps out longer
    // identifiers that merely end in giff, and white space may include line breaks, so wrapped
    // calls match too. The raw string needs the delimiter "re" because the pattern itself contains
    // a bracket followed by a quote. A name passed in a variable does not match, which is why
    // composedNames exists.
    static const QRegularExpression call(QStringLiteral(
        R"re(\bgiff(?:e|AsIcone?)?\(\s*QStringLiteral\("([^"]+)"\)(?:\s*,\s*QStringLiteral\("([^"]*)"\))?)re"));
    std::map<QString, QString> names;
    for (const char* folder : {"app", "ui", "tools", "pictures", "media", "input", "recording", "composition"}) {
        QDirIterator files(QStringLiteral(ZEMBRIO_SOURCE_DIR "/") + QLatin1String(folder),
                           {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString path = files.next();
            QFile source(path);
            // A file that cannot be opened is passed over without failing the test.
            if (!source.open(QIODevice::ReadOnly))
                continue;
            const QString text = QString::fromUtf8(source.readAll());
            for (auto match = call.globalMatch(text); match.hasNext();) {
                const auto found = match.next();
                QString name = found.captured(1);
                // The name keeps its spelling here and is lowered only at the lookup. When several
                // files ask for the same name, the last one scanned is the one named in a failure.
                names[name] = path;
                // The mask "+mask" is short for the picture's own name with "mask" added, so
                // "dpoint" with "+mask" needs a row "dpointmask". Another mask text is a picture
                // name in its own right, and an absent or empty one adds nothing.
                if (const QString mask = found.captured(2); !mask.isEmpty())
                    names[mask.compare(QStringLiteral("+mask"), Qt::CaseInsensitive) == 0 ? name + QStringLiteral("mask")
                                                                                           : mask] = path;
            }
        }
    }
    return names;
}

// Names the code composes at run time: the digit glyphs of the digit sets,
// the alphabet bar's entries and the composition lists' row marks.
QStringList composedNames()
{
    QStringList names;
    // The two digit sets give 26 names, digit0 to digit12 and smalldigit0 to smalldigit12.
    for (int i = 0; i <= 12; ++i) {
        names << QStringLiteral("digit%1").arg(i) << QStringLiteral("smalldigit%1").arg(i);
    }
    // The bar's entries run from "daic" to "dzic", with "d12ic" as the one entry that is not a
    // letter and so stands outside the loop.
    names << QStringLiteral("d12ic");
    for (char letter = 'a'; letter <= 'z'; ++letter)
        names << QStringLiteral("d%1ic").arg(QLatin1Char(letter));
    for (const char* mark : {"L", "D", "S", "M"})
        names << QStringLiteral("icon_box_") + QLatin1String(mark);
    return names;
}

QString fileName(const QString& name)
{
    // A leading question mark is swapped for "full_", so "?nvmixer" is looked up as
    // "full_nvmixer". Other names pass through unchanged.
    return name.startsWith(QLatin1Char('?')) ? QStringLiteral("full_") + name.mid(1) : name;
}

} // namespace

TEST(SkinManifest, EveryNameTheCodeAsksForHasARow)
{
    const auto rows = manifest();
    const auto literal = namesInSources();
    // Without this floor a renamed lookup function would leave the scan empty, and the loop below
    // would pass without checking a single name.
    ASSERT_GT(literal.size(), 100u) << "the scan of the sources finds the lookups";
    for (const auto& [name, path] : literal)
        EXPECT_TRUE(rows.count(fileName(name).toLower())) << name << " asked for in " << path;
    for (const QString& name : composedNames())
        EXPECT_TRUE(rows.count(name.toLower())) << name;
    // These two are checked whether or not the scan meets them as literals.
    for (const char* name : {"?nvmixer", "?nvmixerb"})
        EXPECT_TRUE(rows.count(fileName(QString::fromLatin1(name)).toLower())) << name;
}

TEST(SkinManifest, EveryRowIsInTheBundleAtItsSizeInBothSets)
{
    const auto rows = manifest();
    // This stops the test when the manifest was not read, as the loop over no rows would otherwise
    // pass.
    ASSERT_GT(rows.size(), 200u);
    for (const auto& [name, row] : rows) {
        QStringList folders;
        // Masks lie in one folder shared by the sets. A row for "all" must be found in both set
        // folders, and any other value is taken as the name of the one set that holds the picture.
        if (row.set == QStringLiteral("masks"))
            folders << imagesRoot + QStringLiteral("/masks/masks");
        else if (row.set == QStringLiteral("all"))
            for (const QString& set : pictureSets)
                folders << imagesRoot + QLatin1Char('/') + set + QStringLiteral("/images");
        else
            folders << imagesRoot + QLatin1Char('/') + row.set + QStringLiteral("/images");
        for (const QString& folder : folders) {
            // The bundle keeps the manifest's spelling; find it ignoring case.
            QDirIterator match(folder, {name + QStringLiteral(".png")}, QDir::Files);
            // The assertion must come before match.next(), which needs an entry to return. It ends
            // the whole test at the first missing picture.
            ASSERT_TRUE(match.hasNext()) << name << " missing in " << folder;
            // A file that cannot be decoded gives a null image of size 0 by 0, so the size check
            // also catches damaged pictures.
            const QImage picture(match.next());
            EXPECT_EQ(picture.size(), row.size) << name << " in " << folder;
            EXPECT_FALSE(picture.hasAlphaChannel()) << name << ": masks are separate files";
        }
    }
}

TEST(SkinManifest, BothSetsHoldTwentyTwoColours)
{
    for (const QString& set : pictureSets) {
        QFile file(imagesRoot + QLatin1Char('/') + set + QStringLiteral("/Colors.txt"));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text)) << set;
        // Skipping empty parts drops the piece after a final line break, so it does not count as a
        // line.
        const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // The heading and 22 colours make 23 lines. Further lines are allowed and not looked at.
        ASSERT_GE(lines.size(), 23) << set;
        EXPECT_EQ(lines[0], QStringLiteral("R,G,B 0-255"));
        // The heading takes index 0, so colour i sits at index i, which is line i + 1 counted from
        // one, as the messages give it.
        for (int i = 1; i <= 22; ++i) {
            const QStringList channels = lines[i].split(QLatin1Char(','));
            ASSERT_EQ(channels.size(), 3) << set << " line " << i + 1;
            for (const QString& channel : channels) {
                // The flag tells a real 0 from text that is no number, for which toInt also
                // returns 0.
                bool number = false;
                const int value = channel.toInt(&number);
                EXPECT_TRUE(number && value >= 0 && value <= 255) << set << " line " << i + 1 << ": " << lines[i];
            }
        }
    }
}

namespace {

// Runs the generator on the manifest into the resources folder; its exit
// code and what it wrote to the error stream.
std::pair<int, QString> generate(const QString& manifestFile, const QString& resources)
{
    QProcess generator;
    // The generator inherits the test's environment with one variable replaced. Turning leak
    // detection off keeps a leak report at exit from changing the exit code, which the tests read
    // as the generator's verdict.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
    generator.setProcessEnvironment(environment);
    generator.start(QStringLiteral(ZEMBRIO_SKINGEN), {manifestFile, resources, QStringLiteral(ZEMBRIO_SKIN_FONT)});
    // The wait also returns false when the program could not be started. The exit code means
    // something only once the process has finished, so this has to come first.
    EXPECT_TRUE(generator.waitForFinished(60000));
    return {generator.exitCode(), QString::fromLocal8Bit(generator.readAllStandardError())};
}

// Relative path -> bytes of every file below the folder.
std::map<QString, QByteArray> contents(const QString& folder)
{
    std::map<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        // Cutting off the folder leaves a key such as "/masks/masks/dpoint.png", so trees below
        // different roots can be compared directly.
        files[path.mid(folder.size())] = file.readAll();
    }
    return files;
}

} // namespace

TEST(SkinGenerator, DrawsTheSameBytesAsTheBundleHolds)
{
    QTemporaryDir resources;
    const auto [code, errors] = generate(QStringLiteral(ZEMBRIO_SOURCE_DIR "/resources/skin/manifest"), resources.path());
    ASSERT_EQ(code, 0) << errors;
    const auto drawn = contents(resources.path() + QStringLiteral("/images"));
    const auto shipped = contents(imagesRoot);
    // Two empty folders would also compare equal, hence the lower bound on the count.
    EXPECT_GT(drawn.size(), 300u);
    // Comparing the maps covers names and bytes together, so a file that exists on one side only
    // fails as well.
    EXPECT_TRUE(drawn == shipped) << "a second run gives the same files with the same bytes";
    // The placements file is written beside the images folder, outside what contents() collected,
    // and is therefore compared by itself.
    QFile placements(resources.path() + QStringLiteral("/devplacement.stt"));
    ASSERT_TRUE(placements.open(QIODevice::ReadOnly));
    QFile shippedPlacements(QStringLiteral(ZEMBRIO_BUNDLE_DIR "/Resources/devplacement.stt"));
    ASSERT_TRUE(shippedPlacements.open(QIODevice::ReadOnly));
    EXPECT_EQ(placements.readAll(), shippedPlacements.readAll());
}

TEST(SkinGenerator, ABadRowIsReportedWithItsLine)
{
    struct Case {
        const char* row;
        const char* says;
    };
    for (const Case& c : {Case{"dplaybutton all 10 x flat 128", "line 2"}, Case{"dpoint masks 9 9 nosuchkind", "line 2"},
                          Case{"dpoint elsewhere 9 9 disc 0", "line 2"}, Case{"dpoint", "line 2"}}) {
        QTemporaryDir folder;
        const QString manifestFile = folder.path() + QStringLiteral("/manifest");
        QFile file(manifestFile);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray("# a comment\n") + c.row + "\n");
        // Closing writes out the buffered text before the generator, a separate process, reads the
        // file.
        file.close();
        const auto [code, errors] = generate(manifestFile, folder.path() + QStringLiteral("/out"));
        EXPECT_NE(code, 0) << c.row;
        EXPECT_TRUE(errors.contains(QLatin1String(c.says))) << c.row << ": " << errors;
    }
}
