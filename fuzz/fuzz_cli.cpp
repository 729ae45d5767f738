// Feeds arbitrary command lines and standard input to the sub-commands that read
// untrusted text: the argument parser, eval (also one term a line), convert
// with the unit resolver, convert --batch and search. The input is the
// arguments, one a line, then an empty line, then standard input.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "app/cli.h"

namespace {

std::FILE* Leer() {
    static std::FILE* f = std::fopen("/dev/null", "w");
    return f;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // No user units: the program folder is one that does not exist.
    setenv("QUARNELO_PROGRAM_DIR", "/nonexistent/quarnelo-fuzz", 1);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1 || size > 8000) return 0;
    static const char* const kBefehle[] = {"eval", "convert", "search", "categories", "units"};
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::size_t trenner = text.find("\n\n");
    const std::string_view argumente = text.substr(0, trenner);
    std::string eingabe(trenner == std::string_view::npos ? std::string_view() : text.substr(trenner + 2));

    std::vector<std::string> args{kBefehle[data[0] % 5]};
    std::size_t start = 0;
    while (start <= argumente.size() && args.size() < 16) {
        std::size_t ende = argumente.find('\n', start);
        if (ende == std::string_view::npos) ende = argumente.size();
        std::string a(argumente.substr(start, ende - start));
        // Another program folder would read files of this machine.
        if (a.rfind("--program-dir", 0) != 0) args.push_back(std::move(a));
        start = ende + 1;
    }
    eingabe.push_back('\n');  // fmemopen needs a buffer of at least one byte
    std::FILE* in = fmemopen(eingabe.data(), eingabe.size(), "r");
    if (!in) return 0;
    const int code = quarnelo::app::Befehl(args, in, Leer(), Leer());
    std::fclose(in);
    if (code < 0 || code > 2) std::abort();
    return 0;
}
