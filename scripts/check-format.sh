#!/usr/bin/env bash
# Fails when a C++ file of the project is not laid out as .clang-format says, and names it.
# Mend with: git ls-files '*.cpp' '*.h' | xargs clang-format -i
set -euo pipefail
cd "$(dirname "$0")/.."
formatter=$(command -v clang-format-14 || command -v clang-format)
git ls-files '*.cpp' '*.h' | xargs "$formatter" --dry-run --Werror
