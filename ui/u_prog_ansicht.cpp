// The main window: view switching, the comparison panel, the unit table and
// the copy actions.
#include <QCheckBox>
#include <QClipboard>
#include <QCompleter>
#include <QGroupBox>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QStringListModel>

#include "ui/ansicht.h"
#include "ui/rahmen.h"
#include "ui/tabellenmodell.h"
#include "ui/u_prog_intern.h"

namespace quarnelo::ui {

// rechnen().o copies the number format, the automatic prefix option and the language; melder
// points into melder_, so a Rechnen stays valid only as long as the window.
Rechnen Tprog::rechnen() const {
    Rechnen r;
    r.o.format = programm_.optionen.Zahlformat();
    r.o.autopref = programm_.optionen.cb_autopref;
    r.o.deutsch = programm_.deutsch();
    r.melder = melder_.get();
    return r;
}

// --- view switching -------------------------------------------------------

void Tprog::ComboFuellen(QComboBox* box, const QString& filter) {
    // The typed text and caret are saved first because replacing the model's list resets the edit
    // text.
    const QStringList eintraege = EinheitenAuswahl(katalog.Einheitenliste, filter);
    const QString text = box->currentText();
    const int caret = box->lineEdit() ? box->lineEdit()->cursorPosition() : 0;
    // Blocks the box's signals so that refilling triggers none of the unit change handlers.
    QSignalBlocker still(box);
    // Expects the box's model to be a QStringListModel.
    static_cast<QStringListModel*>(box->model())->setStringList(eintraege);
    // Refilling must not change the text shown in the box.
    if (box->lineEdit()) {
        box->setEditText(text);
        box->lineEdit()->setCursorPosition(caret);
    }
}

void Tprog::cb_kategorieChange() {
    const QString modus = cb_anzeige->currentText();
    // The display mode "stop" and a running update both leave the page as it is.
    if (modus == QLatin1String("stop") || AktualisierungLaeuft) return;
    Geschuetzt([&] {
        const QString key = KategorieSchluesselAus(cb_kategorie->currentText());
        const Anzeigeform form = AnzeigeformErkennen(modus);
        const Rechnen r = rechnen();
        if (form.tabelle) {
            {
                QSignalBlocker still(list->selectionModel());
                // Table branch: the signals of the selection model stay blocked and the model
                // stays in a reset until this block ends; the scope guard ends the reset even when
                // loading throws.
                modell_->Beginnen();
                seite.zeilen.clear();
                const auto ende = qScopeGuard([this] { modell_->Beenden(); });
                katalog.KategorieLaden(key, catalog::Katalog::Tabelle, programm_.spr);
                {
                    // While the guard is set, vgl_einheitChange, fired by the refill, only takes
                    // over the factor of the shown unit.
                    const auto laeuft = Setzen(AktualisierungLaeuft);
                    ComboFuellen(vgl_einheit, QString());
                    // Picks the first unit whose factor is "1". With an empty filter the box lists
                    // the whole unit list, so index i in the list is index i in the box; for
                    // example, with the factors "1000", "1" and "0.001" index 1 is chosen.
                    if (!katalog.Einheitenliste.isEmpty() && vgl_einheit->count() > 0) {
                        for (int i = 0; i < katalog.Einheitenliste.size(); ++i) {
                            if (katalog.Einheitenliste[i].Faktor != QLatin1String("1")) continue;
                            if (i < vgl_einheit->count()) vgl_einheit->setCurrentIndex(i);
                            break;
                        }
                    }
                }
                AnfangZeigen(vgl_einheit);
                SeiteLesen();
                // Called after the guard has gone out of scope, so it runs the full page update
                // for the chosen comparison unit.
                vgl_einheitChange();
                // Shoe sizes start at 28 because a value of 1 is of little use there; every other
                // category starts at 1.
                StartwerteSetzen(seite, key == QLatin1String("shoesize") ? 28.0L : 1.0L, r);
            }
            // The first row is selected only after the blocker is gone, so the selection change
            // reaches its handlers as a user's selection would.
            if (!seite.zeilen.isEmpty()) {
                list->selectionModel()->clearSelection();
                list->selectionModel()->setCurrentIndex(
                    modell_->index(0, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
            }
            if (seiten->currentWidget() != t_tab) seiten->setCurrentWidget(t_tab);
            Panel8->setVisible(form.mitVergleichseinheit);
            gb2->TitelSetzen(
                programm_.deutsch()
                    ? QStringLiteral("Klicken Sie auf einen Wert in der Tabelle und ändern Sie ihn in der "
                                     "Box unter der Tabelle.")
                    : QStringLiteral("Click on an Item in the Table to modify it under the Table."));
        }
        if (form.vergleich) {
            katalog.KategorieLaden(key, catalog::Katalog::Liste, programm_.spr);
            QComboBox* boxen[] = {te_einheit1, te_einheit2, te_einheit3};
            const int vorgaben[] = {katalog.VorgabeEinheit1, katalog.VorgabeEinheit2,
                                    katalog.VorgabeEinheit3};
            for (QComboBox* b : boxen) ComboFuellen(b, QString());
            // Each box takes the catalogue's default unit if that index exists; otherwise row i
            // takes entry i. For example, a default of -1 in row 3 of a category with five units
            // selects entry 2.
            for (int i = 0; i < 3; ++i) {
                QSignalBlocker still(boxen[i]);
                if (vorgaben[i] >= 0 && vorgaben[i] < boxen[i]->count())
                    boxen[i]->setCurrentIndex(vorgaben[i]);
                else if (boxen[i]->count() > i)
                    boxen[i]->setCurrentIndex(i);
            }
            for (QComboBox* b : boxen) AnfangZeigen(b);
            te_einheit1Change();
            te_einheit2Change();
            te_einheit3Change();
            // Row 1 converts into the others even when its text stays as it
            // was: the unit changes above converted from rows 2 and 3 too,
            // from values rounded for display, and none of that may remain.
            {
                const QSignalBlocker still(te_wert1);
                te_wert1->setText(key == QLatin1String("shoesize") ? QStringLiteral("28")
                                                                   : QStringLiteral("1"));
            }
            te_wert1Change();
            if (seiten->currentWidget() != t_einzel) seiten->setCurrentWidget(t_einzel);
            Panel5->setVisible(!form.zweiZeilen);
            gb2->TitelSetzen(
                programm_.deutsch()
                    ? QStringLiteral("Wählen Sie Werte und Einheiten. Sie können Buchstaben in die "
                                     "Einheiten-Box eingeben.")
                    : QStringLiteral(
                          "Choose your Values and Units. You can type some Characters into the Unit Box."));
        }
    });
}

void Tprog::ed_filterChange() {
    // The filter is stored in the catalogue and then the whole category is rebuilt, for both the
    // table and the comparison view.
    katalog.FilterSetzen(ed_filter->text());
    cb_kategorieChange();
}

// --- comparison panel -----------------------------------------------------

void Tprog::TeEinheitChange(int zeile) {
    const conversion::TUnitRec u =
        conversion::TEFormelFinden(katalog.Einheitenliste, zeilen_->EinheitBox(zeile)->currentText());
    // An unknown unit text gives an empty factor; the row then keeps its old factor and is
    // converted with it.
    if (!u.Faktor.isEmpty()) zeilen_->FaktorText(zeile) = u.Faktor;
    TeUmrechnen(zeile);
}

void Tprog::TeUmrechnen(int zeile) {
    // Each conversion goes through Geschuetzt and uses the options that rechnen() builds at that
    // moment.
    Geschuetzt(
        [&] { conversion::TEUmrechnen(*zeilen_, zeile, AktualisierungLaeuft, rechnen().o, melder_.get()); });
}

void Tprog::te_einheit1Change() {
    TeEinheitChange(1);
}
void Tprog::te_einheit2Change() {
    TeEinheitChange(2);
}
void Tprog::te_einheit3Change() {
    TeEinheitChange(3);
}

void Tprog::te_wert1Change() {
    // While code writes the converted values into the other rows, these handlers stay quiet, so no
    // row converts back into the one that was typed in.
    if (!AktualisierungLaeuft) TeUmrechnen(1);
}
void Tprog::te_wert2Change() {
    if (!AktualisierungLaeuft) TeUmrechnen(2);
}
void Tprog::te_wert3Change() {
    if (!AktualisierungLaeuft) TeUmrechnen(3);
}

void Tprog::te_einheit1KeyDown(QComboBox* box) {
    if (QCompleter* c = box->findChild<QCompleter*>()) {
        // An empty completion prefix makes the popup list every current entry, not only those that
        // start with the typed text.
        c->setCompletionPrefix(QString());
        c->complete();
    }
}

void Tprog::te_einheit1KeyUp(QComboBox* box) {
    const QString text = box->currentText();
    // An exact, case-sensitive match means a complete unit was picked, so the list is not filtered
    // down to it.
    if (box->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive) >= 0) return;
    ComboFuellen(box, text);
    // The popup opens only when the filter left entries and the box is shown.
    if (QCompleter* c = box->findChild<QCompleter*>(); c && box->count() > 0 && box->isVisible()) {
        c->setCompletionPrefix(QString());
        c->complete();
    }
}

void Tprog::te_einheit1Enter(QComboBox* box) {
    // Entering the box brings back the unfiltered list.
    ComboFuellen(box, QString());
}

QString Tprog::Kopieren(const QString& text) {
    // Unicode text, and the same text in the 8-bit code page for programs that
    // read only that (characters outside it become "?", the minus sign "-").
    auto* daten = new QMimeData;
    daten->setText(text);
    daten->setData(QString::fromLatin1(kAnsiFormat), QByteArray::fromStdString(conversion::Ansi(text)));
    // The clipboard takes ownership of the QMimeData, so it is not deleted here.
    QGuiApplication::clipboard()->setMimeData(daten);
    return text;
}

void Tprog::te_copyallein1Click(int zeile) {
    const QString t = Kopieren(zeilen_->WertBox(zeile)->text());
    // A copied text is logged in the memo only when the option is checked and the text is not
    // empty.
    if (cb_insmemo->isChecked() && !t.isEmpty()) memo_einzel->appendPlainText(t);
}

void Tprog::te_copyeinheit1Click(int zeile) {
    const conversion::TUnitRec u =
        conversion::TEFormelFinden(katalog.Einheitenliste, zeilen_->EinheitBox(zeile)->currentText());
    const QString t =
        Kopieren(WertMitEinheit(programm_.optionen, zeilen_->WertBox(zeile)->text(),
                                zeilen_->VorsatzBox(zeile)->currentText(), u.Kuerzel, u.Einheit));
    if (cb_insmemo->isChecked() && !t.isEmpty()) memo_einzel->appendPlainText(t);
}

// --- unit table -----------------------------------------------------------

void Tprog::SeiteLesen() {
    // Controls are copied into seite before the page logic runs, because that logic reads only
    // seite.
    seite.ed_list = ed_list->text();
    seite.ed_vorsatz = ed_vorsatz->currentText();
    seite.einheit_festhalten = einheit_festhalten->isChecked();
    seite.vgl_einheit = vgl_einheit->currentText();
    seite.vgl_vorsatz = vgl_vorsatz->currentText();
    seite.vgl_wert = vgl_wert->text();
}

void Tprog::SeiteZeigen() {
    // What the page logic wrote goes into the controls; their change handlers
    // see the guard and stay quiet.
    const auto laeuft = Setzen(AktualisierungLaeuft);
    // Only values that differ are written back, so unchanged fields keep their caret and emit no
    // change signals.
    if (ed_list->text() != seite.ed_list) ed_list->setText(seite.ed_list);
    if (ed_vorsatz->currentText() != seite.ed_vorsatz) ed_vorsatz->setCurrentText(seite.ed_vorsatz);
    if (vgl_wert->text() != seite.vgl_wert) vgl_wert->setText(seite.vgl_wert);
    if (aktuell_beschreibung->text() != seite.aktuell_beschreibung)
        aktuell_beschreibung->setText(seite.aktuell_beschreibung);
    // Values changed but rows did not, so the model only refreshes its cells and needs no reset.
    modell_->WerteGeaendert();
}

QVector<int> Tprog::Markiert() const {
    return MarkierteZeilen(*list);
}

void Tprog::AuswahlSetzen(const QVector<int>& zeilen) {
    // The table columns run from 0 to 4; selecting that range selects whole rows.
    const auto still = Setzen(auswahlStill_);
    QItemSelection auswahl;
    for (int z : zeilen) auswahl.select(modell_->index(z, 0), modell_->index(z, 4));
    list->selectionModel()->select(auswahl, QItemSelectionModel::ClearAndSelect);
}

void Tprog::ZeilenNeu(const std::function<void()>& aenderung) {
    // A new set or order of rows: one reset; the current row stays as it was.
    const auto still = Setzen(auswahlStill_);
    modell_->Beginnen();
    const auto ende = qScopeGuard([this] { modell_->Beenden(); });
    aenderung();
}

void Tprog::listSelectItem(int zeile) {
    SeiteBearbeiten([&] { ui::listSelectItem(seite, zeile, AktualisierungLaeuft, rechnen()); });
}

void Tprog::ed_listChange() {
    if (AktualisierungLaeuft) return;
    // Reads the controls, converts the typed value and writes the results back, all under
    // Geschuetzt.
    Geschuetzt([&] {
        SeiteLesen();
        ui::ed_listChange(seite, AktualisierungLaeuft, rechnen());
        SeiteZeigen();
    });
}

void Tprog::ed_vorsatzChange() {
    if (AktualisierungLaeuft) return;
    SeiteBearbeiten([&] { ui::ed_vorsatzChange(seite, AktualisierungLaeuft, rechnen()); });
}

void Tprog::vgl_einheitChange() {
    // Code that refills the box, as in cb_kategorieChange, must still leave seite.vgl_f matching
    // the shown unit, or the next comparison would use the old factor.
    if (AktualisierungLaeuft) {
        // Only the factor follows while code fills the box.
        const conversion::TUnitRec u =
            conversion::TEFormelFinden(katalog.Einheitenliste, vgl_einheit->currentText());
        if (!u.Faktor.isEmpty()) seite.vgl_f = u.Faktor;
        return;
    }
    SeiteBearbeiten(
        [&] { ui::vgl_einheitChange(seite, katalog.Einheitenliste, AktualisierungLaeuft, rechnen()); });
}

void Tprog::vgl_vorsatzChange() {
    // A new prefix changes the comparison value, so the value handler recomputes it.
    vgl_wertChange();
}

void Tprog::vgl_wertChange() {
    if (AktualisierungLaeuft) return;
    SeiteBearbeiten([&] { ui::vgl_wertChange(seite, AktualisierungLaeuft, rechnen()); });
}

void Tprog::listColumnClick(int spalte) {
    // A column click can change the row order, so it runs as a row reset and gets the list
    // separator from the current options.
    Geschuetzt([&] { ZeilenNeu([&] { ui::listColumnClick(seite, spalte, rechnen().sep()); }); });
}

void Tprog::listDragDrop(int ziel) {
    // The selection is read before the reset, which clears it; ZeilenVerschieben returns the new
    // positions of the moved rows, and these are selected again.
    const QVector<int> markiert = Markiert();
    if (markiert.isEmpty()) return;
    QVector<int> neu;
    ZeilenNeu([&] { neu = ZeilenVerschieben(seite, markiert, ziel); });
    AuswahlSetzen(neu);
}

void Tprog::listLoeschen() {
    const QVector<int> markiert = Markiert();
    // Deleting goes through the same page logic as the seventh popup item.
    ZeilenNeu([&] { ui::pop7Click(seite, markiert); });
}

void Tprog::PopupMenu1Popup(const QPoint& global) {
    // No menu without a selected row.
    if (list->selectionModel()->selectedRows().isEmpty()) return;
    PopupMenu1->popup(global);
}

void Tprog::pop1Click() {
    const QVector<int> m = Markiert();
    ZeilenNeu([&] { ui::pop1Click(seite, m); });
}

void Tprog::pop2Click() {
    const QVector<int> m = Markiert();
    ZeilenNeu([&] { ui::pop2Click(seite, m); });
}

void Tprog::pop3Click() {
    const QVector<int> m = Markiert();
    ZeilenNeu([&] { ui::pop3Click(seite, m); });
}

void Tprog::pop4Click() {
    // Reloading the category rebuilds the rows and sets the start values again.
    cb_kategorieChange();
}

void Tprog::pop5Click() {
    Kopieren(pop5Text(seite, Markiert()));
}

void Tprog::pop6Click() {
    Kopieren(pop6Text(seite, Markiert(), katalog.Einheitenliste, programm_.optionen));
}

void Tprog::pop7Click() {
    const QVector<int> m = Markiert();
    ZeilenNeu([&] { ui::pop7Click(seite, m); });
}

void Tprog::findprefixClick() {
    const QVector<int> m = Markiert();
    Geschuetzt([&] {
        // Prefix changes rewrite values, not rows; the scope guard refreshes the cells even when
        // the page logic throws.
        const auto ende = qScopeGuard([this] { modell_->WerteGeaendert(); });
        ui::findprefixClick(seite, m, rechnen());
    });
}

void Tprog::delprefixClick() {
    const QVector<int> m = Markiert();
    Geschuetzt([&] {
        const auto ende = qScopeGuard([this] { modell_->WerteGeaendert(); });
        ui::delprefixClick(seite, m, rechnen());
    });
}

void Tprog::tab_copyalleinClick() {
    Kopieren(ed_list->text());
}

void Tprog::tab_copyeinheitClick() {
    // Uses the abbreviation and unit name that seite holds for the current row instead of a
    // catalogue lookup.
    Kopieren(WertMitEinheit(programm_.optionen, ed_list->text(), ed_vorsatz->currentText(), seite.aktuell_abk,
                            seite.aktuell_einh));
}

void Tprog::vgl_copyalleinClick() {
    Kopieren(vgl_wert->text());
}

void Tprog::vgl_copyeinheitClick() {
    // The unit is looked up by the text shown in the comparison box, as in te_copyeinheit1Click.
    const conversion::TUnitRec u =
        conversion::TEFormelFinden(katalog.Einheitenliste, vgl_einheit->currentText());
    Kopieren(WertMitEinheit(programm_.optionen, vgl_wert->text(), vgl_vorsatz->currentText(), u.Kuerzel,
                            u.Einheit));
}

}  // namespace quarnelo::ui
