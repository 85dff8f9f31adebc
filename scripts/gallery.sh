#!/usr/bin/env bash
# Draws every screen of the layout test (tests/e2e/ScreenLayoutTest.cpp) at 1280 x 720 and at
# 1024 x 768 into FOLDER (default build/gallery), each PNG with a list of the widgets drawn
# beside it, and copies the few that docs/gallery keeps (the README lists them). Run it after
# a change to the screens or the renderer.
set -euo pipefail
cd "$(dirname "$0")/.."
folder="${1:-build/gallery}"
mkdir -p "$folder" docs/gallery
scripts/build.sh ci tests_e2e
# The test fails on the screens whose findings changed; the pictures are written all the same.
WRESTLING_GALLERY="$(cd "$folder" && pwd)" build/ci/tests/tests_e2e --gtest_filter='Screens/*' --gtest_brief=1 || true
for screen in main-menu settings profile career-map combo-shop gym fight pause fight-1024x768; do
    cp "$folder/$screen.png" docs/gallery/
done
echo "gallery: $(ls "$folder"/*.png | wc -l) pictures in $folder; docs/gallery: $(ls docs/gallery | tr '\n' ' ')"
