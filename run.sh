#!/usr/bin/env bash
# Installs what is missing, builds the window program, and starts it.
set -euo pipefail
cd "$(dirname "$0")"

if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    echo "No display found: run this in a desktop session, or start one with 'Xvfb :99 &' and run 'DISPLAY=:99 ./run.sh'." >&2
    exit 1
fi

source scripts/setup.sh
nadrevo_install_packages
nadrevo_configure build
cmake --build build --target nadrevo
exec build/app/nadrevo
