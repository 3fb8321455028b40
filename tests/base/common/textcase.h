// A row of the text tests' tables: the call as written, the text it gave and
// the text expected.
#pragma once

#include <QString>

struct TextCase {
    const char* call;
    QString text;
    const char* expected;
};
