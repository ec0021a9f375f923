# Shared by ./run, ./test and .ci/run, which source it from the project's root.

# Installs whatever is missing of the named sections of tools/packages.txt.
install_packages() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian: make sure that you have the libraries listed in tools/packages.txt." >&2
        return
    fi
    local package missing=() as_root=()
    for package in $(awk -v wanted=" $* " '
        /^\[/ { inside = index(wanted, " " substr($0, 2, length($0) - 2) " "); next }
        inside && /^[a-z]/' tools/packages.txt); do
        dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    echo "Tovara needs these packages, and installs them now: ${missing[*]}" >&2
    if [ "$(id -u)" != 0 ]; then
        echo "That goes through sudo, which may ask for your password." >&2
        as_root=(sudo)
    fi
    "${as_root[@]}" apt-get update -qq >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# build PRESET [TARGET]: configures the preset if need be, and builds the target or everything.
build() {
    [ -f "build/$1/build.ninja" ] || cmake --preset "$1" >&2
    cmake --build "build/$1" --target "${2:-all}" >&2
}
