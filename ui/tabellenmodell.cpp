/*
 * Provides a flat five-column model over a row vector owned elsewhere, and a table view that
 * widens the unit column into spare room, shows clipped cell text as a hint and hands Delete,
 * copy, the popup and drops within the table to callbacks. The model holds only a reference to the
 * vector, so the owner wraps reordering or replacing rows in Beginnen and Beenden, and calls
 * WerteGeaendert when only values changed. A drag carries nothing but the origin tag from
 * Herkunft. On a drop the view checks that tag with EigeneZeilen and passes the target row to
 * listDragDrop, which moves the selected rows itself.
 */
#include "ui/tabellenmodell.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QHeaderView>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QStyle>
#include <QToolTip>
#include <algorithm>

namespace quarnelo::ui {

// Stores a reference, not a copy, so zeilen must outlive the model; rowCount and data read the
// vector live.
Tabellenmodell::Tabellenmodell(QVector<Tabellenzeile>& zeilen, QObject* parent)
    : QAbstractTableModel(parent), zeilen_(zeilen) {}

int Tabellenmodell::rowCount(const QModelIndex& parent) const {
    // A flat table: only the invisible root has children, so a valid parent always reports zero
    // rows.
    return parent.isValid() ? 0 : static_cast<int>(zeilen_.size());
}

int Tabellenmodell::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : 5;
}

QVariant Tabellenmodell::data(const QModelIndex& index, int role) const {
    // An index beyond the vector's current size yields an empty value instead of reading out of
    // range.
    if (!index.isValid() || index.row() >= zeilen_.size()) return {};
    if (role == Qt::DisplayRole) return zeilen_[index.row()].zelle[index.column()];
    if (role == Qt::TextAlignmentRole && index.column() == 0)
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

QVariant Tabellenmodell::headerData(int section, Qt::Orientation orientation, int role) const {
    // Only horizontal display titles are given. A section without a title, for example section 4
    // when titel_ has four entries, shows nothing.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section >= titel_.size()) return {};
    return titel_[section];
}

Qt::ItemFlags Tabellenmodell::flags(const QModelIndex& index) const {
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled;
    // Drops are enabled only on the root index, meaning between or below rows, never onto a row
    // itself.
    if (!index.isValid()) f |= Qt::ItemIsDropEnabled;
    return f;
}

namespace {

const QString kZeilenFormat = QStringLiteral("application/x-quarnelo-table-rows");

}  // namespace

// Writes process id and model address in decimal, for example process 1234 and address 5000 give
// "1234:5000".
QByteArray Tabellenmodell::Herkunft() const {
    // Process and model together: rows dragged from another running program
    // never count as rows of this table.
    return QByteArray::number(QCoreApplication::applicationPid()) + ':' +
           QByteArray::number(reinterpret_cast<quintptr>(this));
}

QStringList Tabellenmodell::mimeTypes() const {
    return {kZeilenFormat};
}

// The index list is ignored. The returned object goes to Qt's drag, which takes ownership of it.
QMimeData* Tabellenmodell::mimeData(const QModelIndexList&) const {
    // The rows themselves stay where they are; the drop moves the selection.
    auto* d = new QMimeData;
    d->setData(kZeilenFormat, Herkunft());
    return d;
}

bool Tabellenmodell::EigeneZeilen(const QMimeData* daten) const {
    // A null pointer, data without this format, or another model's tag all fail the comparison.
    return daten && daten->data(kZeilenFormat) == Herkunft();
}

Qt::DropActions Tabellenmodell::supportedDropActions() const {
    // Drops accept copy or move, but drags start only as copies, and dropEvent turns every drop
    // into a copy.
    return Qt::CopyAction | Qt::MoveAction;
}
Qt::DropActions Tabellenmodell::supportedDragActions() const {
    return Qt::CopyAction;
}

void Tabellenmodell::SpaltenSetzen(const QStringList& titel) {
    titel_ = titel;
    // Announces all five columns whatever the list length, since headerData looks titel_ up by
    // index.
    emit headerDataChanged(Qt::Horizontal, 0, 4);
}

void Tabellenmodell::Beginnen() {
    // Nested calls are counted, and only the outermost one starts the reset. With two Beginnen and
    // two Beenden there is one reset, ended by the second Beenden.
    if (umbau_++ == 0) beginResetModel();
}

void Tabellenmodell::Beenden() {
    if (--umbau_ == 0) endResetModel();
}

void Tabellenmodell::WerteGeaendert() {
    if (umbau_ > 0 || zeilen_.isEmpty()) return;
    // Covers columns 0 and 1 of every row, so 10 rows give index(0,0) to index(9,1). It is skipped
    // inside an open reset, which redraws everything anyway, and for an empty table, where the
    // last row would be -1.
    emit dataChanged(index(0, 0), index(static_cast<int>(zeilen_.size()) - 1, 1), {Qt::DisplayRole});
}

Einheitentabelle::Einheitentabelle(QWidget* parent) : QTableView(parent) {
    setSelectionBehavior(SelectRows);
    setSelectionMode(ExtendedSelection);
    setEditTriggers(NoEditTriggers);
    setDragEnabled(true);
    setAcceptDrops(true);
    setDragDropMode(DragDrop);
    setDropIndicatorShown(true);
    setWordWrap(false);
    setShowGrid(false);
    setAlternatingRowColors(true);
    verticalHeader()->hide();
    // One height for every row: a table of many thousand rows lays out at once.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // A user drag of the unit column becomes its stored width. Resizes made by Verteilen are
    // ignored through verteilen_, so the widened drawing never becomes the stored width.
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int spalte, int, int breite) {
        if (verteilen_) return;
        if (spalte == kEinheit) einheitBreite_ = breite;
        Verteilen();
    });
}

int Einheitentabelle::Spaltenbreite(int spalte) const {
    // For the unit column this is the stored width, not the drawn one, which Verteilen may have
    // made larger.
    return spalte == kEinheit ? einheitBreite_ : columnWidth(spalte);
}

void Einheitentabelle::SpaltenbreiteSetzen(int spalte, int breite) {
    // Stored before resizing, so Verteilen uses the requested value as its minimum.
    if (spalte == kEinheit) einheitBreite_ = breite;
    setColumnWidth(spalte, breite);
    Verteilen();
}

void Einheitentabelle::Verteilen() {
    // verteilen_ stops re-entry from the sectionResized signal that setColumnWidth raises.
    if (verteilen_ || !model()) return;
    verteilen_ = true;
    int andere = 0;
    for (int c = 0; c < model()->columnCount(); ++c)
        if (c != kEinheit) andere += columnWidth(c);
    // The unit column fills whatever the others leave, but never drops below the stored width.
    // With a viewport of 800, others at 500 and a stored width of 100 it gets 300; with a viewport
    // of 550 it gets max(100, 50) = 100.
    setColumnWidth(kEinheit, std::max(einheitBreite_, viewport()->width() - andere));
    verteilen_ = false;
}

bool Einheitentabelle::viewportEvent(QEvent* e) {
    if (e->type() == QEvent::Resize) Verteilen();
    if (e->type() == QEvent::ToolTip) {
        // A cell too narrow for its text shows the whole text as a hint.
        const auto* h = static_cast<QHelpEvent*>(e);
        const QModelIndex i = indexAt(h->pos());
        const QString text = i.data().toString();
        const QRect zelle = visualRect(i);
        // The text counts as too wide when its width plus twice the focus-frame margin plus one
        // pixel exceeds the cell. An invalid index gives empty text and hides any hint.
        const int rand = 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1);
        if (i.isValid() && fontMetrics().horizontalAdvance(text) + rand > zelle.width())
            QToolTip::showText(h->globalPos(), text, viewport(), zelle);
        else
            QToolTip::hideText();
        // Tooltip events end here, so the base view's own tooltip handling never runs.
        return true;
    }
    return QTableView::viewportEvent(e);
}

void Einheitentabelle::keyPressEvent(QKeyEvent* e) {
    if (e->matches(QKeySequence::SelectAll)) {
        selectAll();
        return;
    }
    if (e->key() == Qt::Key_Delete) {
        // Delete and copy are consumed even without a callback, so the base view never acts on
        // them.
        if (Loeschen) Loeschen();
        return;
    }
    // The values of the selected rows, not the one cell the view would copy.
    if (e->matches(QKeySequence::Copy)) {
        if (Kopieren) Kopieren();
        return;
    }
    QTableView::keyPressEvent(e);
}

void Einheitentabelle::dragEnterEvent(QDragEnterEvent* e) {
    // Every proposed action is accepted whatever the data; filtering happens only in dropEvent.
    e->acceptProposedAction();
}

void Einheitentabelle::dragMoveEvent(QDragMoveEvent* e) {
    // Every drag over the table is accepted; only a drop from the table acts.
    e->acceptProposedAction();
}

void Einheitentabelle::dropEvent(QDropEvent* e) {
    // Reported as a copy so that the view does not remove the dragged rows itself.
    e->setDropAction(Qt::CopyAction);
    e->accept();
    const auto* m = qobject_cast<const Tabellenmodell*>(model());
    // The base dropEvent is never called, so the model's dropMimeData does not run. Foreign data,
    // another model's rows or a missing callback end the drop with nothing done.
    if (!m || !m->EigeneZeilen(e->mimeData()) || !listDragDrop) return;
    const QModelIndex unter = indexAt(e->position().toPoint());
    // A point below the last row or over empty space gives -1.
    listDragDrop(unter.isValid() ? unter.row() : -1);
}

void Einheitentabelle::contextMenuEvent(QContextMenuEvent* e) {
    // The base handler is not called, so without a callback no menu appears.
    if (PopupMenu1Popup) PopupMenu1Popup(e->globalPos());
}

QVector<int> MarkierteZeilen(const QAbstractItemView& ansicht) {
    QVector<int> zeilen;
    // selectedRows gives no guaranteed order, so the rows are sorted: a selection of rows 7 and 2
    // yields {2, 7}. An empty selection gives an empty vector.
    for (const QModelIndex& i : ansicht.selectionModel()->selectedRows()) zeilen.append(i.row());
    std::sort(zeilen.begin(), zeilen.end());
    return zeilen;
}

}  // namespace quarnelo::ui
