# Shared by ./play and ./test, which source it from the top of the repository.

say() { printf '\n==> %s\n' "$*"; }

fail() {
    printf '%s\n' "$*" >&2
    exit 1
}

as_root() {
    if [ "$(id -u)" = 0 ]; then
        "$@"
    elif command -v sudo >/dev/null; then
        sudo "$@"
    else
        fail "Installing packages needs root, and there is no sudo. As root, run: $*"
    fi
}

packages_of() {
    awk -v group="[$1]" '/^\[/ { inside = ($0 == group); next } inside && !/^#/' tools/setup/packages.txt
}

# install_debian_packages GROUP...
install_debian_packages() {
    command -v dpkg-query >/dev/null ||
        fail "This script sets up Debian 12. Elsewhere, install the likes of tools/setup/packages.txt and use CMake."

    local group package missing=()
    for group in "$@"; do
        for package in $(packages_of "$group"); do
            dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed || missing+=("$package")
        done
    done
    # Node often comes from elsewhere than Debian, so ask for the command rather than the package.
    command -v npm >/dev/null || missing+=(nodejs npm)
    [ ${#missing[@]} -gt 0 ] || return 0

    say "Installing ${missing[*]}"
    as_root apt-get update || fail "Could not fetch the list of packages. Is the network up?"
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}" ||
        fail "Could not install the packages above. They are those of Debian 12."
}

install_npm_packages() {
    cmp -s package-lock.json node_modules/.installed-lock && return 0
    say "Installing fonts and icons"
    npm ci --ignore-scripts --no-audit --no-fund || fail "Could not install the npm packages. Is the network up?"
    cp package-lock.json node_modules/.installed-lock
}

# configure PRESET
configure() {
    [ -f "build/$1/build.ninja" ] || cmake --preset "$1" --log-level=WARNING >/dev/null ||
        fail "Could not configure the build."
    # A new folder of sources or tests is known only once CMake has run again, which ninja does by itself when it
    # builds; asking it for its own build file does just that, so that queries about targets see the new ones.
    ninja -C "build/$1" --quiet build.ninja >/dev/null || fail "Could not configure the build."
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    say "Building ($preset)"
    configure "$preset"
    # A log has no use for a line about every file.
    local quiet=()
    [ -t 1 ] || quiet=(--quiet)
    # RINGSHOT_JOBS caps the compilers at once, for a machine that is busy with other work, in the release's counting
    # build as well.
    [ -z "${RINGSHOT_JOBS:-}" ] || export CMAKE_BUILD_PARALLEL_LEVEL=$RINGSHOT_JOBS
    ninja -C "build/$preset" "${quiet[@]}" ${RINGSHOT_JOBS:+-j "$RINGSHOT_JOBS"} "$@" || fail "The build failed."
}
