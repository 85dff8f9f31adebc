#!/usr/bin/env bash
# Records the pilot's fight courses for seeds 1 to 20 (tests/app/data/courses) from the code
# as it is now. Run it after a change that is meant to alter the fight, and read the diff
# before committing it: every changed line is a fight that now goes another way.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset ci >/dev/null
cmake --build --preset ci --target tests_app
WRESTLING_RECORD_COURSES=1 build/ci/tests/tests_app --gtest_filter='Seeds/RecordedCourse.*' --gtest_brief=1
git --no-pager diff --stat -- tests/app/data/courses || true
