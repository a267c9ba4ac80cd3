#!/bin/sh
# Installs the Debian packages of scripts/packages.txt (or of the lists given
# as arguments, such as scripts/packages-web.txt) that are not there yet.
# Uses sudo when not run as root; does nothing when everything is installed.
set -eu
here=$(dirname "$0")
[ $# -eq 0 ] && set -- "$here/packages.txt"
missing=""
for pkg in $(cat "$@" | grep -v '^#'); do
  if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
    missing="$missing $pkg"
  fi
done
[ -z "$missing" ] && exit 0
echo "Installing:$missing"
if [ "$(id -u)" -eq 0 ]; then sudo=""; else sudo="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
# shellcheck disable=SC2086
$sudo apt-get install -y -qq --no-install-recommends $missing
