// The three panels of the educational layout, shown one at a time in the tool
// window: size and shape (five sliders), colours (palette, background and the
// picture thumbnails) and text (the pupils' own words).

#include "app/binding/control_binder.h"
#include "app/edu/thumbnail_strip.h"
#include "app/panels/panel_builders.h"
#include "app/panels/panel_kit.h"
#include "app/panels/widgets/colour_swatch_button.h"
#include "app/panels/widgets/grid_view.h"
#include "app/panels/widgets/image_label.h"
#include "core/state/quillmark.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QSlider>
#include <QVBoxLayout>

namespace qm {

namespace {

// Language text educational `key` without its leading blanks.
QString eduText(const Quillmark& q, int key)
{
    // trimmed cuts the blanks at both ends, once widgetCaption has turned the language text into a
    // caption.
    return widgetCaption(q.lang.educational(key)).trimmed();
}

// A plain caption from the section "educational" that follows the language.
QLabel* eduCaption(PanelKit& kit, int key, const char* name)
{
    auto* label = new QLabel(kit.panel);
    label->setObjectName(QLatin1String(name));
    // The capture binds to the program state itself, not to the kit. The kits are locals of the
    // build functions, while this callback runs at later language changes, so capturing the kit
    // would leave a dangling reference.
    kit.onLanguageChange(label, [&q = kit.q, label, key] { label->setText(eduText(q, key)); });
    return label;
}

QGroupBox* eduGroup(PanelKit& kit, int key)
{
    auto* box = new QGroupBox(kit.panel);
    kit.onLanguageChange(box, [&q = kit.q, box, key] { box->setTitle(eduText(q, key)); });
    return box;
}

// The background colour of the educational colours, with a copy of the palette strip in it.
QFrame* backgroundPanel(PanelKit& kit)
{
    Quillmark& q = kit.q;
    auto* back = new QFrame(kit.panel);
    back->setObjectName(QStringLiteral("BackEduPanel"));
    back->setFixedHeight(41);
    back->setAutoFillBackground(true);
    auto* inside = new QVBoxLayout(back);
    // With a height of 41, the margins of 9 above and below leave 23 pixels for the strip. The
    // background colour shows in the border around it.
    inside->setContentsMargins(10, 9, 10, 9);
    ImageLabel* strip = kit.image(q.PaletteEduImg32, ImageFit::Stretch);
    strip->setParent(back);
    inside->addWidget(strip);
    // Only the Window role is replaced, because that is the one auto-fill paints with; the rest of
    // the frame's palette is kept. The Button colour goes along as the second argument of
    // swatchColour.
    kit.binder.onChange(q.BackEduPanel, back, [back, &q] {
        QPalette colours = back->palette();
        colours.setColor(QPalette::Window, swatchColour(q.BackEduPanel.colour(), colours.color(QPalette::Button)));
        back->setPalette(colours);
    });
    return back;
}

} // namespace

QWidget* buildEduShapePanel(Quillmark& q, ControlBinder& binder, QWidget* parent)
{
    auto* panel = new QWidget(parent);
    panel->setObjectName(QStringLiteral("DockEduShape"));
    PanelKit kit(q, binder, panel);
    QBoxLayout* column = panelColumn(panel);
    QGroupBox* box = eduGroup(kit, 14);
    PanelKit in(q, binder, box);
    QBoxLayout* sliders = panelColumn(box);
    // One row for each slider: the language number of its caption, the caption's object name and a
    // pointer to the slider's member in Controls. The row with 5 gives a caption named EduLabel5
    // with language text 5 beside EduSizeRangeBar. A new slider needs only a new row.
    const struct {
        int key;
        const char* label;
        Slider Controls::*slider;
    } kRows[] = {
        {1, "EduLabel1", &Controls::EduAmountBar},    {3, "EduLabel3", &Controls::EduFontSizeBar},
        {5, "EduLabel5", &Controls::EduSizeRangeBar}, {7, "EduLabel7", &Controls::EduDensitybar},
        {9, "EduLabel9", &Controls::EduWordAngleBar},
    };
    for (const auto& row : kRows) {
        QLabel* label = eduCaption(in, row.key, row.label);
        // Refers to the slider inside the program state, so the callback below may keep it. The
        // row itself may not be captured, as kRows ends with this function.
        Slider& model = q.*row.slider;
        // The caption is greyed with its slider (the size difference, while own words are used).
        binder.onChange(model, label, [label, &model] { label->setEnabled(model.enabled()); });
        addSliderRow(sliders, label, in.slider(model));
    }
    column->addWidget(box);
    column->addStretch();
    return panel;
}

QWidget* buildEduColourPanel(Quillmark& q, ControlBinder& binder, QWidget* parent)
{
    auto* panel = new QWidget(parent);
    panel->setObjectName(QStringLiteral("DockEduColor"));
    PanelKit kit(q, binder, panel);
    QBoxLayout* column = panelColumn(panel);

    QGroupBox* palettes = kit.group(83, QStringLiteral("Color palettes"));
    PanelKit in(q, binder, palettes);
    QBoxLayout* inner = panelColumn(palettes);
    inner->addWidget(in.caption(85, QStringLiteral("Color set name")));
    inner->addWidget(in.combo(q.GifColorEduBox));
    addSliderRow(inner, in.caption(86, QStringLiteral("Background color")), in.slider(q.BackColorEduBar));
    // Made with the inner kit, which places the frame in the palette group.
    inner->addWidget(backgroundPanel(in));
    column->addWidget(palettes);

    QGroupBox* pictures = eduGroup(kit, 16);
    // No kit is needed for this group: the thumbnail browser is given the binder and its two
    // controls directly.
    QBoxLayout* pictureColumn = panelColumn(pictures);
    // The selection frame in the skin's window colour, as the design has it.
    auto* browser =
        new ThumbnailBrowser(q.MultiPict, q.EduPictScrollbar, binder, pictures, panel->palette().color(QPalette::Base));
    // The text depends on the language and on the pictures folder. Both are read when the callback
    // runs, so a language change also picks up the folder set by then.
    kit.onLanguageChange(browser, [&q, browser] {
        browser->strip()->setEmptyText(q.lang.named(QStringLiteral("MultiPictEmpty")).arg(q.folders.PicturesFolder));
    });
    pictureColumn->addWidget(browser);
    column->addWidget(pictures);
    column->addStretch();
    return panel;
}

QWidget* buildEduTextPanel(Quillmark& q, ControlBinder& binder, QWidget* parent)
{
    auto* panel = new QWidget(parent);
    panel->setObjectName(QStringLiteral("DockEduText"));
    PanelKit kit(q, binder, panel);
    QBoxLayout* column = panelColumn(panel);
    QGroupBox* box = eduGroup(kit, 17);
    QBoxLayout* inner = panelColumn(box);
    auto* grid = new GridView(q.EduStringGrid, binder, box, GridEditing::Editable);
    // Single cells are selected instead of whole rows, which suits a grid whose cells are edited
    // one by one.
    grid->setSelectionBehavior(QAbstractItemView::SelectItems);
    // Has to be off for the modes below to work: Qt would otherwise stretch the last column
    // whatever its own mode says. Columns 0 and 2 then fit their contents and column 1 takes the
    // rest. The grid must already have its three columns here, since Qt sets a mode only for a
    // section that exists.
    grid->horizontalHeader()->setStretchLastSection(false);
    grid->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    grid->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    grid->horizontalHeader()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
    inner->addWidget(grid, 1);
    // The group takes all spare height, so this panel ends without the stretch the other two have,
    // and the check box stays at the bottom edge.
    column->addWidget(box, 1);
    column->addWidget(kit.check(q.CBUseEduText));
    return panel;
}

} // namespace qm
