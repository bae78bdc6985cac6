#!/usr/bin/env bash
# Runs a command with a session bus and the accessibility bus of its own, and Qt's bridge to it
# on, as under a desktop with a screen reader running. Run it inside scripts/with-desktop.sh.
#   scripts/with-accessibility-bus.sh COMMAND [ARGUMENT...]
set -euo pipefail
if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ]; then
    exec dbus-run-session -- "$0" "$@"
fi
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
launcher=$!
trap 'kill $launcher 2>/dev/null || true' EXIT
for _ in $(seq 100); do
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
        >/dev/null 2>&1 && break
    sleep 0.1
done
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
"$@"
