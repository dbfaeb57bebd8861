#!/usr/bin/env bash
# Installs what the build needs and is missing: Debian packages listed in tools/deps/*.apt
# and npm packages listed in tools/deps/*.npm (fonts). Idempotent and quick when nothing is
# missing: a stamp records the hash of the lists that were last installed successfully.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/.." && pwd)
stampdir="$root/.deps/stamps"
mkdir -p "$stampdir"

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi

shopt -s nullglob
apt_files=("$here"/deps/*.apt)
npm_files=("$here"/deps/*.npm)
words() { [ $# -gt 0 ] || return 0; cat "$@" | sed -e 's/#.*//' | tr -s ' \t' '\n' | sed '/^$/d' | sort -u; }

# One dpkg query for the whole list keeps a run with nothing to install quick.
wanted=($(words "${apt_files[@]}"))
installed=" $( { dpkg-query -W -f='${Package} ${Status}\n' "${wanted[@]}" 2>/dev/null || true; } \
  | awk '/install ok installed$/ {print $1}' | tr '\n' ' ')"
missing=()
for p in "${wanted[@]}"; do
  case "$installed" in *" $p "*) ;; *) missing+=("$p") ;; esac
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "install: Debian packages missing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -qq
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# npm packages (fonts and other content sources): installed into .deps/npm, not the system;
# the build copies what it needs out of .deps/npm/node_modules.
npm_pkgs=$(words "${npm_files[@]}")
npm_hash=$(echo "$npm_pkgs" | sha256sum | cut -d' ' -f1)
if [ -n "$npm_pkgs" ] && [ "$(cat "$stampdir/npm" 2>/dev/null || true)" != "$npm_hash" ]; then
  if ! command -v npm >/dev/null 2>&1; then
    "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends npm
  fi
  npmdir="$root/.deps/npm"
  mkdir -p "$npmdir"
  [ -f "$npmdir/package.json" ] || echo '{"name":"plunio-assets","private":true}' > "$npmdir/package.json"
  (cd "$npmdir" && npm install --no-audit --no-fund --silent $npm_pkgs)
  echo "$npm_hash" > "$stampdir/npm"
fi
