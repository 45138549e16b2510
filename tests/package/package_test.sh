#!/usr/bin/env bash
# Makes the Debian package from the build folder it is given, checks it with lintian and, as root on a machine that does
# not have it already, installs it with apt, starts the installed program on a small office to its logo and on to the
# frame without a screen, and removes the package again. Exits 77, a skip, where it cannot install or cannot probe it.
set -euo pipefail
build_dir=$1

fail() {
    echo "$*" >&2
    exit 1
}

cd "$build_dir"
rm -f cyhopl_*.deb
cpack -G DEB >cpack.log 2>&1 || fail "cpack failed: $(cat cpack.log)"
package=$(ls cyhopl_*.deb)
lintian --fail-on warning,error "$package" || fail "lintian found faults in $package"

dpkg-deb --field "$package" Depends | grep libpq5 >/dev/null || fail "the package does not depend on libpq5, which it loads"

# The address sanitizer's library has to be the first that a program loads, ahead of anything pre-loaded into it.
if ldd lib/libwindow-probe.so | grep libasan >/dev/null; then
    echo "Built with the address sanitizer, whose library must load first: the probe cannot be pre-loaded into the" \
        "installed program, so the package is not installed." && exit 77
fi

((EUID == 0)) || { echo "Not root: the package is not installed." && exit 77; }
# One machine has one package of the name: builds beside each other take turns to install it.
exec 9>/tmp/cyhopl-package-test.lock
flock 9
if dpkg-query -W -f '${db:Status-Status}' cyhopl 2>/dev/null | grep -qx installed; then
    echo "This machine has the package installed already; it is left alone." && exit 77
fi

work=$(mktemp -d)
remove() {
    DEBIAN_FRONTEND=noninteractive apt-get -q -o DPkg::Lock::Timeout=300 remove -y cyhopl >"$work/remove.log" 2>&1 ||
        { cat "$work/remove.log" >&2; rm -rf "$work"; exit 1; }
    rm -rf "$work"
}
trap remove EXIT
DEBIAN_FRONTEND=noninteractive apt-get -q -o DPkg::Lock::Timeout=300 install -y --no-install-recommends \
    "./$package" >"$work/install.log" 2>&1 || fail "apt could not install $package: $(cat "$work/install.log")"

for file in /usr/bin/cyhopl /usr/bin/cyhopl-move /usr/lib/cyhopl/cyhopl-charts.so /usr/lib/cyhopl/cyhopl-pdf.so \
    /usr/lib/libsmsclient.so.1 /usr/share/applications/cyhopl.desktop; do
    [[ -e $file ]] || fail "the installed package lacks $file"
done
ldconfig -p | grep 'libsmsclient.so.1 ' >/dev/null || fail "ldconfig does not know the installed libsmsclient.so.1"

# The probe prints a line at the first window's painting, logs in at the login, and prints the memory at the frame.
bin/sample-office --units 20 "$work/office" >/dev/null
if ! output=$(cd "$work" && QT_QPA_PLATFORM=offscreen LD_PRELOAD=$build_dir/lib/libwindow-probe.so \
    timeout 60 /usr/bin/cyhopl "$work/office" 2>"$work/errors"); then
    fail "the installed program did not start to its frame: $output $(cat "$work/errors")"
fi
[[ $(head -1 <<<"$output") == painted ]] || fail "the installed program painted no window: $output"
(($(tail -1 <<<"$output") > 0)) || fail "the installed program did not reach its frame: $output"

trap - EXIT
remove
! dpkg-query -W -f '${db:Status-Status}' cyhopl 2>/dev/null | grep -qx installed || fail "apt did not remove the package"
[[ ! -e /usr/bin/cyhopl ]] || fail "the removed package left /usr/bin/cyhopl"
