// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/fixedcellgrid.h"

#include "toolkit/fixedcellgridaccessible.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QHeaderView>
#include <QScrollBar>

namespace {

// What every view of the grid's cells shares: a cell holding more than fits
// is cut off at its edge, not shortened to "1…", which would hide what was
// written in it.
void setUpCells(QTableView* view) {
    view->horizontalHeader()->setMinimumSectionSize(1);
    view->verticalHeader()->setMinimumSectionSize(1);
    view->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    view->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    view->setTextElideMode(Qt::ElideNone);
    view->setWordWrap(false);
}

// Shows a fixed-cell view over an area of the grid, or hides it when the area
// is empty.
void place(QTableView* view, const QRect& area) {
    if (area.isEmpty()) {
        view->hide();
        return;
    }
    view->setGeometry(area);
    view->show();
    view->raise();
}

} // namespace

FixedCellGrid::FixedCellGrid(QWidget* parent) : QTableWidget(parent) {
    installStringGridAccessibility();
    setUpCells(this);
    // The headers are never seen: they only keep the room at the top and the
    // left in which the fixed cells are shown.
    horizontalHeader()->hide();
    verticalHeader()->hide();
    setCornerButtonEnabled(false);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setTabKeyNavigation(false);

    m_top = makeFixedView();
    m_left = makeFixedView();
    m_corner = makeFixedView();
    // The fixed rows scroll sideways with the grid, the fixed columns up and
    // down; a view whose range catches up later takes the grid's position then.
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, m_top->horizontalScrollBar(),
            &QScrollBar::setValue);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, m_left->verticalScrollBar(),
            &QScrollBar::setValue);
    connect(m_top->horizontalScrollBar(), &QScrollBar::rangeChanged, this,
            [this] { m_top->horizontalScrollBar()->setValue(horizontalScrollBar()->value()); });
    connect(m_left->verticalScrollBar(), &QScrollBar::rangeChanged, this,
            [this] { m_left->verticalScrollBar()->setValue(verticalScrollBar()->value()); });
    // QTableWidget::setRowCount and setColumnCount are not virtual; the model
    // tells of every row and column that comes or goes, after the views have
    // taken them in.
    const QAbstractItemModel* cells = model();
    connect(cells, &QAbstractItemModel::rowsInserted, this, &FixedCellGrid::refreshCells);
    connect(cells, &QAbstractItemModel::rowsRemoved, this, &FixedCellGrid::refreshCells);
    connect(cells, &QAbstractItemModel::columnsInserted, this, &FixedCellGrid::refreshCells);
    connect(cells, &QAbstractItemModel::columnsRemoved, this, &FixedCellGrid::refreshCells);
    refreshCells();
}

QTableView* FixedCellGrid::makeFixedView() {
    auto* view = new QTableView(this);
    view->setModel(model());
    setUpCells(view);
    view->horizontalHeader()->hide();
    view->verticalHeader()->hide();
    view->setFrameShape(QFrame::NoFrame);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setSelectionMode(QAbstractItemView::NoSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setFocusPolicy(Qt::NoFocus);
    view->viewport()->installEventFilter(this);
    view->hide();
    return view;
}

void FixedCellGrid::setFixedRows(int rows) {
    m_fixedRows = qMax(0, rows);
    refreshCells();
}

void FixedCellGrid::setFixedCols(int cols) {
    m_fixedCols = qMax(0, cols);
    refreshCells();
}

void FixedCellGrid::setFixedCellsAreHeadings(bool on) {
    m_headings = on;
}

void FixedCellGrid::setEditing(bool on) {
    m_editing = on;
    setEditTriggers(on ? QAbstractItemView::AllEditTriggers : QAbstractItemView::NoEditTriggers);
    refreshCells();
}

void FixedCellGrid::setColWidth(int column, int width) {
    if (column < 0 || column >= columnCount())
        return;
    for (QTableView* view : {static_cast<QTableView*>(this), m_top, m_left, m_corner})
        view->setColumnWidth(column, width);
    placeFixedViews();
}

void FixedCellGrid::setDefaultColWidth(int width) {
    for (QTableView* view : {static_cast<QTableView*>(this), m_top, m_left, m_corner}) {
        view->horizontalHeader()->setDefaultSectionSize(width);
        for (int c = 0; c < columnCount(); ++c)
            view->setColumnWidth(c, width);
    }
    placeFixedViews();
}

void FixedCellGrid::setDefaultRowHeight(int height) {
    for (QTableView* view : {static_cast<QTableView*>(this), m_top, m_left, m_corner}) {
        view->verticalHeader()->setDefaultSectionSize(height);
        for (int r = 0; r < rowCount(); ++r)
            view->setRowHeight(r, height);
    }
    placeFixedViews();
}

QString FixedCellGrid::cellText(int column, int row) const {
    const QTableWidgetItem* cell = item(row, column);
    return cell ? cell->text() : QString();
}

void FixedCellGrid::setCellText(int column, int row, const QString& text) {
    if (column < 0 || row < 0 || column >= columnCount() || row >= rowCount())
        return;
    if (QTableWidgetItem* cell = item(row, column))
        cell->setText(text);
}

void FixedCellGrid::showModel(const QAbstractItemModel* source) {
    if (m_source)
        disconnect(m_source, nullptr, this, nullptr);
    m_source = source;
    if (!source)
        return;
    connect(source, &QAbstractItemModel::dataChanged, this, &FixedCellGrid::copyDataFromSource);
    connect(source, &QAbstractItemModel::headerDataChanged, this,
            &FixedCellGrid::copyHeadingsFromSource);
    // A change of shape or order is rare: the whole grid is written anew.
    connect(source, &QAbstractItemModel::modelReset, this, &FixedCellGrid::copyFromSource);
    connect(source, &QAbstractItemModel::layoutChanged, this, &FixedCellGrid::copyFromSource);
    connect(source, &QAbstractItemModel::rowsInserted, this, &FixedCellGrid::copyFromSource);
    connect(source, &QAbstractItemModel::rowsRemoved, this, &FixedCellGrid::copyFromSource);
    connect(source, &QAbstractItemModel::rowsMoved, this, &FixedCellGrid::copyFromSource);
    connect(source, &QAbstractItemModel::columnsInserted, this, &FixedCellGrid::copyFromSource);
    connect(source, &QAbstractItemModel::columnsRemoved, this, &FixedCellGrid::copyFromSource);
    connect(source, &QAbstractItemModel::columnsMoved, this, &FixedCellGrid::copyFromSource);
    copyFromSource();
}

void FixedCellGrid::copyFromSource() {
    if (!m_source)
        return;
    const int rows = m_source->rowCount();
    const int columns = m_source->columnCount();
    setRowCount(rows + 1);
    setColumnCount(columns + 1);
    if (rows > 0 && columns > 0)
        copyDataFromSource(m_source->index(0, 0), m_source->index(rows - 1, columns - 1));
    copyHeadingsFromSource(Qt::Horizontal, 0, columns - 1);
    copyHeadingsFromSource(Qt::Vertical, 0, rows - 1);
}

void FixedCellGrid::copyDataFromSource(const QModelIndex& topLeft, const QModelIndex& bottomRight) {
    for (int r = topLeft.row(); r <= bottomRight.row(); ++r)
        for (int c = topLeft.column(); c <= bottomRight.column(); ++c)
            setCellText(c + 1, r + 1, m_source->index(r, c).data().toString());
}

void FixedCellGrid::copyHeadingsFromSource(Qt::Orientation orientation, int first, int last) {
    for (int i = first; i <= last; ++i) {
        const QString heading = m_source->headerData(i, orientation).toString();
        if (orientation == Qt::Horizontal)
            setCellText(i + 1, 0, heading);
        else
            setCellText(0, i + 1, heading);
    }
}

const QTableView* FixedCellGrid::viewOf(int column, int row) const {
    if (row < m_fixedRows)
        return column < m_fixedCols ? m_corner : m_top;
    return column < m_fixedCols ? m_left : this;
}

QRect FixedCellGrid::cellRect(int column, int row) const {
    if (column < 0 || row < 0 || column >= columnCount() || row >= rowCount())
        return {};
    const QTableView* view = viewOf(column, row);
    if (view != this && view->isHidden())
        return {};
    const QRect shown =
        view->visualRect(model()->index(row, column)).intersected(view->viewport()->rect());
    if (shown.isEmpty())
        return {};
    return shown.translated(view->viewport()->mapTo(this, QPoint(0, 0)));
}

void FixedCellGrid::finishEditing() {
    if (state() != EditingState)
        return;
    if (QWidget* editor = indexWidget(currentIndex())) {
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

// Every cell has an item, so every cell can be typed into and read back; the
// fixed ones are read-only, cannot be selected and are drawn like buttons.
// The grid hides its fixed rows and columns; each fixed-cell view hides what
// another view shows.
void FixedCellGrid::refreshCells() {
    const QBrush fixedBrush = palette().brush(QPalette::Button);
    for (int r = 0; r < rowCount(); ++r) {
        for (int c = 0; c < columnCount(); ++c) {
            QTableWidgetItem* cell = item(r, c);
            if (!cell) {
                cell = new QTableWidgetItem;
                setItem(r, c, cell);
            }
            const bool fixed = r < m_fixedRows || c < m_fixedCols;
            Qt::ItemFlags flags = Qt::ItemIsEnabled;
            if (!fixed)
                flags |= Qt::ItemIsSelectable;
            if (!fixed && m_editing)
                flags |= Qt::ItemIsEditable;
            cell->setFlags(flags);
            cell->setBackground(fixed ? fixedBrush : QBrush());
        }
    }
    for (int r = 0; r < rowCount(); ++r) {
        setRowHidden(r, r < m_fixedRows);
        m_left->setRowHidden(r, r < m_fixedRows);
    }
    for (int c = 0; c < columnCount(); ++c) {
        setColumnHidden(c, c < m_fixedCols);
        m_top->setColumnHidden(c, c < m_fixedCols);
    }
    placeFixedViews();
}

// The room for the fixed cells is the height of the fixed rows and the width of
// the fixed columns, kept by the table's two headers.
void FixedCellGrid::placeFixedViews() {
    int height = 0;
    for (int r = 0; r < qMin(m_fixedRows, rowCount()); ++r)
        height += m_corner->rowHeight(r);
    int width = 0;
    for (int c = 0; c < qMin(m_fixedCols, columnCount()); ++c)
        width += m_corner->columnWidth(c);
    horizontalHeader()->setFixedHeight(height);
    horizontalHeader()->setHidden(height == 0);
    verticalHeader()->setFixedWidth(width);
    verticalHeader()->setHidden(width == 0);
    updateGeometries();
}

// Qt makes the first cell current when a view without a current cell gets
// the focus, and marks it. A table that is only read opens with no cell
// marked; the first arrow key makes the first normal cell current. A grid the
// pupil writes in opens ready for typing in its first normal cell.
void FixedCellGrid::focusInEvent(QFocusEvent* event) {
    if (m_editing || currentIndex().isValid()) {
        QTableWidget::focusInEvent(event);
        return;
    }
    // Past the item view's own handler, which would make the first cell current.
    QAbstractScrollArea::focusInEvent(event); // NOLINT(bugprone-parent-virtual-call)
    viewport()->update();
}

void FixedCellGrid::updateGeometries() {
    QTableWidget::updateGeometries();
    if (!m_corner)
        return;
    const QRect rows = horizontalHeader()->isHidden() ? QRect() : horizontalHeader()->geometry();
    const QRect columns = verticalHeader()->isHidden() ? QRect() : verticalHeader()->geometry();
    place(m_top, rows);
    place(m_left, columns);
    place(m_corner, QRect(columns.left(), rows.top(), columns.width(), rows.height()));
}

// The fixed cells take no clicks; the wheel over them scrolls the grid, and a
// context menu asked for over them is the grid's.
bool FixedCellGrid::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_top->viewport() && watched != m_left->viewport() &&
        watched != m_corner->viewport())
        return QTableWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::Wheel:
        QCoreApplication::sendEvent(viewport(), event);
        return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
        return true;
    case QEvent::ContextMenu: {
        const auto* asked = static_cast<QContextMenuEvent*>(event);
        QContextMenuEvent forwarded(asked->reason(), viewport()->mapFromGlobal(asked->globalPos()),
                                    asked->globalPos(), asked->modifiers());
        QCoreApplication::sendEvent(viewport(), &forwarded);
        return true;
    }
    default:
        return QTableWidget::eventFilter(watched, event);
    }
}
