// What the windows share for the run of the program: the language, the
// options, the program folder, the message boxes, the eight windows and the
// services of the file and settings layers.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class QMessageBox;
class QWidget;

#include "catalog/katalog.h"
#include "settings/optionen.h"

namespace quarnelo::ui {

class Tstart;
class Toptionen;
class Tprog;
class Thilfe;
class Thilfe_en;
class Tbugreport_de;
class Tbugreport_en;
class Tuserunits;

/// The message boxes of the program; tests put a recorder in their place.
class Meldungen {
  public:
    virtual ~Meldungen() = default;
    /// The general error report of an error that escaped an event handler.
    virtual void Fehler(const QString& text) = 0;
    /// A message the core asks to show (the "ERROR:" box of a factor).
    virtual void Hinweis(const QString& text) = 0;
    /// A question with the buttons Yes and No; true for Yes.
    virtual bool Frage(const QString& text) = 0;
};

struct Programm;

/// The title of the program, of its message boxes and of its main window.
inline const QString kProgrammTitel = QStringLiteral("Quarnelo - Veltrana");

/// Message boxes with OK, and the question with Yes and No. Each box is modal
/// for the window it belongs to and in front of every window of the program.
/// Where nobody can answer a box (a run on the offscreen platform, such as
/// `--screenshot`), the text goes to stderr instead and a question counts as No.
class Nachrichtenfenster : public Meldungen {
  public:
    explicit Nachrichtenfenster(const Programm& programm, bool mitBenutzer = !OhneBenutzer());
    void Fehler(const QString& text) override;
    void Hinweis(const QString& text) override;
    bool Frage(const QString& text) override;

    /// True on the platforms without a screen: offscreen and minimal.
    static bool OhneBenutzer();

  protected:
    /// Shows the prepared box and returns the button pressed.
    virtual int Zeigen(QMessageBox& box);

  private:
    int Melden(int symbol, const QString& text, int knoepfe);

    const Programm& programm_;
    bool mitBenutzer_;
};

/// The window a box or dialog belongs to: the active modal window, else the
/// active window, else the frontmost visible window of the program (the
/// windows that stay on top before the main window); null when none is shown.
QWidget* Besitzer(const Programm& p);

/// Makes a modal dialog stay on top while a window of the program does, so
/// that it never opens behind such a window.
void NachVorn(QWidget* dialog);

/// Installs Qt's own German texts (buttons, file dialogs) for German and
/// removes them for English.
void QtTexteSetzen(bool deutsch);

struct Programm {
    // The current language, "de" or "en"; the start window sets it.
    QString spr = QStringLiteral("de");
    settings::Optionen optionen = settings::Optionen::MitSystemtrenner(settings::SystemDezimaltrenner());
    // The folder of the program (user units, start configuration).
    QString programmOrdner;
    Meldungen* meldungen = nullptr;
    // Set when the program ends: windows then close without their own closing
    // steps (the main window does not autosave; only its close box does).
    bool beenden = false;

    Tstart* start = nullptr;
    Toptionen* optionenFenster = nullptr;
    Tprog* prog = nullptr;
    Thilfe* hilfe = nullptr;
    Thilfe_en* hilfe_en = nullptr;
    Tbugreport_de* bugreport_de = nullptr;
    Tbugreport_en* bugreport_en = nullptr;
    Tuserunits* userunits = nullptr;

    // Services of the file and settings layers; each may stay empty, the
    // window then skips that step. See anbindung.h for the wiring.
    std::function<QStringList()> benutzerKategorien;     // names for the category box
    catalog::Katalog::BenutzerQuelle benutzerEinheiten;  // last step of every load
    std::function<void(const QString& datei, bool start)> konfigurationLaden;
    std::function<void(const QString& datei)> konfigurationSpeichern;
    // Opens a web address in the user's browser (see verweise.h for the
    // addresses); tests record it instead.
    std::function<void(const QString& adresse)> adresseOeffnen;

    bool deutsch() const { return spr == QLatin1String("de"); }
    void Oeffnen(const QString& adresse) const {
        if (adresseOeffnen) adresseOeffnen(adresse);
    }
};

/// Creates the eight windows once, in their fixed order.
void FensterErzeugen(Programm& p);

/// Deletes the windows in the reverse order.
void FensterFreigeben(Programm& p);

}  // namespace quarnelo::ui
