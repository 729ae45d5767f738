#!/usr/bin/env bash
# Set-up of a Debian 12 machine for Quarnelo, in two forms:
#   tools/setup.sh run    install what is missing, build, start the program
#   tools/setup.sh test   install what is missing, build with g++ and clang++, run every test
# Works in a root shell (no sudo needed) and as a normal user with sudo; packages that are
# already installed are not asked for again, so a prepared machine needs no root rights at all.
set -euo pipefail
cd "$(dirname "$0")/.."

# What the program and its tests need from Debian, one line per purpose.
PACKAGES_BUILD="cmake ninja-build g++ qt6-base-dev qt6-translations-l10n libgtest-dev libbenchmark-dev"
PACKAGES_TEST="clang libclang-rt-14-dev clang-format xvfb openbox xdotool xclip x11-utils imagemagick"
PACKAGES_PACKAGING="desktop-file-utils appstream lintian dpkg-dev librsvg2-bin"

as_root() {
    if [ "$(id -u)" = 0 ]; then
        "$@"
    elif command -v sudo >/dev/null 2>&1; then
        sudo "$@"
    else
        echo "setup: '$*' needs root rights; run it as root or install sudo" >&2
        exit 1
    fi
}

install_missing() {
    local missing=()
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    if [ ${#missing[@]} -gt 0 ]; then
        echo "setup: installing ${missing[*]}"
        as_root apt-get update
        as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
    fi
}

launcher=()
if command -v ccache >/dev/null 2>&1; then launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi

# build DIR [cmake options...]: configure and build one tree.
build() {
    local dir=$1
    shift
    cmake -S . -B "$dir" -G Ninja "${launcher[@]}" "$@"
    cmake --build "$dir"
}

check_format() {
    local files
    if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
        files=$(git ls-files '*.cpp' '*.h')
    else
        files=$(find . -path ./build\* -prune -o \( -name '*.cpp' -o -name '*.h' \) -print)
    fi
    # shellcheck disable=SC2086
    clang-format --dry-run -Werror $files
    echo "setup: formatting checked"
}

case "${1:-}" in
run)
    install_missing $PACKAGES_BUILD
    build build -DCMAKE_BUILD_TYPE=RelWithDebInfo
    exec ./build/app/quarnelo
    ;;
test)
    install_missing $PACKAGES_BUILD $PACKAGES_TEST $PACKAGES_PACKAGING
    check_format
    # g++, warnings as errors, every test; installed under /usr like the package.
    build build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUARNELO_WERROR=ON -DCMAKE_INSTALL_PREFIX=/usr
    ctest --test-dir build --output-on-failure
    # Installation, desktop entry, metainfo and the Debian package of that build.
    bash packaging/test-package.sh build
    # clang++ with the windows, warnings as errors, every test.
    CC=clang CXX=clang++ build build-clang -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUARNELO_WERROR=ON \
        -DQUARNELO_BENCH=OFF
    ctest --test-dir build-clang --output-on-failure
    # AddressSanitizer and UndefinedBehaviorSanitizer, on the default stack.
    build build-asan -DQUARNELO_SANITIZE=ON -DQUARNELO_BENCH=OFF -DQUARNELO_WERROR=ON
    ctest --test-dir build-asan --output-on-failure
    # Every libFuzzer target for 60 s on its starting corpus (clang, AddressSanitizer and UBSan).
    bash fuzz/run-all.sh
    ;;
*)
    echo "usage: tools/setup.sh run|test" >&2
    exit 2
    ;;
esac
