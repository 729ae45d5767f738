// The main window by keyboard: the Tab order of the pages, the buddies of the
// labels, the shortcuts, and the names assistive tools read for each control.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>
#include <iterator>
#include <utility>

#include "ui/tabellenmodell.h"
#include "ui/u_prog_intern.h"

namespace quarnelo::ui {

void Tprog::TastaturEinrichten() {
    // Reading order: the top strip, the page shown (hidden controls are
    // skipped), the hint line.
    QWidget* reihe[] = {
        cb_kategorie,    cb_anzeige,      ed_filter,   te_einheit1, te_vorsatz1,    te_wert1,
        te_copyallein1,  te_copyeinheit1, te_einheit2, te_vorsatz2, te_wert2,       te_copyallein2,
        te_copyeinheit2, te_einheit3,     te_vorsatz3, te_wert3,    te_copyallein3, te_copyeinheit3,
        memo_einzel,     cb_insmemo,      list,        ed_vorsatz,  ed_list,        einheit_festhalten,
        tab_copyallein,  tab_copyeinheit, vgl_einheit, vgl_vorsatz, vgl_wert,       vgl_copyallein,
        vgl_copyeinheit, laspenden};
    for (size_t i = 1; i < std::size(reihe); ++i) setTabOrder(reihe[i - 1], reihe[i]);
    // The table is one stop; the arrow keys move inside it.
    list->setTabKeyNavigation(false);

    const std::pair<QLabel*, QWidget*> buddies[] = {
        {Label5, cb_kategorie}, {Label6, cb_anzeige},   {Label24, ed_filter},  {Label13, te_einheit1},
        {Label14, te_einheit2}, {Label15, te_einheit3}, {Label12, vgl_einheit}};
    for (const auto& [label, feld] : buddies) label->setBuddy(feld);

    m_close->setShortcut(QKeySequence::Quit);
    m_konfig_save->setShortcut(QKeySequence::Save);
    m_konfig_open->setShortcut(QKeySequence::Open);
    m_einstopt->setShortcut(QKeySequence::Preferences);
    // Copy in the table copies the values of the selected rows.
    list->Kopieren = [this] { pop5Click(); };
}

void Tprog::Zugaenglich(bool de) {
    auto T = [de](const char* d, const char* e) { return QString::fromUtf8(de ? d : e); };
    const std::pair<QWidget*, QString> namen[] = {
        {cb_kategorie, T("Kategorie", "Category")},
        {cb_anzeige, T("Anzeige", "Display")},
        {ed_filter, T("Filter", "Filter")},
        {te_einheit1, T("Einheit 1", "Unit 1")},
        {te_einheit2, T("Einheit 2", "Unit 2")},
        {te_einheit3, T("Einheit 3", "Unit 3")},
        {te_vorsatz1, T("Präfix 1", "Prefix 1")},
        {te_vorsatz2, T("Präfix 2", "Prefix 2")},
        {te_vorsatz3, T("Präfix 3", "Prefix 3")},
        {te_wert1, T("Wert 1", "Value 1")},
        {te_wert2, T("Wert 2", "Value 2")},
        {te_wert3, T("Wert 3", "Value 3")},
        {memo_einzel, T("Kopierte Werte", "Copied Values")},
        {list, T("Einheiten", "Units")},
        {ed_list, T("Wert der markierten Einheit", "Value of the selected Unit")},
        {ed_vorsatz, T("Präfix der markierten Einheit", "Prefix of the selected Unit")},
        {vgl_einheit, T("Einheit für Vergleiche", "Unit for Comparisons")},
        {vgl_vorsatz, T("Präfix für Vergleiche", "Prefix for Comparisons")},
        {vgl_wert, T("Wert für Vergleiche", "Value for Comparisons")},
    };
    for (const auto& [w, name] : namen) {
        w->setAccessibleName(name);
        // An editable box has the focus in its edit: that carries the name too.
        if (auto* box = qobject_cast<QComboBox*>(w); box && box->lineEdit())
            box->lineEdit()->setAccessibleName(name);
    }
    // The picture buttons are named by their hints.
    for (QToolButton* b :
         {tab_copyallein, vgl_copyallein, te_copyallein1, te_copyallein2, te_copyallein3, tab_copyeinheit,
          vgl_copyeinheit, te_copyeinheit1, te_copyeinheit2, te_copyeinheit3})
        b->setAccessibleName(b->toolTip());
    // F1 opens the help of the language; the other help item has no key.
    Funktionen2->setShortcut(de ? QKeySequence(QKeySequence::HelpContents) : QKeySequence());
    Introduction1->setShortcut(de ? QKeySequence() : QKeySequence(QKeySequence::HelpContents));
}

}  // namespace quarnelo::ui
