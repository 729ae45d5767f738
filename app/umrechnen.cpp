// convert, convert --batch and search: resolution, evaluation and output as
// separate steps.
#include <map>

#include "app/befehlsfehler.h"
#include "app/einheitensuche.h"
#include "app/felder.h"
#include "app/kontext.h"
#include "catalog/katalog.h"
#include "conversion/umrechnung.h"
#include "numeric/format.h"
#include "numeric/prefix.h"

namespace quarnelo::app {
namespace {

using catalog::Katalog;
using catalog::TUnitEntry;

// ---------------------------------------------------------------- resolution

/// A unit ready to convert: its catalog entry and the SI prefix read off its text.
struct Einheit {
    TUnitEntry eintrag;
    long double praefix = 1.0L;
    std::string praefixText;
};

/// Makes the catalog entry of a chosen unit through the catalog's add-unit
/// routine, so that display text and factor are exactly those of a category
/// load, without loading the whole category.
class Einheitenquelle {
  public:
    // Reuses kat_ for every call and builds a single entry per call.
    Einheit Nehmen(const Kandidat& c) {
        auto q = [](std::string_view t) {
            return QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size()));
        };
        // Without clearing, front() would keep returning the first unit ever added.
        kat_.Einheitenliste.clear();
        const IndexEinheit& e = *c.einheit;
        kat_.EinheitHinzufuegen(q(e.name), q(e.kuerzel), q(e.gruppe), q(e.faktor));
        // The entry is copied out, because the next call clears the list.
        return {kat_.Einheitenliste.front(), c.praefix, c.praefixText};
    }

    /// Resolutions made before, by category and texts (batch lines repeat their units).
    std::map<std::string, std::vector<Einheit>> schon;

  private:
    Katalog kat_;
};

// Text that is neither a category key, a display name nor a user category gives -1, which becomes
// exit code 2.
int KategorieVon(const Kontext& k, const QString& text) {
    const int i = k.Suche().KategorieIndex(k.KategorieAus(text));
    if (i < 0) throw Befehlsfehler(2, "unknown category " + Zitat(text.toStdString()));
    return i;
}

std::vector<Einheit> Aufloesen(const Kontext& k, Einheitenquelle& quelle,
                               const std::vector<std::string>& texte, int kategorie) {
    // The key is the category plus each text after a tab. For example, category -1 with "km" and
    // "mi" gives "-1\tkm\tmi".
    std::string schluessel = std::to_string(kategorie);
    for (const std::string& t : texte) schluessel += '\t' + t;
    if (auto it = quelle.schon.find(schluessel); it != quelle.schon.end()) return it->second;
    // Throws for unknown or ambiguous texts; failures are not cached, so a repeated bad line
    // resolves again.
    const Aufloesung a = k.Suche().Aufloesen(texte, kategorie);
    std::vector<Einheit> e;
    for (const Kandidat& c : a.einheiten) e.push_back(quelle.Nehmen(c));
    // Stores the list of units and returns a copy.
    return quelle.schon[schluessel] = e;
}

// ---------------------------------------------------------------- evaluation

struct StderrMelder : conversion::Melder {
    const Kontext& k;
    bool gemeldet = false;
    explicit StderrMelder(const Kontext& kontext) : k(kontext) {}
    // CR LF becomes a blank so each message takes one stderr line; gemeldet lets the callers turn
    // a message into a failure.
    void Meldung(const QString& text) override {
        QString zeile = text;
        zeile.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
        std::fprintf(k.err, "quarnelo %s: %s\n", k.befehl.c_str(), zeile.toStdString().c_str());
        gemeldet = true;
    }
};

long double PraefixAus(const QString& text) {
    if (text.isEmpty()) return 1.0L;
    // A typed ASCII u is compared as the two-byte sign, so it matches the same entry as that sign.
    const std::string t = text == QLatin1String("u") ? "\xC2\xB5" : text.toStdString();
    // German box texts are tried first, then English. The first box whose text, symbol or
    // case-insensitive name matches wins.
    for (bool de : {true, false}) {
        for (const std::string& box : numeric::VorsatzBoxFuellen(de)) {
            const numeric::TPrefixRec r = numeric::VorsatzName(box);
            if (box == t || r.Symbol == t ||
                (!r.Name.empty() && QString::fromStdString(r.Name).compare(text, Qt::CaseInsensitive) == 0))
                return numeric::VorsatzFaktor(box);
        }
    }
    throw Befehlsfehler(2, "unknown prefix " + Zitat(t));
}

/// A value of the source unit carried to the base unit.
long double ZurBasis(long double wert, const Einheit& von, char trenner, conversion::Melder* melder) {
    // The prefix scales the value before direction 1 carries it to the base; 3 with factor 1000
    // passes 3000.
    return conversion::FaktorAnwenden(von.eintrag.Faktor, 1, wert * von.praefix, trenner, melder);
}

struct Ergebnis {
    std::string wert, praefix;
};

/// A base value in the target unit, formatted with the target's prefix or the best one.
Ergebnis AusDerBasis(long double basis, const Einheit& nach, const settings::Optionen& o, bool deutsch,
                     conversion::Melder* melder) {
    // Direction 0 carries the base value into the target unit.
    const long double u = conversion::FaktorAnwenden(nach.eintrag.Faktor, 0, basis, o.Trenner(), melder);
    // The automatic prefix ignores the target's own prefix; the prefix column stays empty when the
    // best factor is 1.
    if (o.cb_autopref) {
        const numeric::TPrefixFac p = numeric::BestesPraefix(u, deutsch);
        return {numeric::ZahlFormatieren(u / p.Faktor, o.Zahlformat()),
                p.Faktor == 1.0L ? std::string() : p.Vorsatz};
    }
    return {numeric::ZahlFormatieren(u / nach.praefix, o.Zahlformat()), nach.praefixText};
}

// ---------------------------------------------------------------- output

std::string Zeile(const Ergebnis& r, const Einheit& nach) {
    // Only the display text passes through Feld; the number and the prefix text are written as
    // they are.
    return r.wert + '\t' + r.praefix + '\t' + Feld(nach.eintrag.Anzeige.toStdString()) + '\n';
}

// ---------------------------------------------------------------- batch

std::vector<std::string> Felder(const std::string& zeile) {
    std::vector<std::string> f;
    std::size_t start = 0;
    while (true) {
        // The line is split at every tab before unescaping, so an escaped \t inside a field does
        // not split it; empty fields are kept.
        const std::size_t tab = zeile.find('\t', start);
        f.push_back(FeldLesen(std::string_view(zeile).substr(
            start, tab == std::string::npos ? std::string::npos : tab - start)));
        if (tab == std::string::npos) return f;
        start = tab + 1;
    }
}

/// One batch line: its result line, or an exception with the message.
std::string BatchZeile(const Kontext& k, Einheitenquelle& quelle, const settings::Optionen& o,
                       const std::string& zeile, StderrMelder& melder) {
    const std::vector<std::string> f = Felder(zeile);
    if (f.size() != 4) throw Befehlsfehler(2, "expected KEY<TAB>VALUE<TAB>FROM<TAB>TO");
    // An empty key field searches every category.
    const int kategorie = f[0].empty() ? -1 : KategorieVon(k, QString::fromStdString(f[0]));
    // The units are resolved before the value is read, so a unit error is reported even when the
    // value is also bad.
    const std::vector<Einheit> e = Aufloesen(k, quelle, {f[2], f[3]}, kategorie);
    // Constructed before evaluation so that it watches the steps DefiniertPruefen checks
    // afterwards.
    const numeric::UndefinierteSchritte schritte;
    const long double wert = WertLesen(QString::fromStdString(f[1]), o.Trenner());
    const long double basis = ZurBasis(wert, e[0], o.Trenner(), &melder);
    const Ergebnis r = AusDerBasis(basis, e[1], o, k.Deutsch(), &melder);
    DefiniertPruefen(schritte);
    return Zeile(r, e[1]);
}

int Batch(const Kontext& k) {
    // Batch mode takes no positional arguments.
    if (!k.pos.empty()) throw Befehlsfehler(2, "convert --batch reads its lines from standard input");
    const settings::Optionen o = k.Optionen();
    // One source for all lines, so its cache serves repeated unit pairs.
    Einheitenquelle quelle;
    StderrMelder melder(k);
    long fehler = 0;
    std::string zeile;
    for (long nr = 1; ZeileLesen(k.in, zeile); ++nr) {
        std::string aus;
        try {
            // Reset for each line, so a message belongs only to the line that caused it.
            melder.gemeldet = false;
            // An empty input line gives an empty output line, which keeps output lines aligned
            // with input lines.
            aus = zeile.empty() ? std::string("\n") : BatchZeile(k, quelle, o, zeile, melder);
            if (melder.gemeldet) throw Befehlsfehler(1, "a factor could not be evaluated");
        } catch (const Befehlsfehler& e) {
            // One line: the lines of a candidate list joined by blanks.
            std::string text = e.what();
            for (char& c : text)
                if (c == '\n') c = ' ';
            aus = "error\tline " + std::to_string(nr) + ": " + Sichtbar(text, 400) + '\n';
            ++fehler;
        } catch (const Fehler& e) {
            aus = "error\tline " + std::to_string(nr) + ": " + Sichtbar(e.what(), 200) + '\n';
            ++fehler;
        }
        // Every input line writes exactly one line, either a result or an error.
        std::fwrite(aus.data(), 1, aus.size(), k.out);
    }
    if (fehler) std::fprintf(k.err, "quarnelo convert: %ld batch line(s) failed\n", fehler);
    // Exit 1 when any line failed; the other lines are still written.
    return fehler ? 1 : 0;
}

}  // namespace

// ---------------------------------------------------------------- convert

int Convert(const Kontext& k) {
    if (k.Gesetzt("batch")) return Batch(k);
    if (k.pos.size() < 3)
        throw Befehlsfehler(2, "convert takes VALUE FROM TO... (see quarnelo convert --help)");
    const settings::Optionen o = k.Optionen();
    // The --prefix factor multiplies the typed value.
    const long double praefix = PraefixAus(k.Wert("prefix"));
    std::vector<std::string> texte;
    // The first unit text is the source and the rest are targets; the size check guarantees at
    // least one target.
    for (qsizetype i = 1; i < k.pos.size(); ++i) texte.push_back(k.pos[i].toStdString());
    const int kategorie = k.Gesetzt("category") ? KategorieVon(k, k.Wert("category")) : -1;

    Einheitenquelle quelle;
    const std::vector<Einheit> e = Aufloesen(k, quelle, texte, kategorie);
    const numeric::UndefinierteSchritte schritte;
    const long double wert = WertLesen(k.pos[0], o.Trenner()) * praefix;

    StderrMelder melder(k);
    const long double basis = ZurBasis(wert, e[0], o.Trenner(), &melder);
    std::string aus;
    // One output line for each target, all from the same base value.
    for (std::size_t i = 1; i < e.size(); ++i)
        aus += Zeile(AusDerBasis(basis, e[i], o, k.Deutsch(), &melder), e[i]);
    // Checked before anything is written, so an undefined result prints no number.
    DefiniertPruefen(schritte);
    std::fputs(aus.c_str(), k.out);
    // Output is still printed after a factor message, but the exit code becomes 1.
    return melder.gemeldet ? 1 : 0;
}

// ---------------------------------------------------------------- search

int Search(const Kontext& k) {
    if (k.pos.size() != 1) throw Befehlsfehler(2, "search takes one TEXT (see quarnelo search --help)");
    const int kategorie = k.Gesetzt("category") ? KategorieVon(k, k.Wert("category")) : -1;
    const Einheitensuche& s = k.Suche();
    int n = 0;
    for (const Kandidat& c : s.Kandidaten(k.pos[0].toStdString(), kategorie, true)) {
        // Listing keeps weaker levels (alle) but never includes prefixed readings.
        if (c.stufe == Stufe::Praefix) continue;  // search lists the catalog's own units
        const QString faktor = catalog::FaktorBereinigen(
            QString::fromUtf8(c.einheit->faktor.data(), static_cast<qsizetype>(c.einheit->faktor.size())));
        std::fprintf(
            k.out, "%s\t%s\t%s\n",
            Feld(s.Kategorien()[static_cast<std::size_t>(c.einheit->kategorie)].key.toStdString()).c_str(),
            Feld(Einheitensuche::Anzeige(*c.einheit).toStdString()).c_str(),
            Feld(faktor.toStdString()).c_str());
        ++n;
    }
    // No listed unit gives a message and exit 1.
    if (n == 0) {
        std::fprintf(k.err, "quarnelo search: no unit matches %s\n", Zitat(k.pos[0].toStdString()).c_str());
        return 1;
    }
    return 0;
}

}  // namespace quarnelo::app
