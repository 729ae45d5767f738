// Finds the unit a person means by a typed text: a symbol, a display text, a
// name in either language, an everyday form of our alias table, an SI prefix
// on a symbol or a name of a metric unit, whole words, or a unique piece of a
// name (four letters or more, not right after an SI prefix).
//
// The index reads the builders' row tables directly, so a lookup builds no unit
// list; only the category finally chosen is loaded through the catalog.
#pragma once

#include <QString>
#include <QStringList>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "catalog/katalog.h"

namespace quarnelo::app {

/// How well a text names a unit; a smaller value is a better match.
enum class Stufe {
    Symbol,    // the abbreviation, case-sensitive
    Anzeige,   // the exact display text
    Name,      // a name of either language, a part of it, an alias, a plural, a name written together
    Praefix,   // an SI prefix on a symbol or a name the catalog lacks
    Woerter,   // every word of the text is a whole word of the name
    Teilwort,  // a piece of one name, unique in the whole catalog
};

/// One unit of the index, in the list of its category for the chosen language.
struct IndexEinheit {
    int kategorie = 0;  // index into Einheitensuche::Kategorien()
    int position = 0;   // position in the category's unit list
    std::string_view name, andererName, kuerzel, gruppe, faktor;
    std::string_view gruppeEn;  // the group's English text
    int gruppenRang = 1;        // 0 customary, 1 regional or special, 2 comparison objects
};

/// A unit that a text may mean, with the quality of the match.
struct Kandidat {
    const IndexEinheit* einheit = nullptr;
    Stufe stufe = Stufe::Teilwort;
    int art = 1;                 // 0 alias of ours, 1 name or symbol, 2 qualified name or plural
    long double praefix = 1.0L;  // factor of an SI prefix read off the text
    std::string praefixText;     // its prefix-box text, empty for none
};

/// A category of the index.
struct IndexKategorie {
    QString key;
    QString name;  // display name in the chosen language
    bool eingebaut = true;
    int nachrang = 0;  // 1 for the categories that repeat units of others (kitchen, shoe size)
};

/// What a set of texts resolved to together.
struct Aufloesung {
    int kategorie = -1;
    std::vector<Kandidat> einheiten;  // one per text, in order
};

class Einheitensuche {
  public:
    /// Builds the index of the built-in categories in one language; `quelle`
    /// supplies the user units (Units folder) of a category, `benutzerKategorien`
    /// are the names of the user categories.
    Einheitensuche(bool deutsch, const catalog::Katalog::BenutzerQuelle& quelle,
                   const QStringList& benutzerKategorien);

    const std::vector<IndexKategorie>& Kategorien() const { return kategorien_; }

    /// The index of a category key, or -1.
    int KategorieIndex(const QString& key) const;

    /// Every unit the text may mean in the category (or in all with -1), best first.
    /// `alle` keeps weaker matches (search) instead of the best level only;
    /// `praefixe` adds the prefixed readings to the best level.
    std::vector<Kandidat> Kandidaten(std::string_view text, int kategorie, bool alle,
                                     bool praefixe = false) const;

    /// Resolves the texts together: the category where all of them resolve best
    /// (or `kategorie` when it is not -1). Throws Befehlsfehler with a message
    /// for unknown, ambiguous and mismatched units.
    Aufloesung Aufloesen(const std::vector<std::string>& texte, int kategorie = -1) const;

    /// The display text of a unit as the catalog writes it.
    static QString Anzeige(const IndexEinheit& e);

  private:
    std::vector<Kandidat> KandidatenGenau(std::string_view text, int kategorie, bool alle,
                                          bool praefixe) const;
    void BenutzerEinheitenAufnehmen(const catalog::Katalog::BenutzerQuelle& quelle);
    void Einordnen(std::vector<Kandidat>& k) const;

    bool deutsch_;
    std::vector<IndexKategorie> kategorien_;
    std::vector<IndexEinheit> einheiten_;
    std::deque<std::string> benutzerTexte_;  // owns the texts of the user units
};

}  // namespace quarnelo::app
