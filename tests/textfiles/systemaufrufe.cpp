/*
 * Replaces write, fdatasync, fsync, close, rename and opendir in the test program with versions
 * that find the C library's own through dlsym(RTLD_NEXT) and pass calls on to it. Stoeren arms one
 * failure, Trifft fires it on the first matching call, sets errno and disarms it, and Ausgeloest
 * reports whether it fired and clears it. All state lives in one function-local static. opendir
 * also counts listings per path for Listungen.
 */
#include "systemaufrufe.h"

#include <dirent.h>
#include <dlfcn.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <map>
#include <string>

namespace systemaufrufe {
namespace {

struct Zustand {
    // Armed: the next matching call fails; Trifft clears it when it fires.
    bool scharf = false;
    bool ausgeloest = false;
    Aufruf aufruf = Aufruf::Write;
    int fehler = 0;
    int halbGeschrieben = -1;  // fd of the half write of HalbesWrite
    // The fd that write saw last, which CloseNachWrite compares against.
    int letzteSchreibFd = -1;
    // opendir counts keyed by path with trailing slashes removed.
    std::map<std::string, int> listungen;
};

// A function-local static, so the state is built on first use even when a replaced call runs
// before other statics exist.
Zustand& Z() {
    static Zustand z;
    return z;
}

// True when this call of `aufruf` is the one to fail; sets errno then.
bool Trifft(Aufruf aufruf) {
    Zustand& z = Z();
    // Disarmed or armed for another call: the call goes through.
    if (!z.scharf || z.aufruf != aufruf) return false;
    z.scharf = false;
    z.ausgeloest = true;
    errno = z.fehler;
    return true;
}

template <typename F>
F Echt(const char* name) {
    // Looks up the next definition of the name after this one, which is the C library's.
    void* f = dlsym(RTLD_NEXT, name);
    if (!f) {
        std::fprintf(stderr, "systemaufrufe: %s not found\n", name);
        // A replaced call has nothing to pass on to without the real one, so the program ends.
        std::abort();
    }
    return reinterpret_cast<F>(f);
}

}  // namespace

void Stoeren(Aufruf aufruf, int fehler) {
    Zustand& z = Z();
    z.scharf = true;
    z.ausgeloest = false;
    z.aufruf = aufruf;
    z.fehler = fehler;
    // Clears a half write left over from an earlier arming.
    z.halbGeschrieben = -1;
    z.letzteSchreibFd = -1;  // only files written from now on count
}

bool Ausgeloest() {
    Zustand& z = Z();
    const bool war = z.ausgeloest;
    // Disarms too, so a failure that never fired cannot hit a later test.
    z.scharf = z.ausgeloest = false;
    return war;
}

int Listungen(const QByteArray& ende) {
    int n = 0;
    for (const auto& [pfad, anzahl] : Z().listungen)
        if (QByteArray::fromStdString(pfad).endsWith(ende)) n += anzahl;
    return n;
}

}  // namespace systemaufrufe

using systemaufrufe::Aufruf;

// For HalbesWrite the first write of more than one byte sends only n/2 bytes and remembers its fd,
// and the next write on that fd fails; writing 11 bytes thus reports 5, then the next write
// returns -1.
extern "C" ssize_t write(int fd, const void* puffer, size_t n) {
    static const auto echt = systemaufrufe::Echt<ssize_t (*)(int, const void*, size_t)>("write");
    auto& z = systemaufrufe::Z();
    // Recorded on every write, before any failure, so the close check follows the latest file
    // written.
    z.letzteSchreibFd = fd;
    if (z.scharf && z.aufruf == Aufruf::HalbesWrite && z.halbGeschrieben < 0 && n > 1) {
        z.halbGeschrieben = fd;
        return echt(fd, puffer, n / 2);
    }
    if (z.halbGeschrieben == fd && systemaufrufe::Trifft(Aufruf::HalbesWrite)) return -1;
    if (systemaufrufe::Trifft(Aufruf::Write)) return -1;
    return echt(fd, puffer, n);
}

extern "C" int fdatasync(int fd) {
    static const auto echt = systemaufrufe::Echt<int (*)(int)>("fdatasync");
    return systemaufrufe::Trifft(Aufruf::Fdatasync) ? -1 : echt(fd);
}

extern "C" int fsync(int fd) {
    static const auto echt = systemaufrufe::Echt<int (*)(int)>("fsync");
    return systemaufrufe::Trifft(Aufruf::Fsync) ? -1 : echt(fd);
}

extern "C" int close(int fd) {
    static const auto echt = systemaufrufe::Echt<int (*)(int)>("close");
    const bool scheitern =
        fd == systemaufrufe::Z().letzteSchreibFd && systemaufrufe::Trifft(Aufruf::CloseNachWrite);
    // The real close always runs, so the fd is released even when failure is reported; errno is
    // set afterwards because the real close may change it.
    const int ergebnis = echt(fd);
    if (!scheitern) return ergebnis;
    errno = systemaufrufe::Z().fehler;
    return -1;
}

extern "C" int rename(const char* alt, const char* neu) noexcept {
    static const auto echt = systemaufrufe::Echt<int (*)(const char*, const char*)>("rename");
    return systemaufrufe::Trifft(Aufruf::Rename) ? -1 : echt(alt, neu);
}

extern "C" DIR* opendir(const char* pfad) {
    static const auto echt = systemaufrufe::Echt<DIR* (*)(const char*)>("opendir");
    std::string p(pfad);
    while (p.size() > 1 && p.back() == '/') p.pop_back();
    ++systemaufrufe::Z().listungen[p];
    return echt(pfad);
}
