/*
 * Holds an INI file as its list of lines, each with its own line ending, so lines that are never
 * written keep their text and ending when the file is saved. AusBytes picks the encoding and
 * splits the text into lines. The section and key lookups compare names case-insensitively, and a
 * section ends at the next header. The Schreiben methods edit a key's line in place or insert new
 * lines. ZuBytes joins the lines again and encodes them in the encoding the file was read with.
 * Laden is for reading only; ZumAendern is for a file that will be saved back.
 */
#include "settings/ini.h"

#include <QDir>
#include <QFileInfo>

#include "numeric/ansi.h"
#include "numeric/checks.h"

namespace quarnelo::settings {
namespace {

bool IstBlank(QChar c) {
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

// Trims spaces and tabs only.
QString Beschnitten(const QString& s) {
    qsizetype a = 0, e = s.size();
    while (a < e && IstBlank(s[a])) ++a;
    while (e > a && IstBlank(s[e - 1])) --e;
    return s.mid(a, e - a);
}

// The section name of a header line, or nothing when the line is none.
std::optional<QString> Kopfname(const QString& zeile) {
    // A leading "[" alone makes a header. The name runs to the first "]", or to the end of the
    // line when there is none, and text after the "]" is ignored: "[ Main ]x" gives "Main".
    const QString t = Beschnitten(zeile);
    if (!t.startsWith(QLatin1Char('['))) return std::nullopt;
    qsizetype ende = t.indexOf(QLatin1Char(']'));
    if (ende < 0) ende = t.size();
    return Beschnitten(t.mid(1, ende - 1));
}

// Key and raw value of a value line; comments and lines without "=" are none.
bool Wertzeile(const QString& zeile, QString* schluessel, QString* wert) {
    // The comment test uses the trimmed line, but the split is at the first "=", so a value may
    // itself contain "=". The key is trimmed; the value comes back raw and Lesen trims it.
    const QString t = Beschnitten(zeile);
    if (t.startsWith(QLatin1Char(';'))) return false;
    const qsizetype gleich = zeile.indexOf(QLatin1Char('='));
    if (gleich < 0) return false;
    if (schluessel) *schluessel = Beschnitten(zeile.left(gleich));
    if (wert) *wert = zeile.mid(gleich + 1);
    return true;
}

// Tab is a control character, so it counts here too.
bool IstSteuerOderBlank(QChar c) {
    return c == QLatin1Char(' ') || c.category() == QChar::Other_Control;
}

// The encodings of INI files as the profile functions know them: UTF-16 in
// either byte order and UTF-8 by their marks, anything else is Windows-1252.
// FF FE 00 00 is UTF-16 LE text that starts with U+0000 here, and no bytes at
// all are a new file.
textfiles::Kodierung IniKodierung(const QByteArray& bytes) {
    if (bytes.isEmpty()) return textfiles::kUtf16LE;
    switch (textfiles::KodierungAusBytes(bytes)) {
        case textfiles::kUtf16LE:
        case textfiles::kUtf32LE:
            return textfiles::kUtf16LE;
        case textfiles::kUtf16BE:
            return textfiles::kUtf16BE;
        case textfiles::kUtf8:
            return textfiles::kUtf8;
        default:
            return textfiles::kAnsi;
    }
}

}  // namespace

IniDatei IniDatei::AusBytes(const QByteArray& bytes) {
    IniDatei ini;
    ini.kodierung_ = IniKodierung(bytes);
    const QString text = textfiles::Dekodieren(bytes, ini.kodierung_);
    qsizetype start = 0;
    const qsizetype n = text.size();
    // Splits at CR, LF or CRLF and stores each ending with its line. "a\r\n\nb" gives "a" with
    // CRLF, "" with LF, and "b" with no ending. A text that ends with an ending gets no empty last
    // line.
    while (start < n) {
        qsizetype i = start;
        while (i < n && text[i] != QLatin1Char('\r') && text[i] != QLatin1Char('\n')) ++i;
        Zeile z{text.mid(start, i - start), QString()};
        if (i < n) {
            const bool crlf = text[i] == QLatin1Char('\r') && i + 1 < n && text[i + 1] == QLatin1Char('\n');
            z.ende = text.mid(i, crlf ? 2 : 1);
            i += crlf ? 2 : 1;
        }
        ini.zeilen_.append(std::move(z));
        start = i;
    }
    return ini;
}

// A read error gives an empty file here instead of an exception.
IniDatei IniDatei::Laden(const QString& datei) {
    try {
        return ZumAendern(datei);
    } catch (const textfiles::DateiFehler&) {
        return IniDatei();
    }
}

// A missing file gives an empty one. An unreadable file throws, so a caller that saves never
// replaces an existing file with an empty document. neu_ is cleared only when bytes were read.
IniDatei IniDatei::ZumAendern(const QString& datei) {
    QByteArray bytes;
    QString ursache;
    switch (textfiles::DateiLesen(datei, bytes, ursache)) {
        case textfiles::Gelesen::Fehlt:
            return IniDatei();
        case textfiles::Gelesen::Fehler:
            throw textfiles::DateiFehler::NichtGeoeffnet(datei, ursache);
        case textfiles::Gelesen::Ja:
            break;
    }
    IniDatei ini = AusBytes(bytes);
    ini.neu_ = false;
    return ini;
}

QByteArray IniDatei::ZuBytes() const {
    QString text;
    for (const Zeile& z : zeilen_) text += z.text + z.ende;
    return textfiles::Kodieren(text, kodierung_);
}

// neu_ picks the message: a file never read could not be created, while one that was read could
// not be written.
void IniDatei::Speichern(const QString& datei) const {
    QString ursache;
    if (textfiles::DateiErsetzen(datei, ZuBytes(), &ursache)) return;
    if (neu_) throw textfiles::DateiFehler::NichtErstellt(datei, ursache);
    throw textfiles::DateiFehler(QStringLiteral("Unable to write to %1")
                                     .arg(QDir::toNativeSeparators(QFileInfo(datei).absoluteFilePath())));
}

QStringList IniDatei::Zeilen() const {
    QStringList out;
    for (const Zeile& z : zeilen_) out.append(z.text);
    return out;
}

// The first matching header wins, so later sections of the same name are never read or written.
int IniDatei::SektionFinden(const QString& sektion) const {
    for (int i = 0; i < zeilen_.size(); ++i) {
        std::optional<QString> name = Kopfname(zeilen_[i].text);
        if (name && name->compare(sektion, Qt::CaseInsensitive) == 0) return i;
    }
    return -1;
}

// Searches from the line after the header up to the next header; comment lines never match.
int IniDatei::SchluesselFinden(int kopf, const QString& schluessel) const {
    for (int i = kopf + 1; i < zeilen_.size(); ++i) {
        if (Kopfname(zeilen_[i].text)) break;
        QString k;
        if (Wertzeile(zeilen_[i].text, &k, nullptr) && k.compare(schluessel, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

std::optional<QString> IniDatei::Lesen(const QString& sektion, const QString& schluessel) const {
    const int kopf = SektionFinden(sektion);
    if (kopf < 0) return std::nullopt;
    const int i = SchluesselFinden(kopf, schluessel);
    if (i < 0) return std::nullopt;
    QString wert;
    Wertzeile(zeilen_[i].text, nullptr, &wert);
    // After trimming, one pair of matching quotes (" or ') is removed, so a quoted value keeps its
    // inner blanks.
    wert = Beschnitten(wert);
    if (wert.size() >= 2 && wert.front() == wert.back() &&
        (wert.front() == QLatin1Char('"') || wert.front() == QLatin1Char('\'')))
        wert = wert.mid(1, wert.size() - 2);
    return wert;
}

QString IniDatei::LeseText(const QString& sektion, const QString& schluessel, const QString& vorgabe) const {
    return Lesen(sektion, schluessel).value_or(vorgabe);
}

// A missing key, or a value IstGanzzahl rejects, gives `vorgabe`.
int IniDatei::LeseGanzzahl(const QString& sektion, const QString& schluessel, int vorgabe) const {
    const std::optional<QString> w = Lesen(sektion, schluessel);
    int v;
    if (w && numeric::IstGanzzahl(numeric::AnsiAusUtf16(w->toStdU16String()), &v)) return v;
    return vorgabe;
}

bool IniDatei::LeseBool(const QString& sektion, const QString& schluessel, bool vorgabe) const {
    const std::optional<QString> w = Lesen(sektion, schluessel);
    int v;
    // Any nonzero integer is true.
    if (w && numeric::IstGanzzahl(numeric::AnsiAusUtf16(w->toStdU16String()), &v)) return v != 0;
    return vorgabe;
}

void IniDatei::Schreiben(const QString& sektion, const QString& schluessel, const QString& wert) {
    const QString crlf = QStringLiteral("\r\n");
    int kopf = SektionFinden(sektion);
    if (kopf >= 0) {
        if (int i = SchluesselFinden(kopf, schluessel); i >= 0) {
            QString alt;
            Wertzeile(zeilen_[i].text, &alt, nullptr);
            // The key keeps its spelling as found, but indentation, blanks around "=" and the old
            // value are replaced. The line keeps its ending.
            zeilen_[i].text = alt + QLatin1Char('=') + wert;
            return;
        }
        // After the last line of the section that is not blank.
        int letzte = kopf;
        for (int i = kopf + 1; i < zeilen_.size() && !Kopfname(zeilen_[i].text); ++i)
            if (!Beschnitten(zeilen_[i].text).isEmpty()) letzte = i;
        // Only the file's last line can lack an ending; it gets CRLF so the new line does not join
        // it.
        if (zeilen_[letzte].ende.isEmpty()) zeilen_[letzte].ende = crlf;
        zeilen_.insert(letzte + 1, Zeile{schluessel + QLatin1Char('=') + wert, crlf});
        return;
    }
    // A new section goes at the end of the file, with its header and key each ending in CRLF.
    if (!zeilen_.isEmpty() && zeilen_.back().ende.isEmpty()) zeilen_.back().ende = crlf;
    zeilen_.append(Zeile{QLatin1Char('[') + sektion + QLatin1Char(']'), crlf});
    zeilen_.append(Zeile{schluessel + QLatin1Char('=') + wert, crlf});
}

void IniDatei::SchreibeText(const QString& sektion, const QString& schluessel, const QString& wert) {
    // A value that starts or ends with a blank or control character is quoted so that Lesen's
    // trimming cannot drop them; Lesen removes the quotes again.
    const bool quoten =
        !wert.isEmpty() && (IstSteuerOderBlank(wert.front()) || IstSteuerOderBlank(wert.back()));
    Schreiben(sektion, schluessel, quoten ? QLatin1Char('"') + wert + QLatin1Char('"') : wert);
}

void IniDatei::SchreibeGanzzahl(const QString& sektion, const QString& schluessel, int wert) {
    Schreiben(sektion, schluessel, QString::number(wert));
}

void IniDatei::SchreibeBool(const QString& sektion, const QString& schluessel, bool wert) {
    // LeseBool reads "1" and "0" back as true and false.
    Schreiben(sektion, schluessel, wert ? QStringLiteral("1") : QStringLiteral("0"));
}

}  // namespace quarnelo::settings
