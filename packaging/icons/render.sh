#!/usr/bin/env bash
# Renders the icon's PNG sizes from quarnelo.svg (needs rsvg-convert, Debian package librsvg2-bin).
#   render.sh          writes SIZE/quarnelo.png beside this script for every size
#   render.sh --check  renders into a temporary folder and fails when a committed PNG differs
set -euo pipefail
cd "$(dirname "$0")"
SIZES="16 22 24 32 48 64 128 256 512"
out=.
if [ "${1:-}" = --check ]; then
    out=$(mktemp -d)
    trap 'rm -rf "$out"' EXIT
fi
for s in $SIZES; do
    mkdir -p "$out/$s"
    rsvg-convert -w "$s" -h "$s" quarnelo.svg -o "$out/$s/quarnelo.png"
    if [ "$out" != . ] && ! cmp -s "$out/$s/quarnelo.png" "$s/quarnelo.png"; then
        echo "icons: $s/quarnelo.png is not the rendering of quarnelo.svg; run packaging/icons/render.sh" >&2
        exit 1
    fi
done
