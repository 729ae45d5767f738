#!/usr/bin/env bash
# The window program on a real X server with a window manager, used by the
# keyboard as a user would: a value typed into the length comparison and a
# value typed under the length table come back converted from the clipboard
# through the program's own copy buttons; the main window keeps its place over
# closing and starting again; at 200 % it fits the screen.
#
#   fenster_e2e.sh PATH/TO/quarnelo-gui
# Exit code 77 (skipped) when the X tools are not installed.
set -euo pipefail
GUI=$(realpath "$1")
# shellcheck source=tests/e2e/x11.sh
. "$(dirname "$0")/x11.sh"
x_werkzeuge

FEHLER=0
gleich() {  # gleich WHAT EXPECTED ACTUAL
    if [ "$2" = "$3" ]; then
        echo "ok    $1: $3"
    else
        echo "FAIL  $1: expected '$2', got '$3'"
        FEHLER=1
    fi
}
ablage() { xclip -o -selection clipboard 2>/dev/null || true; }

x_start 1600x1000
programm_start "$GUI"

# Comparison of two lengths: 5 m into row 1, row 2 copied by its buttons.
# The locale is C, so the decimal separator is the point.
tasten alt+k                                  # the category box
tasten Tab Tab Tab Tab Tab                    # display, filter, unit 1, prefix 1, value 1
tasten ctrl+a 5
tasten Tab Tab Tab Tab Tab Tab space          # ... to the value button of row 2
gleich "comparison, value of row 2" "196.85" "$(ablage)"
tasten Tab space                              # its value-and-unit button
gleich "comparison, value and unit of row 2" "196.85 in" "$(ablage)"

# The table of lengths: 2 typed for the metre, the kilometre row copied.
tasten alt+a Down Down                        # display: "Tabelle aller Einheiten"
sleep 0.5
tasten alt+f Tab                              # filter, then the table
for _ in 1 2 3 4 5 6; do tasten Down; done    # Ångström ... Meter
tasten Tab Tab ctrl+a 2                       # prefix, value under the table
tasten shift+Tab shift+Tab Down Down Down     # back to the table: Kilometer
tasten Tab Tab Tab Tab space                  # prefix, value, hold, value button
gleich "table, value of the kilometre row" "0.002" "$(ablage)"
tasten Tab space
gleich "table, value and unit of the kilometre row" "0.002 km" "$(ablage)"

# Always save the configuration on closing (Settings > automatically > Always),
# put the window somewhere, and close and start it twice.
tasten alt+e u i
xdotool windowmove "$HAUPT" 150 90
sleep 0.5
vorher=$(rahmen "$HAUPT")
for start in 1 2; do
    programm_ende
    programm_start "$GUI"
    gleich "frame after start $start" "$vorher" "$(rahmen "$HAUPT")"
done
programm_ende

# At 200 % on this screen (800 x 500 device-independent pixels) the main
# window fits, frame and all.
rm -f "$X_ORDNER/programm/Auto.qcf"
programm_start "$GUI" QT_SCALE_FACTOR=2
read -r l o r u < <(rahmen "$HAUPT")
innerhalb=$([ "$l" -ge 0 ] && [ "$o" -ge 0 ] && [ "$r" -le 1600 ] && [ "$u" -le 1000 ] && echo yes || echo "no: $l $o $r $u")
gleich "main window at 200 % within the screen" yes "$innerhalb"
programm_ende

exit $FEHLER
