// The user-unit editor: pick a built-in category or name a new one, add units
// with a factor or a term pair, delete and sort them, and save the category file.
// The rows and their rules live in Benutzerliste; the window binds them to its
// controls.
#pragma once

#include <QString>
#include <QVector>
#include <QWidget>

#include "ui/benutzerliste.h"

class QComboBox;
class QItemSelection;
class QLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTreeView;

namespace quarnelo::ui {

struct Programm;
class Rahmen;
class Namenspruefer;
class Benutzermodell;

class Tuserunits : public QWidget {
    Q_OBJECT
  public:
    explicit Tuserunits(Programm& programm);
    void Sprache();

    // Controls, named like their components.
    Rahmen *gb1, *gb2, *gb3;
    QLabel* Label6;
    QComboBox* cb_kategorie;
    QTreeView* list;
    QLabel *Label1, *Label2, *Label3, *Label4, *Label5;
    QLineEdit *ed_einheit, *ed_abk, *ed_ordnung, *ed_term1, *ed_term2, *ed_faktor;
    QRadioButton *rb_term, *rb_fakt;
    QPushButton *Add, *Speichern, *Abbrechen;
    QLabel *Label7, *laspenden;

    // The rows of the list and the state of the window.
    Benutzerliste einheiten;

  public slots:
    void FormCreate();
    void cb_kategorieChange();
    void AddClick();
    void listSelectItem(int zeile);
    void listColumnClick(int spalte);
    void rb_faktClick();
    void SpeichernClick();
    void AbbrechenClick();
    void laspendenClick();
    void Label7Click();

  protected:
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

  private:
    void Aufbauen();
    QLayout* KategorieAufbauen();
    QWidget* ListeAufbauen();
    QLayout* FelderAufbauen();
    QLayout* KnoepfeAufbauen();
    void Verbinden();
    /// Runs the change handler when the box text differs from the one loaded.
    void KategorieTextGeaendert();
    /// Fills the fields from the selection: the row clicked last, or the last
    /// row of the range that changed.
    void AuswahlGeaendert(const QItemSelection& neu, const QItemSelection& alt);
    /// True when the key is swallowed (a character no file name can hold).
    bool cb_kategorieKeyPress(QKeyEvent* e);
    /// True when the key was handled (Ctrl+A, Delete).
    bool listKeyDown(QKeyEvent* e);
    /// The selected rows in ascending order.
    QVector<int> Markiert() const;
    /// Selects the rows `zeilen` and makes `aktuell` the current row (none
    /// for -1) without filling the fields.
    void Markieren(const QVector<int>& zeilen, int aktuell);
    Felder FelderLesen() const;
    void FelderZeigen(const Felder& f);
    /// A new user category joins this window's and the main window's box.
    void KategorieAufnehmen(const QString& name);

    Programm& programm_;
    Benutzermodell* modell_;
    Namenspruefer* pruefer_;
    QString geladenerText_;      // box text of the last run of cb_kategorieChange
    bool auswahlStill_ = false;  // selection changes made by code
};

}  // namespace quarnelo::ui
