// Feeds arbitrary bytes as a user category file: decoded by its mark, its lines
// loaded through the catalog in table mode, and every unit carried to the base
// unit and back and formatted. Conversion failures are reported, never thrown.
#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "catalog/katalog.h"
#include "conversion/umrechnung.h"
#include "numeric/format.h"
#include "numeric/term.h"
#include "textfiles/benutzereinheiten.h"
#include "textfiles/textdatei.h"

using namespace quarnelo;

namespace {

struct Zeilen : catalog::ZeilenSink {
    int anzahl = 0;
    void ZeileAnhaengen(catalog::Tabellenzeile&&) override { ++anzahl; }
};

struct Zaehler : conversion::Melder {
    void Meldung(const QString&) override {}
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 20000) return 0;
    const QString text =
        textfiles::TextDekodieren(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    catalog::Katalog k;
    Zeilen zeilen;
    k.setSink(&zeilen);
    k.setBenutzerQuelle([&text](catalog::Katalog& katalog, const QString&) {
        textfiles::BenutzerZeilenHinzufuegen(katalog, text);
    });
    // A user category: no builder runs, only the lines of the file.
    k.KategorieLaden(QStringLiteral("eigene"), catalog::Katalog::Tabelle, QStringLiteral("de"));
    if (zeilen.anzahl != k.Einheitenliste.size() || k.EinheitenZaehler != zeilen.anzahl) std::abort();
    if (k.Einheitenliste.size() > text.count(QLatin1Char('\t')) / 3) std::abort();  // three tabs a unit

    Zaehler melder;
    const numeric::Zahlformat format;
    for (const catalog::TUnitEntry& e : k.Einheitenliste) {
        for (char sep : {',', '.'}) {
            const long double basis = conversion::FaktorAnwenden(e.Faktor, 1, 1.5L, sep, &melder);
            const long double zurueck = conversion::FaktorAnwenden(e.Faktor, 0, basis, sep, &melder);
            (void)numeric::ZahlFormatieren(zurueck, format);
            try {  // the value of a constant factor; its evaluation may fail
                long double wert;
                (void)conversion::FaktorWert(e.Faktor, sep, wert);
            } catch (const numeric::EvalError&) {
            }
        }
        if (conversion::TEFormelFinden(k.Einheitenliste, e.Anzeige).Faktor.isEmpty() && !e.Faktor.isEmpty())
            std::abort();
    }
    return 0;
}
