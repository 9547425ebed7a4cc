#include "core/state/controls.h"

#include <algorithm>
#include <utility>

namespace qm {

namespace {

bool parseInt(const QString& text, int* out)
{
    bool ok = false;
    const int v = text.trimmed().toInt(&ok);
    if (ok)
        *out = v;
    return ok;
}

bool parseFlag(const QString& text, bool* out)
{
    const QString t = text.trimmed().toLower();
    if (t == u"1" || t == u"true" || t == u"yes" || t == u"on") {
        *out = true;
        return true;
    }
    if (t == u"0" || t == u"false" || t == u"no" || t == u"off") {
        *out = false;
        return true;
    }
    return false;
}

} // namespace

// --- Control -----------------------------------------------------------------

Control::Control(ControlRegistry& owner, const char* name) : m_owner(owner), m_name(QString::fromLatin1(name))
{
    owner.add(this);
}

void Control::notifyChanged()
{
    m_owner.changed(*this);
}

void Control::setEnabled(bool on)
{
    if (m_enabled != on) {
        m_enabled = on;
        notifyChanged();
    }
}

void Control::setVisible(bool on)
{
    if (m_visible != on) {
        m_visible = on;
        notifyChanged();
    }
}

void Control::setCaption(const QString& text)
{
    if (m_caption != text) {
        m_caption = text;
        notifyChanged();
    }
}

void Control::setHint(const QString& text)
{
    m_hint = text;
}

Control* ControlRegistry::findControl(const QString& name) const
{
    for (Control* c : m_controls)
        if (c->name() == name)
            return c;
    for (Control* c : m_controls)
        if (c->name().compare(name, Qt::CaseInsensitive) == 0)
            return c;
    return nullptr;
}

// --- CheckBox ----------------------------------------------------------------

CheckBox::CheckBox(ControlRegistry& owner, const char* name, const QString& caption, bool checked)
    : Control(owner, name), m_checked(checked)
{
    setCaption(caption);
}

void CheckBox::setChecked(bool on)
{
    m_checked = on;
    notifyChanged();
    if (onClick)
        onClick(this);
}

void CheckBox::setCheckedSilently(bool on)
{
    m_checked = on;
    notifyChanged();
}

QString CheckBox::valueText() const
{
    return m_checked ? QStringLiteral("1") : QStringLiteral("0");
}

bool CheckBox::setValueText(const QString& text)
{
    bool on = false;
    if (!parseFlag(text, &on))
        return false;
    setChecked(on);
    return true;
}

// --- RadioButton ---------------------------------------------------------------

int RadioGroup::checkedIndex() const
{
    for (size_t i = 0; i < m_members.size(); ++i)
        if (m_members[i]->checked())
            return static_cast<int>(i);
    return -1;
}

RadioButton::RadioButton(ControlRegistry& owner, const char* name, const QString& caption, RadioGroup& group,
                         bool checked)
    : Control(owner, name), m_group(group), m_checked(checked)
{
    setCaption(caption);
    group.add(this);
}

void RadioButton::setChecked(bool on)
{
    if (!on) {
        if (m_checked) {
            m_checked = false;
            notifyChanged();
        }
        return;
    }
    if (m_checked)
        return;
    for (RadioButton* other : m_group.members())
        if (other != this && other->m_checked) {
            other->m_checked = false;
            other->notifyChanged();
        }
    m_checked = true;
    notifyChanged();
    if (onClick)
        onClick(this);
}

QString RadioButton::valueText() const
{
    return m_checked ? QStringLiteral("1") : QStringLiteral("0");
}

bool RadioButton::setValueText(const QString& text)
{
    bool on = false;
    if (!parseFlag(text, &on))
        return false;
    setChecked(on);
    return true;
}

// --- ComboBox ----------------------------------------------------------------

ComboBox::ComboBox(ControlRegistry& owner, const char* name, const QStringList& items, int index,
                   const QString& designText)
    : Control(owner, name), m_items(items), m_index(index >= 0 && index < items.size() ? index : -1),
      m_freeText(designText)
{
}

QString ComboBox::text() const
{
    return m_index >= 0 ? m_items[m_index] : m_freeText;
}

void ComboBox::changeTo(int index, const QString& freeText)
{
    const QString before = text();
    m_index = index;
    m_freeText = freeText;
    notifyChanged();
    if (text() != before && onChange)
        onChange(this);
}

void ComboBox::setItemIndex(int index)
{
    if (index < 0 || index >= count())
        index = -1;
    changeTo(index, index >= 0 ? QString() : m_freeText);
}

void ComboBox::setItems(const QStringList& items)
{
    m_items = items;
    m_index = -1;
    m_freeText.clear();
    notifyChanged();
}

void ComboBox::setText(const QString& text)
{
    const int i = indexOf(text);
    changeTo(i, i >= 0 ? QString() : text);
}

QString ComboBox::valueText() const
{
    return QString::number(m_index);
}

bool ComboBox::setValueText(const QString& text)
{
    int i = 0;
    if (!parseInt(text, &i))
        return false;
    if (i < -1 || i >= count())
        return false;
    setItemIndex(i);
    return true;
}

// --- Slider ------------------------------------------------------------------

Slider::Slider(ControlRegistry& owner, const char* name, int min, int max, int position)
    : Control(owner, name), m_min(min), m_max(max), m_position(std::clamp(position, min, std::max(min, max)))
{
}

void Slider::setPosition(int position)
{
    position = std::clamp(position, m_min, std::max(m_min, m_max));
    if (position == m_position)
        return;
    m_position = position;
    notifyChanged();
    if (onChange)
        onChange(this);
}

void Slider::clampSilently()
{
    const int clamped = std::clamp(m_position, m_min, std::max(m_min, m_max));
    m_position = clamped;
    notifyChanged();
}

void Slider::setMin(int min)
{
    m_min = min;
    if (m_max < m_min)
        m_max = m_min;
    clampSilently();
}

void Slider::setMax(int max)
{
    m_max = std::max(max, m_min);
    clampSilently();
}

void Slider::setRange(int min, int max)
{
    m_min = min;
    m_max = std::max(min, max);
    clampSilently();
}

QString Slider::valueText() const
{
    return QString::number(m_position);
}

bool Slider::setValueText(const QString& text)
{
    int v = 0;
    if (!parseInt(text, &v))
        return false;
    setPosition(v);
    return true;
}

// --- NumberField ---------------------------------------------------------------

NumberField::NumberField(ControlRegistry& owner, const char* name, int min, int max, int value)
    : Control(owner, name), m_min(min), m_max(max), m_value(std::clamp(value, min, max))
{
}

void NumberField::setValue(int value)
{
    value = std::clamp(value, m_min, m_max);
    if (value == m_value)
        return;
    m_value = value;
    notifyChanged();
    if (onChange)
        onChange(this);
}

QString NumberField::valueText() const
{
    return QString::number(m_value);
}

bool NumberField::setValueText(const QString& text)
{
    int v = 0;
    if (!parseInt(text, &v))
        return false;
    setValue(v);
    return true;
}

// --- EditField, Label, Button, MenuItem --------------------------------------------

EditField::EditField(ControlRegistry& owner, const char* name, const QString& text) : Control(owner, name), m_text(text)
{
}

void EditField::setText(const QString& text)
{
    if (text == m_text)
        return;
    m_text = text;
    notifyChanged();
    if (onChange)
        onChange(this);
}

bool EditField::setValueText(const QString& text)
{
    setText(text);
    return true;
}

Label::Label(ControlRegistry& owner, const char* name, const QString& text) : Control(owner, name), m_text(text) {}

void Label::setText(const QString& text)
{
    if (text == m_text)
        return;
    m_text = text;
    notifyChanged();
}

bool Label::setValueText(const QString& text)
{
    setText(text);
    return true;
}

Button::Button(ControlRegistry& owner, const char* name, const QString& caption) : Control(owner, name)
{
    setCaption(caption);
}

void Button::click()
{
    if (enabled() && onClick)
        onClick(this);
}

bool Button::setValueText(const QString& text)
{
    setCaption(text);
    return true;
}

MenuItem::MenuItem(ControlRegistry& owner, const char* name, const QString& caption, bool checked)
    : Control(owner, name), m_checked(checked)
{
    setCaption(caption);
}

void MenuItem::setChecked(bool on)
{
    if (m_checked != on) {
        m_checked = on;
        notifyChanged();
    }
}

void MenuItem::click()
{
    if (enabled() && onClick)
        onClick(this);
}

QString MenuItem::valueText() const
{
    return m_checked ? QStringLiteral("1") : QStringLiteral("0");
}

bool MenuItem::setValueText(const QString& text)
{
    bool on = false;
    if (!parseFlag(text, &on))
        return false;
    // A checkable command is set through its command, so its side effects run.
    if (on != m_checked && onClick)
        onClick(this);
    else
        setChecked(on);
    return true;
}

// --- ColourSwatch, HsvBox -----------------------------------------------------------

ColourSwatch::ColourSwatch(ControlRegistry& owner, const char* name, quint32 colour)
    : Control(owner, name), m_colour(colour)
{
}

void ColourSwatch::setColour(quint32 colour)
{
    if (colour == m_colour)
        return;
    m_colour = colour;
    notifyChanged();
}

QString ColourSwatch::valueText() const
{
    return QString::number(m_colour);
}

bool ColourSwatch::setValueText(const QString& text)
{
    QString t = text.trimmed();
    bool ok = false;
    quint32 v = 0;
    if (t.startsWith(u'#') && t.size() == 7) {
        // #RRGGBB as people write colours; stored with red in the low byte.
        const quint32 rgb = t.mid(1).toUInt(&ok, 16);
        v = ((rgb >> 16) & 0xFF) | (rgb & 0xFF00) | ((rgb & 0xFF) << 16);
    } else {
        v = t.toUInt(&ok, 0);
    }
    if (!ok)
        return false;
    setColour(v);
    return true;
}

HsvBox::HsvBox(ControlRegistry& owner, const char* name, int hue, int saturation, int value)
    : Control(owner, name), m_hue(hue), m_saturation(saturation), m_value(value)
{
}

void HsvBox::setHsv(int hue, int saturation, int value)
{
    if (hue == m_hue && saturation == m_saturation && value == m_value)
        return;
    m_hue = hue;
    m_saturation = saturation;
    m_value = value;
    notifyChanged();
    if (onChange)
        onChange(this);
}

QString HsvBox::valueText() const
{
    return QStringLiteral("%1,%2,%3").arg(m_hue).arg(m_saturation).arg(m_value);
}

bool HsvBox::setValueText(const QString& text)
{
    const QStringList parts = text.split(u',');
    if (parts.size() != 3)
        return false;
    int h = 0, s = 0, v = 0;
    if (!parseInt(parts[0], &h) || !parseInt(parts[1], &s) || !parseInt(parts[2], &v))
        return false;
    setHsv(std::clamp(h, 0, 359), std::clamp(s, 0, 99), std::clamp(v, 0, 99));
    return true;
}

// --- Grid ----------------------------------------------------------------------

Grid::Grid(ControlRegistry& owner, const char* name, int columns, int rows) : Control(owner, name), m_columns(columns)
{
    setRowCount(rows);
}

void Grid::setRowsLater(std::function<void(Grid&)> make)
{
    m_rowsLater = std::move(make);
}

void Grid::makeRowsLeftForLater() const
{
    if (!m_rowsLater)
        return;
    const std::function<void(Grid&)> make = std::exchange(m_rowsLater, nullptr);
    make(const_cast<Grid&>(*this));
}

void Grid::setRowCount(int rows)
{
    makeRowsLeftForLater();
    rows = std::max(rows, 0);
    // New rows share one blank row until a cell of theirs is set: a word list
    // of a book adds thousands at once.
    QStringList blank;
    for (int c = 0; c < m_columns; ++c)
        blank.append(QString());
    m_cells.resize(static_cast<size_t>(rows), blank);
}

QString Grid::cell(int column, int row) const
{
    makeRowsLeftForLater();
    if (row < 0 || row >= rowCount() || column < 0 || column >= m_columns)
        return {};
    return m_cells[static_cast<size_t>(row)][column];
}

void Grid::setCell(int column, int row, const QString& text)
{
    makeRowsLeftForLater();
    if (row < 0 || column < 0 || column >= m_columns)
        return;
    if (row >= rowCount())
        setRowCount(row + 1);
    m_cells[static_cast<size_t>(row)][column] = text;
}

QStringList Grid::row(int r) const
{
    if (r < 0 || r >= rowCount())
        return {};
    return m_cells[static_cast<size_t>(r)];
}

void Grid::setRow(int r, const QStringList& cells)
{
    for (int c = 0; c < m_columns; ++c)
        setCell(c, r, c < cells.size() ? cells[c] : QString());
}

QString Grid::valueText() const
{
    makeRowsLeftForLater();
    QStringList rows;
    for (const QStringList& r : m_cells)
        rows.append(r.join(u'\t'));
    return rows.join(u'\n');
}

bool Grid::setValueText(const QString& text)
{
    m_rowsLater = nullptr; // every row is set here
    const QStringList rows = text.split(u'\n');
    setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < rows.size(); ++r)
        setRow(r, rows[r].split(u'\t'));
    notifyChanged();
    return true;
}

// --- ListBox, ImageView -------------------------------------------------------------

ListBox::ListBox(ControlRegistry& owner, const char* name, const QStringList& items)
    : Control(owner, name), m_items(items)
{
}

void ListBox::setItems(const QStringList& items)
{
    m_items = items;
    if (m_index >= count())
        m_index = -1;
    notifyChanged();
}

void ListBox::append(const QString& item)
{
    m_items.append(item);
    notifyChanged();
}

void ListBox::clear()
{
    m_items.clear();
    m_index = -1;
    notifyChanged();
}

void ListBox::removeAt(int index)
{
    if (index < 0 || index >= count())
        return;
    m_items.removeAt(index);
    if (m_index >= count())
        m_index = count() - 1;
    notifyChanged();
}

void ListBox::replaceLast(const QString& item)
{
    if (m_items.isEmpty())
        m_items.append(item);
    else
        m_items.last() = item;
    notifyChanged();
}

void ListBox::setItemIndex(int index)
{
    m_index = (index >= 0 && index < count()) ? index : -1;
    notifyChanged();
}

bool ListBox::setValueText(const QString& text)
{
    setItems(text.isEmpty() ? QStringList() : text.split(u'\n'));
    return true;
}

ImageView::ImageView(ControlRegistry& owner, const char* name, int width, int height)
    : Control(owner, name), m_width(width), m_height(height)
{
}

void ImageView::setImage(const QImage& image)
{
    m_image = image;
    notifyChanged();
}

QString ImageView::valueText() const
{
    return QStringLiteral("%1x%2").arg(m_image.width()).arg(m_image.height());
}

} // namespace qm
