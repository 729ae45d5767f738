/*
 * Presents the owner's unit rows to a Qt view as a four-column table, reading each cell through
 * Zelle and holding only a reference to the vector. The owner edits the vector first and then
 * calls Neu or Angefuegt, so the row count a view sees changes only inside a reset or an insert
 * notification.
 */
#include "ui/benutzermodell.h"

namespace quarnelo::ui {

namespace {

constexpr int kSpalten = 4;

}  // namespace

Benutzermodell::Benutzermodell(const QVector<TBenutzerEinheit>& zeilen, QObject* parent)
    : QAbstractTableModel(parent), zeilen_(zeilen), anzahl_(static_cast<int>(zeilen.size())) {}

int Benutzermodell::rowCount(const QModelIndex& parent) const {
    // Only the invisible root has rows; a valid parent has none, which keeps the model a flat
    // table.
    return parent.isValid() ? 0 : anzahl_;
}

int Benutzermodell::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kSpalten;
}

QVariant Benutzermodell::data(const QModelIndex& index, int role) const {
    // Rows removed but not yet announced can still be asked for by row count; those indices give
    // an empty value.
    if (!index.isValid() || index.row() >= zeilen_.size() || role != Qt::DisplayRole) return {};
    return Zelle(zeilen_[index.row()], index.column());
}

QVariant Benutzermodell::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section >= titel_.size()) return {};
    return titel_[section];
}

void Benutzermodell::SpaltenSetzen(const QStringList& titel) {
    titel_ = titel;
    emit headerDataChanged(Qt::Horizontal, 0, kSpalten - 1);
}

void Benutzermodell::Neu() {
    beginResetModel();
    anzahl_ = static_cast<int>(zeilen_.size());
    endResetModel();
}

void Benutzermodell::Angefuegt() {
    const int neu = static_cast<int>(zeilen_.size());
    // A vector that did not grow cannot be announced as an insert, so it falls back to a reset.
    // Example: 5 rows announced and 7 now gives an insert of rows 5 to 6.
    if (neu <= anzahl_) {
        Neu();
        return;
    }
    beginInsertRows({}, anzahl_, neu - 1);
    anzahl_ = neu;
    endInsertRows();
}

}  // namespace quarnelo::ui
