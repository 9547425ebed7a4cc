// Every panel shows its models as they stand, at its design size, without
// clipped captions; the shots are written for a look when asked for.

#include "app/panels/panel_fixture.h"
#include "app/panels/widgets/image_label.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>

namespace qm::test {
namespace {

struct PanelCase {
    ToolPanel panel;
    int minimumBound; // controls the panel must show at least (a guard against an empty panel)
};

// Names the case in test output.
void PrintTo(const PanelCase& c, std::ostream* os)
{
    *os << toolPanelInfo(c.panel).panel;
}

constexpr PanelCase kPanels[] = {
    {ToolPanel::Shape, 14}, {ToolPanel::Colours, 35}, {ToolPanel::Picture, 8},   {ToolPanel::Video, 28},
    {ToolPanel::Extra, 25}, {ToolPanel::Bended, 12},  {ToolPanel::Supersize, 6}, {ToolPanel::Preferences, 4},
};

// Expects the widget to show the state of its model.
void expectShows(QWidget* w, Control* c)
{
    if (auto* box = dynamic_cast<CheckBox*>(c); box && qobject_cast<QCheckBox*>(w)) {
        EXPECT_EQ(qobject_cast<QCheckBox*>(w)->isChecked(), box->checked());
        EXPECT_EQ(qobject_cast<QCheckBox*>(w)->text(), widgetCaption(box->caption()));
    } else if (auto* radio = dynamic_cast<RadioButton*>(c)) {
        EXPECT_EQ(qobject_cast<QRadioButton*>(w)->isChecked(), radio->checked());
    } else if (auto* slider = dynamic_cast<Slider*>(c); slider && qobject_cast<QSlider*>(w)) {
        auto* s = qobject_cast<QSlider*>(w);
        EXPECT_EQ(s->value(), slider->position());
        EXPECT_EQ(s->minimum(), slider->min());
        EXPECT_EQ(s->maximum(), slider->max());
    } else if (auto* combo = dynamic_cast<ComboBox*>(c)) {
        EXPECT_EQ(qobject_cast<QComboBox*>(w)->count(), combo->count());
        EXPECT_EQ(qobject_cast<QComboBox*>(w)->currentIndex(), combo->itemIndex());
    } else if (auto* edit = dynamic_cast<EditField*>(c)) {
        EXPECT_EQ(qobject_cast<QLineEdit*>(w)->text(), edit->text());
    } else if (auto* number = dynamic_cast<NumberField*>(c)) {
        EXPECT_EQ(qobject_cast<QSpinBox*>(w)->value(), number->value());
    } else if (auto* label = dynamic_cast<Label*>(c)) {
        EXPECT_EQ(qobject_cast<QLabel*>(w)->text(), label->text());
    } else if (auto* button = dynamic_cast<Button*>(c)) {
        EXPECT_EQ(qobject_cast<QAbstractButton*>(w)->text(), widgetCaption(button->caption()));
    } else if (auto* picture = dynamic_cast<ImageView*>(c); picture && !picture->image().isNull()) {
        auto* shown = qobject_cast<QLabel*>(w);
        ASSERT_NE(shown, nullptr);
        EXPECT_FALSE(shown->pixmap().isNull()) << "picture not shown";
    }
    EXPECT_EQ(w->isEnabled(), c->enabled());
}

// Checks every widget named after a control against the control's model;
// returns how many widgets were checked.
int expectWidgetsShowModels(QWidget* panel, const ControlRegistry& controls)
{
    int checked = 0;
    for (Control* c : controls.allControls()) {
        if (QWidget* w = panel->findChild<QWidget*>(c->name())) {
            SCOPED_TRACE(c->name().toStdString());
            expectShows(w, c);
            ++checked;
        }
    }
    return checked;
}

// A caption is clipped when its widget got less room than its text needs.
void expectNoClippedCaptions(QWidget* panel)
{
    for (QWidget* w : panel->findChildren<QWidget*>()) {
        if (!w->isVisible() || w->objectName().isEmpty())
            continue;
        const bool captioned =
            qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w) || qobject_cast<QPushButton*>(w) ||
            (qobject_cast<QLabel*>(w) && !qobject_cast<ImageLabel*>(w) && !qobject_cast<QLabel*>(w)->wordWrap());
        if (captioned) {
            EXPECT_GE(w->width(), w->minimumSizeHint().width()) << w->objectName().toStdString() << " is clipped";
        }
    }
}

void saveShot(QWidget* panel, const QString& name)
{
    // QUILLMARK_PANEL_SHOTS names a folder for pictures of the panels, to look at.
    const QString folder = qEnvironmentVariable("QUILLMARK_PANEL_SHOTS");
    if (!folder.isEmpty() && QDir().mkpath(folder))
        panel->window()->grab().save(folder + u'/' + name + QStringLiteral(".png"));
}

class PanelValuesTest : public PanelFixture, public ::testing::WithParamInterface<PanelCase> {};

TEST_P(PanelValuesTest, ShowsEveryModelAtItsDesignSizeWithoutClipping)
{
    const PanelCase c = GetParam();
    QWidget* panel = showPanel(c.panel);
    EXPECT_EQ(panel->objectName(), QLatin1String(toolPanelInfo(c.panel).panel));
    EXPECT_GE(expectWidgetsShowModels(panel, q()), c.minimumBound);
    expectNoClippedCaptions(panel);
    // Nothing is cut off at the bottom: the layout fits the design height.
    EXPECT_LE(panel->minimumSizeHint().height(), toolPanelInfo(c.panel).designSize.height());
    saveShot(panel, QLatin1String(toolPanelInfo(c.panel).panel));
}

INSTANTIATE_TEST_SUITE_P(AllPanels, PanelValuesTest, ::testing::ValuesIn(kPanels),
                         [](const auto& param) { return std::string(toolPanelInfo(param.param.panel).panel); });

TEST_F(PanelFixture, TextPageShowsItsModels)
{
    QWidget* page = showTextPage();
    EXPECT_EQ(page->objectName(), QStringLiteral("TabTekst"));
    EXPECT_GE(expectWidgetsShowModels(page, q()), 29);
    expectNoClippedCaptions(page);
    saveShot(page, QStringLiteral("TabTekst"));
}

} // namespace
} // namespace qm::test
