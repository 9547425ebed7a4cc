/*
 * Turns control models into bound Qt widgets and supplies the layouts that panels are put together
 * with. The makers of plain widgets share one path: create the widget under `panel`, give it the
 * model's name, then let the binder connect the two. Captions have no model; a listener set
 * through onLanguageChange looks up their text with panelText. The free functions at the end build
 * rows and columns and measure the width a finished panel needs.
 */
#include "app/panels/panel_kit.h"

#include "app/binding/control_binder.h"
#include "app/panels/widgets/colour_swatch_button.h"
#include "app/panels/widgets/hsv_picker.h"
#include "app/panels/widgets/image_label.h"
#include "core/state/quillmark.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSlider>
#include <QSpinBox>
#include <QStyle>
#include <QVBoxLayout>

namespace qm {

namespace {

// Returns the widget with its own type, so a maker can create, name and keep it in one expression.
template <typename W> W* named(W* widget, const Control& model)
{
    widget->setObjectName(model.name());
    return widget;
}

} // namespace

PanelKit::PanelKit(Quillmark& state, ControlBinder& widgetBinder, QWidget* owner)
    : q(state), binder(widgetBinder), panel(owner)
{
}

QCheckBox* PanelKit::check(CheckBox& model)
{
    auto* w = named(new QCheckBox(panel), model);
    binder.bind(w, model);
    return w;
}

QRadioButton* PanelKit::radio(RadioButton& model)
{
    auto* w = named(new QRadioButton(panel), model);
    binder.bind(w, model);
    return w;
}

QSlider* PanelKit::slider(Slider& model)
{
    auto* w = named(new QSlider(Qt::Horizontal, panel), model);
    binder.bind(w, model);
    return w;
}

QComboBox* PanelKit::combo(ComboBox& model)
{
    auto* w = named(new QComboBox(panel), model);
    // Long entries (font names, codecs) must not widen the panel.
    w->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // With this policy the width hint comes from six characters plus an icon, not from the longest
    // entry.
    w->setMinimumContentsLength(6);
    binder.bind(w, model);
    return w;
}

QLabel* PanelKit::label(Label& model)
{
    auto* w = named(new QLabel(panel), model);
    binder.bind(w, model);
    return w;
}

QPushButton* PanelKit::button(Button& model)
{
    auto* w = named(new QPushButton(panel), model);
    binder.bind(w, model);
    return w;
}

QLineEdit* PanelKit::edit(EditField& model)
{
    auto* w = named(new QLineEdit(panel), model);
    binder.bind(w, model);
    return w;
}

QSpinBox* PanelKit::spin(NumberField& model)
{
    auto* w = named(new QSpinBox(panel), model);
    binder.bind(w, model);
    return w;
}

ImageLabel* PanelKit::image(ImageView& model, ImageFit fit)
{
    return new ImageLabel(model, binder, panel, fit);
}

ColourSwatchButton* PanelKit::swatch(ColourSwatch& model, std::function<void()> choose)
{
    return new ColourSwatchButton(model, binder, q.host(), panel, std::move(choose));
}

HsvPicker* PanelKit::hsv(HsvBox& model)
{
    return new HsvPicker(model, binder, panel);
}

QString panelText(const Quillmark& q, int key, const QString& fallback)
{
    // Key 0 or below skips the language table, which is how a caption without a language text asks
    // for its fallback.
    if (key <= 0)
        return fallback;
    // A text made of blanks alone is empty after trimming, so it counts as missing too.
    const QString t = widgetCaption(q.lang.interface(key)).trimmed();
    return t.isEmpty() ? fallback : t;
}

QString PanelKit::text(int key, const QString& fallback) const
{
    return panelText(q, key, fallback);
}

QLabel* PanelKit::caption(int key, const QString& fallback)
{
    auto* w = new QLabel(panel);
    // `state` is bound to the Quillmark itself and not to the kit's member, so the listener can
    // run after the kit is gone. `w` is also the context, so the listener ends with the label.
    onLanguageChange(w, [&state = q, w, key, fallback] { w->setText(panelText(state, key, fallback)); });
    return w;
}

QGroupBox* PanelKit::group(int key, const QString& fallback)
{
    auto* w = new QGroupBox(panel);
    onLanguageChange(w, [&state = q, w, key, fallback] { w->setTitle(panelText(state, key, fallback)); });
    return w;
}

QGroupBox* PanelKit::group(const QString& title)
{
    return new QGroupBox(title, panel);
}

QPushButton* PanelKit::commandButton(int key, const QString& fallback, std::function<void()> command)
{
    auto* w = new QPushButton(panel);
    onLanguageChange(w, [&state = q, w, key, fallback] { w->setText(panelText(state, key, fallback)); });
    QObject::connect(w, &QPushButton::clicked, w, [command] { command(); });
    return w;
}

void PanelKit::onLanguageChange(QObject* context, std::function<void()> listener)
{
    // Every language read rebuilds the sizing method list, so its change is the
    // sign of a new language.
    binder.onChange(q.SizeEngineBox, context, std::move(listener));
}

} // namespace qm

namespace qm {

void addSliderRow(QBoxLayout* layout, QWidget* caption, QSlider* slider)
{
    auto* pair = new QVBoxLayout;
    pair->setSpacing(0);
    pair->addWidget(caption);
    pair->addWidget(slider);
    layout->addLayout(pair);
}

QBoxLayout* panelColumn(QWidget* owner)
{
    // Giving the owner to the constructor installs the layout at once. A widget can have just one
    // layout, so call this once for each owner.
    auto* layout = new QVBoxLayout(owner);
    layout->setContentsMargins(5, 3, 5, 3);
    layout->setSpacing(3);
    return layout;
}

int panelMinimumWidth(const QWidget* panel)
{
    // New texts mark their layouts for a new size only step by step through
    // posted events: mark them all now, so the size is the size of these texts.
    for (QLayout* layout : panel->findChildren<QLayout*>())
        layout->invalidate();
    if (panel->layout())
        panel->layout()->invalidate();
    int width = panel->minimumSizeHint().width();
    const auto* area = qobject_cast<const QScrollArea*>(panel);
    // The page is measured here because the area's own hint does not cover what its page needs.
    // With a page of 280, a frame of 1 and a scroll bar of 16 the result is at least 280 + 2 + 16
    // = 298.
    if (area && area->widget() && area->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff)
        width = std::max(width, area->widget()->minimumSizeHint().width() + 2 * area->frameWidth() +
                                    area->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, area));
    return width;
}

QBoxLayout* panelRow()
{
    // Made without an owner: the caller must pass the row to addLayout or setLayout, which takes
    // it over.
    auto* layout = new QHBoxLayout;
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    return layout;
}

} // namespace qm
