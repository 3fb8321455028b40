// main() of interface test programs: GoogleTest inside a QApplication, the
// program's resources taken from the bundle as the program takes them.
#include "platform/softlib.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    platform::SetExecutableDirectory(ZEMBRIO_GUI_BUNDLE_BIN);
    QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
