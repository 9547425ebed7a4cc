/*
 * Drives the colour scheme and colour effect groups as a person would and checks both the program
 * state and the painted pixels. Each test creates a group on q() through the binder, finds its
 * widgets by type or object name, and sends them signals or mouse events. Answers to colour
 * dialogs are queued in the host before the press that opens the dialog.
 */
#include "app/binding/control_binder.h"
#include "app/colour/colour_groups.h"
#include "app/colour/colour_widgets.h"
#include "core/colour/colour_effect.h"
#include "core/colour/word_colour.h"
#include "support/quillmark_fixture.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QMouseEvent>

#include <memory>

namespace qm::test {
namespace {

// Sends a left-button press or release at `at` (widget pixels) to `w`.
void mouse(QWidget* w, QEvent::Type type, QPoint at)
{
    // Qt reports the buttons as they are after the event: a press includes the left button, its
    // release no longer does.
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, QPointF(at), w->mapToGlobal(QPointF(at)), Qt::LeftButton, held, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &event);
}

class ColourGroupsTest : public QuillmarkFixture {
protected:
    void SetUp() override
    {
        // The base set-up comes first because the binder is made on q().
        QuillmarkFixture::SetUp();
        binder = std::make_unique<ControlBinder>(q());
    }
    // Saves a grab of `w` for a person to look at when QUILLMARK_GRAB_DIR is set.
    static void grab(QWidget* w, const char* name)
    {
        const QByteArray folder = qgetenv("QUILLMARK_GRAB_DIR");
        if (!folder.isEmpty())
            w->grab().save(QString::fromLocal8Bit(folder) + u'/' + QLatin1String(name));
    }
    std::unique_ptr<ControlBinder> binder;
    // Declared after the binder and so destroyed before it: widgets that are children of `parent`
    // go while their binder still exists.
    QWidget parent;
};

TEST_F(ColourGroupsTest, SchemeGroupRebuildsTheSchemeAndShowsItsPreview)
{
    QWidget* group = createColourSchemeGroup(q(), *binder, &parent);
    group->resize(298, 160);
    auto* type = group->findChild<QComboBox*>();
    auto* preview = group->findChild<ModelImageLabel*>(QStringLiteral("SchemeImg32"));
    ASSERT_TRUE(type && preview);
    EXPECT_EQ(type->count(), 6);
    type->setCurrentIndex(3); // a person's choice of "Tetrad"
    // Qt sends activated only for a person's choice, not for setCurrentIndex, so the test sends it
    // itself.
    emit type->activated(3);
    EXPECT_EQ(q().SchemeGroupCount, 4);
    const QImage shown = preview->pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(shown.size(), QSize(149, 30));
    // The two points lie near the left and right ends of the 149 pixel wide preview, where entries
    // 1 and 16 of the scheme are expected.
    EXPECT_EQ(shown.pixel(2, 2), ToArgb(q().SchemeColours[1]));
    EXPECT_EQ(shown.pixel(140, 2), ToArgb(q().SchemeColours[16]));
    grab(group, "scheme_group.png");
}

TEST_F(ColourGroupsTest, DraggingOnTheHueBarSetsTheBaseHue)
{
    QWidget* group = createColourSchemeGroup(q(), *binder, &parent);
    auto* box = group->findChild<HsvBoxWidget*>(QStringLiteral("SchemeHSVBox"));
    ASSERT_TRUE(box);
    box->resize(130, 100);
    mouse(box, QEvent::MouseButtonPress, QPoint(125, 50));
    // Rows 0 to 99 of the 100 pixel high box span hues 0 to 359, so row 50 gives 17950 / 99, cut
    // to 181.
    EXPECT_EQ(q().SchemeHSVBox.hue(), 50 * 359 / 99);
    mouse(box, QEvent::MouseButtonRelease, QPoint(125, 50));
    EXPECT_EQ(q().ColorShiftLbl.text(), QStringLiteral("30°"));
}

TEST_F(ColourGroupsTest, EffectPatchesOpenTheirColourDialogs)
{
    QWidget* group = createColourEffectGroup(q(), *binder, &parent);
    group->resize(298, 140);
    auto* fade = group->findChild<ModelImageLabel*>(QStringLiteral("FillColor"));
    auto* base = group->findChild<SwatchWidget*>(QStringLiteral("BaseColor"));
    ASSERT_TRUE(fade && base);
    host.colourAnswers.push_back(0x0000FFu);
    mouse(fade, QEvent::MouseButtonPress, QPoint(5, 5));
    EXPECT_EQ(q().FxColour, 0x0000FFu);
    // Qt hands an ignored mouse press on to the parent widget. The panel staying white shows that
    // the patch kept the press to itself.
    EXPECT_EQ(q().Panel11.colour(), 0xFFFFFFu) << "the press reached the background too";
    const QImage strip = fade->pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
    // The strip has to be repainted with the new colour: this pixel is its fade at 167/171, about
    // 0.977.
    EXPECT_EQ(strip.pixel(1, 1), ToArgb(EffectFadeColour(0x0000FFu, 167.0f / 171.0f, false, false)));
    host.colourAnswers.push_back(0x00AA00u);
    mouse(base, QEvent::MouseButtonPress, QPoint(5, 5));
    EXPECT_EQ(q().BaseColor.colour(), 0x00AA00u);
    // The state alone would not prove that the swatch is redrawn, so its palette is checked too:
    // 0x00AA00 has 0xAA in the middle byte, which is green.
    EXPECT_EQ(base->palette().color(QPalette::Window), QColor(0, 0xAA, 0));
    grab(group, "effect_group.png");
}

} // namespace
} // namespace qm::test
