#pragma once

// ControlBinder: ties widgets to the control models of the core in both
// directions. A person's input goes through the model's setter (so the same
// handlers run as for a project load or the command line), and every model
// change - from a handler, a project, the language - is shown by the widget.
// Captions, hints, enabled and visible states follow the model too.

#include "core/state/controls.h"

#include <QObject>

#include <functional>
#include <unordered_map>
#include <vector>

class QAbstractButton;
class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSlider;
class QSpinBox;
class QWidget;

namespace qm {

class ControlBinder : public QObject {
    Q_OBJECT
public:
    // Installs itself as the registry's observer and passes every change on to
    // the observer that was there before (the core's status fields); restores
    // that observer when it dies. One binder per registry.
    explicit ControlBinder(ControlRegistry& registry, QObject* parent = nullptr);
    ~ControlBinder() override;

    // Each bind shows the model's current state at once. The widget must outlive
    // the binding or be destroyed first (destruction unbinds it).
    void bind(QCheckBox* widget, CheckBox& model);
    void bind(QRadioButton* widget, RadioButton& model);
    void bind(QComboBox* widget, ComboBox& model);
    void bind(QSlider* widget, Slider& model);
    void bind(QSpinBox* widget, NumberField& model);
    void bind(QSpinBox* widget, Slider& model);
    void bind(QLineEdit* widget, EditField& model);
    void bind(QLabel* widget, Label& model);
    // A button shows the model's caption and runs its click.
    void bind(QAbstractButton* widget, Button& model);
    void bind(QAction* action, MenuItem& model);
    // Only the caption, hint, enabled and visible state (group boxes, tabs, plain labels).
    void bindLook(QWidget* widget, Control& model);

    // Calls `listener` after every change of `model` (for widgets the binder does
    // not know: pictures, grids, colour swatches). Runs until the binder dies or
    // `context` is destroyed.
    void onChange(Control& model, QObject* context, std::function<void()> listener);

private:
    void listen(Control& model, QObject* context, std::function<void()> refresh);
    void dispatch(Control& model);

    ControlRegistry& m_registry;
    std::function<void(Control&)> m_previous;
    struct Listener {
        QObject* context;
        std::function<void()> refresh;
    };
    std::unordered_map<Control*, std::vector<Listener>> m_listeners;
    bool m_updating = false; // true while a widget is being refreshed from its model
};

// The caption text of a design caption for a widget: the design writes "&" for
// a mnemonic just as Qt does, so only leading blanks are trimmed.
QString widgetCaption(const QString& designCaption);

} // namespace qm
