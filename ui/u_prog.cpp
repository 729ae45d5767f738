// The main window: construction, layout, menus and the life of the window.
#include "ui/u_prog.h"

#include <QActionGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCompleter>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QStringListModel>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "textfiles/benutzereinheiten.h"
#include "ui/ansicht.h"
#include "ui/benannt.h"
#include "ui/bilder.h"
#include "ui/fensterplatz.h"
#include "ui/programm.h"
#include "ui/rahmen.h"
#include "ui/tabellenmodell.h"
#include "ui/u_bugreport_de.h"
#include "ui/u_bugreport_en.h"
#include "ui/u_hilfe.h"
#include "ui/u_hilfe_en.h"
#include "ui/u_optionen.h"
#include "ui/u_prog_intern.h"
#include "ui/u_start.h"
#include "ui/u_userunits.h"
#include "ui/verweislabel.h"

namespace quarnelo::ui {

namespace {

// An editable box whose list opens while typing and shows the items that
// contain the text typed; the text itself stays as typed.
void ListeBeimTippen(QComboBox* b) {
    // The completer reads the box's own model, so it offers exactly the box's items; as a child of
    // the box it is deleted with it.
    auto* liste = new QCompleter(b->model(), b);
    liste->setCompletionMode(QCompleter::PopupCompletion);
    liste->setCaseSensitivity(Qt::CaseInsensitive);
    // MatchContains offers every item with the text anywhere in it, so typing "meter" also offers
    // "Kilometer", not only items starting with it.
    liste->setFilterMode(Qt::MatchContains);
    // The popup shows as many rows as the box's own list does.
    liste->setMaxVisibleItems(b->maxVisibleItems());
    // Installing it replaces the box's default prefix completer, which would also write the
    // completed text into the edit.
    b->setCompleter(liste);
}

// Makes a unit box that is editable but never inserts: with NoInsert, text typed and confirmed
// with Enter stays in the edit and never becomes a new item of the list.
QComboBox* Einheitenbox(QWidget* parent, const char* name) {
    auto* b = Benannt(new QComboBox(parent), name);
    b->setEditable(true);
    b->setInsertPolicy(QComboBox::NoInsert);
    b->setCompleter(nullptr);  // the type-ahead of the window replaces it
    b->setMaxVisibleItems(15);
    // A plain list of texts: a category of many thousand user units fills it
    // in one step, where the box's own items would cost an object each.
    b->setModel(new QStringListModel(b));
    // The list that opens while typing: the box's own items in a popup that
    // leaves the keyboard with the edit.
    auto* liste = new QCompleter(b->model(), b);
    // UnfilteredPopupCompletion keeps every item in the popup and only highlights the best match,
    // so the list keeps the order and length of the category.
    liste->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
    liste->setMaxVisibleItems(15);
    // The completer is attached with setWidget, not set on the box, so the box's own completer
    // stays null and the choice reaches the box only through the connection below.
    liste->setWidget(b->lineEdit());
    // A choice in the popup becomes the box's current text, which emits currentTextChanged and so
    // runs the box's change handler.
    QObject::connect(liste, qOverload<const QString&>(&QCompleter::activated), b,
                     [b](const QString& text) { b->setCurrentText(text); });
    // Every row of both lists is one line of text: with rows of one height
    // a list of many thousand units is laid out without measuring each.
    for (QAbstractItemView* v : {b->view(), liste->popup()})
        if (auto* l = qobject_cast<QListView*>(v)) l->setUniformItemSizes(true);
    // The width follows a minimum content length instead of the longest item, so a category with
    // very long names does not widen the window and no item has to be measured.
    b->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // Ten characters is the width the box asks for, whatever the list holds.
    b->setMinimumContentsLength(10);
    return b;
}

// Makes a non-editable box: a prefix is only chosen from its items, never typed.
QComboBox* Vorsatzbox(QWidget* parent, const char* name) {
    auto* b = Benannt(new QComboBox(parent), name);
    b->setMaxVisibleItems(15);
    // The designed width cuts the longer entries: the whole text is the hint,
    // and the list opens as wide as its widest entry.
    b->setFixedWidth(111);
    // The hint follows every change of the current text, also one made by code, so a cut entry can
    // always be read in full.
    QObject::connect(b, &QComboBox::currentTextChanged, b, [b](const QString& text) { b->setToolTip(text); });
    return b;
}

// The pictures of the two copy buttons: a sheet with a number, and a sheet
// with a number and a unit.
QIcon KopierSymbol(bool mitEinheit) {
    // The picture is drawn at 20 x 20 pixels, the size the button shows it at, so it is not
    // scaled.
    QPixmap bild = Leinwand(20, 20);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(70, 80, 96), 1));
    p.setBrush(QColor(250, 250, 246));
    // The back sheet sits 3 pixels right of and 3 above the front one; the half-pixel coordinates
    // put the 1-pixel pen on pixel centres, so the edges stay sharp under antialiasing.
    p.drawRect(QRectF(5.5, 1.5, 11, 14));
    p.setBrush(QColor(255, 255, 255));
    // The front sheet is drawn second with an opaque white brush, so it covers the lower left part
    // of the back sheet.
    p.drawRect(QRectF(2.5, 4.5, 11, 14));
    QFont f(QStringLiteral("DejaVu Sans"));
    // The picture with a unit gets the smaller 7-pixel font.
    f.setPixelSize(mitEinheit ? 7 : 8);
    f.setBold(true);
    p.setFont(f);
    // Green marks the button that copies with the unit, blue the one that copies the number alone,
    // so the two can be told apart at a glance.
    p.setPen(mitEinheit ? QColor(22, 96, 60) : QColor(28, 62, 140));
    // The text is centred in the same rectangle as the front sheet, so it sits on that sheet.
    p.drawText(QRectF(2.5, 4.5, 11, 14), Qt::AlignCenter,
               mitEinheit ? QStringLiteral("1m") : QStringLiteral("12"));
    return QIcon(bild);
}

// A flat 26 x 26 button: the 20-pixel picture plus room for the frame, which autoRaise shows only
// while the pointer is over it.
QToolButton* Kopierknopf(QWidget* parent, const char* name, bool mitEinheit) {
    auto* b = Benannt(new QToolButton(parent), name);
    b->setIcon(KopierSymbol(mitEinheit));
    b->setIconSize(QSize(20, 20));
    b->setAutoRaise(true);
    b->setFixedSize(26, 26);
    return b;
}

// The designed height of the second and third comparison rows, applied at the end of the
// comparison page build.
constexpr int kZeilenhoehe = 68;

// A sunken horizontal line, used as the separator between the blocks of a page.
QFrame* Linie(QWidget* parent) {
    auto* l = new QFrame(parent);
    l->setFrameShape(QFrame::HLine);
    l->setFrameShadow(QFrame::Sunken);
    return l;
}

}  // namespace

Tprog::Tprog(Programm& programm)
    : QMainWindow(nullptr),
      programm_(programm),
      zeilen_(std::make_unique<Zeilen>(*this)),
      sink_(std::make_unique<Sink>(seite)),
      melder_(std::make_unique<FensterMelder>(programm)) {
    setObjectName(QStringLiteral("Tprog"));
    // The catalog reports through the sink and also reads the user units of the program.
    katalog.setSink(sink_.get());
    katalog.setBenutzerQuelle(programm_.benutzerEinheiten);
    // The table model has to exist before Aufbauen, because the table page hands it to the table
    // view while it is built.
    modell_ = new Tabellenmodell(seite.zeilen, this);

    // The widgets are built before Verbinden, because every connect there goes through the member
    // pointers Aufbauen fills.
    Aufbauen();
    Verbinden();
    TastaturEinrichten();

    // The start of the window in the order of its creation.
    HinweisZaehler = 0;
    // The comparison page is the first one shown.
    seiten->setCurrentWidget(t_einzel);
    // sprache runs after the build, so all texts are set on widgets that already exist.
    sprache();
    AktualisierungLaeuft = false;
    // An empty filter is set first thing after the build.
    katalog.FilterSetzen(QString());

    // Every 10 seconds the timer moves the hint below the pages to its next text.
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(10000);
    connect(Timer1, &QTimer::timeout, this, &Tprog::Timer1Timer);
    Timer1->start();

    // Client area 517 x 514, centred; smaller where the screen is smaller.
    resize(517, 514 + menu->sizeHint().height());
    Zentrieren(this);
}

// The destructor empties the catalog's filter terms and unit list before the members are
// destroyed.
Tprog::~Tprog() {
    katalog.FilterBegriffe.clear();
    katalog.Einheitenliste.clear();
}

// Builds the menus and then three blocks stacked from the top: the category, display and filter
// controls, the frame with the two pages, and the link label at the bottom.
void Tprog::Aufbauen() {
    MenuesAufbauen();

    auto* mitte = new QWidget(this);
    setCentralWidget(mitte);
    auto* haupt = new QVBoxLayout(mitte);
    haupt->setContentsMargins(6, 4, 6, 2);
    haupt->setSpacing(4);

    Panel7 = Benannt(new QWidget(mitte), "Panel7");
    auto* p7 = new QVBoxLayout(Panel7);
    p7->setContentsMargins(0, 0, 0, 0);
    gb1 = Benannt(new Rahmen(Panel7), "gb1");
    p7->addWidget(gb1);
    auto* g1 = new QGridLayout;
    g1->setContentsMargins(0, 0, 0, 0);
    g1->setVerticalSpacing(4);
    // The grid goes into the content layout of the Rahmen frame, not directly into the frame.
    gb1->Inhalt()->addLayout(g1);
    Label5 = Benannt(new QLabel(gb1), "Label5");
    Label6 = Benannt(new QLabel(gb1), "Label6");
    Label24 = Benannt(new QLabel(gb1), "Label24");
    cb_kategorie = Benannt(new QComboBox(gb1), "cb_kategorie");
    cb_kategorie->setEditable(true);
    cb_kategorie->setInsertPolicy(QComboBox::NoInsert);
    cb_kategorie->setMaxVisibleItems(20);
    // The category box gets the list that opens while typing; NoInsert above keeps typed text out
    // of the list.
    ListeBeimTippen(cb_kategorie);
    // The filter of this window watches the edit for focus changes, see eventFilter.
    cb_kategorie->lineEdit()->installEventFilter(this);
    cb_anzeige = Benannt(new QComboBox(gb1), "cb_anzeige");
    cb_anzeige->setEditable(true);
    cb_anzeige->setInsertPolicy(QComboBox::NoInsert);
    ListeBeimTippen(cb_anzeige);
    cb_anzeige->lineEdit()->installEventFilter(this);
    ed_filter = Benannt(new QLineEdit(gb1), "ed_filter");
    ed_filter->setClearButtonEnabled(true);
    g1->addWidget(Label5, 0, 0);
    g1->addWidget(cb_kategorie, 0, 1);
    g1->addWidget(Label6, 1, 0);
    g1->addWidget(cb_anzeige, 1, 1);
    g1->addWidget(Label24, 2, 0);
    g1->addWidget(ed_filter, 2, 1);
    // Only column 1 stretches, so the three inputs take all the width and the labels keep theirs.
    g1->setColumnStretch(1, 1);
    haupt->addWidget(Panel7);

    gb2 = Benannt(new Rahmen(mitte), "gb2");
    auto* g2 = gb2->Inhalt();
    seiten = Benannt(new QStackedWidget(gb2), "seiten");
    t_einzel = VergleichsseiteAufbauen();
    t_tab = TabellenseiteAufbauen();
    seiten->addWidget(t_einzel);
    seiten->addWidget(t_tab);
    g2->addWidget(seiten);
    // Stretch 1 gives all spare height to the frame with the pages; the other two blocks keep
    // their natural height.
    haupt->addWidget(gb2, 1);

    // The label runs laspendenClick when it is clicked.
    laspenden = Benannt(new Verweislabel([this] { laspendenClick(); }, mitte), "laspenden");
    laspenden->setAlignment(Qt::AlignCenter);
    haupt->addWidget(laspenden);
}

// Builds three identical rows in one loop: each pointer array lists the members of one kind, and
// index i fills the member of row i with the matching object name.
QWidget* Tprog::VergleichsseiteAufbauen() {
    auto* seite_ = Benannt(new QWidget(seiten), "t_einzel");
    auto* v = new QVBoxLayout(seite_);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(3);

    QWidget** panels[] = {&Panel3, &Panel4, &Panel5};
    const char* panelNamen[] = {"Panel3", "Panel4", "Panel5"};
    QLabel** labels[] = {&Label13, &Label14, &Label15};
    const char* labelNamen[] = {"Label13", "Label14", "Label15"};
    QComboBox** einheiten[] = {&te_einheit1, &te_einheit2, &te_einheit3};
    const char* einheitNamen[] = {"te_einheit1", "te_einheit2", "te_einheit3"};
    QComboBox** vorsaetze[] = {&te_vorsatz1, &te_vorsatz2, &te_vorsatz3};
    const char* vorsatzNamen[] = {"te_vorsatz1", "te_vorsatz2", "te_vorsatz3"};
    QLineEdit** werte[] = {&te_wert1, &te_wert2, &te_wert3};
    const char* wertNamen[] = {"te_wert1", "te_wert2", "te_wert3"};
    QToolButton** allein[] = {&te_copyallein1, &te_copyallein2, &te_copyallein3};
    const char* alleinNamen[] = {"te_copyallein1", "te_copyallein2", "te_copyallein3"};
    QToolButton** mitEinheit[] = {&te_copyeinheit1, &te_copyeinheit2, &te_copyeinheit3};
    const char* mitEinheitNamen[] = {"te_copyeinheit1", "te_copyeinheit2", "te_copyeinheit3"};

    for (int i = 0; i < 3; ++i) {
        // The new panel is written through the pointer into the member and is also kept in p for
        // the layout below.
        QWidget* p = *panels[i] = Benannt(new QWidget(seite_), panelNamen[i]);
        auto* g = new QGridLayout(p);
        g->setContentsMargins(0, 2, 0, 2);
        g->setHorizontalSpacing(6);
        g->setVerticalSpacing(3);
        // Only the second and third row start with a separator line across all five columns; row 0
        // of the first row's grid stays empty.
        if (i > 0) g->addWidget(Linie(p), 0, 0, 1, 5);
        *labels[i] = Benannt(new QLabel(p), labelNamen[i]);
        *einheiten[i] = Einheitenbox(p, einheitNamen[i]);
        *vorsaetze[i] = Vorsatzbox(p, vorsatzNamen[i]);
        *werte[i] = Benannt(new QLineEdit(p), wertNamen[i]);
        *allein[i] = Kopierknopf(p, alleinNamen[i], false);
        *mitEinheit[i] = Kopierknopf(p, mitEinheitNamen[i], true);
        // Grid of a row: label at the left and unit box over columns 1 to 4 in the first line;
        // prefix, value over columns 1 and 2 and the two copy buttons in the second.
        g->addWidget(*labels[i], 1, 0);
        g->addWidget(*einheiten[i], 1, 1, 1, 4);
        g->addWidget(*vorsaetze[i], 2, 0);
        g->addWidget(*werte[i], 2, 1, 1, 2);
        g->addWidget(*allein[i], 2, 3);
        g->addWidget(*mitEinheit[i], 2, 4);
        // Column 1 stretches, so the unit box and the value take the spare width.
        g->setColumnStretch(1, 1);
        (*einheiten[i])->lineEdit()->installEventFilter(this);
        v->addWidget(p);
    }
    // The designed height of the second and third row; configurations store
    // that of the second (PO).
    for (QWidget* zeile : {Panel4, Panel5})
        zeile->setFixedHeight(std::max(kZeilenhoehe, zeile->minimumSizeHint().height()));

    Panel6 = Benannt(new QWidget(seite_), "Panel6");
    auto* p6 = new QVBoxLayout(Panel6);
    p6->setContentsMargins(0, 2, 0, 0);
    p6->setSpacing(3);
    p6->addWidget(Linie(Panel6));
    memo_einzel = Benannt(new QPlainTextEdit(Panel6), "memo_einzel");
    memo_einzel->setTabChangesFocus(true);  // Tab leaves the box instead of typing a tab
    cb_insmemo = Benannt(new QCheckBox(Panel6), "cb_insmemo");
    // The memo takes the spare height of the page; the checkbox below keeps its own.
    p6->addWidget(memo_einzel, 1);
    p6->addWidget(cb_insmemo);
    v->addWidget(Panel6, 1);
    return seite_;
}

// Builds the table page: the unit table on top, the line for the selected row, and a comparison
// line below it.
QWidget* Tprog::TabellenseiteAufbauen() {
    auto* seite_ = Benannt(new QWidget(seiten), "t_tab");
    auto* v = new QVBoxLayout(seite_);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(3);

    list = Benannt(new Einheitentabelle(seite_), "list");
    // The table shows the model made in the constructor from the rows of the page.
    list->setModel(modell_);
    const int breiten[] = {130, 50, 100, 60, 120};
    // The five widths are given in the order of the table's columns.
    for (int c = 0; c < 5; ++c) list->SpaltenbreiteSetzen(c, breiten[c]);
    v->addWidget(list, 1);

    Panel2 = Benannt(new QWidget(seite_), "Panel2");
    auto* g2 = new QGridLayout(Panel2);
    g2->setContentsMargins(0, 0, 0, 0);
    g2->setHorizontalSpacing(6);
    g2->setVerticalSpacing(3);
    aktuell_beschreibung = Benannt(new QLabel(Panel2), "aktuell_beschreibung");
    // The description is shown as plain text, so a unit text with markup characters is shown
    // literally.
    aktuell_beschreibung->setTextFormat(Qt::PlainText);
    ed_vorsatz = Vorsatzbox(Panel2, "ed_vorsatz");
    ed_list = Benannt(new QLineEdit(Panel2), "ed_list");
    // The value of the table line starts at 1.
    ed_list->setText(QStringLiteral("1"));
    einheit_festhalten = Benannt(new QCheckBox(Panel2), "einheit_festhalten");
    tab_copyallein = Kopierknopf(Panel2, "tab_copyallein", false);
    tab_copyeinheit = Kopierknopf(Panel2, "tab_copyeinheit", true);
    g2->addWidget(aktuell_beschreibung, 0, 0, 1, 5);
    g2->addWidget(ed_vorsatz, 1, 0);
    g2->addWidget(ed_list, 1, 1);
    g2->addWidget(einheit_festhalten, 1, 2);
    g2->addWidget(tab_copyallein, 1, 3);
    g2->addWidget(tab_copyeinheit, 1, 4);
    g2->setColumnStretch(1, 1);
    v->addWidget(Panel2);

    Panel8 = Benannt(new QWidget(seite_), "Panel8");
    auto* g8 = new QGridLayout(Panel8);
    g8->setContentsMargins(0, 2, 0, 0);
    g8->setHorizontalSpacing(6);
    g8->setVerticalSpacing(3);
    // The separator spans all five columns above the comparison line.
    g8->addWidget(Linie(Panel8), 0, 0, 1, 5);
    Label12 = Benannt(new QLabel(Panel8), "Label12");
    vgl_einheit = Einheitenbox(Panel8, "vgl_einheit");
    vgl_einheit->lineEdit()->installEventFilter(this);
    vgl_vorsatz = Vorsatzbox(Panel8, "vgl_vorsatz");
    vgl_wert = Benannt(new QLineEdit(Panel8), "vgl_wert");
    // The comparison value also starts at 1.
    vgl_wert->setText(QStringLiteral("1"));
    vgl_copyallein = Kopierknopf(Panel8, "vgl_copyallein", false);
    vgl_copyeinheit = Kopierknopf(Panel8, "vgl_copyeinheit", true);
    g8->addWidget(Label12, 1, 0);
    g8->addWidget(vgl_einheit, 1, 1, 1, 4);
    g8->addWidget(vgl_vorsatz, 2, 0);
    g8->addWidget(vgl_wert, 2, 1, 1, 2);
    g8->addWidget(vgl_copyallein, 2, 3);
    g8->addWidget(vgl_copyeinheit, 2, 4);
    g8->setColumnStretch(1, 1);
    v->addWidget(Panel8);

    // The table's context menu is a child of the window; its actions are created with empty texts.
    PopupMenu1 = Benannt(new QMenu(this), "PopupMenu1");
    pop5 = Benannt(PopupMenu1->addAction(QString()), "pop5");
    pop6 = Benannt(PopupMenu1->addAction(QString()), "pop6");
    PopupMenu1->addSeparator();
    findprefix = Benannt(PopupMenu1->addAction(QString()), "findprefix");
    delprefix = Benannt(PopupMenu1->addAction(QString()), "delprefix");
    PopupMenu1->addSeparator();
    pop1 = Benannt(PopupMenu1->addAction(QString()), "pop1");
    pop7 = Benannt(PopupMenu1->addAction(QString()), "pop7");
    PopupMenu1->addSeparator();
    pop2 = Benannt(PopupMenu1->addAction(QString()), "pop2");
    pop3 = Benannt(PopupMenu1->addAction(QString()), "pop3");
    pop4 = Benannt(PopupMenu1->addAction(QString()), "pop4");
    return seite_;
}

// Builds the menu bar; the help and software menus exist once in German and once in English, with
// fixed texts that are not translated.
void Tprog::MenuesAufbauen() {
    menu = Benannt(new QMenuBar(this), "menu");
    setMenuBar(menu);
    Programm1 = Benannt(menu->addMenu(QString()), "Programm1");
    Einstellungen2 = Benannt(menu->addMenu(QString()), "Einstellungen2");
    m_soft_de = Benannt(menu->addMenu(QStringLiteral("&Software")), "m_soft_de");
    m_soft_en = Benannt(menu->addMenu(QStringLiteral("S&oftware")), "m_soft_en");
    Information1 = Benannt(menu->addMenu(QStringLiteral("&Help and Information")), "Information1");
    Hilfe1 = Benannt(menu->addMenu(QStringLiteral("&Hilfe und Info")), "Hilfe1");

    m_userunits = Benannt(Programm1->addAction(QString()), "m_userunits");
    Programm1->addSeparator();
    m_bugreport = Benannt(Programm1->addAction(QString()), "m_bugreport");
    Programm1->addSeparator();
    m_close = Benannt(Programm1->addAction(QString()), "m_close");

    m_einstopt = Benannt(Einstellungen2->addAction(QString()), "m_einstopt");
    Einstellungen2->addSeparator();
    m_konfig_save = Benannt(Einstellungen2->addAction(QString()), "m_konfig_save");
    m_konfig_open = Benannt(Einstellungen2->addAction(QString()), "m_konfig_open");
    m_konfig_alsstart = Benannt(Einstellungen2->addAction(QString()), "m_konfig_alsstart");
    // Automatic saving is a submenu holding the two choices below.
    m_konfig_autosave = Benannt(Einstellungen2->addMenu(QString()), "m_konfig_autosave");
    m_konfig_autosave_nie = Benannt(m_konfig_autosave->addAction(QString()), "m_konfig_autosave_nie");
    m_konfig_autosave_alles = Benannt(m_konfig_autosave->addAction(QString()), "m_konfig_autosave_alles");
    // Not an exclusive group: a hand-edited configuration may check both or
    // neither, and the menu shows what it says.
    for (QAction* a : {m_konfig_autosave_nie, m_konfig_autosave_alles}) a->setCheckable(true);
    // Saving nothing is checked from the start.
    m_konfig_autosave_nie->setChecked(true);
    Einstellungen2->addSeparator();
    m_einstspr = Benannt(Einstellungen2->addMenu(QString()), "m_einstspr");
    Deutsch1 = Benannt(m_einstspr->addAction(QStringLiteral("&Deutsch")), "Deutsch1");
    Englisch1 = Benannt(m_einstspr->addAction(QStringLiteral("&English")), "Englisch1");
    // An action group is exclusive by default, so only one language can be checked.
    auto* sprachen = new QActionGroup(this);
    for (QAction* a : {Deutsch1, Englisch1}) {
        a->setCheckable(true);
        sprachen->addAction(a);
    }

    // The menus open the pages of the help windows; the maker's web pages
    // follow after a separator.
    Funktionen2 = Benannt(Hilfe1->addAction(QStringLiteral("&Einführung")), "Funktionen2");
    FehleroderVerbesserungmelden1 =
        Benannt(Hilfe1->addAction(QStringLiteral("&Fehler oder Verbesserung melden..")),
                "FehleroderVerbesserungmelden1");
    Empfehlungen1 = Benannt(Hilfe1->addAction(QStringLiteral("E&mpfehlungen")), "Empfehlungen1");
    Software1 = Benannt(Hilfe1->addAction(QStringLiteral("&Software")), "Software1");
    WiesoSpenden1 = Benannt(Hilfe1->addAction(QStringLiteral("&Wieso Spenden?")), "WiesoSpenden1");
    Lizenz1 = Benannt(Hilfe1->addAction(QStringLiteral("&Lizenz")), "Lizenz1");
    Introduction1 = Benannt(Information1->addAction(QStringLiteral("&Introduction")), "Introduction1");
    ReportBugorImprovement1 = Benannt(Information1->addAction(QStringLiteral("&Report Bug or Improvement..")),
                                      "ReportBugorImprovement1");
    Regards1 = Benannt(Information1->addAction(QStringLiteral("R&egards")), "Regards1");
    Software2 = Benannt(Information1->addAction(QStringLiteral("&Software")), "Software2");
    WhyDonate1 = Benannt(Information1->addAction(QStringLiteral("&Why Donate?")), "WhyDonate1");
    Licence1 = Benannt(Information1->addAction(QStringLiteral("&Licence")), "Licence1");
    KurzbeschreibungallerProgramme1 =
        Benannt(m_soft_de->addAction(QStringLiteral("&Kurzbeschreibung aller Programme")),
                "KurzbeschreibungallerProgramme1");
    BriefDescriptionoftheSoftware1 =
        Benannt(m_soft_en->addAction(QStringLiteral("&Brief Description of the Software")),
                "BriefDescriptionoftheSoftware1");

    // One web link: a path on the host and its description.
    struct Link {
        const char* pfad;
        const char* text;
    };
    // Entry five has an empty text, so its caption is the host alone, without path.
    const Link de[] = {{"/quarnelo", "Homepage dieser Software"},
                       {"/quarnelo-hilfe", "Einführung in diese Software"},
                       {"/quarnelo-funktionen", "Dokumentation aller Funktionen"},
                       {"/spenden", "Wenn Sie diese Anwendung mögen"},
                       {"", ""},
                       {"/individuelle-anpassung", "Wir passen diese Software Ihren Bedürfnissen an"}};
    const Link en[] = {{"/quarnelo", "Website of this Software"},
                       {"/quarnelo-help", "Introduction to this Software"},
                       {"/quarnelo-functions", "Documentation of all Functions"},
                       {"/donate", "If you like this Application"},
                       {"", ""},
                       {"/individual-fit", "We adapt this Software to your needs"}};
    const Link softDe[] = {{"/individuell", "Individuelle Softwarelösungen für jeden Zweck"},
                           {"/individuelle-anpassung", "Individuelle Anpassung von Software"}};
    const Link softEn[] = {{"/individual", "Individual Software Solutions for every Purpose"},
                           {"/individual-fit", "Individual Adaption of existing Software"}};
    // Adds a separator and then n links to menu m; n has to match the size of the array passed.
    auto links = [this](QMenu* m, const QString& host, const Link* l, int n) {
        m->addSeparator();
        for (int i = 0; i < n; ++i) {
            // The caption is host, path and text joined, for example the host followed by
            // "/spenden - Wenn Sie diese Anwendung mögen".
            const QString text = *l[i].text ? host + QString::fromUtf8(l[i].pfad) + QStringLiteral(" - ") +
                                                  QString::fromUtf8(l[i].text)
                                            : host;
            QAction* a = m->addAction(text);
            // The action is captured, and its caption is read only when it is chosen;
            // BrowseToMenuCaption derives the address from that caption.
            connect(a, &QAction::triggered, this, [this, a] { BrowseToMenuCaption(a->text()); });
        }
    };
    // The counts 6 and 2 below are the sizes of the arrays and must change with them.
    links(Hilfe1, SeiteDe(), de, 6);
    links(Information1, SeiteInt(), en, 6);
    links(m_soft_de, SeiteDe(), softDe, 2);
    links(m_soft_en, SeiteInt(), softEn, 2);
}

void Tprog::Verbinden() {
    connect(cb_kategorie, &QComboBox::currentTextChanged, this, &Tprog::cb_kategorieChange);
    // Both boxes lead to the same handler, so a change of category or of display rebuilds the same
    // way.
    connect(cb_anzeige, &QComboBox::currentTextChanged, this, &Tprog::cb_kategorieChange);
    connect(ed_filter, &QLineEdit::textChanged, this, &Tprog::ed_filterChange);

    connect(te_einheit1, &QComboBox::currentTextChanged, this, &Tprog::te_einheit1Change);
    connect(te_einheit2, &QComboBox::currentTextChanged, this, &Tprog::te_einheit2Change);
    connect(te_einheit3, &QComboBox::currentTextChanged, this, &Tprog::te_einheit3Change);
    connect(te_wert1, &QLineEdit::textChanged, this, &Tprog::te_wert1Change);
    connect(te_wert2, &QLineEdit::textChanged, this, &Tprog::te_wert2Change);
    connect(te_wert3, &QLineEdit::textChanged, this, &Tprog::te_wert3Change);
    for (QComboBox* b : {te_vorsatz1, te_vorsatz2, te_vorsatz3})
        connect(b, &QComboBox::currentTextChanged, this, &Tprog::te_wert1Change);
    for (QComboBox* b : {te_einheit1, te_einheit2, te_einheit3, vgl_einheit})
        connect(b->lineEdit(), &QLineEdit::textEdited, this, [this, b] { te_einheit1KeyUp(b); });
    QToolButton* allein[] = {te_copyallein1, te_copyallein2, te_copyallein3};
    QToolButton* mitEinheit[] = {te_copyeinheit1, te_copyeinheit2, te_copyeinheit3};
    for (int i = 0; i < 3; ++i) {
        // i is captured by value; the handlers get the row number 1 to 3.
        connect(allein[i], &QToolButton::clicked, this, [this, i] { te_copyallein1Click(i + 1); });
        connect(mitEinheit[i], &QToolButton::clicked, this, [this, i] { te_copyeinheit1Click(i + 1); });
    }

    connect(list->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this](const QItemSelection& neu, const QItemSelection& alt) {
                // While auswahlStill_ is set, selection changes made by code run no handler.
                if (auswahlStill_) return;
                // The handler runs for each row whose selection changed; only
                // its last run leaves a trace, so only that one runs: the row
                // the user clicked or moved to, whatever else the selection
                // holds.
                auto zeilen = [](const QItemSelection& auswahl) {
                    QVector<int> z;
                    for (const QItemSelectionRange& r : auswahl)
                        for (int i = r.top(); i <= r.bottom(); ++i) z.append(i);
                    return z;
                };
                const QModelIndex aktuell = list->selectionModel()->currentIndex();
                // NeueAktuelleZeile gets the current row, or -1 when there is none, whether that
                // row is selected, and the rows that came into and fell out of the selection; a
                // result below 0 selects nothing.
                const int zeile = NeueAktuelleZeile(
                    aktuell.isValid() ? aktuell.row() : -1,
                    aktuell.isValid() && list->selectionModel()->isRowSelected(aktuell.row()), zeilen(neu),
                    zeilen(alt));
                if (zeile >= 0) listSelectItem(zeile);
            });
    connect(ed_list, &QLineEdit::textChanged, this, &Tprog::ed_listChange);
    connect(ed_vorsatz, &QComboBox::currentTextChanged, this, &Tprog::ed_vorsatzChange);
    connect(vgl_einheit, &QComboBox::currentTextChanged, this, &Tprog::vgl_einheitChange);
    connect(vgl_vorsatz, &QComboBox::currentTextChanged, this, &Tprog::vgl_vorsatzChange);
    connect(vgl_wert, &QLineEdit::textChanged, this, &Tprog::vgl_wertChange);
    connect(list->horizontalHeader(), &QHeaderView::sectionClicked, this, &Tprog::listColumnClick);
    // The table reports drops, deletions and context menu requests through these callbacks.
    list->listDragDrop = [this](int ziel) { listDragDrop(ziel); };
    list->Loeschen = [this] { listLoeschen(); };
    list->PopupMenu1Popup = [this](const QPoint& p) { PopupMenu1Popup(p); };
    connect(pop1, &QAction::triggered, this, &Tprog::pop1Click);
    connect(pop2, &QAction::triggered, this, &Tprog::pop2Click);
    connect(pop3, &QAction::triggered, this, &Tprog::pop3Click);
    connect(pop4, &QAction::triggered, this, &Tprog::pop4Click);
    connect(pop5, &QAction::triggered, this, &Tprog::pop5Click);
    connect(pop6, &QAction::triggered, this, &Tprog::pop6Click);
    connect(pop7, &QAction::triggered, this, &Tprog::pop7Click);
    connect(findprefix, &QAction::triggered, this, &Tprog::findprefixClick);
    connect(delprefix, &QAction::triggered, this, &Tprog::delprefixClick);
    connect(tab_copyallein, &QToolButton::clicked, this, &Tprog::tab_copyalleinClick);
    connect(tab_copyeinheit, &QToolButton::clicked, this, &Tprog::tab_copyeinheitClick);
    connect(vgl_copyallein, &QToolButton::clicked, this, &Tprog::vgl_copyalleinClick);
    connect(vgl_copyeinheit, &QToolButton::clicked, this, &Tprog::vgl_copyeinheitClick);

    connect(Deutsch1, &QAction::triggered, this, &Tprog::Deutsch1Click);
    connect(Englisch1, &QAction::triggered, this, &Tprog::Englisch1Click);
    connect(m_close, &QAction::triggered, this, &Tprog::m_closeClick);
    connect(m_einstopt, &QAction::triggered, this, &Tprog::m_einstoptClick);
    connect(m_userunits, &QAction::triggered, this, &Tprog::m_userunitsClick);
    connect(m_bugreport, &QAction::triggered, this, &Tprog::m_bugreportClick);
    // Both help menus offer the same report, and the handler picks the window by the current
    // language.
    connect(FehleroderVerbesserungmelden1, &QAction::triggered, this, &Tprog::m_bugreportClick);
    connect(ReportBugorImprovement1, &QAction::triggered, this, &Tprog::m_bugreportClick);
    connect(m_konfig_save, &QAction::triggered, this, &Tprog::m_konfig_saveClick);
    connect(m_konfig_open, &QAction::triggered, this, &Tprog::m_konfig_openClick);
    connect(m_konfig_alsstart, &QAction::triggered, this, &Tprog::m_konfig_alsstartClick);
    connect(m_konfig_autosave_nie, &QAction::triggered, this, &Tprog::m_konfig_autosave_nieClick);
    connect(m_konfig_autosave_alles, &QAction::triggered, this, &Tprog::m_konfig_autosave_allesClick);
    // Each help item shows its page of the German or the English help window.
    const std::pair<QAction*, int> deSeiten[] = {
        {Funktionen2, Thilfe::pc_hilfe},  {Empfehlungen1, Thilfe::pc_empf},
        {Software1, Thilfe::pc_software}, {WiesoSpenden1, Thilfe::pc_spenden},
        {Lizenz1, Thilfe::pc_lizenz},     {KurzbeschreibungallerProgramme1, Thilfe::pc_software}};
    // The page number is captured by value, because the array is local and gone once Verbinden
    // returns.
    for (const auto& [aktion, hilfeSeite] : deSeiten)
        connect(aktion, &QAction::triggered, this, [this, nr = hilfeSeite] {
            // The help window is used only when it exists.
            if (programm_.hilfe) programm_.hilfe->SeiteZeigen(nr);
        });
    const std::pair<QAction*, int> enSeiten[] = {
        {Introduction1, Thilfe::pc_hilfe}, {Regards1, Thilfe::pc_empf},
        {Software2, Thilfe::pc_software},  {WhyDonate1, Thilfe::pc_spenden},
        {Licence1, Thilfe::pc_lizenz},     {BriefDescriptionoftheSoftware1, Thilfe::pc_software}};
    for (const auto& [aktion, hilfeSeite] : enSeiten)
        connect(aktion, &QAction::triggered, this, [this, nr = hilfeSeite] {
            if (programm_.hilfe_en) programm_.hilfe_en->SeiteZeigen(nr);
        });
}

// Uses the Auto.qcf that DateiFinden finds in the program folder; if it finds none, the name is
// built as that folder plus "/Auto.qcf", so saving creates the file there.
QString Tprog::Startkonfiguration() const {
    const QString ordner = programm_.programmOrdner;
    const QString gefunden = textfiles::DateiFinden(ordner, QStringLiteral("Auto.qcf"));
    return gefunden.isEmpty() ? ordner + QStringLiteral("/Auto.qcf") : gefunden;
}

void Tprog::setVisible(bool sichtbar) {
    // The start configuration is applied on the first show before the window
    // reaches the screen: a position set then places the outer frame, where
    // the frame would not yet be known once the window is mapped and the
    // window would creep by its title bar at every start.
    if (sichtbar && !gezeigt_) {
        // gezeigt_ limits the load to the first show; later shows only change visibility.
        gezeigt_ = true;
        const QString datei = Startkonfiguration();
        // The file is loaded only when it exists and a loader is set; the second argument is true
        // here and false for a file opened from the menu.
        if (QFileInfo(datei).isFile() && programm_.konfigurationLaden)
            Geschuetzt([&] { programm_.konfigurationLaden(datei, true); });
    }
    QMainWindow::setVisible(sichtbar);
}

bool Tprog::event(QEvent* e) {
    // On the first activation of the window, Tag is still 0; setting it to 1 keeps the maximizing
    // to that first time.
    if (e->type() == QEvent::WindowActivate && Tag == 0) {
        Tag = 1;
        showMaximized();
    }
    return QMainWindow::event(e);
}

void Tprog::closeEvent(QCloseEvent* e) {
    // Closing by the close box saves the start configuration when chosen; if
    // that fails the error is shown and the window stays open, so the user can
    // choose where the settings go instead of losing them. When the program
    // ends (the menu's "Close", or the start window closing) nothing is saved.
    if (!programm_.beenden && m_konfig_autosave_alles->isChecked() &&
        !KonfigurationSchreiben(Startkonfiguration())) {
        // Ignoring the event keeps the window open.
        e->ignore();
        return;
    }
    e->accept();
    // Closing this window also closes the start window, except when the program is already ending.
    if (programm_.start && !programm_.beenden) programm_.start->close();
}

void Tprog::m_closeClick() {
    // Ends the program without the close request of this window.
    if (programm_.start)
        programm_.start->close();
    else
        QCoreApplication::quit();
}

void Tprog::m_einstoptClick() {
    // The window is shown only when it exists; showing it does not recreate it.
    if (programm_.optionenFenster) programm_.optionenFenster->show();
}

void Tprog::m_userunitsClick() {
    if (programm_.userunits) programm_.userunits->show();
}

void Tprog::m_bugreportClick() {
    // Picks the German or English report window by the current language and shows it if it exists.
    QWidget* w = programm_.deutsch() ? static_cast<QWidget*>(programm_.bugreport_de)
                                     : static_cast<QWidget*>(programm_.bugreport_en);
    if (w) w->show();
}

void Tprog::m_konfig_saveClick() {
    // The filter text follows the language; both versions filter on *.qcf.
    const QString filter = programm_.deutsch() ? QStringLiteral("Quarnelo Konfiguration (*.qcf)")
                                               : QStringLiteral("Quarnelo Configuration (*.qcf)");
    QFileDialog d(this, QString(), QString(), filter);
    d.setObjectName(QStringLiteral("sd_konfig"));
    NachVorn(&d);
    d.setAcceptMode(QFileDialog::AcceptSave);
    // An existing file is updated in place, keeping its other keys; no question.
    d.setOption(QFileDialog::DontConfirmOverwrite);
    d.setDefaultSuffix(QStringLiteral("qcf"));
    // Cancelling, or accepting without a file, saves nothing.
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return;
    KonfigurationSchreiben(d.selectedFiles().first());
}

void Tprog::m_konfig_openClick() {
    const QString filter = programm_.deutsch() ? QStringLiteral("Quarnelo Konfiguration (*.qcf)")
                                               : QStringLiteral("Quarnelo Configuration (*.qcf)");
    QFileDialog d(this, QString(), QString(), filter);
    d.setObjectName(QStringLiteral("od_konfig"));
    NachVorn(&d);
    d.setAcceptMode(QFileDialog::AcceptOpen);
    // A typed name that does not exist is accepted: loading it changes no
    // setting and only rebuilds the view.
    d.setFileMode(QFileDialog::AnyFile);
    d.setDefaultSuffix(QStringLiteral("qcf"));
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return;
    const QString datei = d.selectedFiles().first();
    // The load runs inside Geschuetzt; the second argument is false here, unlike the load on first
    // show.
    if (programm_.konfigurationLaden) Geschuetzt([&] { programm_.konfigurationLaden(datei, false); });
}

void Tprog::m_konfig_alsstartClick() {
    // Writes to the same file that the first show loads and the close box saves.
    KonfigurationSchreiben(Startkonfiguration());
}

bool Tprog::KonfigurationSchreiben(const QString& datei) {
    // With no save function set, saving counts as done, so the close box is not blocked.
    if (!programm_.konfigurationSpeichern) return true;
    bool ok = false;
    // ok becomes true only when the lambda runs to its end inside Geschuetzt.
    Geschuetzt([&] {
        programm_.konfigurationSpeichern(datei);
        ok = true;
    });
    return ok;
}

void Tprog::m_konfig_autosave_nieClick() {
    // Both actions are set by hand: clicking an already checked action unchecks it, and setting it
    // again keeps one choice checked.
    m_konfig_autosave_nie->setChecked(true);
    m_konfig_autosave_alles->setChecked(false);
}

void Tprog::m_konfig_autosave_allesClick() {
    m_konfig_autosave_alles->setChecked(true);
    m_konfig_autosave_nie->setChecked(false);
}

void Tprog::Timer1Timer() {
    // The counter grows by one every 10 seconds, and HinweisText picks the hint for that count in
    // the current language.
    ++HinweisZaehler;
    laspenden->setText(HinweisText(HinweisZaehler, programm_.deutsch()));
}

void Tprog::laspendenClick() {
    // The address is derived from the text the label shows at the moment of the click.
    programm_.Oeffnen(AdresseMitBeschreibung(laspenden->text(), Ort::Spende, false));
}

void Tprog::BrowseToMenuCaption(const QString& beschriftung) {
    programm_.Oeffnen(AdresseMitBeschreibung(beschriftung, Ort::Menue, true));
}

// Watches the edits of the boxes whose filter is installed above; the base call returns the event
// unchanged, so every watched event still reaches its edit.
bool Tprog::eventFilter(QObject* o, QEvent* e) {
    for (QComboBox* b : {cb_kategorie, cb_anzeige}) {
        // On losing focus, the category and display boxes get AnfangZeigen.
        if (o == b->lineEdit() && e->type() == QEvent::FocusOut) AnfangZeigen(b);
    }
    for (QComboBox* b : {te_einheit1, te_einheit2, te_einheit3, vgl_einheit}) {
        if (o != b->lineEdit()) continue;
        if (e->type() == QEvent::FocusOut) AnfangZeigen(b);
        // The key handler runs before the edit has handled the key, since the filter does not stop
        // the event.
        if (e->type() == QEvent::KeyPress) te_einheit1KeyDown(b);
        // Focus returning from the popup list does not count as entering the box, so closing the
        // list does not run te_einheit1Enter again.
        if (e->type() == QEvent::FocusIn && static_cast<QFocusEvent*>(e)->reason() != Qt::PopupFocusReason)
            te_einheit1Enter(b);
        // An edit belongs to one box only, so the search ends at the first match.
        break;
    }
    return QMainWindow::eventFilter(o, e);
}

}  // namespace quarnelo::ui
