// Test entry point for widget code: a QApplication on the offscreen platform
// unless the caller chose another one.
#include "platform/cli/headless.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    platform::cli::ChooseWindowlessPlatform();
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
