#!/usr/bin/env bash
# Sets up, builds and starts the game; extra arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset default
cmake --build --preset default -j "$(nproc)" --target vestique
exec ./build/default/app/vestique --data "$PWD/data" "$@"
