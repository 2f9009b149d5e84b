#!/usr/bin/env bash
# Builds Vusk and runs every test.
set -euo pipefail
VUSK_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
. "$VUSK_ROOT/scripts/packages.sh"

vusk_need_packages "${VUSK_BUILD_PACKAGES[@]}"
vusk_build "$VUSK_ROOT/build"
ctest --test-dir "$VUSK_ROOT/build" --output-on-failure -j "$(nproc)"
