# Shared by the end-to-end scripts: an X server of its own (Xvfb on a free
# display) with a small window manager, and the window program on it.
# Source it, then call x_start WIDTHxHEIGHT; everything ends with the script.

x_werkzeuge() {
    local fehlt=()
    for w in Xvfb openbox xdotool xclip xprop xwininfo "$@"; do
        command -v "$w" >/dev/null 2>&1 || fehlt+=("$w")
    done
    if [ ${#fehlt[@]} -gt 0 ]; then
        echo "SKIP: ${fehlt[*]} not installed (Debian: xvfb openbox xdotool xclip x11-utils imagemagick)"
        exit 77
    fi
}

X_ORDNER=$(mktemp -d)
X_PIDS=()
x_ende() {
    for ((i = ${#X_PIDS[@]} - 1; i >= 0; i--)); do kill "${X_PIDS[i]}" 2>/dev/null || true; done
    wait 2>/dev/null || true
    [ -n "${X_BEHALTEN:-}" ] && echo "kept $X_ORDNER" || rm -rf "$X_ORDNER"
}
trap x_ende EXIT

# x_start WIDTHxHEIGHT: Xvfb on a display it chooses itself, and openbox.
x_start() {
    : >"$X_ORDNER/display"
    Xvfb -displayfd 3 -screen 0 "${1}x24" -nolisten tcp -noreset 3>"$X_ORDNER/display" >"$X_ORDNER/xvfb.log" 2>&1 &
    X_PIDS+=($!)
    for _ in $(seq 100); do [ -s "$X_ORDNER/display" ] && break; sleep 0.1; done
    [ -s "$X_ORDNER/display" ] || { echo "Xvfb did not start:"; cat "$X_ORDNER/xvfb.log"; exit 1; }
    export DISPLAY=":$(head -1 "$X_ORDNER/display")"
    openbox >"$X_ORDNER/openbox.log" 2>&1 &
    X_PIDS+=($!)
    for _ in $(seq 100); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window && break; sleep 0.1; done
}

# programm_start GUI [ENV=VALUE...]: starts the program in a fresh working
# directory over the program folder $X_ORDNER/programm; sets HAUPT to its
# main window once that is shown.
PROGRAMM_PID=
programm_start() {
    local gui=$1
    shift
    mkdir -p "$X_ORDNER/programm" "$X_ORDNER/arbeit"
    (cd "$X_ORDNER/arbeit" && exec env -u QT_QPA_PLATFORM QUARNELO_PROGRAM_DIR="$X_ORDNER/programm" LC_ALL=C.UTF-8 "$@" "$gui") \
        >"$X_ORDNER/programm.log" 2>&1 &
    PROGRAMM_PID=$!
    X_PIDS+=($PROGRAMM_PID)
    HAUPT=
    for _ in $(seq 100); do
        HAUPT=$(hauptfenster)
        [ -n "$HAUPT" ] && break
        sleep 0.1
    done
    [ -n "$HAUPT" ] || { echo "no main window appeared:"; cat "$X_ORDNER/programm.log"; exit 1; }
    xdotool windowactivate --sync "$HAUPT"
    sleep 0.3
}

# The main window: titled with the program's title and, unlike the start
# window, a normal window, not a splash screen.
hauptfenster() {
    local w
    for w in $(xdotool search --onlyvisible --name '^Quarnelo - Veltrana$' 2>/dev/null); do
        if xprop -id "$w" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q '= _NET_WM_WINDOW_TYPE_NORMAL'; then
            echo "$w"
            return
        fi
    done
}

# programm_ende: closes the main window by its close box (Alt+F4 of the
# window manager) and waits until the program has ended.
programm_ende() {
    xdotool windowactivate --sync "$HAUPT"
    xdotool key alt+F4
    for _ in $(seq 50); do kill -0 "$PROGRAMM_PID" 2>/dev/null || return 0; sleep 0.1; done
    echo "the program did not end"
    exit 1
}

# tasten KEY...: presses keys one after the other, with time for each.
tasten() {
    for k in "$@"; do
        xdotool key "$k"
        sleep 0.15
    done
}

# innen WINDOW: the inside of a window on the screen: left top width height.
innen() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/{x=$NF} /Absolute upper-left Y/{y=$NF}
        /^ *Width:/{w=$NF} /^ *Height:/{h=$NF} END{print x, y, w, h}'
}

# rahmen WINDOW: its outer frame as the window manager draws it: left top
# right bottom (exclusive).
rahmen() {
    local x y w h l r o u
    read -r x y w h < <(innen "$1")
    read -r l r o u < <(xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
    echo "$((x - l)) $((y - o)) $((x + w + r)) $((y + h + u))"
}
