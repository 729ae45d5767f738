#include "textfiles/dateien.h"

#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <cerrno>
#include <cstring>
#include <string_view>

#include "numeric/ansi.h"

namespace quarnelo::textfiles {
namespace {

QString Systemtext(int fehler) {
    return qt_error_string(fehler);
}

// File systems without a sync of their own (some network and pseudo file
// systems) answer EINVAL or ENOTSUP: there is nothing more to confirm there.
bool OhneSync(int fehler) {
    return fehler == EINVAL || fehler == ENOTSUP || fehler == EOPNOTSUPP;
}

// The file a name stands for: symbolic links followed to their last target,
// which need not exist. A loop is left as it is; using it reports ELOOP.
QByteArray Ziel(QByteArray pfad) {
    for (int stufe = 0; stufe < 40; ++stufe) {
        char puffer[PATH_MAX];
        const ssize_t n = ::readlink(pfad.constData(), puffer, sizeof puffer);
        if (n < 0 || n == static_cast<ssize_t>(sizeof puffer)) break;
        QByteArray link(puffer, n);
        if (!link.startsWith('/')) link.prepend(pfad.left(pfad.lastIndexOf('/') + 1));
        pfad = link;
    }
    return pfad;
}

// Opens a new hidden file beside `ziel`, named after it with a random ending;
// -1 with errno set on failure.
int NeueDatei(const QByteArray& ziel, QByteArray& neu) {
    const qsizetype trenner = ziel.lastIndexOf('/');
    for (int versuch = 0; versuch < 100; ++versuch) {
        neu = ziel.left(trenner + 1) + '.' + ziel.mid(trenner + 1) + '.' +
              QByteArray::number(QRandomGenerator::global()->generate(), 36);
        const int fd = ::open(neu.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

bool AllesSchreiben(int fd, const QByteArray& bytes) {
    for (qsizetype geschrieben = 0; geschrieben < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.constData() + geschrieben, size_t(bytes.size() - geschrieben));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) {
            errno = EIO;
            return false;
        }
        geschrieben += n;
    }
    return true;
}

// The folder's entry of the renamed file reaches the disk with the folder.
bool OrdnerSyncen(const QByteArray& ziel) {
    const qsizetype trenner = ziel.lastIndexOf('/');
    const QByteArray ordner = trenner < 0    ? QByteArray(".")
                              : trenner == 0 ? QByteArray("/")
                                             : ziel.left(trenner);
    const int fd = ::open(ordner.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return true;  // nothing to sync through
    const int ergebnis = ::fsync(fd);
    const int fehler = errno;
    ::close(fd);
    errno = fehler;
    return ergebnis == 0 || OhneSync(fehler);
}

QString NameAusBytes(const char* name, bool& utf8) {
    const std::string_view bytes(name);
    std::size_t i = 0;
    for (std::size_t laenge; i < bytes.size() && (laenge = numeric::Utf8Laenge(bytes, i)) > 0;) i += laenge;
    utf8 = i == bytes.size();
    if (utf8) return QString::fromUtf8(name, static_cast<qsizetype>(bytes.size()));
    QString text = QString::fromUtf8(name, static_cast<qsizetype>(i));
    while (i < bytes.size()) {
        const std::size_t laenge = numeric::Utf8Laenge(bytes, i);
        if (laenge > 0) {
            text += QString::fromUtf8(name + i, static_cast<qsizetype>(laenge));
            i += laenge;
        } else {
            text +=
                QStringLiteral("\\x") +
                QString::number(static_cast<unsigned char>(name[i]), 16).toUpper().rightJustified(2, u'0');
            ++i;
        }
    }
    return text;
}

}  // namespace

Gelesen DateiLesen(const QString& datei, QByteArray& inhalt, QString& ursache) {
    inhalt.clear();
    // O_NONBLOCK: opening a FIFO must not wait for a writer.
    const int fd = ::open(QFile::encodeName(datei).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        const int fehler = errno;
        ursache = Systemtext(fehler);
        return fehler == ENOENT || fehler == ENOTDIR ? Gelesen::Fehlt : Gelesen::Fehler;
    }
    const auto zu = qScopeGuard([fd] { ::close(fd); });
    struct stat st;
    if (::fstat(fd, &st) != 0) {
        ursache = Systemtext(errno);
        return Gelesen::Fehler;
    }
    if (!S_ISREG(st.st_mode)) {
        ursache = S_ISDIR(st.st_mode) ? Systemtext(EISDIR) : QStringLiteral("Not a regular file.");
        return Gelesen::Fehler;
    }
    const QString zuGross = QStringLiteral("The file is larger than %1 MiB.").arg(kGroessteDatei >> 20);
    if (st.st_size > kGroessteDatei) {
        ursache = zuGross;
        return Gelesen::Fehler;
    }
    // The size is a hint only (files of /proc report 0): the bound holds for
    // what is actually read.
    QByteArray puffer(qBound<qint64>(4096, qint64(st.st_size) + 1, kGroessteDatei + 1), Qt::Uninitialized);
    qsizetype gelesen = 0;
    while (true) {
        if (gelesen == puffer.size()) {
            if (gelesen > kGroessteDatei) {
                ursache = zuGross;
                return Gelesen::Fehler;
            }
            puffer.resize(qMin<qint64>(puffer.size() * 2, kGroessteDatei + 1));
        }
        const ssize_t n = ::read(fd, puffer.data() + gelesen, size_t(puffer.size() - gelesen));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            ursache = Systemtext(errno);
            return Gelesen::Fehler;
        }
        if (n == 0) break;
        gelesen += n;
    }
    puffer.truncate(gelesen);
    inhalt = std::move(puffer);
    return Gelesen::Ja;
}

bool DateiErsetzen(const QString& datei, const QByteArray& bytes, QString* ursache) {
    const auto scheitern = [ursache](int fehler) {
        if (ursache) *ursache = Systemtext(fehler);
        return false;
    };
    const QByteArray ziel = Ziel(QFile::encodeName(datei));
    struct stat alt;
    const bool vorhanden = ::stat(ziel.constData(), &alt) == 0;
    if (!vorhanden && errno != ENOENT) return scheitern(errno);
    if (vorhanden && !S_ISREG(alt.st_mode)) {
        if (ursache) *ursache = QStringLiteral("Not a regular file.");
        return false;
    }
    // A file the caller may not write stays, although its folder would let it
    // be replaced.
    if (vorhanden && ::faccessat(AT_FDCWD, ziel.constData(), W_OK, AT_EACCESS) != 0) return scheitern(errno);
    QByteArray neu;
    int fd = NeueDatei(ziel, neu);
    if (fd < 0) return scheitern(errno);
    auto aufraeumen = qScopeGuard([&] {
        if (fd >= 0) ::close(fd);
        ::unlink(neu.constData());
    });
    if (vorhanden) {
        ::fchmod(fd, alt.st_mode & 07777);
        if (::fchown(fd, alt.st_uid, alt.st_gid) != 0) {
            // Only root may give a file to its old owner; the new one is the caller's.
        }
    }
    if (!AllesSchreiben(fd, bytes)) return scheitern(errno);
    if (::fdatasync(fd) != 0 && !OhneSync(errno)) return scheitern(errno);
    const int ergebnis = ::close(fd);
    fd = -1;  // closed even when close reports an error
    if (ergebnis != 0) return scheitern(errno);
    if (::rename(neu.constData(), ziel.constData()) != 0) return scheitern(errno);
    aufraeumen.dismiss();
    return OrdnerSyncen(ziel) || scheitern(errno);
}

QVector<Ordnereintrag> OrdnerLesen(const QString& ordner) {
    QVector<Ordnereintrag> eintraege;
    DIR* d = ::opendir(QFile::encodeName(ordner).constData());
    if (!d) return eintraege;
    const auto zu = qScopeGuard([d] { ::closedir(d); });
    while (const dirent* e = ::readdir(d)) {
        const char* n = e->d_name;
        if (std::strcmp(n, ".") == 0 || std::strcmp(n, "..") == 0) continue;
        Ordnereintrag eintrag;
        eintrag.name = NameAusBytes(n, eintrag.utf8);
        eintrag.ordner = e->d_type == DT_DIR;
        if (e->d_type == DT_LNK || e->d_type == DT_UNKNOWN) {
            struct stat st;
            eintrag.ordner = ::fstatat(::dirfd(d), n, &st, 0) == 0 && S_ISDIR(st.st_mode);
        }
        eintraege.append(std::move(eintrag));
    }
    return eintraege;
}

}  // namespace quarnelo::textfiles
