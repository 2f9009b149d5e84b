#!/usr/bin/env bash
# Builds Vusk and starts it.
set -euo pipefail
VUSK_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
. "$VUSK_ROOT/scripts/packages.sh"

vusk_need_packages "${VUSK_BUILD_PACKAGES[@]}"
vusk_build "$VUSK_ROOT/build"

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "No display: starting Vusk on a virtual X server (xvfb-run)."
    exec xvfb-run -a -s "-screen 0 1280x1024x24" "$VUSK_ROOT/build/vusk"
fi
exec "$VUSK_ROOT/build/vusk"
