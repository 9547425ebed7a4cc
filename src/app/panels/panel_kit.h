#pragma once

// PanelKit: makes the widgets of a panel, each bound to its control model and
// named after it (so the window, the tests and the style sheets find a widget by
// the design name of its control), and the panel's own captions, which come
// from the language texts and follow a language change.

#include <QBoxLayout>
#include <QString>

#include <functional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QObject;
class QPushButton;
class QRadioButton;
class QSlider;
class QSpinBox;
class QWidget;

namespace qm {

class Button;
class CheckBox;
class ColourSwatch;
class ColourSwatchButton;
class ComboBox;
class ControlBinder;
class EditField;
class HsvBox;
class HsvPicker;
class ImageLabel;
class ImageView;
class Label;
class NumberField;
class Quillmark;
class RadioButton;
class Slider;
enum class ImageFit;

// Language text interface `key` without its leading blanks, or `fallback` while
// the language has no such text.
QString panelText(const Quillmark& q, int key, const QString& fallback);

// Lives only while a panel is built: the widgets' listeners never refer to it.
class PanelKit {
public:
    // Widgets are made as children of `panel`.
    PanelKit(Quillmark& state, ControlBinder& widgetBinder, QWidget* owner);

    Quillmark& q;
    ControlBinder& binder;
    QWidget* panel;

    QCheckBox* check(CheckBox& model);
    QRadioButton* radio(RadioButton& model);
    QSlider* slider(Slider& model);
    QComboBox* combo(ComboBox& model);
    QLabel* label(Label& model);
    QPushButton* button(Button& model);
    QLineEdit* edit(EditField& model);
    QSpinBox* spin(NumberField& model);
    ImageLabel* image(ImageView& model, ImageFit fit);
    // A click runs `choose` when given, else the host's colour dialog sets the model.
    ColourSwatchButton* swatch(ColourSwatch& model, std::function<void()> choose = {});
    HsvPicker* hsv(HsvBox& model);

    // A caption of the panel itself (panelText), kept up to date by the widget;
    // key 0 for a caption the language files do not carry.
    QString text(int key, const QString& fallback) const;
    QLabel* caption(int key, const QString& fallback);
    QGroupBox* group(int key, const QString& fallback);
    QGroupBox* group(const QString& title);
    QPushButton* commandButton(int key, const QString& fallback, std::function<void()> command);

    // Calls `listener` after every language read, until `context` dies.
    void onLanguageChange(QObject* context, std::function<void()> listener);
};

} // namespace qm

namespace qm {

// Adds a caption above its slider, as the panels show every slider.
void addSliderRow(QBoxLayout* layout, QWidget* caption, QSlider* slider);
// A vertical layout for a panel or group with the panels' tight spacing.
QBoxLayout* panelColumn(QWidget* owner);
QBoxLayout* panelRow();

// The width a panel needs for its texts: a scroll area that does not scroll
// sideways needs its page's width, its frame and a vertical scroll bar.
int panelMinimumWidth(const QWidget* panel);

} // namespace qm
