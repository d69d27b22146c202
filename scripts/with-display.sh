#!/usr/bin/env bash
# Runs a command with an X display: the user's own, else a virtual one (Xvfb), so tests
# that draw through OpenGL run on machines without a screen too.
set -euo pipefail
if [ -n "${DISPLAY:-}" ] || ! command -v xvfb-run >/dev/null; then
  exec "$@"
fi
exec xvfb-run -a -s "-screen 0 1280x720x24" "$@"
