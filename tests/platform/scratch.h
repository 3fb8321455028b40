// Folders and files for the file tests, below the test's temporary HOME.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <gtest/gtest.h>

#include "platform/folderitem.h"

// The path of an empty folder of that name, made anew.
inline QString scratchPath(const QString& name)
{
    const QString path = QDir::homePath() + QLatin1Char('/') + name;
    QDir(path).removeRecursively();
    QDir().mkpath(path);
    return path;
}

// An empty folder of that name, made anew.
inline platform::FolderItem scratchFolder(const char* name)
{
    return platform::FolderItem(scratchPath(QString::fromUtf8(name)));
}

inline void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
}

// Empty when the file cannot be read.
inline QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
