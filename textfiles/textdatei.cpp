/*
 * Reads and writes text files whose encoding is shown by a leading byte-order mark, with helpers
 * for splitting, replacing, searching folders and rewriting E-notation. Loading runs DateiLesen,
 * then KodierungAusBytes picks the encoding from the first bytes, then Dekodieren skips the mark
 * and decodes; bytes without a known mark go through numeric::Utf16AusAnsi. Saving encodes with a
 * mark (UTF-16 LE when asked, else UTF-8) and hands the bytes to DateiErsetzen. Failures in both
 * directions become DateiFehler naming the absolute, native path.
 */
#include "textfiles/textdatei.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>

#include "numeric/ansi.h"

namespace quarnelo::textfiles {
namespace {

QString VollerPfad(const QString& datei) {
    return QDir::toNativeSeparators(QFileInfo(datei).absoluteFilePath());
}

// An array shorter than the mark never matches, so callers need not check the length first.
bool Beginnt(const QByteArray& b, std::initializer_list<unsigned char> mark) {
    if (b.size() < static_cast<qsizetype>(mark.size())) return false;
    qsizetype i = 0;
    for (unsigned char c : mark)
        if (static_cast<unsigned char>(b[i++]) != c) return false;
    return true;
}

// An odd trailing byte is dropped, because the result holds n/2 units and the loop needs two
// bytes. For example, n = 5 gives two code units and ignores byte 4.
QString Utf16(const char* p, qsizetype n, bool bigEndian) {
    QString out;
    out.resize(n / 2);
    char16_t* z = reinterpret_cast<char16_t*>(out.data());
    for (qsizetype i = 0; i + 1 < n; i += 2) {
        const auto a = static_cast<unsigned char>(p[i]), b = static_cast<unsigned char>(p[i + 1]);
        *z++ = bigEndian ? char16_t(a << 8 | b) : char16_t(b << 8 | a);
    }
    return out;
}

// Code points above 0x10FFFF or in the surrogate range become '?'. Those above 0xFFFF become a
// surrogate pair; for example, 0x1F600 gives D83D DE00. Up to three trailing bytes are dropped.
QString Utf32(const char* p, qsizetype n, bool bigEndian) {
    QString out;
    out.reserve(n / 4);
    for (qsizetype i = 0; i + 3 < n; i += 4) {
        const auto* u = reinterpret_cast<const unsigned char*>(p + i);
        const char32_t c = bigEndian
                               ? char32_t(u[0]) << 24 | char32_t(u[1]) << 16 | char32_t(u[2]) << 8 | u[3]
                               : char32_t(u[3]) << 24 | char32_t(u[2]) << 16 | char32_t(u[1]) << 8 | u[0];
        if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
            out.append(QLatin1Char('?'));
        } else if (c > 0xFFFF) {
            out.append(QChar(QChar::highSurrogate(c)));
            out.append(QChar(QChar::lowSurrogate(c)));
        } else {
            out.append(QChar(char16_t(c)));
        }
    }
    return out;
}

// A character outside the base64 alphabet, '=' included, gives -1, which ends a UTF-7 shift
// sequence.
int Base64Wert(unsigned char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

// Only the file name is looked at, so a dot in a folder name is no extension. "Logo.Jpeg" gives
// true; "jpg" without a dot gives false.
bool IstBild(const QString& datei) {
    // The extension is what follows the last dot of the name itself.
    const QString name = QFileInfo(datei).fileName();
    const qsizetype punkt = name.lastIndexOf(QLatin1Char('.'));
    if (punkt < 0) return false;
    const QString ext = name.mid(punkt).toUpper();
    return ext == QLatin1String(".BMP") || ext == QLatin1String(".GIF") || ext == QLatin1String(".JPG") ||
           ext == QLatin1String(".JPEG");
}

}  // namespace

// The QString is kept beside the std::string given to Fehler, so the message needs no conversion
// back.
DateiFehler::DateiFehler(const QString& meldung) : Fehler(meldung.toStdString()), meldung_(meldung) {}

DateiFehler DateiFehler::NichtErstellt(const QString& datei, const QString& ursache) {
    return DateiFehler(QStringLiteral("Cannot create file \"%1\". %2").arg(VollerPfad(datei), ursache));
}

DateiFehler DateiFehler::NichtGeoeffnet(const QString& datei, const QString& ursache) {
    return DateiFehler(QStringLiteral("Cannot open file \"%1\". %2").arg(VollerPfad(datei), ursache));
}

// FF FE 00 00 must be tested before FF FE, or UTF-32 LE would be read as UTF-16 LE. Fewer than two
// bytes, or a cut mark such as EF BB alone, gives kAnsi.
int KodierungAusBytes(const QByteArray& b) {
    if (b.size() < 2) return kAnsi;
    if (Beginnt(b, {0xEF, 0xBB, 0xBF})) return kUtf8;
    if (Beginnt(b, {0x2B, 0x2F, 0x76, 0x38})) return kUtf7;
    if (Beginnt(b, {0xFF, 0xFE, 0x00, 0x00}) && b.size() > 2) return kUtf32LE;
    if (Beginnt(b, {0x00, 0x00, 0xFE, 0xFF})) return kUtf32BE;
    if (Beginnt(b, {0xFF, 0xFE})) return kUtf16LE;
    if (Beginnt(b, {0xFE, 0xFF})) return kUtf16BE;
    return kAnsi;
}

// A missing file throws as well, since any result but Gelesen::Ja counts as failure.
int KodierungErmitteln(const QString& datei) {
    QByteArray bytes;
    QString ursache;
    if (DateiLesen(datei, bytes, ursache) != Gelesen::Ja) throw DateiFehler::NichtGeoeffnet(datei, ursache);
    return KodierungAusBytes(bytes);
}

// Outside a shift sequence, bytes at or above 0x80 become the replacement character. For example,
// "+AGE-" gives bits 0, then 6, then 388 after 18 bits; 388 >> 2 = 0x61 gives 'a', leaving two
// zero bits and no error.
QString Utf7Dekodieren(const QByteArray& bytes) {
    QString out;
    out.reserve(bytes.size());
    const qsizetype n = bytes.size();
    qsizetype i = 0;
    while (i < n) {
        const auto c = static_cast<unsigned char>(bytes[i]);
        if (c != '+') {
            out.append(c < 0x80 ? QChar(char16_t(c)) : QChar(QChar::ReplacementCharacter));
            ++i;
            continue;
        }
        ++i;
        if (i < n && bytes[i] == '-') {  // "+-" stands for "+"
            out.append(QLatin1Char('+'));
            ++i;
            continue;
        }
        // A shift sequence: modified base64 of UTF-16 code units.
        std::uint32_t bits = 0;
        int anzahl = 0;
        while (i < n) {
            const int w = Base64Wert(static_cast<unsigned char>(bytes[i]));
            if (w < 0) break;
            // At most 15 pending bits plus 6 new ones are ever needed, so masking to 24 bits loses
            // nothing.
            bits = (bits << 6 | std::uint32_t(w)) & 0xFFFFFF;
            anzahl += 6;
            if (anzahl >= 16) {
                anzahl -= 16;
                out.append(QChar(char16_t(bits >> anzahl)));
            }
            ++i;
        }
        // Non-zero leftover bits mean the sequence was cut inside a code unit.
        if (anzahl >= 6 || (bits & ((1u << anzahl) - 1)) != 0) out.append(QChar(QChar::ReplacementCharacter));
        // Any other character that ends the sequence stays and is read as plain text.
        if (i < n && bytes[i] == '-') ++i;  // the terminator is absorbed
    }
    return out;
}

QString Dekodieren(const QByteArray& bytes, int kodierung) {
    const char* p = bytes.constData();
    const qsizetype n = bytes.size();
    // What follows the mark, which the decoders skip.
    const auto ab = [p, n](qsizetype mark) { return p + std::min(mark, n); };
    const auto rest = [n](qsizetype mark) { return std::max<qsizetype>(n - mark, 0); };
    switch (kodierung) {
        case kUtf16LE:
            return Utf16(ab(2), rest(2), false);
        case kUtf16BE:
            return Utf16(ab(2), rest(2), true);
        case kUtf8:
            return QString::fromUtf8(ab(3), rest(3));
        case kUtf7:
            // Five bytes are skipped: the four mark bytes that KodierungAusBytes tests and the one
            // after them.
            return Utf7Dekodieren(bytes.mid(5));
        case kUtf32LE:
            return Utf32(ab(4), rest(4), false);
        case kUtf32BE:
            return Utf32(ab(4), rest(4), true);
        default:
            return QString::fromStdU16String(
                numeric::Utf16AusAnsi(std::string_view(p, static_cast<std::size_t>(n))));
    }
}

QString TextDekodieren(const QByteArray& bytes) {
    return Dekodieren(bytes, KodierungAusBytes(bytes));
}

// UTF-16 is written per QChar, so a surrogate pair comes out as two units; for example, "A" with
// kUtf16BE gives FE FF 00 41. kAnsi gets no mark. Every other value, kUtf7 and the UTF-32 ones
// included, gives UTF-8 with a mark.
QByteArray Kodieren(const QString& text, int kodierung) {
    switch (kodierung) {
        case kUtf16LE:
        case kUtf16BE: {
            const bool be = kodierung == kUtf16BE;
            QByteArray bytes;
            bytes.reserve(2 + text.size() * 2);
            bytes.append(be ? "\xFE\xFF" : "\xFF\xFE", 2);
            for (QChar c : text) {
                const char hoch = char(c.unicode() >> 8), tief = char(c.unicode() & 0xFF);
                bytes.append(be ? hoch : tief);
                bytes.append(be ? tief : hoch);
            }
            return bytes;
        }
        case kAnsi:
            return QByteArray::fromStdString(numeric::AnsiAusUtf16(text.toStdU16String()));
        default:
            return QByteArray("\xEF\xBB\xBF", 3) + text.toUtf8();
    }
}

QString TextDateiLaden(const QString& datei) {
    QByteArray bytes;
    QString ursache;
    if (DateiLesen(datei, bytes, ursache) != Gelesen::Ja) throw DateiFehler::NichtGeoeffnet(datei, ursache);
    return TextDekodieren(bytes);
}

// Image names are left untouched without an error. Any encoding but kUtf16LE is saved as UTF-8
// with a mark, so a file read as ANSI or UTF-32 changes encoding.
void TextDateiSpeichern(const QString& text, const QString& datei, int kodierung) {
    if (IstBild(datei)) return;
    QString ursache;
    if (!DateiErsetzen(datei, Kodieren(text, kodierung == kUtf16LE ? kUtf16LE : kUtf8), &ursache))
        throw DateiFehler::NichtErstellt(datei, ursache);
}

// An empty separator gives the whole text as one part. With ";", "a;;b" gives "a", "", "b", and a
// trailing separator adds an empty last part.
QStringList TextZerlegen(const QString& text, const QString& trenner) {
    QStringList teile;
    if (trenner.isEmpty()) return {text};
    qsizetype start = 0;
    while (true) {
        const qsizetype pos = text.indexOf(trenner, start);
        if (pos < 0) {
            teile.append(text.mid(start));
            return teile;
        }
        teile.append(text.mid(start, pos - start));
        start = pos + trenner.size();
    }
}

QString TextErsetzen(const QString& text, const QString& such, const QString& ersatz) {
    // When the search text equals its replacement, the text is returned as it is without copying.
    if (such == ersatz || text.isEmpty() || such.isEmpty()) return text;
    QString out = text;
    out.replace(such, ersatz, Qt::CaseSensitive);
    return out;
}

// Results of subfolders come first, then the files of this folder grouped in the order of
// `endungen`; a file matching two endings appears twice. Names that are not valid UTF-8 are
// skipped, and hidden files are included.
QStringList DateienSuchen(const QString& ordner, const QStringList& endungen, bool unterordner) {
    QString basis = ordner;
    if (!basis.endsWith(QLatin1Char('/'))) basis += QLatin1Char('/');
    const QVector<Ordnereintrag> eintraege = OrdnerLesen(basis);
    QStringList ergebnis;
    if (unterordner) {
        for (const Ordnereintrag& e : eintraege)
            if (e.ordner && e.utf8) ergebnis += DateienSuchen(basis + e.name, endungen, true);
    }
    for (const QString& endung : endungen) {
        for (const Ordnereintrag& e : eintraege)
            if (!e.ordner && e.utf8 && e.name.endsWith(endung, Qt::CaseInsensitive))
                ergebnis.append(basis + e.name);
    }
    return ergebnis;
}

// For example, "2E-3" gives "2*10^(-3)" and "2E3" gives "2*10^3".
QString ENotationUmschreiben(const QString& text) {
    QString t = text;
    if (t.contains(QStringLiteral("E-"))) {
        static const QRegularExpression minus(QStringLiteral("E-([0-9]+)"));
        t.replace(minus, QStringLiteral("*10^(-\\1)"));
    }
    if (t.contains(QLatin1Char('E'))) {
        t.replace(QLatin1Char('E'), QStringLiteral("*10^"));
        t.replace(QLatin1Char('e'), QStringLiteral("*10^"));
    }
    return t;
}

}  // namespace quarnelo::textfiles
