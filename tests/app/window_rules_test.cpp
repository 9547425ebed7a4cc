// The pure rules of the window: fit zoom, held modifier sets, file filters,
// the version text.

#include "app/host/file_filter.h"
#include "app/viewer/key_rules.h"
#include "app/viewer/zoom_math.h"
#include "app/window/small_windows.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

// The ratio is the smaller of client width over picture width and client height over picture
// height, times 0.98; the bar position is that ratio in percent, rounded and held between 5 and
// 200.
TEST(FitZoom, PicturesFitTheViewerWithinTheBarRange)
{
    const struct {
        QSize picture;
        QSize client;
        int bar;
    } cases[] = {
        {{4000, 3000}, {725, 485}, 16},  // min(0.181, 0.162) x 0.98 = 0.158
        {{100, 100}, {725, 485}, 200},   // 475 % stops at the top of the bar
        {{725, 485}, {725, 485}, 98},    // the 2 % margin
        {{20000, 20000}, {725, 485}, 5}, // 2.4 % stops at the bottom of the bar
        {{1450, 485}, {725, 485}, 49},   // the width decides
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.picture.width() << "x" << c.picture.height());
        EXPECT_EQ(ZoomBarPosition(FitZoomRatio(c.picture, c.client)), c.bar);
    }
    // The bar position 16 alone would accept a wide span of ratios, so the ratio itself is checked
    // before rounding: 485 / 3000 x 0.98 = 0.1584.
    EXPECT_NEAR(FitZoomRatio({4000, 3000}, {725, 485}), 0.1585, 0.0005);
    // A default QSize is -1 by -1, not 0 by 0, so the guard for a missing picture has to catch
    // negative sides as well as a division by zero.
    EXPECT_EQ(FitZoomRatio({}, {725, 485}), 0.0) << "no picture, no ratio";
    // 0.125 has an exact binary form, so this is a true tie at 12.5; rounding halves upwards would
    // give 13.
    EXPECT_EQ(ZoomBarPosition(0.125), 12) << "halves go to the even neighbour";
}

// The held modifiers are compared as a whole set, not tested bit by bit, so one extra modifier or
// mouse button turns a named state into Other.
TEST(KeyRules, ModifiersMustBeExactlyTheNamedSet)
{
    const auto ctrl = Qt::ControlModifier;
    EXPECT_EQ(ClassifyHeld(ctrl, Qt::NoButton), HeldKeys::CtrlAlone);
    // Qt adds KeypadModifier to keys from the numeric pad, so that flag has to be dropped before
    // the set is compared.
    EXPECT_EQ(ClassifyHeld(ctrl | Qt::KeypadModifier, Qt::NoButton), HeldKeys::CtrlAlone) << "keypad is no key";
    EXPECT_EQ(ClassifyHeld(ctrl | Qt::ShiftModifier, Qt::NoButton), HeldKeys::Other);
    EXPECT_EQ(ClassifyHeld(ctrl, Qt::LeftButton), HeldKeys::Other) << "a held mouse button counts";
    EXPECT_EQ(ClassifyHeld(Qt::AltModifier, Qt::NoButton), HeldKeys::AltAlone);
    EXPECT_EQ(ClassifyHeld(Qt::ShiftModifier, Qt::NoButton), HeldKeys::ShiftAlone);
    EXPECT_EQ(ClassifyHeld(Qt::NoModifier, Qt::NoButton), HeldKeys::Nothing);
}

TEST(KeyRules, CommandsOfTheKeys)
{
    using A = KeyDownActions;
    const auto ctrl = Qt::ControlModifier;
    const struct {
        const char* what;
        int key;
        Qt::KeyboardModifiers modifiers;
        Qt::MouseButtons buttons;
        ShownPage page;
        // A pointer to the one flag the key press should set, with nullptr for a press that should
        // do nothing. Ctrl+Z appears with three pages because the page decides between undoViewer,
        // undoMask and no undo.
        bool A::*expected;
    } cases[] = {
        {"Ctrl+S saves on any tab", Qt::Key_S, ctrl, Qt::NoButton, ShownPage::Other, &A::savePicture},
        {"Ctrl+O opens a picture", Qt::Key_O, ctrl, Qt::NoButton, ShownPage::Viewer, &A::openPicture},
        {"Ctrl+P prints", Qt::Key_P, ctrl, Qt::NoButton, ShownPage::Viewer, &A::printPicture},
        {"Ctrl+Z on the viewer", Qt::Key_Z, ctrl, Qt::NoButton, ShownPage::Viewer, &A::undoViewer},
        {"Ctrl+Z on the mask", Qt::Key_Z, ctrl, Qt::NoButton, ShownPage::Mask, &A::undoMask},
        {"Ctrl alone: selection mode", Qt::Key_Control, ctrl, Qt::NoButton, ShownPage::Viewer, &A::ctrlMode},
        {"Alt alone: inspection box", Qt::Key_Alt, Qt::AltModifier, Qt::NoButton, ShownPage::Viewer, &A::showFactBox},
        {"Shift alone: erasing", Qt::Key_Shift, Qt::ShiftModifier, Qt::NoButton, ShownPage::Mask, &A::eraseMode},
        {"Ctrl+Shift+S: nothing", Qt::Key_S, ctrl | Qt::ShiftModifier, Qt::NoButton, ShownPage::Viewer, nullptr},
        {"Ctrl+S with a button held: nothing", Qt::Key_S, ctrl, Qt::LeftButton, ShownPage::Viewer, nullptr},
        {"Ctrl+Z on the text page: only the mode", Qt::Key_Z, ctrl, Qt::NoButton, ShownPage::Other, &A::ctrlMode},
        {"S alone: nothing", Qt::Key_S, Qt::NoModifier, Qt::NoButton, ShownPage::Viewer, nullptr},
    };
    // Each case is checked against this whole list, so a flag that is set by mistake fails too. A
    // new flag in KeyDownActions is checked only once it is added here.
    bool A::*all[] = {&A::undoMask,     &A::eraseMode,   &A::undoViewer, &A::openPicture,
                      &A::printPicture, &A::savePicture, &A::ctrlMode,   &A::showFactBox};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const A a = FormKeyDownActions(c.key, c.modifiers, c.buttons, c.page);
        // For Ctrl+S this expects savePicture and ctrlMode to be true and the other six false. For
        // Ctrl+Shift+S the expected pointer is null and matches no field, so all eight must be
        // false.
        for (bool A::*field : all) {
            // Every command with Ctrl alone also starts the selection mode.
            const bool expected = field == c.expected || (field == &A::ctrlMode && c.expected && c.modifiers == ctrl &&
                                                          c.buttons == Qt::NoButton);
            EXPECT_EQ(a.*field, expected);
        }
    }
}

// A design filter is a chain of caption and pattern pairs split by bars. The patterns go into
// brackets with spaces for semicolons, and a bracketed part already in the caption is replaced,
// not doubled: "JPEG (*.jpg)" with "*.jpg;*.jpeg" gives "JPEG (*.jpg *.jpeg)". A caption with an
// empty pattern yields no entry, and an empty design yields an empty list.
TEST(FileFilters, DesignFiltersBecomeQtFilters)
{
    const struct {
        const char* design;
        QStringList qt;
    } cases[] = {
        {"Text files (*.txt)|*.txt|All files|*.*", {"Text files (*.txt)", "All files (*.*)"}},
        {"Pictures|*.jpg;*.png", {"Pictures (*.jpg *.png)"}},
        {"JPEG (*.jpg)|*.jpg;*.jpeg", {"JPEG (*.jpg *.jpeg)"}},
        {"Quillmark raw data files (*.dat)|*.dat", {"Quillmark raw data files (*.dat)"}},
        {"Broken|", {}},
        {"", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.design);
        EXPECT_EQ(QtFileFilters(QString::fromLatin1(c.design)), c.qt);
    }
}

// The third part of the version is left out of the text, and a missing fourth part reads as build
// 0, so "6.2" still gives a complete text.
TEST(AboutWindow, VersionTextTakesParts124)
{
    EXPECT_EQ(VersionText(QStringLiteral("5.0.0.146")), QStringLiteral("v5.0 build 146"));
    EXPECT_EQ(VersionText(QStringLiteral("6.2")), QStringLiteral("v6.2 build 0"));
}

} // namespace
} // namespace qm
