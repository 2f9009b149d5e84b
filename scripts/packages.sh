# Sourced by run.sh and test.sh: makes sure the Debian packages are there.
# As root it installs what is missing; otherwise it prints the apt-get line.

vusk_need_packages() {
    local missing=()
    local pkg
    for pkg in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$pkg")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0

    local line="apt-get install -y --no-install-recommends ${missing[*]}"
    if [ "$(id -u)" -ne 0 ]; then
        echo "Missing Debian packages. Install them as root with:" >&2
        echo "  apt-get update && $line" >&2
        exit 1
    fi
    echo "Installing: ${missing[*]}"
    apt-get update -q
    DEBIAN_FRONTEND=noninteractive $line
}

# The end-to-end test drives the program on Xvfb under openbox with xdotool,
# reads the clipboard with xclip and windows with xwininfo and xprop.
VUSK_BUILD_PACKAGES=(g++ make cmake qt6-base-dev xvfb xauth fonts-dejavu-core
    openbox xdotool xclip x11-utils)

vusk_build() {
    local build_dir="$1"
    cmake -S "$VUSK_ROOT" -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    cmake --build "$build_dir" -j "$(nproc)"
}
