#!/usr/bin/env bash
# Draws every screen of the layout test (tests/e2e/ScreenLayoutTest.cpp) at 1280 x 720 into
# FOLDER (default build/gallery), one PNG a screen, and copies the few that docs/gallery keeps
# (the README lists them). Run it after a change to the screens or the renderer.
set -euo pipefail
cd "$(dirname "$0")/.."
folder="${1:-build/gallery}"
mkdir -p "$folder" docs/gallery
scripts/build.sh ci tests_e2e
# The test fails on the screens whose findings changed; the pictures are written all the same.
WRESTLING_GALLERY="$(cd "$folder" && pwd)" build/ci/tests/tests_e2e --gtest_filter='Screens/*' --gtest_brief=1 || true
for screen in main-menu settings career-map combo-shop fight pause; do
    cp "$folder/$screen.png" docs/gallery/
done
echo "gallery: $(ls "$folder" | wc -l) screens in $folder; docs/gallery: $(ls docs/gallery | tr '\n' ' ')"
