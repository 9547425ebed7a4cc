/*
 * Ties widgets to control models through the registry's single observer slot. A bind call hands
 * listen() a refresh closure, which runs at once and again whenever the registry reports that
 * model; where the widget takes input, bind also connects its signal to the model's setter. A
 * person's input therefore travels from widget to model, and the resulting report comes back
 * through dispatch() to the widgets bound to that model, so a slider and a spin box on one Slider
 * stay in step. The shared flag m_updating marks a refresh in progress, and the input handlers
 * ignore signals while it is set.
 */
#include "app/binding/control_binder.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>

namespace qm {

// Counts leading spaces and cuts them off; trailing ones stay, so "  Color schemes " becomes
// "Color schemes ". A caption of nothing but spaces gives an empty string.
QString widgetCaption(const QString& designCaption)
{
    qsizetype start = 0;
    while (start < designCaption.size() && designCaption[start] == u' ')
        ++start;
    return designCaption.mid(start);
}

namespace {

// Enabled state, hint and visibility follow the model. A widget without a
// parent is not shown from here: it would open as a window of its own.
void showLook(QWidget* widget, const Control& model)
{
    widget->setEnabled(model.enabled());
    widget->setToolTip(model.hint());
    if (widget->parentWidget())
        widget->setHidden(!model.visible());
}

} // namespace

// The previous observer is fetched in the initialiser list, before the body replaces it;
// afterwards the registry would hand back this binder's own lambda.
ControlBinder::ControlBinder(ControlRegistry& registry, QObject* parent)
    : QObject(parent), m_registry(registry), m_previous(registry.observer())
{
    m_registry.setObserver([this](Control& c) {
        // The earlier observer runs first, so the widgets are refreshed from models that already
        // hold whatever it changed.
        if (m_previous)
            m_previous(c);
        dispatch(c);
    });
}

// The installed lambda captures this, so it must leave the registry before the binder is gone.
ControlBinder::~ControlBinder() { m_registry.setObserver(m_previous); }

void ControlBinder::dispatch(Control& model)
{
    // find() rather than operator[], so that controls without a binding add no empty entries to
    // the map.
    const auto it = m_listeners.find(&model);
    if (it == m_listeners.end())
        return;
    // A listener may bind or unbind while it runs: work on a copy.
    const std::vector<Listener> listeners = it->second;
    // The old value is restored instead of plain false: a refresh may change another model and
    // enter dispatch() again, and the inner call must not clear the flag while the outer loop is
    // still running.
    const bool was = m_updating;
    m_updating = true;
    for (const Listener& l : listeners)
        l.refresh();
    m_updating = was;
}

void ControlBinder::listen(Control& model, QObject* context, std::function<void()> refresh)
{
    // The closure is copied into the list, not moved, because it is called once more below.
    m_listeners[&model].push_back({context, refresh});
    // By the time destroyed is emitted the widget part of the object is gone, so the pointer is
    // merely compared, not used. A context that listens twice to one model gets two of these
    // connections; the first removes both entries and the second finds nothing.
    connect(context, &QObject::destroyed, this, [this, context, m = &model] {
        auto& list = m_listeners[m];
        std::erase_if(list, [context](const Listener& l) { return l.context == context; });
    });
    // The first refresh runs under the flag just as in dispatch(), so filling the widget does not
    // write back into the model.
    const bool was = m_updating;
    m_updating = true;
    refresh();
    m_updating = was;
}

// listen() also runs the listener once during this call, so whatever it uses must be set up
// beforehand.
void ControlBinder::onChange(Control& model, QObject* context, std::function<void()> listener)
{
    listen(model, context, std::move(listener));
}

// Only a QLabel takes the caption, and an empty caption leaves its text alone; other widgets keep
// the title they were built with.
void ControlBinder::bindLook(QWidget* widget, Control& model)
{
    listen(model, widget, [widget, &model] {
        showLook(widget, model);
        if (!model.caption().isEmpty())
            if (auto* label = qobject_cast<QLabel*>(widget))
                label->setText(widgetCaption(model.caption()));
    });
}

void ControlBinder::bind(QCheckBox* widget, CheckBox& model)
{
    listen(model, widget, [widget, &model] {
        const QSignalBlocker block(widget);
        widget->setText(widgetCaption(model.caption()));
        widget->setChecked(model.checked());
        showLook(widget, model);
    });
    // clicked comes from a person's click, not from setChecked(), so a refresh cannot trigger it.
    connect(widget, &QCheckBox::clicked, this, [this, &model](bool on) {
        if (!m_updating)
            model.setChecked(on);
    });
}

void ControlBinder::bind(QRadioButton* widget, RadioButton& model)
{
    listen(model, widget, [widget, &model] {
        const QSignalBlocker block(widget);
        widget->setText(widgetCaption(model.caption()));
        // The model's group decides; Qt's own exclusivity must not fight it.
        widget->setAutoExclusive(false);
        widget->setChecked(model.checked());
        showLook(widget, model);
    });
    connect(widget, &QRadioButton::clicked, this, [this, widget, &model](bool) {
        if (m_updating)
            return;
        model.setChecked(true);
        // A click on the checked button must not uncheck it.
        const QSignalBlocker block(widget);
        widget->setChecked(model.checked());
    });
}

void ControlBinder::bind(QComboBox* widget, ComboBox& model)
{
    listen(model, widget, [widget, &model] {
        const QSignalBlocker block(widget);
        // The list is rebuilt only when it differs, since clear() also drops the current choice
        // and any typed text. The index is set after that, and the free text last, because setting
        // index -1 empties the edit field.
        QStringList shown;
        for (int i = 0; i < widget->count(); ++i)
            shown.append(widget->itemText(i));
        if (shown != model.items()) {
            widget->clear();
            widget->addItems(model.items());
        }
        widget->setCurrentIndex(model.itemIndex());
        if (widget->isEditable() && model.itemIndex() < 0)
            widget->setEditText(model.text());
        showLook(widget, model);
    });
    connect(widget, &QComboBox::activated, this, [this, &model](int index) {
        if (!m_updating)
            model.setItemIndex(index);
    });
    // Typed text reaches the model when editing ends (Return or loss of focus), not key by key.
    // The line edit is looked up once here, so the box must be made editable before it is bound.
    if (widget->isEditable() && widget->lineEdit())
        connect(widget->lineEdit(), &QLineEdit::editingFinished, this, [this, widget, &model] {
            if (!m_updating)
                model.setText(widget->currentText());
        });
}

void ControlBinder::bind(QSlider* widget, Slider& model)
{
    listen(model, widget, [widget, &model] {
        const QSignalBlocker block(widget);
        // The range goes first because setValue() clamps to the current one: with an old range of
        // 0 to 99, a position of 200 would end up as 99.
        widget->setRange(model.min(), model.max());
        widget->setValue(model.position());
        showLook(widget, model);
    });
    connect(widget, &QSlider::valueChanged, this, [this, &model](int value) {
        if (!m_updating)
            model.setPosition(value);
    });
}

void ControlBinder::bind(QSpinBox* widget, NumberField& model)
{
    listen(model, widget, [widget, &model] {
        const QSignalBlocker block(widget);
        widget->setRange(model.min(), model.max());
        widget->setValue(model.value());
        showLook(widget, model);
    });
    // With Qt's default keyboard tracking each typed digit counts: typing 120 sets 1, 12 and 120
    // in turn if the range allows them.
    connect(widget, &QSpinBox::valueChanged, this, [this, &model](int value) {
        if (!m_updating)
            model.setValue(value);
    });
}

void ControlBinder::bind(QSpinBox* widget, Slider& model)
{
    listen(model, widget, [widget, &model] {
        const QSignalBlocker block(widget);
        widget->setRange(model.min(), model.max());
        widget->setValue(model.position());
        showLook(widget, model);
    });
    connect(widget, &QSpinBox::valueChanged, this, [this, &model](int value) {
        if (!m_updating)
            model.setPosition(value);
    });
}

void ControlBinder::bind(QLineEdit* widget, EditField& model)
{
    listen(model, widget, [widget, &model] {
        // setText() moves the cursor to the end, so equal text is left alone; otherwise typing in
        // the middle of a word would lose its place.
        if (widget->text() != model.text()) {
            const QSignalBlocker block(widget);
            widget->setText(model.text());
        }
        showLook(widget, model);
    });
    connect(widget, &QLineEdit::textEdited, this, [this, &model](const QString& text) {
        if (!m_updating)
            model.setText(text);
    });
}

void ControlBinder::bind(QLabel* widget, Label& model)
{
    listen(model, widget, [widget, &model] {
        widget->setText(model.text());
        showLook(widget, model);
    });
}

void ControlBinder::bind(QAbstractButton* widget, Button& model)
{
    listen(model, widget, [widget, &model] {
        widget->setText(widgetCaption(model.caption()));
        showLook(widget, model);
    });
    connect(widget, &QAbstractButton::clicked, this, [this, &model] {
        if (!m_updating)
            model.click();
    });
}

void ControlBinder::bind(QAction* action, MenuItem& model)
{
    listen(model, action, [action, &model] {
        const QSignalBlocker block(action);
        action->setText(widgetCaption(model.caption()));
        action->setEnabled(model.enabled());
        // No parent check as in showLook(): an action is not a widget and cannot open as a window.
        action->setVisible(model.visible());
        action->setToolTip(model.hint());
        if (action->isCheckable())
            action->setChecked(model.checked());
    });
    // Qt has already toggled a checkable action when triggered arrives. If the command leaves the
    // model as it was, no refresh may follow, so the mark is set again here.
    connect(action, &QAction::triggered, this, [this, action, &model] {
        if (m_updating)
            return;
        model.click();
        // The command decides its check mark, not Qt's toggle.
        const QSignalBlocker block(action);
        if (action->isCheckable())
            action->setChecked(model.checked());
    });
}

} // namespace qm
