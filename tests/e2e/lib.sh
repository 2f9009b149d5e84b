# Helpers of the end-to-end run: a real X server, a window manager, the
# program, and the mouse, keyboard and clipboard driven as a user would.

E2E_FAILURES=0

e2e_log() { echo "e2e: $*"; }

e2e_fail() {
    echo "e2e: FAIL: $*"
    E2E_FAILURES=$((E2E_FAILURES + 1))
}

# Waits until a command succeeds, for at most $1 tenths of a second.
e2e_wait_for() {
    local tries=$1
    shift
    local i
    for ((i = 0; i < tries; i++)); do
        if "$@" >/dev/null 2>&1; then
            return 0
        fi
        sleep 0.1
    done
    return 1
}

e2e_start_x() {
    local n
    for n in $(seq 91 140); do
        if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then
            break
        fi
    done
    Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp >"$E2E_DIR/xvfb.log" 2>&1 &
    E2E_XVFB=$!
    export DISPLAY=":$n"
    e2e_wait_for 100 xdotool getmouselocation || { echo "e2e: no X server"; exit 1; }
    openbox >"$E2E_DIR/openbox.log" 2>&1 &
    E2E_WM=$!
    e2e_wait_for 100 xprop -root _NET_SUPPORTING_WM_CHECK || { echo "e2e: no window manager"; exit 1; }
}

e2e_stop_all() {
    [ -n "${E2E_APP:-}" ] && kill "$E2E_APP" 2>/dev/null
    [ -n "${E2E_WM:-}" ] && kill "$E2E_WM" 2>/dev/null
    [ -n "${E2E_XVFB:-}" ] && kill "$E2E_XVFB" 2>/dev/null
    wait 2>/dev/null
    return 0
}

# The visible window whose title is exactly $1.
e2e_window() {
    xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1
}

e2e_wait_window() {
    local title=$1
    local i id
    for ((i = 0; i < 100; i++)); do
        id=$(e2e_window "$title")
        if [ -n "$id" ]; then
            echo "$id"
            return 0
        fi
        sleep 0.1
    done
    return 1
}

# Sets X, Y, WIDTH, HEIGHT of a window's client area, in screen pixels.
# (xwininfo: xdotool counts a reparenting window manager's frame twice.)
e2e_geometry() {
    local info
    info=$(xwininfo -id "$1")
    X=$(echo "$info" | sed -n 's/.*Absolute upper-left X: *//p')
    Y=$(echo "$info" | sed -n 's/.*Absolute upper-left Y: *//p')
    WIDTH=$(echo "$info" | sed -n 's/.*Width: *//p')
    HEIGHT=$(echo "$info" | sed -n 's/.*Height: *//p')
}

# Clicks a point given in twips from the top-left of a window's client
# area; $4 is the height of a menu bar above that area (pixels), if any.
e2e_click_twips() {
    local window=$1 tx=$2 ty=$3 above=${4:-0} button=${5:-1}
    e2e_geometry "$window"
    xdotool mousemove --sync $((X + tx / 15)) $((Y + above + ty / 15)) click "$button"
}

e2e_move_twips() {
    local window=$1 tx=$2 ty=$3 above=${4:-0}
    e2e_geometry "$window"
    xdotool mousemove --sync $((X + tx / 15)) $((Y + above + ty / 15))
}

e2e_type() { xdotool type --delay 30 -- "$1"; }
e2e_key() { xdotool key --delay 30 "$@"; }

# Compares a file with the bytes that printf makes of $2.
e2e_expect_file() {
    local file=$1 format=$2 what=$3
    printf "$format" >"$E2E_DIR/expected"
    if ! cmp -s "$file" "$E2E_DIR/expected"; then
        e2e_fail "$what: $file holds"
        od -c "$file" 2>&1 | head -n 10
        echo "expected"
        od -c "$E2E_DIR/expected" | head -n 10
    else
        e2e_log "ok: $what"
    fi
}

e2e_expect_clipboard() {
    local format=$1 what=$2
    xclip -o -selection clipboard >"$E2E_DIR/clipboard" 2>/dev/null || true
    e2e_expect_file "$E2E_DIR/clipboard" "$format" "$what"
}

# The state atoms of a window (_NET_WM_STATE).
e2e_state() {
    xprop -id "$1" _NET_WM_STATE 2>/dev/null
}

# Waits until the active window is not $1 and has the title $2; prints it.
e2e_wait_active() {
    local previous=$1 title=$2
    local i id name
    for ((i = 0; i < 100; i++)); do
        id=$(xdotool getactivewindow 2>/dev/null || true)
        if [ -n "$id" ] && [ "$id" != "$previous" ]; then
            name=$(xdotool getwindowname "$id" 2>/dev/null || true)
            if [ "$name" = "$title" ]; then
                echo "$id"
                return 0
            fi
        fi
        sleep 0.1
    done
    echo "e2e: no active window \"$title\" (active: $(xdotool getwindowname "$(xdotool getactivewindow 2>/dev/null)" 2>/dev/null))" >&2
    return 1
}

# Waits until window $1 is the active one again.
e2e_wait_back() {
    e2e_wait_for 100 sh -c "[ \"\$(xdotool getactivewindow)\" = \"$1\" ]"
}
