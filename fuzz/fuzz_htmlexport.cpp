// Feeds arbitrary bytes into the page of the HTML export: its first line is a
// category's display name, the text (decoded by its mark) a user unit file
// whose units fill that category and a second one. Whatever the texts hold, the
// page keeps its own markup only, and every "&" in its text begins a reference.
#include <QByteArray>
#include <QRegularExpression>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "catalog/katalog.h"
#include "export/hpexport.h"
#include "textfiles/benutzereinheiten.h"
#include "textfiles/textdatei.h"

using namespace quarnelo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 20000) return 0;
    const QString text =
        textfiles::TextDekodieren(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    catalog::Katalog k;
    k.setBenutzerQuelle([&text](catalog::Katalog& katalog, const QString&) {
        textfiles::BenutzerZeilenHinzufuegen(katalog, text);
    });
    k.KategorieLaden(QStringLiteral("eigene"), catalog::Katalog::Liste, QStringLiteral("de"));
    const QString name = text.left(text.indexOf(QStringLiteral("\r\n")));
    const QVector<exporting::HPKategorie> kategorien = {{QStringLiteral("length"), name, k.Einheitenliste},
                                                        {name, QStringLiteral("Zwei"), k.Einheitenliste}};
    int anzahl = 0;
    QString seite =
        exporting::HPSeite(kategorien, size % 2 ? QStringLiteral("de") : QStringLiteral("en"), anzahl);
    if (anzahl != 2 * k.Einheitenliste.size()) std::abort();

    // The expressions match valid UTF-16 only; no surrogate is markup.
    for (QChar& c : seite)
        if (c.isSurrogate()) c = QLatin1Char('?');
    static const QRegularExpression markup(QStringLiteral(R"(</?(title|div|a|ul|li|strong)\b[^<>]*>)"));
    seite.remove(QStringLiteral("<?php include('quarnelo-menu.php'); ?>"));
    seite.remove(markup);
    if (seite.contains(QLatin1Char('<')) || seite.contains(QLatin1Char('>')) ||
        seite.contains(QLatin1Char('"')))
        std::abort();
    static const QRegularExpression ohneReferenz(QStringLiteral("&(?!(amp|lt|gt|quot|#39);)"));
    if (seite.contains(ohneReferenz)) std::abort();
    return 0;
}
