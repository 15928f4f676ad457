#!/usr/bin/env bash
# Builds Tavelin with its sample data laid beside it and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake --preset default >/dev/null
cmake --build --preset default

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "Tavelin is built (build/default/src/app/tavelin), but this session has no display to show it on." >&2
    echo "Run it from a desktop session, or under a virtual one: xvfb-run -s '-screen 0 1024x768x24' bash scripts/run.sh" >&2
    exit 1
fi
exec build/default/src/app/tavelin
