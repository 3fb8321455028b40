// Tiny movie and sound files for the tests, made by the ffmpeg command from
// its own generated sources (nothing is downloaded). Each returns whether
// the file was made.
#pragma once

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

namespace moviefiles {

inline bool ffmpeg(const QStringList& arguments)
{
    if (QStandardPaths::findExecutable(QStringLiteral("ffmpeg")).isEmpty())
        return false;
    QProcess process;
    process.start(QStringLiteral("ffmpeg"), QStringList{"-loglevel", "error", "-y"} + arguments);
    return process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}

// A movie (MPEG-4 in an .mp4 file) of the lavfi video sources, shown one
// after the other, each given as "source=options" (e.g.
// "color=c=red:s=320x120:d=0.2"), at 25 frames a second, with no sound.
inline bool movie(const QString& path, const QStringList& sources)
{
    QStringList arguments;
    QString chain;
    for (int i = 0; i < sources.size(); ++i) {
        arguments << "-f" << "lavfi" << "-i" << sources[i] + QStringLiteral(":r=25");
        chain += QStringLiteral("[%1:v]").arg(i);
    }
    arguments << "-filter_complex" << chain + QStringLiteral("concat=n=%1:v=1[v]").arg(sources.size()) << "-map"
              << "[v]" << "-c:v" << "mpeg4" << "-q:v" << "2" << "-pix_fmt" << "yuv420p" << path;
    return ffmpeg(arguments);
}

// One second of a tone, optionally with a cover picture (a still video
// stream marked as the attached picture), as the file's format says.
inline bool sound(const QString& path, bool withCover = false)
{
    QStringList arguments{"-f", "lavfi", "-i", "sine=d=1"};
    if (withCover)
        arguments << "-f" << "lavfi" << "-i" << "color=c=green:s=64x64:d=0.04" << "-map" << "0:a" << "-map"
                  << "1:v" << "-c:v" << "mjpeg" << "-frames:v" << "1" << "-disposition:v" << "attached_pic";
    arguments << path;
    return ffmpeg(arguments);
}

// A file of the given bytes (a broken "movie").
inline bool bytes(const QString& path, const QByteArray& content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

} // namespace moviefiles
