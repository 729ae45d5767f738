#!/usr/bin/env bash
# Checks the installation and the Debian package of a built tree:
#   packaging/test-package.sh [BUILD_DIR]     (default: build)
# The tree must be configured with -DCMAKE_INSTALL_PREFIX=/usr, the place a package installs to.
# It installs into a temporary DESTDIR and validates the desktop entry, the metainfo and the
# icons, builds the .deb with CPack, inspects it (dpkg-deb, lintian without errors), unpacks it
# and runs the programs from there. Needs desktop-file-utils, appstream, lintian, dpkg-dev and
# librsvg2-bin (tools/setup.sh test installs them).
set -euo pipefail
src=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-build}" && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

fail() {
    echo "test-package: $*" >&2
    exit 1
}
step() { echo "test-package: $*"; }

cache() { sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt"; }
version=$(cache CMAKE_PROJECT_VERSION)
[ -n "$version" ] || fail "no project version in $build/CMakeCache.txt"
prefix=$(cache CMAKE_INSTALL_PREFIX)
[ "$prefix" = /usr ] || fail "configure $build with -DCMAKE_INSTALL_PREFIX=/usr (it has $prefix)"
app=com.quarnelo.Quarnelo

step "cmake --install into a temporary DESTDIR"
DESTDIR="$tmp/dest" cmake --install "$build" >/dev/null
usr=$tmp/dest/usr
desktop=$usr/share/applications/$app.desktop
metainfo=$usr/share/metainfo/$app.metainfo.xml
for f in bin/quarnelo bin/quarnelo-gui share/applications/$app.desktop share/metainfo/$app.metainfo.xml \
    share/icons/hicolor/scalable/apps/quarnelo.svg share/doc/quarnelo/copyright share/doc/quarnelo/changelog.gz; do
    [ -f "$usr/$f" ] || fail "cmake --install did not install $f"
done
[ -z "$(find "$tmp/dest" -path "$usr" -prune -o -type f -print)" ] || fail "files installed outside $prefix"

step "desktop entry, metainfo, icons"
desktop-file-validate "$desktop"
grep -qx 'Exec=quarnelo-gui' "$desktop" || fail "the desktop entry does not start quarnelo-gui"
grep -qx 'Icon=quarnelo' "$desktop" || fail "the desktop entry does not name the icon quarnelo"
appstreamcli validate --no-net "$metainfo"
grep -q "<release version=\"$version\"" "$metainfo" || fail "the metainfo does not list version $version"
sizes=0
for png in "$usr"/share/icons/hicolor/*x*/apps/quarnelo.png; do
    want=$(basename "$(dirname "$(dirname "$png")")")
    have=$(od -An -tu1 -j16 -N8 "$png" | awk '{ printf "%dx%d", $3 * 256 + $4, $7 * 256 + $8 }')
    [ "$have" = "$want" ] || fail "$png is $have pixels, not $want"
    sizes=$((sizes + 1))
done
[ "$sizes" -ge 8 ] || fail "only $sizes PNG sizes of the icon installed"
"$src/packaging/icons/render.sh" --check
zcat "$usr/share/doc/quarnelo/changelog.gz" | head -n 1 | grep -q "^quarnelo ($version)" ||
    fail "the newest entry of packaging/changelog is not version $version"

step "cpack -G DEB"
(cd "$build" && cpack -G DEB -B "$tmp/deb" >"$tmp/cpack.log") || {
    cat "$tmp/cpack.log" >&2
    fail "cpack failed"
}
deb=$tmp/deb/quarnelo_${version}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || fail "no package $(basename "$deb")"

step "dpkg-deb --info"
dpkg-deb --info "$deb" | tee "$tmp/info"
for field in "Package: quarnelo" "Version: $version" "Section: math" "Priority: optional"; do
    grep -qx " $field" "$tmp/info" || fail "the package lacks '$field'"
done
grep -q '^ Maintainer: .*<.*@.*>' "$tmp/info" || fail "the package has no maintainer"
grep -q '^ Depends: .*libqt6core6' "$tmp/info" || fail "the dependencies were not found by shlibdeps"
grep -q '^ Depends: .*qt6-qpa-plugins' "$tmp/info" || fail "the package does not depend on the Qt platform plugins"

step "dpkg-deb --contents"
dpkg-deb --contents "$deb" | tee "$tmp/contents"
for f in ./usr/bin/quarnelo ./usr/bin/quarnelo-gui ./usr/share/applications/$app.desktop \
    ./usr/share/metainfo/$app.metainfo.xml ./usr/share/icons/hicolor/48x48/apps/quarnelo.png \
    ./usr/share/doc/quarnelo/copyright ./usr/share/man/man1/quarnelo.1.gz ./usr/share/man/man1/quarnelo-gui.1.gz \
    ./usr/share/bash-completion/completions/quarnelo; do
    grep -q " $f\$" "$tmp/contents" || fail "the package lacks $f"
done

step "lintian"
lintian --allow-root --fail-on error "$deb"

step "run from the unpacked package"
dpkg-deb -x "$deb" "$tmp/root"
bin=$tmp/root/usr/bin
cd "$tmp"
export HOME=$tmp/home XDG_DATA_HOME=$tmp/home/data
unset QUARNELO_PROGRAM_DIR
[ "$("$bin/quarnelo-gui" --version)" = "quarnelo-gui $version" ] || fail "quarnelo-gui --version"
[ "$("$bin/quarnelo" --version)" = "quarnelo $version" ] || fail "quarnelo --version"
out=$("$bin/quarnelo" convert --lang en 20 Celsius Fahrenheit)
echo "$out"
case $out in 68[[:space:]]*Fahrenheit*) ;; *) fail "20 Celsius did not convert to 68 Fahrenheit" ;; esac
step "passed"
