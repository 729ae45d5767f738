#include "app/einheitensuche.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>
#include <tuple>

#include "app/aliase.h"
#include "app/befehlsfehler.h"
#include "app/felder.h"
#include "catalog/builders/rows.h"
#include "catalog/registry.h"
#include "numeric/ansi.h"
#include "numeric/prefix.h"
#include "textfiles/benutzereinheiten.h"

namespace quarnelo::app {
namespace {

using std::string_view;

// ---------------------------------------------------------------- groups

// Groups whose units are the customary ones of their category: the metric and
// international systems, the general units, the everyday Anglo-American units
// and the standard forms of a few special fields. Keys are English group names.
constexpr std::array kUeblich = {
    "Metric",
    "International",
    "General",
    "Anglo-American",
    "Anglo American",
    "Avoirdupois",
    "Scales",
    "Litre",
    "Nautical",
    "Byte Decimal",
    "Byte Binary",
    "Bit Decimal",
    "Bit Binary",
    "Horse Powers",
    "Atmosphere",
    "Mercury",
    "Water",
    "Gravitational",
    "Imperial British",
    "US America Fluid",
    "US America Dry",
    "Weight of Liquids",
    "USA",
    "Foot Length",
    "English",
    "Land",
    "Degree",
};

int GruppenRang(string_view gruppeEn) {
    if (gruppeEn == "Comparisons") return 2;
    for (const char* g : kUeblich)
        if (gruppeEn == g) return 0;
    return 1;
}

// ---------------------------------------------------------------- text comparison

// One character of a UTF-8 text as it is compared: ASCII and Latin-1 letters
// folded to lower case when `fall` is set, the Greek mu always read as the micro
// sign (the catalog writes both). Appends 1 or 2 bytes to `out` and advances `i`.
void Zeichen(string_view s, std::size_t& i, bool fall, char out[2], int& n) {
    const auto b = static_cast<unsigned char>(s[i]);
    if (b == 0xCE && i + 1 < s.size() && static_cast<unsigned char>(s[i + 1]) == 0xBC) {
        out[0] = '\xC2';
        out[1] = '\xB5';
        n = 2;
        i += 2;
        return;
    }
    if (fall && b == 0xC3 && i + 1 < s.size()) {
        auto z = static_cast<unsigned char>(s[i + 1]);
        if (z >= 0x80 && z <= 0x9E && z != 0x97) z = static_cast<unsigned char>(z + 0x20);
        out[0] = '\xC3';
        out[1] = static_cast<char>(z);
        n = 2;
        i += 2;
        return;
    }
    out[0] = static_cast<char>(fall ? numeric::AsciiKlein(b) : b);
    n = 1;
    i += 1;
}

// The text as it is compared (see Zeichen).
std::string Gefaltet(string_view s, bool fall) {
    std::string out;
    out.reserve(s.size());
    char z[2];
    int n;
    for (std::size_t i = 0; i < s.size();) {
        Zeichen(s, i, fall, z, n);
        out.append(z, static_cast<std::size_t>(n));
    }
    return out;
}

// True when `roh` compared as by Zeichen equals `gefaltet`.
bool Gleich(string_view gefaltet, string_view roh, bool fall) {
    if (gefaltet.size() != roh.size()) return false;  // folding keeps the byte count
    std::size_t i = 0, k = 0;
    char z[2];
    int n;
    while (i < roh.size()) {
        Zeichen(roh, i, fall, z, n);
        for (int j = 0; j < n; ++j)
            if (gefaltet[k++] != z[j]) return false;
    }
    return true;
}

string_view Trimmen(string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

// The name without its trailing "(…)" qualifiers.
string_view OhneZusatz(string_view name) {
    name = Trimmen(name);
    while (!name.empty() && name.back() == ')') {
        const std::size_t auf = name.rfind(" (");
        if (auf == string_view::npos) break;
        name = Trimmen(name.substr(0, auf));
    }
    return name;
}

// The next "/" at or after `start` that separates names ("Inch/Zoll"), not one
// inside a qualifier ("Car in Town (50 km/h)"); npos for none.
// `start` is 0 or just after such a "/", so no parenthesis is open there.
std::size_t NaechsterStrich(string_view name, std::size_t start) {
    int tiefe = 0;
    for (std::size_t i = start; i < name.size(); ++i) {
        if (name[i] == '(')
            ++tiefe;
        else if (name[i] == ')')
            --tiefe;
        else if (name[i] == '/' && tiefe <= 0)
            return i;
    }
    return string_view::npos;
}

// Calls f(variant, art) for the name, its parts at "/" and the forms without
// qualifier (art 1 for the name and its parts, 2 for the reduced forms).
template <class F>
void Namensformen(string_view name, F&& f) {
    name = Trimmen(name);
    f(name, 1);
    const string_view kern = OhneZusatz(name);
    if (kern != name) f(kern, 2);
    if (name.find('/') == string_view::npos || NaechsterStrich(name, 0) == string_view::npos) return;
    std::size_t start = 0;
    while (start <= name.size()) {
        std::size_t ende = NaechsterStrich(name, start);
        if (ende == string_view::npos) ende = name.size();
        const string_view teil = Trimmen(name.substr(start, ende - start));
        if (!teil.empty()) {
            f(teil, 1);
            const string_view k = OhneZusatz(teil);
            if (k != teil) f(k, 2);
        }
        start = ende + 1;
    }
}

// The text without its spaces and hyphens.
std::string OhneLeerzeichen(std::string s) {
    std::erase_if(s, [](char c) { return c == ' ' || c == '-'; });
    return s;
}

// True when `roh` without its spaces and hyphens, folded as by Zeichen, equals
// `kompakt`.
bool GleichOhneLeerzeichen(string_view kompakt, string_view roh) {
    std::size_t i = 0, k = 0;
    char z[2];
    int n;
    while (i < roh.size()) {
        if (roh[i] == ' ' || roh[i] == '-') {
            ++i;
            continue;
        }
        Zeichen(roh, i, true, z, n);
        for (int j = 0; j < n; ++j)
            if (k >= kompakt.size() || kompakt[k++] != z[j]) return false;
    }
    return k == kompakt.size();
}

// A symbol "(X)²" or "(X)³" as "X²" or "X³"; empty for any other symbol.
std::string OhneKlammer(string_view kuerzel) {
    for (const char* potenz : {")\xC2\xB2", ")\xC2\xB3"}) {
        if (kuerzel.size() > 4 && kuerzel.front() == '(' && kuerzel.ends_with(potenz) &&
            kuerzel.find_first_of("()", 1) == kuerzel.size() - 3)
            return std::string(kuerzel.substr(1, kuerzel.size() - 4))
                .append(kuerzel.substr(kuerzel.size() - 2));
    }
    return {};
}

// True when the first factor of a symbol carries a power ("m²", "m³/s"): a
// prefix there would be raised with it, which the prefix boxes cannot show.
bool ErsterFaktorPotenziert(string_view symbol) {
    const string_view erster =
        symbol.substr(0, std::min(symbol.find_first_of("/* "), symbol.find("\xC2\xB7")));  // "·"
    return erster.ends_with("\xC2\xB2") || erster.ends_with("\xC2\xB3");
}

bool IstWortzeichen(unsigned char c) {
    return c >= 0x80 || (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

std::vector<string_view> Woerter(string_view s) {
    std::vector<string_view> w;
    std::size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && !IstWortzeichen(static_cast<unsigned char>(s[i]))) ++i;
        const std::size_t a = i;
        while (i < s.size() && IstWortzeichen(static_cast<unsigned char>(s[i]))) ++i;
        if (i > a) w.push_back(s.substr(a, i - a));
    }
    return w;
}

// ---------------------------------------------------------------- prefixes

struct Vorsatz {
    std::string symbol, nameDe, nameEn, box;
    long double faktor;
};

// The twenty SI prefixes, read from the program's prefix boxes.
const std::vector<Vorsatz>& Vorsaetze(bool deutsch) {
    static const std::vector<Vorsatz> kDe = [] {
        std::vector<Vorsatz> v;
        const std::vector<std::string> de = numeric::VorsatzBoxFuellen(true);
        const std::vector<std::string> en = numeric::VorsatzBoxFuellen(false);
        for (std::size_t i = 0; i < de.size(); ++i) {
            const numeric::TPrefixRec d = numeric::VorsatzName(de[i]);
            if (d.Symbol.empty()) continue;  // no prefix
            v.push_back(
                {d.Symbol, d.Name, numeric::VorsatzName(en[i]).Name, de[i], numeric::VorsatzFaktor(de[i])});
        }
        return v;
    }();
    static const std::vector<Vorsatz> kEn = [] {
        std::vector<Vorsatz> v = kDe;
        const std::vector<std::string> en = numeric::VorsatzBoxFuellen(false);
        for (Vorsatz& p : v)
            for (const std::string& b : en)
                if (numeric::VorsatzName(b).Symbol == p.symbol) p.box = b;
        return v;
    }();
    return deutsch ? kDe : kEn;
}

bool Vorsilbe(string_view text, string_view vorsilbe, bool fall) {
    return text.size() > vorsilbe.size() &&
           Gleich(Gefaltet(vorsilbe, fall), text.substr(0, vorsilbe.size()), fall);
}

// ---------------------------------------------------------------- ranking

auto Rang(const Kandidat& k) {
    return std::make_tuple(static_cast<int>(k.stufe), k.art == 0 ? 0 : 1, k.einheit->gruppenRang, k.art);
}

bool GleicheEinheit(const Kandidat& a, const Kandidat& b) {
    return a.einheit->kategorie == b.einheit->kategorie && a.einheit->faktor == b.einheit->faktor &&
           a.praefix == b.praefix;
}

}  // namespace

// ---------------------------------------------------------------- index

Einheitensuche::Einheitensuche(bool deutsch, const catalog::Katalog::BenutzerQuelle& quelle,
                               const QStringList& benutzerKategorien)
    : deutsch_(deutsch) {
    const catalog::Kategorie* k = catalog::Kategorien();
    einheiten_.reserve(5000);
    for (int i = 0; i < catalog::kKategorienAnzahl; ++i) {
        const QString key = QString::fromLatin1(k[i].key);
        const int nachrang = key == QLatin1String("kitchen") || key == QLatin1String("shoesize") ? 1 : 0;
        kategorien_.push_back({key, QString::fromUtf8(deutsch ? k[i].nameDe : k[i].nameEn), true, nachrang});
        const catalog::BuilderTable& t = *k[i].builder;
        string_view gruppe, gruppeEn;
        int position = 0;
        for (std::size_t r = 0; r < t.count; ++r) {
            const catalog::Row& z = t.rows[r];
            if (z.kind == catalog::RowKind::Group) {
                gruppe = deutsch ? z.de : z.en;
                gruppeEn = z.en;
                continue;
            }
            if ((z.lang == catalog::RowLang::De && !deutsch) || (z.lang == catalog::RowLang::En && deutsch))
                continue;
            IndexEinheit e;
            e.kategorie = i;
            e.position = position++;
            e.name = deutsch ? z.de : z.en;
            e.andererName = deutsch ? z.en : z.de;
            e.kuerzel = z.abbr;
            e.gruppe = gruppe;
            e.gruppeEn = gruppeEn;
            e.faktor = z.factor;
            e.gruppenRang = GruppenRang(gruppeEn);
            einheiten_.push_back(e);
        }
    }
    for (const QString& name : benutzerKategorien)
        kategorien_.push_back({textfiles::KategorieKlein(name), name, false, 0});
    if (quelle) BenutzerEinheitenAufnehmen(quelle);
}

void Einheitensuche::BenutzerEinheitenAufnehmen(const catalog::Katalog::BenutzerQuelle& quelle) {
    std::vector<int> anzahl(kategorien_.size(), 0);
    for (const IndexEinheit& e : einheiten_) ++anzahl[static_cast<std::size_t>(e.kategorie)];
    for (std::size_t i = 0; i < kategorien_.size(); ++i) {
        catalog::Katalog kat;
        quelle(kat, kategorien_[i].key);
        for (const catalog::TUnitEntry& t : kat.Einheitenliste) {
            auto text = [this](const QString& s) -> string_view {
                return benutzerTexte_.emplace_back(s.toStdString());
            };
            IndexEinheit e;
            e.kategorie = static_cast<int>(i);
            e.position = anzahl[i]++;
            e.name = e.andererName = text(t.Einheit);
            e.kuerzel = text(t.Kuerzel);
            e.gruppe = e.gruppeEn = text(t.Ordnung);
            e.faktor = text(t.Faktor);
            e.gruppenRang = 0;  // a unit the user made is a customary one for its maker
            einheiten_.push_back(e);
        }
    }
}

int Einheitensuche::KategorieIndex(const QString& key) const {
    for (std::size_t i = 0; i < kategorien_.size(); ++i)
        if (kategorien_[i].key == key) return static_cast<int>(i);
    return -1;
}

QString Einheitensuche::Anzeige(const IndexEinheit& e) {
    const QString name = QString::fromUtf8(e.name.data(), static_cast<qsizetype>(e.name.size()));
    const QString gruppe = QString::fromUtf8(e.gruppe.data(), static_cast<qsizetype>(e.gruppe.size()));
    if (e.kuerzel.empty()) return name + QStringLiteral(", ") + gruppe;
    return name + QStringLiteral(" (") +
           QString::fromUtf8(e.kuerzel.data(), static_cast<qsizetype>(e.kuerzel.size())) +
           QStringLiteral("), ") + gruppe;
}

// ---------------------------------------------------------------- matching

namespace {

// Powers typed on a plain keyboard as the catalog writes them: "m^2" and "m2"
// become "m²", "kg/m3" becomes "kg/m³" (a 2 or 3 right after a letter).
std::string Hochgestellt(const std::string& s) {
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        const bool nachBuchstabe = !out.empty() && std::isalpha(static_cast<unsigned char>(out.back()));
        const bool potenz =
            c == '^' && i + 1 < s.size() && (s[i + 1] == '2' || s[i + 1] == '3') && nachBuchstabe;
        if (potenz) continue;
        const bool nachDach = i > 0 && s[i - 1] == '^';
        const bool ende = i + 1 == s.size() || !std::isdigit(static_cast<unsigned char>(s[i + 1]));
        if ((c == '2' || c == '3') && ende && (nachBuchstabe || nachDach))
            out += c == '2' ? "\xC2\xB2" : "\xC2\xB3";
        else
            out.push_back(c);
    }
    return out;
}

// The best match of the text on one unit at the levels symbol, display text and name.
struct Abgleich {
    string_view roh;                    // the text as typed, trimmed
    std::string symbol;                 // compared case-sensitively
    std::string hoch;                   // the symbol with powers written as ² and ³ (m^2, kg/m3)
    std::string wort;                   // compared without regard to case
    std::vector<std::string> plurale;   // the word without a plural ending
    std::vector<std::string> zusammen;  // the word and its plural forms without spaces and hyphens
    bool deutsch;

    Abgleich(string_view text, bool de) : roh(Trimmen(text)), deutsch(de) {
        symbol = Gefaltet(roh, false);
        hoch = Hochgestellt(symbol);
        wort = Gefaltet(roh, true);
        const char* endungen[] = {"es", "s", "en", "n", "e"};
        for (const char* e : endungen) {
            const std::size_t n = std::strlen(e);
            const bool sprache = de ? e[0] != 's' || n == 1 : e[0] == 's' || std::strcmp(e, "es") == 0;
            if (sprache && wort.size() > n + 2 && wort.compare(wort.size() - n, n, e) == 0)
                plurale.push_back(wort.substr(0, wort.size() - n));
        }
        if (!de && wort.size() > 5 && wort.ends_with("ies"))  // "centuries"
            plurale.push_back(wort.substr(0, wort.size() - 3) + "y");
        zusammen.push_back(OhneLeerzeichen(wort));
        for (const std::string& p : plurale) zusammen.push_back(OhneLeerzeichen(p));
    }

    bool Kuerzel(string_view kuerzel) const {
        if (kuerzel.empty()) return false;
        // The litre has two symbols, l and L ("mL", "kL", "µL").
        if (kuerzel == "l" && symbol == "L") return true;
        if (Gleich(symbol, Trimmen(kuerzel), false) ||
            (hoch != symbol && Gleich(hoch, Trimmen(kuerzel), false)))
            return true;
        // The catalog writes "(dm)²" where a person types "dm²", "dm2" or "dm^2".
        if (const std::string ohne = OhneKlammer(Trimmen(kuerzel)); !ohne.empty())
            return Gleich(hoch, ohne, false);
        // "kgp, kgf": each of several symbols
        if (kuerzel.find(", ") == string_view::npos) return false;
        std::size_t start = 0;
        while (start < kuerzel.size()) {
            std::size_t ende = kuerzel.find(", ", start);
            if (ende == string_view::npos) ende = kuerzel.size();
            if (Gleich(symbol, Trimmen(kuerzel.substr(start, ende - start)), false)) return true;
            start = ende + 2;
        }
        return false;
    }

    // The display text, or its first part "Name (symbol)" as the output lines
    // show it before the group.
    bool Anzeige(const IndexEinheit& e) const {
        if (e.kuerzel.empty() && roh.find(", ") == string_view::npos) return false;
        std::string a(e.name);
        if (!e.kuerzel.empty()) a.append(" (").append(e.kuerzel).append(")");
        if (a == roh) return true;
        a.append(", ").append(e.gruppe);
        return a == roh;
    }

    // 1 or 2 for a name form (art), 0 for none.
    int Name(const IndexEinheit& e) const {
        int best = 0;
        auto pruefen = [&](string_view form, int art) {
            if (best == 1) return;
            if (Gleich(wort, form, true)) best = art;
            for (const std::string& p : plurale)
                if (best == 0 && Gleich(p, form, true)) best = 2;
        };
        Namensformen(e.name, pruefen);
        if (e.andererName != e.name) Namensformen(e.andererName, pruefen);
        return best;
    }

    // True when a name form written apart is the text written together:
    // German writes "Wattstunde" for the catalog's "Watt Stunde".
    bool Zusammen(const IndexEinheit& e) const {
        bool gleich = false;
        auto pruefen = [&](string_view form, int) {
            if (gleich || form.find_first_of(" -") == string_view::npos) return;
            for (const std::string& z : zusammen)
                if (GleichOhneLeerzeichen(z, form)) gleich = true;
        };
        Namensformen(e.name, pruefen);
        if (e.andererName != e.name) Namensformen(e.andererName, pruefen);
        return gleich;
    }
};

bool SymbolForm(string_view alias) {
    return alias.size() <= 3;
}

// The candidates of one text, collected level by level.
struct Sammlung {
    const Abgleich& a;
    int kategorie;
    std::vector<Kandidat>& k;

    bool In(const IndexEinheit& e) const { return kategorie < 0 || e.kategorie == kategorie; }

    void Aufnehmen(const IndexEinheit& e, Stufe s, int art, const Vorsatz* v = nullptr) {
        Kandidat c;
        c.einheit = &e;
        c.stufe = s;
        c.art = art;
        if (v) {
            c.praefix = v->faktor;
            c.praefixText = v->box;
        }
        k.push_back(std::move(c));
    }
};

// Symbol, display text and name.
void NamenSammeln(const std::vector<IndexEinheit>& einheiten, Sammlung& s) {
    for (const IndexEinheit& e : einheiten) {
        if (!s.In(e)) continue;
        const int qualifiziert = OhneZusatz(e.name) != Trimmen(e.name) ? 2 : 1;
        if (s.a.Kuerzel(e.kuerzel))
            s.Aufnehmen(e, Stufe::Symbol, qualifiziert);
        else if (s.a.Anzeige(e))
            s.Aufnehmen(e, Stufe::Anzeige, 1);
        else if (const int art = s.a.Name(e))
            s.Aufnehmen(e, Stufe::Name, art);
    }
}

// Names written apart that the text writes together, when nothing else matched
// by name. Only a word of six or more letters can be such a compound; shorter
// texts (symbols like "mmol") skip the walk through every name.
void ZusammenSammeln(const std::vector<IndexEinheit>& einheiten, Sammlung& s) {
    constexpr std::size_t kKuerzestesKompositum = 6;
    const string_view w = s.a.wort;
    if (w.size() < kKuerzestesKompositum || !std::all_of(w.begin(), w.end(), [](char c) {
            return IstWortzeichen(static_cast<unsigned char>(c));
        }))
        return;
    for (const IndexEinheit& e : einheiten)
        if (s.In(e) && s.a.Zusammen(e)) s.Aufnehmen(e, Stufe::Name, 2);
}

// Our aliases mark the customary unit among the candidates (at the best level
// any unit reached), or add it.
void AliaseSammeln(const Einheitensuche& suche, const std::vector<IndexEinheit>& einheiten, bool deutsch,
                   Sammlung& s) {
    Stufe oben = Stufe::Name;
    for (const Kandidat& c : s.k) oben = std::min(oben, c.stufe);
    for (std::size_t i = 0; i < AliasAnzahl(); ++i) {
        const Alias& al = Aliase()[i];
        if (al.sprache != 'b' && al.sprache != (deutsch ? 'd' : 'e')) continue;
        const bool symbol = SymbolForm(al.text);
        if (!Gleich(symbol ? s.a.symbol : s.a.wort, al.text, !symbol) && !Gleich(s.a.hoch, al.text, false))
            continue;
        const int kat = suche.KategorieIndex(QLatin1String(al.kategorie));
        if (kat < 0 || (s.kategorie >= 0 && s.kategorie != kat)) continue;
        // "Name|Group" names the unit of one group among several of that name.
        const string_view ziel(al.ziel);
        const std::size_t strich = ziel.find('|');
        const string_view name = ziel.substr(0, strich);
        const string_view gruppe = strich == string_view::npos ? string_view() : ziel.substr(strich + 1);
        for (const IndexEinheit& e : einheiten) {
            if (e.kategorie != kat || (deutsch ? e.andererName : e.name) != name) continue;
            if (!gruppe.empty() && e.gruppeEn != gruppe) continue;
            s.Aufnehmen(e, std::min(oben, symbol ? Stufe::Symbol : Stufe::Name), 0);
            break;
        }
    }
}

// The groups of the metric units, the only ones an SI prefix is read on: "Min"
// is no mega-inch, "kmph" no kilo-mph.
bool Praefixfaehig(const IndexEinheit& e) {
    for (const char* g : {"Metric", "General", "Litre", "Scales"})
        if (e.gruppeEn == g) return true;
    return false;
}

// Prefixes that make sense on a unit: none on shoe sizes; on bits and bytes
// only the multiples from kilo up ("dB" is no tenth of a byte, "mB" no
// thousandth); on the tonne none below the decitonne ("mt" is no kilogram).
bool PraefixErlaubt(const QString& kategorie, const IndexEinheit& e, const Vorsatz& v) {
    if (kategorie == QLatin1String("shoesize")) return false;
    if (kategorie == QLatin1String("information")) return v.faktor >= 1000.0L;
    if (e.kuerzel == "t") return v.faktor >= 0.1L;
    return true;
}

// An SI prefix on the symbol or the name of a customary unit: "MW" as mega and
// the symbol W, "Megajoule" as Mega and the name Joule.
void PraefixeSammeln(const std::vector<IndexEinheit>& einheiten,
                     const std::vector<IndexKategorie>& kategorien, bool deutsch, Sammlung& s) {
    const string_view roh = s.a.roh;
    for (const Vorsatz& v : Vorsaetze(deutsch)) {
        std::size_t symbol = Vorsilbe(roh, v.symbol, false) ? v.symbol.size() : 0;
        if (v.symbol == "\xC2\xB5" && Vorsilbe(roh, "u", false)) symbol = 1;
        const std::size_t name = Vorsilbe(roh, v.nameDe, true)   ? v.nameDe.size()
                                 : Vorsilbe(roh, v.nameEn, true) ? v.nameEn.size()
                                                                 : 0;
        if (symbol == 0 && name == 0) continue;
        const Abgleich nachSymbol(roh.substr(symbol), deutsch);
        const Abgleich nachName(roh.substr(name), deutsch);
        for (const IndexEinheit& e : einheiten) {
            if (!s.In(e) || !Praefixfaehig(e) || e.faktor.find('&') != string_view::npos) continue;
            if (!PraefixErlaubt(kategorien[static_cast<std::size_t>(e.kategorie)].key, e, v)) continue;
            const bool aufSymbol =
                symbol && !ErsterFaktorPotenziert(nachSymbol.hoch) && nachSymbol.Kuerzel(e.kuerzel);
            int art = aufSymbol ? 1 : name ? nachName.Name(e) : 0;
            if (art == 0 && name && nachName.Zusammen(e)) art = 2;
            // a prefix symbol on a name: "kohm", "Mbyte"
            if (art == 0 && symbol && nachSymbol.roh.size() >= 3 && nachSymbol.Name(e)) art = 2;
            if (art) s.Aufnehmen(e, Stufe::Praefix, art, &v);
        }
    }
}

// A word of the text as a word of a name: the same, or its plural.
bool WortGleich(string_view w, string_view n) {
    if (w == n) return true;
    if (w == "feet") return n == "foot";
    if (w.size() <= n.size() || w.compare(0, n.size(), n) != 0) return false;
    const string_view rest = w.substr(n.size());
    return rest == "s" || rest == "es";
}

// Words in one spelling: "meter" and "liter" as "metre" and "litre" (also
// inside "kilometers"), "sq" as "square", "cu" as "cubic".
std::vector<std::string> Schreibweisen(const std::vector<string_view>& woerter) {
    std::vector<std::string> out;
    out.reserve(woerter.size());
    for (string_view w : woerter) {
        std::string s(w == "sq" ? "square" : w == "cu" ? "cubic" : w);
        for (const char* er : {"meter", "liter"}) {
            const std::size_t pos = s.rfind(er);
            if (pos != std::string::npos &&
                (pos + 5 == s.size() || s.compare(pos + 5, std::string::npos, "s") == 0))
                s.replace(pos + 3, 2, "re");
        }
        out.push_back(std::move(s));
    }
    return out;
}

bool Bindewort(string_view w) {
    return w == "per" || w == "pro" || w == "of" || w == "the" || w == "je";
}

// The number of words of a text, connectors aside, counted without a copy.
std::size_t WortAnzahl(string_view s) {
    std::size_t n = 0, i = 0;
    while (i < s.size()) {
        while (i < s.size() && !IstWortzeichen(static_cast<unsigned char>(s[i]))) ++i;
        const std::size_t a = i;
        while (i < s.size() && IstWortzeichen(static_cast<unsigned char>(s[i]))) ++i;
        if (i == a) break;
        const std::string_view w = s.substr(a, i - a);
        if (w.size() > 3 || !Bindewort(Gefaltet(w, true))) ++n;
    }
    return n;
}

// The text's words in one spelling, connectors aside.
std::vector<std::string> TextWoerter(const std::vector<string_view>& woerter) {
    std::vector<std::string> rest = Schreibweisen(woerter);
    std::erase_if(rest, Bindewort);
    return rest;
}

// The text and a name form have the same words, in any order, connectors aside:
// "kilometre hour" is "Kilometre per Hour", "fl oz" is no "Beverage Can (US, 12 fl oz)".
// `rest` holds the text's words as TextWoerter gives them.
bool GleicheWoerter(const std::vector<std::string>& rest, string_view form) {
    if (rest.empty() || WortAnzahl(form) != rest.size()) return false;
    const std::string gefaltet = Gefaltet(form, true);
    std::vector<std::string> name = Schreibweisen(Woerter(gefaltet));
    std::erase_if(name, Bindewort);
    if (rest.size() != name.size()) return false;
    for (string_view w : rest) {
        auto it = std::find_if(name.begin(), name.end(), [&](string_view n) { return WortGleich(w, n); });
        if (it == name.end()) return false;
        name.erase(it);
    }
    return true;
}

// True when the piece stands in the names; outside a search not right after an
// SI prefix, since "wattsekunde" in "kilowattsekunde" names another unit.
bool StueckDerNamen(const std::string& namen, const std::string& stueck, bool alle) {
    for (std::size_t pos = namen.find(stueck); pos != std::string::npos; pos = namen.find(stueck, pos + 1)) {
        if (alle) return true;
        const string_view davor = string_view(namen).substr(0, pos);
        static const std::vector<std::string> kVorsatzNamen = [] {
            std::vector<std::string> n;
            for (const Vorsatz& v : Vorsaetze(true)) {
                n.push_back(Gefaltet(v.nameDe, true));
                n.push_back(Gefaltet(v.nameEn, true));
            }
            return n;
        }();
        const bool nachVorsatz = std::any_of(kVorsatzNamen.begin(), kVorsatzNamen.end(),
                                             [&](const std::string& v) { return davor.ends_with(v); });
        if (!nachVorsatz) return true;
    }
    return false;
}

// Whole words of a name: the same words as a name form (a search takes every
// name that holds the words). Then a piece of a word, when it is unique in the
// whole catalog (or, for a search, wherever it stands, also in a symbol).
void WoerterSammeln(const std::vector<IndexEinheit>& einheiten, bool alle, Sammlung& s) {
    const std::vector<string_view> woerter = Woerter(s.a.wort);
    const std::vector<std::string> textWoerter = TextWoerter(woerter);
    std::vector<const IndexEinheit*> stuecke;
    // A short text looks like a symbol: "mH" is no piece of "Mho".
    constexpr std::size_t kKuerzestesStueck = 4;
    const bool stueckMoeglich = alle || s.a.wort.size() >= kKuerzestesStueck;
    std::string namen;
    for (const IndexEinheit& e : einheiten) {
        namen.clear();
        if (stueckMoeglich) {
            namen = Gefaltet(e.name, true);
            if (e.andererName != e.name) namen.append(" / ").append(Gefaltet(e.andererName, true));
        }
        // A piece of a name never means a comparison object (outside a search).
        if ((stueckMoeglich && StueckDerNamen(namen, s.a.wort, alle) && (alle || e.gruppenRang < 2)) ||
            (alle && Gefaltet(e.kuerzel, true).find(s.a.wort) != std::string::npos))
            stuecke.push_back(&e);
        if (!s.In(e) || woerter.empty()) continue;
        bool treffer = false;
        if (alle) {
            const std::vector<string_view> namenWoerter = Woerter(namen);
            treffer = std::all_of(woerter.begin(), woerter.end(), [&](string_view w) {
                return std::find(namenWoerter.begin(), namenWoerter.end(), w) != namenWoerter.end();
            });
        } else {
            auto pruefen = [&](string_view form, int) {
                treffer = treffer || GleicheWoerter(textWoerter, form);
            };
            Namensformen(e.name, pruefen);
            if (e.andererName != e.name) Namensformen(e.andererName, pruefen);
        }
        if (treffer) s.Aufnehmen(e, Stufe::Woerter, 1);
    }
    if (!s.k.empty() && !alle) return;
    if (alle || stuecke.size() == 1)
        for (const IndexEinheit* e : stuecke)
            if (s.In(*e)) s.Aufnehmen(*e, Stufe::Teilwort, 1);
}

}  // namespace

void Einheitensuche::Einordnen(std::vector<Kandidat>& k) const {
    std::stable_sort(k.begin(), k.end(), [this](const Kandidat& a, const Kandidat& b) {
        const auto ra = Rang(a), rb = Rang(b);
        if (ra != rb) return ra < rb;
        const int na = kategorien_[static_cast<std::size_t>(a.einheit->kategorie)].nachrang;
        const int nb = kategorien_[static_cast<std::size_t>(b.einheit->kategorie)].nachrang;
        if (na != nb) return na < nb;
        if (a.einheit->kategorie != b.einheit->kategorie) return a.einheit->kategorie < b.einheit->kategorie;
        return a.einheit->position < b.einheit->position;
    });
}

namespace {

// The text without the periods that end its abbreviated words: "sq. ft." as
// "sq ft", "lb." as "lb"; empty when it has none.
std::string OhneAbkuerzungspunkte(string_view text) {
    std::string out;
    bool gekuerzt = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool wortende = i + 1 == text.size() || text[i + 1] == ' ';
        if (text[i] == '.' && wortende && i > 0 && std::isalpha(static_cast<unsigned char>(text[i - 1]))) {
            gekuerzt = true;
            continue;
        }
        out.push_back(text[i]);
    }
    return gekuerzt ? out : std::string();
}

}  // namespace

std::vector<Kandidat> Einheitensuche::Kandidaten(string_view text, int kategorie, bool alle,
                                                 bool praefixe) const {
    std::vector<Kandidat> k = KandidatenGenau(text, kategorie, alle, praefixe);
    // The catalog writes some symbols with periods ("sq.ft.", "Stk."), so the
    // text is matched as typed and without its abbreviation periods, and the
    // better matches of both come first ("Min." is the minute, not a word of a
    // name). A search takes the second only when the first finds nothing.
    const std::string ohne = OhneAbkuerzungspunkte(Trimmen(text));
    if (ohne.empty() || (alle && !k.empty())) return k;
    std::vector<Kandidat> o = KandidatenGenau(ohne, kategorie, alle, praefixe);
    k.insert(k.end(), std::make_move_iterator(o.begin()), std::make_move_iterator(o.end()));
    Einordnen(k);
    return k;
}

std::vector<Kandidat> Einheitensuche::KandidatenGenau(string_view text, int kategorie, bool alle,
                                                      bool praefixe) const {
    const Abgleich a(text, deutsch_);
    std::vector<Kandidat> k;
    if (a.roh.empty()) return k;
    Sammlung s{a, kategorie, k};
    // A weaker level is tried only when no unit matched at a stronger one (a search takes all).
    NamenSammeln(einheiten_, s);
    AliaseSammeln(*this, einheiten_, deutsch_, s);
    if (k.empty() || alle) ZusammenSammeln(einheiten_, s);
    if (k.empty() || alle || praefixe) PraefixeSammeln(einheiten_, kategorien_, deutsch_, s);
    if (k.empty() || alle) WoerterSammeln(einheiten_, alle, s);
    Einordnen(k);
    if (alle) {
        // The best match of each unit only.
        std::vector<Kandidat> einmal;
        for (Kandidat& c : k)
            if (std::none_of(einmal.begin(), einmal.end(),
                             [&](const Kandidat& d) { return d.einheit == c.einheit; }))
                einmal.push_back(std::move(c));
        k = std::move(einmal);
    }
    return k;
}

// ---------------------------------------------------------------- resolving together

namespace {

[[noreturn]] void Mehrdeutig(const std::string& text, const std::vector<Kandidat>& k,
                             const std::vector<IndexKategorie>& kategorien) {
    constexpr std::size_t kHoechstens = 10;
    std::string t = "unit " + Zitat(text) + " is ambiguous; candidates:";
    for (std::size_t i = 0; i < k.size() && i < kHoechstens; ++i) {
        t += "\n  ";
        if (!k[i].praefixText.empty()) t += "(" + k[i].praefixText + ") ";
        t += Einheitensuche::Anzeige(*k[i].einheit).toStdString();
        t += "    [--category " +
             kategorien[static_cast<std::size_t>(k[i].einheit->kategorie)].key.toStdString() + "]";
    }
    if (k.size() > kHoechstens)
        t += "\n  ... and " + std::to_string(k.size() - kHoechstens) +
             " more (quarnelo search lists them all)";
    t += "\nname the unit by its display text, or choose the category with --category KEY";
    throw Befehlsfehler(2, t);
}

// True when the category is named after the unit ("Sievert, Sv"): the unit's home
// among several categories that list it.
bool Heimat(const IndexKategorie& k, const IndexEinheit& e) {
    const std::string name = k.name.toStdString();
    return (!e.kuerzel.empty() && name.find(", " + std::string(e.kuerzel) + ")") != std::string::npos) ||
           name.find("(" + std::string(OhneZusatz(e.name)) + ",") != std::string::npos;
}

// The candidates of the best rank in one category, one per distinct unit.
std::vector<Kandidat> Beste(const std::vector<Kandidat>& k, int kategorie) {
    std::vector<Kandidat> beste;
    for (const Kandidat& c : k) {
        if (c.einheit->kategorie != kategorie) continue;
        if (!beste.empty() && Rang(c) != Rang(beste.front())) break;
        if (std::none_of(beste.begin(), beste.end(), [&](const Kandidat& b) { return GleicheEinheit(b, c); }))
            beste.push_back(c);
    }
    return beste;
}

// How well the texts fit one category, smaller is better: the match levels, the
// aliases, the home category of the units, their groups, the category's own
// rank and the plain names. False when a text does not resolve there.
using Wertung = std::tuple<int, int, int, int, int, int>;

bool Werten(const IndexKategorie& kategorie, int kat, const std::vector<std::vector<Kandidat>>& kandidaten,
            Wertung& w) {
    w = Wertung{0, 0, 0, 0, kategorie.nachrang, 0};
    for (const std::vector<Kandidat>& k : kandidaten) {
        auto it =
            std::find_if(k.begin(), k.end(), [&](const Kandidat& c) { return c.einheit->kategorie == kat; });
        if (it == k.end()) return false;
        std::get<0>(w) += static_cast<int>(it->stufe);
        std::get<1>(w) += it->art == 0 ? 0 : 1;
        std::get<2>(w) += Heimat(kategorie, *it->einheit) ? 0 : 1;
        std::get<3>(w) += it->einheit->gruppenRang;
        std::get<5>(w) += it->art;
    }
    return true;
}

// The category where every text resolves and the texts match best, or -1;
// `gleichauf` gets the categories that fit exactly as well.
int KategorieWaehlen(const std::vector<IndexKategorie>& kategorien,
                     const std::vector<std::vector<Kandidat>>& kandidaten, std::vector<int>& gleichauf) {
    int gewaehlt = -1;
    Wertung bestWertung{};
    gleichauf.clear();
    for (std::size_t kat = 0; kat < kategorien.size(); ++kat) {
        Wertung w;
        if (!Werten(kategorien[kat], static_cast<int>(kat), kandidaten, w)) continue;
        if (gewaehlt < 0 || w < bestWertung) {
            gewaehlt = static_cast<int>(kat);
            bestWertung = w;
            gleichauf.clear();
        } else if (w == bestWertung) {
            gleichauf.push_back(static_cast<int>(kat));
        }
    }
    return gewaehlt;
}

// No category holds all texts: name the category of each.
[[noreturn]] void Unvereinbar(const std::vector<std::string>& texte,
                              const std::vector<std::vector<Kandidat>>& kandidaten,
                              const std::vector<IndexKategorie>& kategorien) {
    std::string t;
    for (std::size_t i = 0; i < texte.size(); ++i) {
        const IndexKategorie& kat =
            kategorien[static_cast<std::size_t>(kandidaten[i].front().einheit->kategorie)];
        t += (i ? ", " : "") + Zitat(texte[i]) + " is a unit of " + kat.name.toStdString() + " (" +
             kat.key.toStdString() + ")";
    }
    throw Befehlsfehler(2, t + ": they are not the same kind of quantity");
}

}  // namespace

Aufloesung Einheitensuche::Aufloesen(const std::vector<std::string>& texte, int kategorie) const {
    std::vector<std::vector<Kandidat>> kandidaten;
    for (const std::string& t : texte) {
        kandidaten.push_back(Kandidaten(t, kategorie, false));
        if (!kandidaten.back().empty()) continue;
        if (kategorie >= 0)
            throw Befehlsfehler(2, "unit " + Zitat(t) + " is not in category " +
                                       kategorien_[static_cast<std::size_t>(kategorie)].key.toStdString());
        throw Befehlsfehler(2, "unknown unit " + Zitat(t) + " (quarnelo search TEXT finds units by name)");
    }
    std::vector<int> gleichauf;
    int gewaehlt = KategorieWaehlen(kategorien_, kandidaten, gleichauf);
    if (gewaehlt < 0) {
        // A symbol of a special unit (MJ, the mass of Jupiter) may be meant as
        // a prefix on a customary one (megajoule) where that fits the others.
        for (std::size_t i = 0; i < texte.size(); ++i)
            if (kandidaten[i].front().einheit->gruppenRang > 0)
                kandidaten[i] = Kandidaten(texte[i], kategorie, false, true);
        gewaehlt = KategorieWaehlen(kategorien_, kandidaten, gleichauf);
    }
    if (gewaehlt < 0) Unvereinbar(texte, kandidaten, kategorien_);
    Aufloesung r;
    r.kategorie = gewaehlt;
    for (std::size_t i = 0; i < texte.size(); ++i) {
        std::vector<Kandidat> beste = Beste(kandidaten[i], gewaehlt);
        for (int andere : gleichauf) {
            std::vector<Kandidat> dort = Beste(kandidaten[i], andere);
            beste.insert(beste.end(), dort.begin(), dort.end());
        }
        if (beste.size() > 1) Mehrdeutig(texte[i], beste, kategorien_);
        r.einheiten.push_back(beste.front());
    }
    return r;
}

}  // namespace quarnelo::app
