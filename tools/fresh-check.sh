#!/usr/bin/env bash
# Tries the README's two commands as a new player would: makes a fresh Debian 12 root with
# debootstrap (minbase, with only git, make, ca-certificates and sudo added), clones the current
# commit into it, and runs `make play` and then `make test` there as a user with sudo, printing
# how long each took. Runs as root (`make fresh-check` asks sudo). The root is made anew each
# time, in FRESH_ROOT: outside the work tree by default, since a root whose mounts outlived a
# killed run would have `make clean` delete the host's /dev through them. JOBS, when set, goes
# to both commands. Everything printed is kept in FRESH_ROOT.log as well.
set -euo pipefail

src="$(git -C "$(dirname "$0")" rev-parse --show-toplevel)"
commit="$(git -C "$src" rev-parse HEAD)"
root="$(realpath -m "${FRESH_ROOT:-/var/tmp/railring-fresh-root}")"
user=player
home="/home/$user"

if [ "$(id -u)" != 0 ]; then
  echo "fresh-check: needs root (debootstrap and chroot): run it with sudo" >&2
  exit 1
fi
exec > >(tee "$root.log") 2>&1
command -v debootstrap >/dev/null || {
  apt-get update -q && DEBIAN_FRONTEND=noninteractive apt-get install -y -q debootstrap; }

# The file systems a root needs for its programs, unmounted however the check ends. A mount
# left behind would also stop the next run from clearing the folder.
mounts=()
unmount_all() {
  local i
  for ((i = ${#mounts[@]} - 1; i >= 0; i--)); do
    umount "${mounts[$i]}" 2>/dev/null || umount -l "${mounts[$i]}" || true
  done
  mounts=()
}
trap unmount_all EXIT
trap 'exit 130' INT TERM HUP
mount_in_root() {
  local target="$root$1"
  shift
  mkdir -p "$target"
  mount "$@" "$target"
  mounts+=("$target")
}

# Nothing may be mounted under the old root when it is removed: a bound /dev would be emptied.
if grep -q " $root/" /proc/mounts; then
  echo "fresh-check: something is still mounted under $root; unmount it first" >&2
  exit 1
fi
rm -rf --one-file-system "$root"
mkdir -p "$root"

# The host's own Debian mirror, so the root fetches where the host does.
mirror="$(sed -n 's/^URIs: *\([^ ]*debian\/*\)$/\1/p' /etc/apt/sources.list.d/*.sources 2>/dev/null |
          head -n 1)"
[ -n "$mirror" ] || mirror="$(awk '$1 == "deb" && $3 == "bookworm" { print $2; exit }' \
                                /etc/apt/sources.list 2>/dev/null || true)"
[ -n "$mirror" ] || mirror=http://deb.debian.org/debian

started=$(date +%s)
echo "== debootstrap bookworm from $mirror into $root"
debootstrap --variant=minbase --include=git,make,ca-certificates,sudo bookworm "$root" "$mirror" \
  >"$root.debootstrap.log" 2>&1 || {
  tail -n 20 "$root.debootstrap.log"
  exit 1
}
echo "debootstrap: $(($(date +%s) - started)) s"

# The root reaches the registries as the host does only with the host's settings: its apt
# sources and the apt settings of how to fetch (proxies, certificates, release validity), its
# certificate authorities, its npm configuration and its proxy and pip variables.
rm -f "$root/etc/apt/sources.list"
for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources; do
  [ -f "$f" ] && cp "$f" "$root$f"
done
for key in $(sed -n 's/^Signed-By: *//p; s/.*signed-by=\([^] ]*\).*/\1/p' \
               /etc/apt/sources.list /etc/apt/sources.list.d/* 2>/dev/null | sort -u); do
  [ -f "$key" ] && [ ! -e "$root$key" ] && mkdir -p "$(dirname "$root$key")" && cp "$key" "$root$key"
done
for f in /etc/apt/apt.conf /etc/apt/apt.conf.d/*; do
  [ -f "$f" ] && grep -qi 'Acquire' "$f" && cp "$f" "$root$f"
done
cp -a /usr/local/share/ca-certificates/. "$root/usr/local/share/ca-certificates/" 2>/dev/null || true
chroot "$root" update-ca-certificates >/dev/null 2>&1
cp /etc/ssl/certs/ca-certificates.crt "$root/etc/ssl/certs/ca-certificates.crt"
cp /etc/resolv.conf /etc/hosts "$root/etc/"

chroot "$root" useradd --create-home --shell /bin/bash "$user"
echo "$user ALL=(ALL) NOPASSWD:ALL" >"$root/etc/sudoers.d/$user"
chmod 0440 "$root/etc/sudoers.d/$user"
# npm's settings: the host's global ones become the root's (Debian's npm reads /etc/npmrc),
# the invoking user's own become the player's.
if command -v npm >/dev/null; then
  global="$(npm config get globalconfig 2>/dev/null || true)"
  [ -f "$global" ] && cp "$global" "$root/etc/npmrc"
fi
invoker_home="$(getent passwd "${SUDO_USER:-root}" | cut -d: -f6)"
[ -f "$invoker_home/.npmrc" ] && cp "$invoker_home/.npmrc" "$root$home/.npmrc"
environment=(HOME="$home" USER="$user" LOGNAME="$user" SHELL=/bin/bash LANG=C.UTF-8
             PATH=/usr/local/bin:/usr/bin:/bin:/usr/local/sbin:/usr/sbin:/sbin)
while IFS= read -r line; do
  environment+=("$line")
done < <(env | grep -E '^((https?|ftp|no|all)_proxy|(HTTPS?|FTP|NO|ALL)_PROXY|PIP_[A-Z_]+|npm_config_[a-z_]+|NODE_EXTRA_CA_CERTS)=' || true)
[ -n "${JOBS:-}" ] && environment+=(JOBS="$JOBS")

git clone --quiet --no-checkout "$src" "$root$home/railring"
git -C "$root$home/railring" checkout --quiet --detach "$commit"
chroot "$root" chown -R "$user:$user" "$home"

mount_in_root /proc -t proc proc
mount_in_root /sys -t sysfs sysfs
mount_in_root /dev --bind /dev
mount_in_root /dev/pts --bind /dev/pts
mount_in_root /dev/shm -t tmpfs -o mode=1777 tmpfs

# Runs one of the README's commands in the clone as the player, and says how long it took.
failed=0
run() {
  local began status=0
  began=$(date +%s)
  echo "== $*"
  chroot --userspec="$user:$user" "$root" env -i "${environment[@]}" \
    bash -c 'cd ~/railring && "$@"' bash "$@" || status=$?
  local took=$(($(date +%s) - began))
  if [ "$status" = 0 ]; then
    echo "fresh-check: '$*' passed in $((took / 60)) min $((took % 60)) s"
  else
    echo "fresh-check: '$*' FAILED (exit $status) after $((took / 60)) min $((took % 60)) s"
    failed=1
  fi
  return "$status"
}

# The game is played first, so it is seen to need nothing of the browser build or its test.
if run make play; then
  unwanted=""
  for p in emscripten chromium nodejs npm libgtest-dev; do
    chroot "$root" dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' &&
      unwanted="$unwanted $p"
  done
  [ -d "$root$home/railring/node_modules" ] && unwanted="$unwanted node_modules"
  if [ -n "$unwanted" ]; then
    echo "fresh-check: make play installed what only the tests use:$unwanted"
    failed=1
  else
    echo "fresh-check: after make play none of emscripten, chromium, nodejs, npm, the test" \
         "libraries or node packages are installed"
  fi
fi
run make test || true
echo "fresh-check: $([ "$failed" = 0 ] && echo passed || echo FAILED) in" \
     "$((($(date +%s) - started) / 60)) min on $commit"
exit "$failed"
