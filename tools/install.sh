#!/usr/bin/env bash
# Installs what the build needs and is missing: Debian packages listed in tools/deps/*.apt
# and npm packages listed in tools/deps/*.npm (fonts). With --dev it also installs the
# developers' extras of tools/deps/dev/*.apt (the fuzzing tool chain, sound tools), which
# neither the build nor the tests use. Idempotent and quick when nothing is missing: one dpkg
# query for the Debian list, and a stamp with the hash of the npm list last installed.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/.." && pwd)
stampdir="$root/.deps/stamps"
mkdir -p "$stampdir"

dev=no
for arg in "$@"; do
  case "$arg" in
    --dev) dev=yes ;;
    *) echo "install: unknown option $arg (known: --dev)" >&2; exit 2 ;;
  esac
done

# apt reads DEBIAN_FRONTEND through sudo only when it is passed on the command line.
as_root=(env DEBIAN_FRONTEND=noninteractive)
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null 2>&1; then
    as_root=()
  else
    as_root=(sudo env DEBIAN_FRONTEND=noninteractive)
  fi
fi
need_root() {
  if [ ${#as_root[@]} -eq 0 ]; then
    echo "install: packages are missing and this user can neither sudo nor is root: $*" >&2
    exit 1
  fi
}

shopt -s nullglob
apt_files=("$here"/deps/*.apt)
[ "$dev" = yes ] && apt_files+=("$here"/deps/dev/*.apt)
npm_files=("$here"/deps/*.npm)
words() { [ $# -gt 0 ] || return 0; cat "$@" | sed -e 's/#.*//' | tr -s ' \t' '\n' | sed '/^$/d' | sort -u; }

npm_pkgs=$(words "${npm_files[@]}")
npm_hash=$(echo "$npm_pkgs" | sha256sum | cut -d' ' -f1)
npm_due=no
if [ -n "$npm_pkgs" ] && [ "$(cat "$stampdir/npm" 2>/dev/null || true)" != "$npm_hash" ]; then
  npm_due=yes
fi

wanted=($(words "${apt_files[@]}"))
# npm itself comes from Debian, with the other packages: one refresh of the lists serves both.
if [ "$npm_due" = yes ] && ! command -v npm >/dev/null 2>&1; then
  wanted+=(npm)
fi
installed=" $( { dpkg-query -W -f='${Package} ${Status}\n' "${wanted[@]}" 2>/dev/null || true; } \
  | awk '/install ok installed$/ {print $1}' | tr '\n' ' ')"
missing=()
for p in "${wanted[@]}"; do
  case "$installed" in *" $p "*) ;; *) missing+=("$p") ;; esac
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "install: Debian packages missing: ${missing[*]}"
  need_root "${missing[*]}"
  # Always refresh first: a fresh system (or container) has no package lists at all, and old
  # lists name versions the mirror no longer has.
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# npm packages (fonts and other content sources): installed into .deps/npm, not the system;
# the build copies what it needs out of .deps/npm/node_modules.
if [ "$npm_due" = yes ]; then
  npmdir="$root/.deps/npm"
  mkdir -p "$npmdir"
  [ -f "$npmdir/package.json" ] || echo '{"name":"plunio-assets","private":true}' > "$npmdir/package.json"
  (cd "$npmdir" && npm install --no-audit --no-fund --silent $npm_pkgs)
  echo "$npm_hash" > "$stampdir/npm"
fi
