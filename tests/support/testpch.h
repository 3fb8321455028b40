// The headers from outside the project that nearly every test program of
// the application reads: GoogleTest, the standard library's and Qt's most
// used. They are compiled once for all those programs (tests/CMakeLists.txt),
// which saves about a fifth of each program's compile. Only headers that do
// not change belong here: one of the program's own would recompile every test
// whenever it changed.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>
