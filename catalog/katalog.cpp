/*
 * Fills the catalog with one category. KategorieLaden resets the list and defaults, copies the
 * builder table's defaults for the chosen language, passes each emitted row to EinheitHinzufuegen
 * and then runs the user-unit source. EinheitHinzufuegen upper-cases a search key, skips units
 * that match no filter term, cleans the factor, and in table mode numbers the unit and hands a row
 * to the sink. The filter applies only to loads made after FilterSetzen.
 */
#include "catalog/katalog.h"

#include "catalog/builders/emit.h"
#include "catalog/registry.h"
#include "numeric/ansi.h"

namespace quarnelo::catalog {

// Works per UTF-16 position, so the output always has the input's length, which sizing it up front
// relies on.
QString GrossProZeichen(const QString& text) {
    const qsizetype n = text.size();
    QString out(n, Qt::Uninitialized);
    const QChar* p = text.constData();
    QChar* o = out.data();
    for (qsizetype i = 0; i < n; ++i) {
        char16_t c = p[i].unicode();
        if (c < 0x80) {
            o[i] = QChar(numeric::AsciiGross(c));
        } else if (QChar::isHighSurrogate(c) && i + 1 < n && p[i + 1].isLowSurrogate()) {
            // When an astral character upper-cases into the BMP, both original code units are kept
            // instead.
            char32_t u = QChar::toUpper(QChar::surrogateToUcs4(c, p[i + 1].unicode()));
            // A character beyond the BMP keeps two code units either way.
            o[i] = QChar(QChar::requiresSurrogates(u) ? QChar::highSurrogate(u) : c);
            o[i + 1] = QChar(QChar::requiresSurrogates(u) ? QChar::lowSurrogate(u) : p[i + 1].unicode());
            ++i;
        } else {
            char32_t u = QChar::toUpper(char32_t(c));
            // A BMP character whose upper case needs a surrogate pair keeps its own code unit.
            o[i] = QChar(char16_t(u <= 0xFFFF ? u : c));
        }
    }
    return out;
}

QString FaktorBereinigen(const QString& faktor) {
    // The ANSI round trip applies the Faktor rules, so 'pi*cuinch' comes back as 'PI*CUINCH'.
    std::string ansi = numeric::AsciiGross(numeric::AnsiAusUtf16(faktor.toStdU16String()));
    return QString::fromStdU16String(numeric::Utf16AusAnsi(ansi));
}

void Katalog::FilterSetzen(const QString& text) {
    if (text.isEmpty()) {
        FilterAktiv = false;
        FilterBegriffe.clear();
        return;
    }
    FilterAktiv = true;
    // KeepEmptyParts leaves empty terms, which FilterPruefen skips, so 'mA,' filters on MA alone;
    // no term can hold a comma.
    FilterBegriffe = GrossProZeichen(text).split(QLatin1Char(','), Qt::KeepEmptyParts);
}

bool Katalog::FilterPruefen(const QString& schluessel) const {
    for (const QString& t : FilterBegriffe)
        if (!t.isEmpty() && schluessel.contains(t)) return true;
    return false;
}

void Katalog::EinheitHinzufuegen(const QString& Einheit, const QString& Kuerzel, const QString& Ordnung,
                                 const QString& Faktor) {
    if (FuellModus != Tabelle && FuellModus != Liste) return;
    QString schluessel = GrossProZeichen(Einheit + QLatin1Char(',') + Kuerzel + QLatin1Char(',') + Ordnung);
    if (FilterAktiv && !FilterPruefen(schluessel)) return;
    TUnitEntry e;
    e.Schluessel = std::move(schluessel);
    e.Anzeige = Kuerzel.isEmpty()
                    ? Einheit + QStringLiteral(", ") + Ordnung
                    : Einheit + QStringLiteral(" (") + Kuerzel + QStringLiteral("), ") + Ordnung;
    e.Kuerzel = Kuerzel;
    e.Einheit = Einheit;
    e.Ordnung = Ordnung;
    e.Faktor = FaktorBereinigen(Faktor);
    // Only table mode counts, so IDs run 1, 2, 3 over the units that pass the filter, and the
    // count rises even without a sink.
    if (FuellModus == Tabelle) {
        ++EinheitenZaehler;
        if (sink_) {
            Tabellenzeile z;
            z.zelle[Tabellenzeile::Einheit] = Einheit;
            z.zelle[Tabellenzeile::Kuerzel] = Kuerzel;
            z.zelle[Tabellenzeile::Ordnung] = Ordnung;
            z.zelle[Tabellenzeile::Faktor] = e.Faktor;
            z.zelle[Tabellenzeile::ID] = QString::number(EinheitenZaehler);
            sink_->ZeileAnhaengen(std::move(z));
        }
    }
    Einheitenliste.append(std::move(e));
}

void Katalog::KategorieLaden(const QString& kategorie, int modus, const QString& spr) {
    FuellModus = modus;
    EinheitenZaehler = 0;
    Einheitenliste.clear();
    const bool deutsch = spr == QLatin1String("de");
    VorgabeEinheit1 = VorgabeEinheit2 = VorgabeEinheit3 = -1;
    // An unknown key or a category without a builder leaves the list empty and the defaults at -1,
    // and the user source still runs.
    if (const Kategorie* k = KategorieNachSchluessel(kategorie); k && k->builder) {
        const BuilderTable& t = *k->builder;
        const int* v = deutsch ? t.vorgabeDe : t.vorgabeEn;
        VorgabeEinheit1 = v[0];
        VorgabeEinheit2 = v[1];
        VorgabeEinheit3 = v[2];
        Einheitenliste.reserve(static_cast<qsizetype>(t.count));
        EmitRows(t, deutsch, [this](const char* n, const char* a, const char* g, const char* f) {
            EinheitHinzufuegen(QString::fromUtf8(n), QString::fromUtf8(a), QString::fromUtf8(g),
                               QString::fromUtf8(f));
        });
    }
    if (benutzer_) benutzer_(*this, kategorie);
}

}  // namespace quarnelo::catalog
