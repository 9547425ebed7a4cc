#pragma once

#include <QAbstractTableModel>
#include <QTableView>

#include <functional>

namespace qm {

class ControlBinder;
class Grid;

enum class GridEditing { ReadOnly, Editable };

// Qt's table model over a Grid model: row 0 of the grid is the header, its data
// rows are the table's rows. Edited cells are written back to the grid.
class GridTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    GridTableModel(Grid& grid, GridEditing editing, QObject* parent);
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    // Shows the grid again after it changed as a whole.
    void reload();
    // Header texts shown while the grid's own header row is empty (before the
    // first list fills it).
    void setFallbackHeaders(const QStringList& headers) { m_fallbackHeaders = headers; }

private:
    QStringList m_fallbackHeaders;
    Grid& m_grid;
    GridEditing m_editing;
};

// A table view of a Grid model that follows its changes. A released key runs the
// grid's key handler (also when an edited cell is committed); a click on a header
// cell calls `headerClicked` with its column, and the pointing hand shows over
// the header cells `headerClicked` accepts (column `firstSortColumn` and right).
class GridView : public QTableView {
    Q_OBJECT
public:
    GridView(Grid& grid, ControlBinder& binder, QWidget* parent, GridEditing editing = GridEditing::ReadOnly);
    void setHeaderClick(int firstSortColumn, std::function<void(int column)> headerClicked);
    void setFallbackHeaders(const QStringList& headers);

protected:
    void keyReleaseEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Grid& m_grid;
    GridTableModel* m_table;
    int m_firstSortColumn = 1;
    std::function<void(int)> m_headerClicked;
};

} // namespace qm
