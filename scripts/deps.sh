# Sourced by scripts/run and scripts/test: installs the Debian packages the build needs when any
# is missing. Needs root or sudo the first time only.
velkor_packages=(
    cmake ninja-build g++ pkg-config
    libglm-dev libsqlite3-dev libbullet-dev libsdl2-dev libepoxy-dev libopenal-dev nlohmann-json3-dev
    libfreetype-dev libfontconfig-dev fonts-noto-core fonts-noto-cjk libpng-dev
    libegl-mesa0 libgl1-mesa-dri  # EGL and llvmpipe: the offscreen window of tests and CI
    googletest libgtest-dev libbenchmark-dev
    python3  # the end-to-end suites and their driver
)

velkor_install_packages() {
    local missing=()
    for p in "${velkor_packages[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing missing packages: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo apt-get update -qq && $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
}
