#!/usr/bin/env bash
# Drives the built program as a user would: on a real X server under a
# window manager, with the real mouse, keyboard and clipboard. Checks the
# bytes of the files it writes and the clipboard texts it leaves.
set -uo pipefail

VUSK=${1:?usage: e2e.sh PATH-TO-VUSK}
E2E_DIR=$(mktemp -d)
. "$(dirname "$0")/lib.sh"

stop_watchdog() {
    [ -s "$E2E_DIR/watchdog.pid" ] && kill "$(cat "$E2E_DIR/watchdog.pid")" 2>/dev/null
    kill "$E2E_WATCHDOG" 2>/dev/null
}
trap 'stop_watchdog; e2e_stop_all; rm -rf "$E2E_DIR"' EXIT
# Never run longer than this, whatever hangs. (Its output goes elsewhere, so
# that it holds no pipe of the caller open.)
(
    sleep 150 &
    echo $! >"$E2E_DIR/watchdog.pid"
    wait $! && echo "e2e: timed out" >&2 && kill -TERM $$
) >/dev/null 2>"$E2E_DIR/watchdog.log" &
E2E_WATCHDOG=$!

export HOME="$E2E_DIR/home"
mkdir -p "$HOME"
unset QT_QPA_PLATFORM
e2e_start_x

"$VUSK" >"$E2E_DIR/vusk.log" 2>&1 &
E2E_APP=$!

MAIN=$(e2e_wait_window "Vusk") || { echo "e2e: the main window did not appear"; exit 1; }
sleep 1 # the splash window goes at 400 ms
e2e_geometry "$MAIN"
MENU=$((HEIGHT - 321)) # the menu bar above the client area
e2e_log "main window $MAIN at $X,$Y ${WIDTH}x$HEIGHT, menu bar $MENU px"

main_click() { e2e_click_twips "$MAIN" "$1" "$2" "$MENU" "${3:-1}"; sleep 0.3; }
menu_pick() { # a menu title's x in pixels, then how many entries down
    e2e_geometry "$MAIN"
    xdotool mousemove --sync $((X + $1)) $((Y + MENU / 2)) click 1
    sleep 0.3
    local i
    for ((i = 0; i < $2; i++)); do e2e_key Down; done
    e2e_key Return
    sleep 0.3
}
MENU_FILE=18
MENU_EDIT=54
MENU_HELP=92

# --- The road of one name animation --------------------------------------
main_click 4740 3680                       # into "Current Selection"
e2e_type "Ann"
e2e_move_twips "$MAIN" $(((9 + 20) * 15)) $(((9 + 12) * 15)) "$MENU" # over the picture
main_click $(((9 + 35) * 15)) $(((9 + 12) * 15))                    # code 1, left click
main_click 7120 2400                       # "Normal/Funky": the whole frame
main_click 6500 4560                       # "Copy Cur."
CHOOSER=$(e2e_wait_active "$MAIN" "Vusk") || exit 1
e2e_click_twips "$CHOOSER" 700 700         # "Name Animation"
DIALOG=$(e2e_wait_active "$CHOOSER" "Save As") || exit 1
sleep 0.3
e2e_key ctrl+a
e2e_type "$E2E_DIR/ann.cfg"
e2e_key Return
PROMPT=$(e2e_wait_active "$MAIN" "ann - Vusk") || exit 1
e2e_type "j"
e2e_click_twips "$PROMPT" 500 960          # "Bind"
BOX=$(e2e_wait_active "$PROMPT" "Vusk") || exit 1
e2e_key Return                             # "Copy complete!"
e2e_wait_back "$MAIN"

e2e_expect_file "$E2E_DIR/ann.cfg" 'name "\xc1\xee\xee\x01"\r\n' "name script"
e2e_expect_clipboard 'bind j "exec ann"\n' "binding line on the clipboard"

# --- Paste it into the main script and save --------------------------------
printf 'bind x y\r\n' >"$E2E_DIR/autoexec.cfg"
menu_pick $MENU_FILE 2                     # File > "Open"
DIALOG=$(e2e_wait_active "$MAIN" "Open") || exit 1
sleep 0.3
e2e_key ctrl+a
e2e_type "$E2E_DIR/autoexec.cfg"
e2e_key Return
EDITOR=$(e2e_wait_window "Vusk - autoexec") || { e2e_fail "the script editor did not open"; }
if [ -n "${EDITOR:-}" ]; then
    e2e_click_twips "$EDITOR" 2400 1200    # into the script text
    e2e_key ctrl+End
    e2e_click_twips "$EDITOR" 500 3120     # "Paste"
    sleep 0.3
    menu_pick $MENU_FILE 3                 # File > "Save"
    sleep 0.5
    e2e_expect_file "$E2E_DIR/autoexec.cfg" 'bind x y\r\nbind j "exec ann"\r\n' "saved script"
fi

# --- A flood sign of four lines ---------------------------------------------
main_click 8040 3840                       # "Edit"
FRAMES=$(e2e_wait_active "$MAIN" "Vusk - Animation Frames") || exit 1
e2e_key ctrl+a
e2e_type "@@**"
for line in "*@@*" "**@@" "@**@"; do
    e2e_key Tab
    e2e_key ctrl+a
    e2e_type "$line"
done
e2e_click_twips "$FRAMES" 6200 3600        # "Ok"
e2e_wait_back "$MAIN"
main_click 7120 2880                       # "Letter/Pixel (@, *)" on F1
main_click 7380 4560                       # "Copy All"
CHOOSER=$(e2e_wait_active "$MAIN" "Vusk") || exit 1
e2e_click_twips "$CHOOSER" 2000 700        # "Flood Sign"
PROMPT=$(e2e_wait_active "$MAIN" "Vusk") || exit 1
e2e_type "k"
e2e_click_twips "$PROMPT" 500 960          # "Bind"
BOX=$(e2e_wait_active "$PROMPT" "Vusk") || exit 1
e2e_key Return
e2e_wait_back "$MAIN"
e2e_expect_clipboard 'bind k "say V\xe2\x80\xb9\xe2\x80\xb9\xe2\x98\xba\xe2\x98\xbaV;say V*@@*V;say V**@@V;say V@**@V"' \
    "flood-sign binding on the clipboard"

# --- Minimise and restore carry the editor and the help window --------------
menu_pick $MENU_HELP 1                     # Help > "How To Use Vusk..."
HELP=$(e2e_wait_window "Vusk Help - Readme") || e2e_fail "the help window did not open"
if [ -n "${EDITOR:-}" ] && [ -n "${HELP:-}" ]; then
    xdotool windowmove "$EDITOR" 600 600
    sleep 0.3
    xdotool windowminimize "$MAIN"
    sleep 1
    if e2e_state "$EDITOR" | grep -q _NET_WM_STATE_HIDDEN && e2e_state "$HELP" | grep -q _NET_WM_STATE_HIDDEN; then
        e2e_log "ok: minimising the main window minimises the editor and the help window"
    else
        e2e_fail "editor or help window not minimised with the main window"
    fi
    xdotool windowactivate "$MAIN"
    sleep 1
    if e2e_state "$EDITOR" | grep -q _NET_WM_STATE_HIDDEN || e2e_state "$HELP" | grep -q _NET_WM_STATE_HIDDEN; then
        e2e_fail "editor or help window not restored with the main window"
    else
        e2e_log "ok: restoring the main window restores the editor and the help window"
    fi
    e2e_geometry "$MAIN"; MX=$X; MY=$Y
    e2e_geometry "$EDITOR"
    if [ "$X" -eq "$MX" ] && [ "$Y" -gt $((MY + MENU)) ] && [ "$Y" -lt $((MY + MENU + 60)) ]; then
        e2e_log "ok: the editor is docked over the first character picture again"
    else
        e2e_fail "editor at $X,$Y after the restore; the main window's client area is at $MX,$MY"
    fi
    if e2e_state "$EDITOR" | grep -q _NET_WM_STATE_ABOVE; then
        e2e_log "ok: the editor stays above other windows"
    else
        e2e_fail "the editor is not in the always-on-top band"
    fi
fi

if [ "$E2E_FAILURES" -ne 0 ]; then
    echo "e2e: $E2E_FAILURES check(s) failed"
    cat "$E2E_DIR/vusk.log"
    exit 1
fi
echo "e2e: all checks passed"
