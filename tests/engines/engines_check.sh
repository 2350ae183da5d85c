#!/usr/bin/env bash
# Installs the engines named in package.json (the versions package-lock.json pins)
# into a folder of the build, then loads Dolvane's outputs in them in Debian's
# headless Chromium. Usage: engines_check.sh DOLVANE UI_TESTS INSTALL_FOLDER [PYTHON3]
# (PYTHON3: the one with Pillow, Debian's python3 by default).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
program=$1 ui_tests=$2 install=$3 python=${4:-/usr/bin/python3}

for tool in node npm "$python"; do
  command -v "$tool" >/dev/null || { echo "engine check: $tool is not installed (tools/setup.sh installs it)"; exit 1; }
done

mkdir -p "$install"
# The browser is Debian's; the package that drives it must not fetch one of its own.
export PUPPETEER_SKIP_DOWNLOAD=1
if ! cmp -s "$here/package-lock.json" "$install/node_modules/.dolvane-package-lock.json"; then
  cp "$here/package.json" "$here/package-lock.json" "$here/.npmrc" "$install/"
  if ! (cd "$install" && npm ci --no-audit --no-fund --loglevel=error); then
    echo "engine check: npm ci in $install failed, so the engines are not there to load the files"
    exit 1
  fi
  cp "$here/package-lock.json" "$install/node_modules/.dolvane-package-lock.json"
fi

exec node "$here/check.mjs" "$program" "$ui_tests" "$install" "$here/../../README.md" "$python"
