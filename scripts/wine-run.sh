#!/usr/bin/env bash
# Runs a Windows program under Wine in the Windows build's own prefix: the emulator of that
# build's tests. Nothing outside build-windows/ changes.
set -euo pipefail
source "$(dirname "$0")/wine-env.sh"
exec wine "$@"
