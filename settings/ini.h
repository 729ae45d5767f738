// INI files in the manner of the profile functions: section and key names
// matched without regard to case, values updated in place with every other
// line kept, UTF-16 LE text when the file starts with its byte-order mark.
#pragma once

#include <QByteArray>
#include <QString>
#include <QVector>
#include <optional>

#include "textfiles/textdatei.h"

namespace quarnelo::settings {

class IniDatei {
  public:
    IniDatei() = default;

    /// Parses the bytes of a file (mark FF FE or FE FF: UTF-16, EF BB BF: UTF-8,
    /// else Windows-1252); no bytes at all are a new, UTF-16 LE file.
    static IniDatei AusBytes(const QByteArray& bytes);

    /// Reads a file for its values; a missing or unreadable file gives an empty
    /// UTF-16 LE file.
    static IniDatei Laden(const QString& datei);

    /// Reads a file that is to be updated: a missing file gives a new, empty
    /// UTF-16 LE one; a file that exists but cannot be read (see
    /// textfiles::DateiLesen) throws textfiles::DateiFehler ("Cannot open file"),
    /// so that saving over it never drops the lines it holds.
    static IniDatei ZumAendern(const QString& datei);

    /// The file's bytes in its own encoding, with its mark.
    QByteArray ZuBytes() const;

    /// Replaces the file through textfiles::DateiErsetzen. Throws
    /// textfiles::DateiFehler on failure: "Unable to write to <path>" for a file
    /// read by ZumAendern that existed, the file writer's "Cannot create file"
    /// for a new one.
    void Speichern(const QString& datei) const;

    /// The raw value of a key: blanks around it dropped and one pair of enclosing
    /// quotation marks (double or single) removed; nothing when the key is missing.
    std::optional<QString> Lesen(const QString& sektion, const QString& schluessel) const;

    /// Text with `vorgabe` for a missing key.
    QString LeseText(const QString& sektion, const QString& schluessel, const QString& vorgabe) const;
    /// A whole number (decimal, or hexadecimal after "0x"); `vorgabe` otherwise.
    int LeseGanzzahl(const QString& sektion, const QString& schluessel, int vorgabe) const;
    /// A whole number: 0 false, any other true; `vorgabe` otherwise.
    bool LeseBool(const QString& sektion, const QString& schluessel, bool vorgabe) const;

    /// Sets a key: an existing line of the key gets the new value; otherwise the
    /// key goes after the last line of its section, or into a new section at the
    /// end of the file.
    void Schreiben(const QString& sektion, const QString& schluessel, const QString& wert);
    /// A text, enclosed in double quotes when it starts or ends with a blank or
    /// a control character.
    void SchreibeText(const QString& sektion, const QString& schluessel, const QString& wert);
    void SchreibeGanzzahl(const QString& sektion, const QString& schluessel, int wert);
    void SchreibeBool(const QString& sektion, const QString& schluessel, bool wert);

    /// kUtf16LE, kUtf16BE, kUtf8 or kAnsi.
    textfiles::Kodierung kodierung() const { return kodierung_; }
    /// The lines of the file without their line ends.
    QStringList Zeilen() const;

  private:
    struct Zeile {
        QString text;
        QString ende;  // "\r\n", "\n", "\r" or empty for a last line without one
    };
    // Index of the section header line, -1 when absent.
    int SektionFinden(const QString& sektion) const;
    // Index of the key's line within the section starting at `kopf`, -1 when absent.
    int SchluesselFinden(int kopf, const QString& schluessel) const;

    QVector<Zeile> zeilen_;
    textfiles::Kodierung kodierung_ = textfiles::kUtf16LE;
    bool neu_ = true;  // no file was read
};

}  // namespace quarnelo::settings
