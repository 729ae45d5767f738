// Feeds arbitrary text into the filter box: the first byte picks a category and
// the language, the rest is the filter text. The filtered list must be exactly
// the units of the whole list that one of the filter's terms occurs in.
#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>

#include "catalog/katalog.h"
#include "catalog/registry.h"

using namespace quarnelo::catalog;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1 || size > 4000) return 0;
    const int kategorie = data[0] % kKategorienAnzahl;
    const QString spr = data[0] & 0x80 ? QStringLiteral("en") : QStringLiteral("de");
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    const QString key = QString::fromLatin1(Kategorien()[kategorie].key);

    // The whole lists, loaded once per category and language.
    static std::map<int, QVector<TUnitEntry>> ganz;
    auto& alle = ganz[data[0] & 0x80 ? kategorie + 100 : kategorie];
    if (alle.isEmpty()) {
        Katalog k;
        k.KategorieLaden(key, Katalog::Liste, spr);
        alle = k.Einheitenliste;
    }

    Katalog k;
    k.FilterSetzen(text);
    if (GrossProZeichen(text).size() != text.size()) std::abort();
    k.KategorieLaden(key, Katalog::Liste, spr);
    qsizetype i = 0;
    for (const TUnitEntry& e : alle) {
        bool passt = !k.FilterAktiv;
        for (const QString& t : k.FilterBegriffe) passt |= !t.isEmpty() && e.Schluessel.contains(t);
        if (!passt) continue;
        if (i >= k.Einheitenliste.size() || k.Einheitenliste[i].Anzeige != e.Anzeige) std::abort();
        ++i;
    }
    if (i != k.Einheitenliste.size()) std::abort();
    return 0;
}
