// The editor's unit list as a model over the rows of its plain data.
#pragma once

#include <QAbstractTableModel>
#include <QStringList>

#include "ui/benutzerliste.h"

namespace quarnelo::ui {

/// Shows the four cells of the rows it is given; the rows stay with their
/// owner. The owner changes the rows first and then announces the change: the
/// model keeps the row count it last announced until then, so a view never
/// reads past the rows.
class Benutzermodell : public QAbstractTableModel {
    Q_OBJECT
  public:
    Benutzermodell(const QVector<TBenutzerEinheit>& zeilen, QObject* parent);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    void SpaltenSetzen(const QStringList& titel);

    /// The rows were replaced, removed or reordered: one reset.
    void Neu();
    /// Rows were appended and the others left alone: the selection stays.
    void Angefuegt();

  private:
    const QVector<TBenutzerEinheit>& zeilen_;
    QStringList titel_;
    int anzahl_ = 0;  // the row count last announced
};

}  // namespace quarnelo::ui
