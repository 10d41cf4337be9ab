#!/usr/bin/env bash
# Sets up, builds and runs every test (GUI tests on Qt's offscreen platform).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
export QT_QPA_PLATFORM=offscreen
cd build
ctest --output-on-failure -j "${JOBS:-$(nproc)}" --timeout 300
