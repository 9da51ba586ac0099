#!/usr/bin/env bash
# Checks that every C++ source of the tree (src, tests, bench) stands as
# clang-format writes it with the tree's .clang-format; lists the files that
# differ and exits non-zero when there is one.
set -euo pipefail
RAIZ="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$RAIZ"
if ! command -v clang-format >/dev/null; then
    echo "clang-format não está instalado" >&2
    exit 2
fi
find src tests bench \( -name '*.h' -o -name '*.cpp' \) -print0 | sort -z |
    xargs -0 clang-format --dry-run -Werror
