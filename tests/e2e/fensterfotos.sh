#!/usr/bin/env bash
# Screenshots of the main window on a real X server with a window manager, at
# 100 % and 200 % and in both languages, each in the three-unit comparison and
# in the table with the compare unit, frame included:
#
#   fensterfotos.sh PATH/TO/quarnelo-gui OUTPUT-FOLDER
#
# writes x11-Tprog-compare-de-100.png, x11-Tprog-table-en-200.png and so on.
# The 200 % screen is twice the 100 % one, so both show the designed size.
set -euo pipefail
GUI=$(realpath "$1")
ZIEL=$(realpath "$2")
# shellcheck source=tests/e2e/x11.sh
. "$(dirname "$0")/x11.sh"
x_werkzeuge import
mkdir -p "$ZIEL"

foto() {  # foto NAME: the main window with its frame
    local l o r u
    xdotool mousemove 0 0
    sleep 0.5
    read -r l o r u < <(rahmen "$HAUPT")
    import -silent -window root -crop "$((r - l))x$((u - o))+$l+$o" +repage "$ZIEL/$1"
    echo "wrote $ZIEL/$1"
}

for prozent in 100 200; do
    faktor=$((prozent / 100))
    x_start "$((1280 * faktor))x$((800 * faktor))"
    for sprache in de en; do
        rm -f "$X_ORDNER/arbeit/de" "$X_ORDNER/arbeit/en"
        mkdir -p "$X_ORDNER/arbeit"
        touch "$X_ORDNER/arbeit/$sprache"
        # The separator of the language's locale; Qt reads the name alone.
        locale=$([ $sprache = de ] && echo de_DE.UTF-8 || echo en_GB.UTF-8)
        programm_start "$GUI" QT_SCALE_FACTOR=$faktor LC_ALL=$locale
        sleep 2  # the start window goes
        xdotool windowactivate --sync "$HAUPT"
        # The access keys of the category and display boxes.
        if [ $sprache = de ]; then kategorie=alt+k anzeige=alt+a; else kategorie=alt+c anzeige=alt+d; fi
        # Three units of length, 5 in the first row.
        tasten $anzeige Down $kategorie Tab Tab Tab Tab Tab ctrl+a 5 Tab
        foto "x11-Tprog-compare-$sprache-$prozent.png"
        # The table with the compare unit, the kilometre row chosen.
        tasten $anzeige Down Down alt+f Tab
        for _ in 1 2 3 4 5 6 7 8 9; do tasten Down; done
        foto "x11-Tprog-table-$sprache-$prozent.png"
        programm_ende
    done
done
