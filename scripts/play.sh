#!/usr/bin/env bash
# Installs what the game needs, builds it and starts it. Extra arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release --target openroad
# Shipped map bundles go into Maps/ of the data folder the game will use (as DataPaths
# finds it: --data-dir, $GAME_DATA_DIR, $XDG_DATA_HOME/openroad, ~/.local/share/openroad);
# a bundle already there is left as it is.
data="${GAME_DATA_DIR:-}"
if [[ -z "$data" ]]; then
  if [[ "${XDG_DATA_HOME:-}" == /* ]]; then data="$XDG_DATA_HOME/openroad"; else data="$HOME/.local/share/openroad"; fi
fi
args=("$@")
for ((i = 0; i < ${#args[@]}; i++)); do
  case "${args[i]}" in
    --data-dir=*) data="${args[i]#--data-dir=}" ;;
    --data-dir) data="${args[i + 1]:-$data}" ;;
  esac
done
mkdir -p "$data/Maps"
for bundle in build/release/generated/bundles/*.orbisk; do
  if [[ -e "$bundle" && ! -e "$data/Maps/$(basename "$bundle")" ]]; then cp "$bundle" "$data/Maps/"; fi
done
exec build/release/app/openroad "$@"
