// Test main: starts Qt without a display and keeps every folder the program
// writes to inside one temporary folder per test program.

#include <QTemporaryDir>

// The widget tests need a QApplication; the rest runs on QGuiApplication.
#ifdef QUILLMARK_TEST_WIDGETS
#include <QApplication>
using TestApplication = QApplication;
#else
#include <QGuiApplication>
using TestApplication = QGuiApplication;
#endif

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir sandbox;
    if (!sandbox.isValid())
        return 3;
    qputenv("QUILLMARK_DATA", (sandbox.path() + QStringLiteral("/data")).toLocal8Bit());
    qputenv("QUILLMARK_DOCUMENTS", (sandbox.path() + QStringLiteral("/documents")).toLocal8Bit());
    qputenv("QUILLMARK_WORK", (sandbox.path() + QStringLiteral("/work")).toLocal8Bit());
    qputenv("HOME", sandbox.path().toLocal8Bit());
    TestApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
