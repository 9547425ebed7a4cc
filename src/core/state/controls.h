#pragma once

// Models of the controls that carry state. Each keeps the setter semantics the
// program relies on (start-up, project loading and the command line all set
// controls in code and expect the handlers a person's click would run):
//   - a check box runs its click handler on every set, also without a change;
//   - a radio button runs it only when it becomes checked, and unchecks its group;
//   - a combo box runs its change handler only when the shown text changes;
//   - a slider clamps to its range and runs its handler only when the position
//     changes; setting its minimum or maximum clamps without the handler;
//   - an edit field runs its handler when its text changes.
// A window binds each widget to its model: it calls the setters on user input
// and listens to the registry's observer to show model changes.

#include <QImage>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace qm {

class Control;
class ControlRegistry;

using Handler = std::function<void(Control* sender)>;

class Control {
public:
    Control(ControlRegistry& owner, const char* name);
    virtual ~Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    const QString& name() const { return m_name; }

    bool enabled() const { return m_enabled; }
    void setEnabled(bool on);
    bool visible() const { return m_visible; }
    void setVisible(bool on);
    const QString& caption() const { return m_caption; }
    void setCaption(const QString& text);
    const QString& hint() const { return m_hint; }
    void setHint(const QString& text);

    // The value as text, and setting it from text through the normal setter:
    // check boxes and radio buttons "1"/"0", sliders and combo boxes a number
    // (a combo box's number is its entry), edit fields and labels the text.
    // Returns false when the text does not fit the control.
    virtual QString valueText() const = 0;
    virtual bool setValueText(const QString& text) = 0;
    virtual const char* kind() const = 0;

    // Tells the observer (the window binding) that the model changed.
    void notifyChanged();

protected:
    ControlRegistry& m_owner;

private:
    QString m_name;
    QString m_caption;
    QString m_hint;
    bool m_enabled = true;
    bool m_visible = true;
};

// Holds every control by name, so the command line, project files and tests can
// reach a control by its design name.
class ControlRegistry {
public:
    ControlRegistry() = default;
    ControlRegistry(const ControlRegistry&) = delete;
    ControlRegistry& operator=(const ControlRegistry&) = delete;

    // Exact name first, then ignoring case; nullptr when unknown.
    Control* findControl(const QString& name) const;
    const std::vector<Control*>& allControls() const { return m_controls; }

    // Called after any model change; a window or a host uses it to refresh.
    void setObserver(std::function<void(Control&)> observer) { m_observer = std::move(observer); }
    // The current observer, so a new one can pass changes on to it.
    const std::function<void(Control&)>& observer() const { return m_observer; }

private:
    friend class Control;
    void add(Control* c) { m_controls.push_back(c); }
    void changed(Control& c)
    {
        if (m_observer)
            m_observer(c);
    }

    std::vector<Control*> m_controls;
    std::function<void(Control&)> m_observer;
};

class CheckBox : public Control {
public:
    CheckBox(ControlRegistry& owner, const char* name, const QString& caption, bool checked = false);
    bool checked() const { return m_checked; }
    // Runs the click handler on every set, as a click would.
    void setChecked(bool on);
    // Sets the state without the handler (a window mirroring a model change).
    void setCheckedSilently(bool on);
    void toggle() { setChecked(!m_checked); }
    Handler onClick;

    QString valueText() const override;
    bool setValueText(const QString& text) override;
    const char* kind() const override { return "check box"; }

private:
    bool m_checked;
};

class RadioButton;

// The members of one radio group; checking one unchecks the others.
class RadioGroup {
public:
    void add(RadioButton* b) { m_members.push_back(b); }
    const std::vector<RadioButton*>& members() const { return m_members; }
    // Index of the checked member, -1 when none.
    int checkedIndex() const;

private:
    std::vector<RadioButton*> m_members;
};

class RadioButton : public Control {
public:
    RadioButton(ControlRegistry& owner, const char* name, const QString& caption, RadioGroup& group,
                bool checked = false);
    bool checked() const { return m_checked; }
    // Checking runs the click handler only when the button becomes checked and
    // unchecks the rest of the group; unchecking runs nothing.
    void setChecked(bool on);
    Handler onClick;

    QString valueText() const override;
    bool setValueText(const QString& text) override;
    const char* kind() const override { return "radio button"; }

private:
    friend class RadioGroup;
    RadioGroup& m_group;
    bool m_checked;
};

class ComboBox : public Control {
public:
    ComboBox(ControlRegistry& owner, const char* name, const QStringList& items = {}, int index = -1,
             const QString& designText = {});

    const QStringList& items() const { return m_items; }
    int count() const { return static_cast<int>(m_items.size()); }
    int itemIndex() const { return m_index; }
    // The shown text: the selected item, or the free text when none is selected.
    QString text() const;
    QString item(int i) const { return (i >= 0 && i < count()) ? m_items[i] : QString(); }

    // Selects an entry (-1 or out of range: none). Runs the change handler only
    // when the shown text changes.
    void setItemIndex(int index);
    // Replaces the list; the selection becomes none and the shown text empty,
    // without the handler (refilling a list is not a choice).
    void setItems(const QStringList& items);
    void addItem(const QString& item)
    {
        m_items.append(item);
        notifyChanged();
    }
    // Sets the shown text (selecting the matching entry if any), handler on change.
    void setText(const QString& text);
    int indexOf(const QString& item) const { return static_cast<int>(m_items.indexOf(item)); }
    Handler onChange;

    QString valueText() const override;
    bool setValueText(const QString& text) override;
    const char* kind() const override { return "combo box"; }

private:
    void changeTo(int index, const QString& freeText);
    QStringList m_items;
    int m_index;
    QString m_freeText;
};

class Slider : public Control {
public:
    Slider(ControlRegistry& owner, const char* name, int min, int max, int position);
    int min() const { return m_min; }
    int max() const { return m_max; }
    int position() const { return m_position; }
    // Clamps to the range; runs the change handler only when the position changes.
    void setPosition(int position);
    // Change the range; the position is clamped without running the handler.
    void setMin(int min);
    void setMax(int max);
    void setRange(int min, int max);
    Handler onChange;

    QString valueText() const override;
    bool setValueText(const QString& text) override;
    const char* kind() const override { return "slider"; }

private:
    void clampSilently();
    int m_min;
    int m_max;
    int m_position;
};

// A whole-number field with a range (spin edit).
class NumberField : public Control {
public:
    NumberField(ControlRegistry& owner, const char* name, int min, int max, int value);
    int value() const { return m_value; }
    int min() const { return m_min; }
    int max() const { return m_max; }
    // Clamps to the range; handler when the value changes.
    void setValue(int value);
    Handler onChange;

    QString valueText() const override;
    bool setValueText(const QString& text) override;
    const char* kind() const override { return "number field"; }

private:
    int m_min;
    int m_max;
    int m_value;
};

class EditField : public Control {
public:
    EditField(ControlRegistry& owner, const char* name, const QString& text = {});
    const QString& text() const { return m_text; }
    // Runs the change handler when the text changes.
    void setText(const QString& text);
    Handler onChange;

    QString valueText() const override { return m_text; }
    bool setValueText(const QString& text) override;
    const char* kind() const override { return "edit field"; }

private:
    QString m_text;
};

// A text shown to the user: labels and status bar fields. No handler.
class Label : public Control {
public:
    Label(ControlRegistry& owner, const char* name, const QString& text = {});
    const QString& text() const { return m_text; }
    void setText(const QString& text);

    QString valueText() const override { return m_text; }
    bool setValueText(const QString& text) override;
    const char* kind() const override { return "label"; }

private:
    QString m_text;
};

class Button : public Control {
public:
    Button(ControlRegistry& owner, const char* name, const QString& caption);
    // Runs the click handler, as a press of the button.
    void click();
    Handler onClick;

    QString valueText() const override { return caption(); }
    bool setValueText(const QString& text) override;
    const char* kind() const override { return "button"; }
};

// A menu command, optionally with a check mark. Setting the check mark runs
// nothing; click() runs the command.
class MenuItem : public Control {
public:
    MenuItem(ControlRegistry& owner, const char* name, const QString& caption, bool checked = false);
    bool checked() const { return m_checked; }
    void setChecked(bool on);
    void click();
    Handler onClick;

    QString valueText() const override;
    bool setValueText(const QString& text) override;
    const char* kind() const override { return "menu item"; }

private:
    bool m_checked;
};

// A colour swatch or coloured panel. RGB colour value, red in the low byte; the
// top byte 0xFF marks a system colour reference (button face).
class ColourSwatch : public Control {
public:
    ColourSwatch(ControlRegistry& owner, const char* name, quint32 colour);
    quint32 colour() const { return m_colour; }
    void setColour(quint32 colour);

    QString valueText() const override;
    bool setValueText(const QString& text) override;
    const char* kind() const override { return "colour"; }

private:
    quint32 m_colour;
};

// A hue, saturation, value picker (hue 0-359, saturation and value 0-99).
class HsvBox : public Control {
public:
    HsvBox(ControlRegistry& owner, const char* name, int hue, int saturation, int value);
    int hue() const { return m_hue; }
    int saturation() const { return m_saturation; }
    int value() const { return m_value; }
    // Runs the change handler when any component changes.
    void setHsv(int hue, int saturation, int value);
    Handler onChange;

    QString valueText() const override;
    bool setValueText(const QString& text) override;
    const char* kind() const override { return "hsv box"; }

private:
    int m_hue;
    int m_saturation;
    int m_value;
};

// A grid of text cells; row 0 is the header row. Changing cells runs nothing;
// call notifyChanged() after a batch of changes to refresh the view.
class Grid : public Control {
public:
    Grid(ControlRegistry& owner, const char* name, int columns, int rows);
    int columnCount() const { return m_columns; }
    int rowCount() const
    {
        makeRowsLeftForLater();
        return static_cast<int>(m_cells.size());
    }
    void setRowCount(int rows);
    // Leaves the grid's rows to `make`, which is to set all of them; it runs
    // once, when the grid is next read or changed. A list of a book's words
    // has tens of thousands of rows, which a caller that never shows them
    // need not make. A `make` still waiting is dropped.
    void setRowsLater(std::function<void(Grid&)> make);
    QString cell(int column, int row) const;
    void setCell(int column, int row, const QString& text);
    QStringList row(int r) const;
    void setRow(int r, const QStringList& cells);
    Handler onKeyUp; // any key released in the grid

    QString valueText() const override;
    bool setValueText(const QString& text) override;
    const char* kind() const override { return "grid"; }

private:
    // Runs the `make` left by setRowsLater, if any. The grid is not const to
    // its owner; reading it is what makes the rows.
    void makeRowsLeftForLater() const;

    int m_columns;
    std::vector<QStringList> m_cells;
    mutable std::function<void(Grid&)> m_rowsLater;
};

// A list of text lines (list boxes, memos, logs).
class ListBox : public Control {
public:
    ListBox(ControlRegistry& owner, const char* name, const QStringList& items = {});
    const QStringList& items() const { return m_items; }
    int count() const { return static_cast<int>(m_items.size()); }
    void setItems(const QStringList& items);
    void append(const QString& item);
    void clear();
    void removeAt(int index);
    void replaceLast(const QString& item);
    int itemIndex() const { return m_index; }
    void setItemIndex(int index);

    QString valueText() const override { return m_items.join(u'\n'); }
    bool setValueText(const QString& text) override;
    const char* kind() const override { return "list"; }

private:
    QStringList m_items;
    int m_index = -1;
};

// A picture shown in the window (thumbnails, previews, the viewer).
class ImageView : public Control {
public:
    ImageView(ControlRegistry& owner, const char* name, int width = 0, int height = 0);
    const QImage& image() const { return m_image; }
    QImage& image() { return m_image; }
    void setImage(const QImage& image);
    int designWidth() const { return m_width; }
    int designHeight() const { return m_height; }

    QString valueText() const override;
    bool setValueText(const QString& text) override { return false; }
    const char* kind() const override { return "image"; }

private:
    QImage m_image;
    int m_width;
    int m_height;
};

} // namespace qm
