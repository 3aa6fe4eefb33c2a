// Test entry point for headless modules: a QCoreApplication exists for the
// whole run, so code that posts events or reads the application path works.
#include <QCoreApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
