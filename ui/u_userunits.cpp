/*
 * A window for building the units of a user category: a category box on top, the list of that
 * category's units, fields for one new unit, and buttons to save or cancel. The rows live in
 * einheiten. The window reads its fields into a Felder value and hands adding, deleting, column
 * sorting and saving to einheiten. It then tells the Benutzermodell to reset (Neu) or to show an
 * appended row (Angefuegt). A change of the category text loads that category, and picking a row
 * fills the fields from it. The event filter takes key presses in the category edit and the list,
 * and clicks on the two help labels.
 */
#include "ui/u_userunits.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QScreen>
#include <QTreeView>
#include <QVBoxLayout>
#include <QValidator>
#include <algorithm>

#include "ui/benannt.h"
#include "ui/benutzermodell.h"
#include "ui/programm.h"
#include "ui/rahmen.h"
#include "ui/tabellenmodell.h"
#include "ui/u_prog.h"
#include "ui/verweise.h"

namespace quarnelo::ui {

// Strips the forbidden characters from text that reaches the category box by
// other ways than a typed key (pasting, dropping, input methods). Only what
// the change inserted is stripped, so the display names of the built-in
// categories, some of which hold "/", stay whole when chosen or edited.
class Namenspruefer : public QValidator {
  public:
    // box_ is the category box; a text equal to one of its listed items passes unchanged.
    Namenspruefer(QComboBox* box, QObject* parent) : QValidator(parent), box_(box) {}
    // Kept current by the textChanged connection in Verbinden, so at the next validate it still
    // holds the text from before the edit under test.
    QString vorher;  // the text before the change under test

    // The match is exact and case-sensitive, so a built-in name with "/" passes as it stands. Any
    // other text is repaired by OhneVerbotene, given the previous text and the cursor position.
    // The result is always Acceptable: a paste is cleaned, never refused.
    State validate(QString& text, int& pos) const override {
        if (box_->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0)
            text = OhneVerbotene(text, vorher, pos);
        return Acceptable;
    }

  private:
    QComboBox* box_;
};

// The window stays above others.
Tuserunits::Tuserunits(Programm& programm)
    : QWidget(nullptr, Qt::Window | Qt::WindowStaysOnTopHint), einheiten(programm), programm_(programm) {
    setObjectName(QStringLiteral("Tuserunits"));
    einheiten.neueKategorie = [this](const QString& name) { KategorieAufnehmen(name); };
    Aufbauen();
    FormCreate();
    // The window is at least 600 by 600, or larger if the layout's size hint asks for it. The
    // centring subtracts rect().center(), so it must come after the resize.
    resize(std::max(sizeHint().width(), 600), std::max(sizeHint().height(), 600));
    if (QScreen* s = QGuiApplication::primaryScreen())
        move(s->availableGeometry().center() - rect().center());
}

// Three framed groups are stacked. Only the list group gets stretch 1, so spare height goes to the
// list.
void Tuserunits::Aufbauen() {
    auto* haupt = new QVBoxLayout(this);
    haupt->setContentsMargins(6, 6, 6, 6);
    haupt->setSpacing(4);

    gb1 = Benannt(new Rahmen(this), "gb1");
    gb1->Inhalt()->addLayout(KategorieAufbauen());
    haupt->addWidget(gb1);

    gb2 = Benannt(new Rahmen(this), "gb2");
    gb2->Inhalt()->addWidget(ListeAufbauen());
    haupt->addWidget(gb2, 1);

    gb3 = Benannt(new Rahmen(this), "gb3");
    gb3->Inhalt()->addLayout(FelderAufbauen());
    haupt->addWidget(gb3);

    haupt->addLayout(KnoepfeAufbauen());
    // Factor mode is the default. rb_faktClick is called by hand because this check happens before
    // Verbinden connects toggled, so no slot ran for it.
    rb_fakt->setChecked(true);
    Verbinden();
    rb_faktClick();
}

QLayout* Tuserunits::KategorieAufbauen() {
    auto* z1 = new QHBoxLayout;
    z1->setContentsMargins(0, 0, 0, 0);
    Label6 = Benannt(new QLabel(gb1), "Label6");
    cb_kategorie = Benannt(new QComboBox(gb1), "cb_kategorie");
    cb_kategorie->setEditable(true);
    // NoInsert keeps Enter from adding the typed name to the list. The list grows only through
    // addItems in Sprache or through KategorieAufnehmen.
    cb_kategorie->setInsertPolicy(QComboBox::NoInsert);
    cb_kategorie->setMaxVisibleItems(20);
    // A typed name stays as typed: no completion to a listed name.
    cb_kategorie->setCompleter(nullptr);
    // Two guards against forbidden characters: the validator catches pasted or dropped text, and
    // the event filter on the edit catches typed keys through cb_kategorieKeyPress.
    pruefer_ = new Namenspruefer(cb_kategorie, this);
    cb_kategorie->setValidator(pruefer_);
    cb_kategorie->lineEdit()->installEventFilter(this);
    z1->addWidget(Label6);
    z1->addWidget(cb_kategorie, 1);
    return z1;
}

QWidget* Tuserunits::ListeAufbauen() {
    list = Benannt(new QTreeView(gb2), "list");
    // The model works on einheiten.zeilen directly.
    modell_ = new Benutzermodell(einheiten.zeilen, list);
    list->setModel(modell_);
    list->setRootIsDecorated(false);
    list->setItemsExpandable(false);
    list->setUniformRowHeights(true);
    list->setAllColumnsShowFocus(true);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // The view never sorts by itself. Header clicks go to listColumnClick, which lets einheiten
    // reorder the rows, so no sort indicator is shown.
    list->setSortingEnabled(false);
    list->header()->setSectionsClickable(true);
    list->header()->setSortIndicatorShown(false);
    list->header()->setStretchLastSection(true);
    list->setColumnWidth(0, 150);
    list->setColumnWidth(1, 90);
    list->setColumnWidth(2, 110);
    // The filter takes Delete and Ctrl+A for the list.
    list->installEventFilter(this);
    return list;
}

QLayout* Tuserunits::FelderAufbauen() {
    auto* g3 = new QGridLayout;
    g3->setContentsMargins(0, 0, 0, 0);
    g3->setVerticalSpacing(4);
    Label1 = Benannt(new QLabel(gb3), "Label1");
    Label2 = Benannt(new QLabel(gb3), "Label2");
    Label3 = Benannt(new QLabel(gb3), "Label3");
    Label4 = Benannt(new QLabel(gb3), "Label4");
    Label5 = Benannt(new QLabel(gb3), "Label5");
    ed_einheit = Benannt(new QLineEdit(gb3), "ed_einheit");
    ed_abk = Benannt(new QLineEdit(gb3), "ed_abk");
    ed_ordnung = Benannt(new QLineEdit(gb3), "ed_ordnung");
    ed_term1 = Benannt(new QLineEdit(gb3), "ed_term1");
    ed_term2 = Benannt(new QLineEdit(gb3), "ed_term2");
    ed_faktor = Benannt(new QLineEdit(gb3), "ed_faktor");
    rb_term = Benannt(new QRadioButton(gb3), "rb_term");
    rb_fakt = Benannt(new QRadioButton(gb3), "rb_fakt");
    Add = Benannt(new QPushButton(gb3), "Add");
    // Labels span columns 0 and 1 and the fields sit in column 2, which takes the spare width. The
    // term radio button and the term labels share columns 0 and 1 on the term rows.
    g3->addWidget(Label1, 0, 0, 1, 2);
    g3->addWidget(ed_einheit, 0, 2);
    g3->addWidget(Label2, 1, 0, 1, 2);
    g3->addWidget(ed_abk, 1, 2);
    g3->addWidget(Label3, 2, 0, 1, 2);
    g3->addWidget(ed_ordnung, 2, 2);
    g3->addWidget(rb_term, 3, 0);
    g3->addWidget(Label4, 3, 1);
    g3->addWidget(ed_term1, 3, 2);
    g3->addWidget(Label5, 4, 1);
    g3->addWidget(ed_term2, 4, 2);
    g3->addWidget(rb_fakt, 5, 0, 1, 2);
    g3->addWidget(ed_faktor, 5, 2);
    g3->addWidget(Add, 6, 2, Qt::AlignRight);
    g3->setColumnStretch(2, 1);
    return g3;
}

QLayout* Tuserunits::KnoepfeAufbauen() {
    auto* unten = new QHBoxLayout;
    unten->setContentsMargins(2, 2, 0, 0);
    auto* hilfe = new QVBoxLayout;
    hilfe->setSpacing(2);
    Label7 = Benannt(new QLabel(this), "Label7");
    laspenden = Benannt(new QLabel(this), "laspenden");
    QFont fett = laspenden->font();
    fett.setBold(true);
    fett.setUnderline(true);
    laspenden->setFont(fett);
    laspenden->setStyleSheet(QStringLiteral("color: #62274f;"));
    laspenden->setCursor(Qt::PointingHandCursor);
    // The two help labels act as links through the event filter, which turns a left-button release
    // into a click.
    Label7->installEventFilter(this);
    laspenden->installEventFilter(this);
    hilfe->addWidget(Label7);
    hilfe->addWidget(laspenden);
    unten->addLayout(hilfe);
    unten->addStretch(1);
    Speichern = Benannt(new QPushButton(this), "Speichern");
    Abbrechen = Benannt(new QPushButton(this), "Abbrechen");
    // No button becomes default on focus. Enter in the unit fields is wired to AddClick in
    // Verbinden.
    Speichern->setAutoDefault(false);
    Abbrechen->setAutoDefault(false);
    Add->setAutoDefault(false);
    unten->addWidget(Speichern, 0, Qt::AlignBottom);
    unten->addWidget(Abbrechen, 0, Qt::AlignBottom);
    return unten;
}

void Tuserunits::Verbinden() {
    // Follows every edit-text change, so the validator knows the text before the next change.
    connect(cb_kategorie->lineEdit(), &QLineEdit::textChanged, this,
            [this](const QString& t) { pruefer_->vorher = t; });
    connect(cb_kategorie, &QComboBox::editTextChanged, this, &Tuserunits::KategorieTextGeaendert);
    connect(Add, &QPushButton::clicked, this, &Tuserunits::AddClick);
    connect(Speichern, &QPushButton::clicked, this, &Tuserunits::SpeichernClick);
    connect(Abbrechen, &QPushButton::clicked, this, &Tuserunits::AbbrechenClick);
    // Both radio buttons lead to rb_faktClick. It reads only rb_fakt, so the two calls on one
    // switch give the same state.
    connect(rb_fakt, &QRadioButton::toggled, this, &Tuserunits::rb_faktClick);
    connect(rb_term, &QRadioButton::toggled, this, &Tuserunits::rb_faktClick);
    connect(list->header(), &QHeaderView::sectionClicked, this, &Tuserunits::listColumnClick);
    connect(list->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &Tuserunits::AuswahlGeaendert);
    // Enter in a field of the new unit adds it.
    for (QLineEdit* e : {ed_einheit, ed_abk, ed_ordnung, ed_term1, ed_term2, ed_faktor})
        connect(e, &QLineEdit::returnPressed, this, &Tuserunits::AddClick);
}

void Tuserunits::FormCreate() {
    // Marks the data as saved before Sprache loads the first category.
    einheiten.Gespeichert = true;
    Sprache();
}

void Tuserunits::Sprache() {
    const bool de = programm_.deutsch();
    auto T = [de](const char* d, const char* e) { return QString::fromUtf8(de ? d : e); };

    {
        // The blocker keeps the clear and refill from starting a load; the single
        // cb_kategorieChange at the end loads once. setEditText puts the first name into the edit,
        // since the box is editable.
        const QSignalBlocker still(cb_kategorie);
        cb_kategorie->clear();
        cb_kategorie->addItems(einheiten.Kategorien());
        cb_kategorie->setCurrentIndex(0);
        cb_kategorie->setEditText(cb_kategorie->itemText(0));
    }

    setWindowTitle(T("Benutzerdefinierte Einheiten", "User-Defined Units"));
    gb1->TitelSetzen(
        T("Wählen Sie eine bestehende Kategorie oder geben Sie den Namen für eine neue Kategorie ein:",
          "Choose an existing Category or type in a Name for a new Category:"));
    Label6->setText(T("Kategorie:", "Category:"));
    gb2->TitelSetzen(
        T("Einheiten einer neuen Kategorie oder benutzerdefinierte Einheiten einer bestehenden Kategorie:",
          "Units of a new Category or user-defined Units of an existing Category:"));
    modell_->SpaltenSetzen(de ? QStringList{QStringLiteral("Einheit"), QStringLiteral("Abkürzung"),
                                            QStringLiteral("Ordnung"), QStringLiteral("Faktor/Term")}
                              : QStringList{QStringLiteral("Unit"), QStringLiteral("Shortcut"),
                                            QStringLiteral("System"), QStringLiteral("Factor/Term")});
    gb3->TitelSetzen(T("Hier können Sie eine neue Einheit anlegen:", "Here you can attach a new Unit:"));
    Label1->setText(T("Name der Einheit:", "Name of Unit:"));
    Label2->setText(T("Abkürzung:", "Shortcut:"));
    Label3->setText(T("Ordnung:", "System:"));
    Label4->setText(T("Einheit -> 1:", "Unit -> 1:"));
    Label5->setText(T("1 -> Einheit:", "1 -> Unit:"));
    rb_term->setText(T("Term:", "Term:"));
    rb_fakt->setText(T("Faktor:", "Factor:"));
    Add->setText(T("Einheit hinzufügen", "Add Unit"));
    Speichern->setText(T("Kategorie speichern", "Save Category"));
    Abbrechen->setText(T("Abbrechen", "Cancel"));
    Label7->setText(T("Hilfe, Anwendungsmöglichkeiten und Beispiele bekommen Sie auf:",
                      "Help, Applications and Examples on:"));
    laspenden->setText(Hilfeseite(de));

    // The category box may now show another category: ask, then load it.
    cb_kategorieChange();
}

// Runs on each change of the edit text.
void Tuserunits::KategorieTextGeaendert() {
    // Stripping a pasted character may give back the text already loaded.
    if (cb_kategorie->currentText() == geladenerText_) return;
    cb_kategorieChange();
}

void Tuserunits::cb_kategorieChange() {
    const QString text = cb_kategorie->currentText();
    // Recorded before loading, so KategorieTextGeaendert can skip the same text later. The model
    // is reset only when KategorieLaden reports true.
    geladenerText_ = text;
    if (einheiten.KategorieLaden(text)) modell_->Neu();
}

// True when any character the key would insert is forbidden, and the filter then swallows the key.
// Keys with empty text, such as arrows or Backspace, give false and pass.
bool Tuserunits::cb_kategorieKeyPress(QKeyEvent* e) {
    const QString t = e->text();
    return std::any_of(t.begin(), t.end(), Verboten);
}

Felder Tuserunits::FelderLesen() const {
    // The order here must match the member order of Felder.
    return {ed_einheit->text(), ed_abk->text(),   ed_ordnung->text(), rb_term->isChecked(),
            ed_term1->text(),   ed_term2->text(), ed_faktor->text()};
}

void Tuserunits::FelderZeigen(const Felder& f) {
    ed_einheit->setText(f.ed_einheit);
    ed_abk->setText(f.ed_abk);
    ed_ordnung->setText(f.ed_ordnung);
    // Checking a radio button enables and disables the fields by rb_faktClick.
    (f.rb_term ? rb_term : rb_fakt)->setChecked(true);
    ed_term1->setText(f.ed_term1);
    ed_term2->setText(f.ed_term2);
    ed_faktor->setText(f.ed_faktor);
}

void Tuserunits::AddClick() {
    // The fields keep their texts, so several similar units can be added.
    if (einheiten.Hinzufuegen(FelderLesen())) modell_->Angefuegt();
}

// The fields show one row. With nothing newly selected, the deselected ranges are used instead.
// The current row wins if it lies in those ranges; otherwise the bottom row of the last range is
// used. Example: selecting rows 2 to 4 while the current row is 7 fills the fields from row 4.
void Tuserunits::AuswahlGeaendert(const QItemSelection& neu, const QItemSelection& alt) {
    if (auswahlStill_) return;
    const QItemSelection& s = neu.isEmpty() ? alt : neu;
    if (s.isEmpty()) return;
    const QModelIndex aktuell = list->currentIndex();
    listSelectItem(aktuell.isValid() && s.contains(aktuell) ? aktuell.row() : s.last().bottom());
}

void Tuserunits::listSelectItem(int zeile) {
    // Rows outside the list, such as -1, leave the fields as they are.
    if (zeile < 0 || zeile >= einheiten.zeilen.size()) return;
    FelderZeigen(FelderAusZeile(einheiten.zeilen[zeile]));
}

QVector<int> Tuserunits::Markiert() const {
    return MarkierteZeilen(*list);
}

void Tuserunits::Markieren(const QVector<int>& zeilen, int aktuell) {
    // Selection changes made here do not fill the fields.
    auswahlStill_ = true;
    // Resets the flag to false, not to an earlier value, however the method ends.
    const auto still = qScopeGuard([this] { auswahlStill_ = false; });
    QItemSelection auswahl;
    for (int z : zeilen) auswahl.select(modell_->index(z, 0), modell_->index(z, modell_->columnCount() - 1));
    // ClearAndSelect with an empty list of rows clears the selection. NoUpdate below moves the
    // current row without touching it.
    list->selectionModel()->select(auswahl, QItemSelectionModel::ClearAndSelect);
    if (aktuell >= 0)
        list->selectionModel()->setCurrentIndex(modell_->index(aktuell, 0), QItemSelectionModel::NoUpdate);
}

// Handles only Ctrl+A and Delete; any other key goes on to the list. Delete is swallowed even when
// Loeschen refuses.
bool Tuserunits::listKeyDown(QKeyEvent* e) {
    if (e->key() == Qt::Key_A && (e->modifiers() & Qt::ControlModifier)) {
        list->selectAll();
        return true;
    }
    if (e->key() != Qt::Key_Delete) return false;
    const QVector<int> weg = Markiert();
    if (!einheiten.Loeschen(weg)) return true;
    modell_->Neu();
    // The row that moved up into the place of the first deleted one becomes current.
    Markieren({}, std::min(weg.first(), static_cast<int>(einheiten.zeilen.size()) - 1));
    return true;
}

void Tuserunits::listColumnClick(int spalte) {
    const QVector<int> markiert = Markiert();
    const int aktuell = list->currentIndex().row();
    // ordnung[i] is the old index of the row now at place i, and the loop inverts it. Example:
    // ordnung {2,0,1} gives neuePlaetze {1,2,0}, so old row 0 moves to place 1. This needs each
    // old index exactly once in ordnung.
    const QVector<int> ordnung = einheiten.listColumnClick(spalte);
    QVector<int> neuePlaetze(ordnung.size());
    for (int i = 0; i < ordnung.size(); ++i) neuePlaetze[ordnung[i]] = i;
    modell_->Neu();
    // The selected rows and the current row stay so where they went.
    QVector<int> wieder;
    for (int z : markiert) wieder.append(neuePlaetze[z]);
    Markieren(wieder, aktuell >= 0 ? neuePlaetze[aktuell] : -1);
}

// The factor field is usable only in factor mode; the term labels and fields only in term mode.
void Tuserunits::rb_faktClick() {
    const bool fakt = rb_fakt->isChecked();
    ed_faktor->setEnabled(fakt);
    for (QWidget* w : {static_cast<QWidget*>(Label4), static_cast<QWidget*>(Label5),
                       static_cast<QWidget*>(ed_term1), static_cast<QWidget*>(ed_term2)})
        w->setEnabled(!fakt);
}

void Tuserunits::SpeichernClick() {
    // Saves under whatever the box shows now, whether a listed name or a newly typed one.
    einheiten.Speichern(cb_kategorie->currentText());
}

void Tuserunits::KategorieAufnehmen(const QString& name) {
    // Adds the name only if it is not already listed exactly. addItem can change the shown text,
    // for example by picking the first item of an empty box. So the earlier text is put back, with
    // signals blocked so no load starts.
    auto aufnehmen = [&name](QComboBox* box) {
        if (box->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive) >= 0) return;
        const QString text = box->currentText();
        const QSignalBlocker still(box);
        box->addItem(name);
        if (box->currentText() != text) box->setEditText(text);
    };
    aufnehmen(cb_kategorie);
    // The main window's box gets the name too, when the main window exists.
    if (programm_.prog) aufnehmen(programm_.prog->cb_kategorie);
}

void Tuserunits::AbbrechenClick() {
    close();
}

void Tuserunits::laspendenClick() {
    // Both help labels open the same address.
    programm_.Oeffnen(AdresseMitBeschreibung(laspenden->text(), Ort::Spende, false));
}

void Tuserunits::Label7Click() {
    laspendenClick();
}

void Tuserunits::closeEvent(QCloseEvent* e) {
    // The window only hides; unsaved rows stay in the list when the save is
    // declined or fails.
    einheiten.NachfrageSpeichern(cb_kategorie->currentText());
    e->accept();
}

void Tuserunits::keyPressEvent(QKeyEvent* e) {
    // Only plain Escape closes, going through closeEvent and its save question.
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(e);
}

// Key presses count only for the widget they target: the category edit and the list. Left-button
// releases on the two help labels act as clicks. Everything else goes to the base filter.
bool Tuserunits::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (o == cb_kategorie->lineEdit() && cb_kategorieKeyPress(k)) return true;
        if (o == list && listKeyDown(k)) return true;
    }
    if (e->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
        if (o == laspenden) {
            laspendenClick();
            return true;
        }
        if (o == Label7) {
            Label7Click();
            return true;
        }
    }
    return QWidget::eventFilter(o, e);
}

}  // namespace quarnelo::ui
