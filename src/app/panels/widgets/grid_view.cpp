/*
 * Shows a Grid in a Qt table without copying its cells: GridTableModel reads and writes the grid
 * directly, shifted by one row for the header. GridView owns that table model and resets it
 * whenever the binder reports a change of the grid. Edits go through setData into the grid and
 * then run its key handler, as a key released in the view does. Header clicks and the hand cursor
 * work only after setHeaderClick.
 */
#include "app/panels/widgets/grid_view.h"

#include "app/binding/control_binder.h"
#include "core/state/controls.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>

namespace qm {

GridTableModel::GridTableModel(Grid& grid, GridEditing editing, QObject* parent)
    : QAbstractTableModel(parent), m_grid(grid), m_editing(editing)
{
}

int GridTableModel::rowCount(const QModelIndex& parent) const
{
    // The header row is not counted: a grid of 5 rows gives 4, and one with no rows at all is held
    // at 0. A valid parent gets 0 because table cells have no children.
    return parent.isValid() ? 0 : std::max(0, m_grid.rowCount() - 1);
}

int GridTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_grid.columnCount();
}

QVariant GridTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    // Table row 0 is grid row 1; setData uses the same shift.
    return m_grid.cell(index.column(), index.row() + 1);
}

QVariant GridTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Horizontal) {
        const QString own = m_grid.cell(section, 0);
        // value() gives an empty string for a section beyond the fallback list, so that list may
        // be shorter than the grid is wide.
        return own.isEmpty() ? m_fallbackHeaders.value(section) : own;
    }
    return section + 1;
}

Qt::ItemFlags GridTableModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    // The row number column is the program's own.
    if (m_editing == GridEditing::Editable && index.column() > 0)
        f |= Qt::ItemIsEditable;
    return f;
}

bool GridTableModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable))
        return false;
    const QString text = value.toString();
    // An editor closed without a change stops here, so neither the grid nor its key handler hears
    // of it.
    if (text == m_grid.cell(index.column(), index.row() + 1))
        return false;
    m_grid.setCell(index.column(), index.row() + 1, text);
    emit dataChanged(index, index);
    // Typing into a cell is a key released in the grid.
    if (m_grid.onKeyUp)
        m_grid.onKeyUp(&m_grid);
    return true;
}

void GridTableModel::reload()
{
    // Nothing happens between the two calls because the model holds no cells of its own; the reset
    // makes the view ask again for counts, headers and texts.
    beginResetModel();
    endResetModel();
}

GridView::GridView(Grid& grid, ControlBinder& binder, QWidget* parent, GridEditing editing)
    : QTableView(parent), m_grid(grid), m_table(new GridTableModel(grid, editing, this))
{
    setObjectName(grid.name());
    setModel(m_table);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setStretchLastSection(true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setAlternatingRowColors(true);
    setEditTriggers(editing == GridEditing::Editable ? QAbstractItemView::AllEditTriggers
                                                     : QAbstractItemView::NoEditTriggers);
    binder.bindLook(this, grid);
    binder.onChange(grid, this, [this] {
        m_table->reload();
        // Widths follow the new texts, so this has to come after the reload.
        resizeColumnsToContents();
    });
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int column) {
        if (m_headerClicked && column >= m_firstSortColumn)
            m_headerClicked(column);
    });
}

void GridView::setHeaderClick(int firstSortColumn, std::function<void(int column)> headerClicked)
{
    m_firstSortColumn = firstSortColumn;
    m_headerClicked = std::move(headerClicked);
    // Without tracking, Qt reports moves only while a button is held, and the cursor would not
    // change on hover.
    horizontalHeader()->setMouseTracking(true);
    // The header is a scroll area, so its mouse events arrive at the viewport and the filter has
    // to sit there.
    horizontalHeader()->viewport()->installEventFilter(this);
}

void GridView::setFallbackHeaders(const QStringList& headers)
{
    m_table->setFallbackHeaders(headers);
    m_table->reload();
    resizeColumnsToContents();
}

void GridView::keyReleaseEvent(QKeyEvent* event)
{
    QTableView::keyReleaseEvent(event);
    if (m_grid.onKeyUp)
        m_grid.onKeyUp(&m_grid);
}

bool GridView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == horizontalHeader()->viewport() && event->type() == QEvent::MouseMove) {
        const auto* move = static_cast<QMouseEvent*>(event);
        const int column = horizontalHeader()->logicalIndexAt(move->position().toPoint());
        // Right of the last section logicalIndexAt gives -1, which falls below the first sort
        // column and shows the arrow.
        horizontalHeader()->viewport()->setCursor(column >= m_firstSortColumn ? Qt::PointingHandCursor
                                                                              : Qt::ArrowCursor);
    }
    // The move is passed on, so the header can still handle it.
    return QTableView::eventFilter(watched, event);
}

} // namespace qm
