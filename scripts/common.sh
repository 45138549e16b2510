# shellcheck shell=bash
# What ./run and ./check share: the packages and the build. PRESET picks a preset of CMakePresets.json.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
preset=${PRESET:-release}
build_dir=$root/build/$preset

# What a sanitized build reports, where the caller has not said: the leak checker passes over only what is not the
# program's own, and undefined behaviour comes with its stack. It does not track the thread-local blocks of libraries
# loaded late (those that libpq and Qt's plugins bring): GCC 12's runtime guesses where such a block starts from the
# words before it, at times takes gigabytes from a low address for one, and crashes reading them ("Tracer caught signal
# 11") after a test that passed. Those blocks are the loader's allocations, which the checker follows all the same.
export LSAN_OPTIONS=${LSAN_OPTIONS-suppressions=$root/tests/leaks.supp:print_suppressions=0:intercept_tls_get_addr=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS-print_stacktrace=1}

fail() {
    echo "$*" >&2
    exit 1
}

# The packages in the named sections of packages.txt.
listed_packages() {
    awk -v wanted=" $* " '
        /^\[/ { on = index(wanted, " " substr($1, 2, length($1) - 2) " "); next }
        on && /^[^#]/ { print $1 }' "$root/packages.txt"
}

# Installs whatever those sections list and the machine lacks.
install_packages() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not a Debian system: taking the libraries in packages.txt as installed." >&2
        return
    fi
    local missing as_root=()
    mapfile -t missing < <(listed_packages "$@" |
        grep -vxFf <(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p'))
    ((${#missing[@]})) || return 0

    echo "Installing ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    local apt=("${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -q -o DPkg::Lock::Timeout=300)
    "${apt[@]}" update || echo "Some package lists could not be updated; trying those at hand." >&2
    "${apt[@]}" install -y --no-install-recommends "${missing[@]}"
}

# Makes the locales named, such as zh_CN.UTF-8, that the machine lacks.
make_locales() {
    local wanted as_root=()
    command -v localedef >/dev/null || return 0
    ((EUID == 0)) || as_root=(sudo)
    for wanted; do
        locale -a | grep -qixF "${wanted/UTF-8/utf8}" ||
            "${as_root[@]}" localedef -i "${wanted%%.*}" -f "${wanted#*.}" "$wanted"
    done
}

# Configures a new build folder, or one that lacks a given setting (BUILD_TESTING=ON). Ninja sees to all other changes.
configure() {
    local setting current=yes
    [[ -f $build_dir/build.ninja ]] || current=
    for setting; do
        grep -qsx "${setting%%=*}:[A-Z]*=${setting#*=}" "$build_dir/CMakeCache.txt" || current=
    done
    [[ $current ]] || (cd "$root" && cmake --preset "$preset" --log-level=WARNING "${@/#/-D}")
}

build() {
    cmake --build "$build_dir" --target "$@"
}
