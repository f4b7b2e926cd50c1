# Shared by ./run and ./test: installs what the build needs, then configures and builds.
# Source it, then call `setup_build PRESET [extra packages...]`.

# Everything the game and its tests are built from, as Debian names it.
velocrest_packages=(
    cmake ninja-build g++ pkg-config ccache
    libsdl2-dev libsdl2-image-dev libgles-dev libegl-dev libgl1-mesa-dri
    libfreetype-dev libopenal-dev libsqlite3-dev libcurl4-openssl-dev libssl-dev
    libfmt-dev libicu-dev nlohmann-json3-dev libcli11-dev libglm-dev libcpp-httplib-dev
    fonts-roboto fonts-roboto-unhinted fonts-wqy-microhei fonts-material-design-icons-iconfont
    iso-flags-png-320x240
)

# Installs whichever of the named packages are missing.
install_missing() {
    local missing=()
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
            missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0

    if ! command -v apt-get >/dev/null; then
        echo "Please install these packages (Debian names): ${missing[*]}" >&2
        return 1
    fi
    local as_root=()
    if [ "$(id -u)" -ne 0 ]; then
        if ! command -v sudo >/dev/null; then
            echo "Please install, as root: apt-get install ${missing[*]}" >&2
            return 1
        fi
        as_root=(sudo)
    fi
    echo "Installing ${missing[*]}" >&2
    "${as_root[@]}" apt-get update -qq &&
        DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq "${missing[@]}" >&2
}

# Installs, configures and builds the preset; quiet unless something goes wrong.
setup_build() {
    local preset=$1
    shift
    if command -v dpkg-query >/dev/null; then
        install_missing "${velocrest_packages[@]}" "$@" || return 1
    fi
    local log
    log=$(mktemp)
    if ! { cmake --preset "$preset" && cmake --build --preset "$preset"; } >"$log" 2>&1; then
        cat "$log" >&2
        rm -f "$log"
        echo "The build failed." >&2
        return 1
    fi
    rm -f "$log"
}
