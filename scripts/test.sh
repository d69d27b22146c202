#!/usr/bin/env bash
# Installs what the game needs, builds it and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release
bash scripts/with-display.sh ctest --preset release
