// Runs a file operation that must never block (on a FIFO, a device) on a
// thread of its own, so that a test fails instead of hanging when it does.
#pragma once

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <thread>
#include <utility>

/// The result of `f()` (or the exception it throws); ends the test program with
/// a message when the call has not returned after ten seconds.
template <typename F>
auto OhneHaengen(const char* was, F f) {
    std::packaged_task<decltype(f())()> aufgabe(std::move(f));
    auto ergebnis = aufgabe.get_future();
    std::thread(std::move(aufgabe)).detach();
    if (ergebnis.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
        std::fprintf(stderr, "%s has not returned after ten seconds\n", was);
        std::_Exit(1);
    }
    return ergebnis.get();
}
