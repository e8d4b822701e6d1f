#!/usr/bin/env bash
# Installs the Debian packages the game, its tests and its content tools need.
# Only missing packages are installed; apt-get runs through sudo when not root.
set -euo pipefail
PKGS=(
  build-essential cmake ninja-build pkg-config clang libclang-rt-14-dev
  libsdl2-dev libsdl2-image-dev libpng-dev libsdl2-ttf-dev libgles-dev libegl-dev libgl1-mesa-dri
  libphysfs-dev nlohmann-json3-dev libcurl4-openssl-dev libssl-dev libvorbis-dev
  libgtest-dev libgmock-dev libbenchmark-dev glslang-tools xvfb xauth python3 zip
  nginx openssl libutf8proc-dev
)
if [ "${MOPLI_TOOLS:-0}" = 1 ]; then
  PKGS+=(librsvg2-bin python3-numpy sox vorbis-tools fonts-quicksand)
fi
missing=()
for p in "${PKGS[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO="sudo"
echo "[deps] installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
# nginx serves the update test, which starts its own: no service may start on installing it.
if [ ! -e /usr/sbin/policy-rc.d ]; then
  printf '#!/bin/sh\nexit 101\n' | $SUDO tee /usr/sbin/policy-rc.d >/dev/null
  $SUDO chmod +x /usr/sbin/policy-rc.d
  trap '$SUDO rm -f /usr/sbin/policy-rc.d' EXIT
fi
# Another install may hold the package manager's locks: wait for them rather than fail. The
# lock timeout covers installing; the package lists have a lock of their own, so retry that.
WAIT="-o DPkg::Lock::Timeout=900"
for _ in $(seq 90); do
  err=$($SUDO env LC_ALL=C apt-get $WAIT update -qq 2>&1) && break
  grep -q "Could not get lock" <<<"$err" || { echo "$err" >&2; break; }
  sleep 10
done
$SUDO apt-get $WAIT install -y -qq --no-install-recommends "${missing[@]}"
