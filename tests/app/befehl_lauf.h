// Runs a sub-command of the command line in this process, with standard input
// from a text and the output and messages caught.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/cli.h"

struct Ergebnis {
    int code;
    std::string out, err;
};

inline Ergebnis Lauf(const std::vector<std::string>& args, const std::string& eingabe = {}) {
    std::FILE* in = std::tmpfile();
    std::fwrite(eingabe.data(), 1, eingabe.size(), in);
    std::rewind(in);
    char *o = nullptr, *e = nullptr;
    std::size_t on = 0, en = 0;
    std::FILE* out = open_memstream(&o, &on);
    std::FILE* err = open_memstream(&e, &en);
    const int code = quarnelo::app::Befehl(args, in, out, err);
    std::fclose(in);
    std::fclose(out);
    std::fclose(err);
    Ergebnis r{code, std::string(o, on), std::string(e, en)};
    std::free(o);
    std::free(e);
    return r;
}
