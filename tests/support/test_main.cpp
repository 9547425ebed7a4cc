// Test main: starts Qt without a display and keeps every folder the program
// writes to inside one temporary folder per test program.

#include "platform/script_fallback_warnings.h"

#include <QFontDatabase>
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

namespace {

// A started program registers the fonts of its fonts folder with the font
// database; a test that does not release them would change which copy of a
// font the next test draws with. Every test therefore ends with the system
// fonts alone, and a test that needs the program's fonts starts the program.
class ReleaseApplicationFonts : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo&) override { QFontDatabase::removeAllApplicationFonts(); }
};

} // namespace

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
    // As the programs do: words of other scripts are drawn through font
    // fallback, and Qt's warning about it would bury the test output.
    qm::QuietScriptFallbackWarnings();
    TestApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new ReleaseApplicationFonts);
    return RUN_ALL_TESTS();
}
