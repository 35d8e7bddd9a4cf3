#!/usr/bin/env bash
# The layering guard fails on a game or content file that includes a platform library's header
# and on an engine file that names one of the game's resources, and passes on a tree that keeps
# to its layers, this repository's among them.
set -u
guard="$1"
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
mkdir -p "$root/game/flight" "$root/content" "$root/engine/render"
printf '#include "engine/scene/scene.h"\n#include <glm/glm.hpp>\n' > "$root/game/flight/ok.cpp"
printf '// Materials by path, such as "Props/Crates/crateRed".\n' > "$root/engine/render/ok.h"
"$guard" "$root" >/dev/null || { echo "FAIL: a clean tree was refused"; exit 1; }
"$guard" "$(dirname "$guard")/.." >/dev/null || { echo "FAIL: this repository was refused"; exit 1; }

for header in '<SDL2/SDL.h>' '<SDL.h>' '<GLES3/gl3.h>' '<epoxy/gl.h>' '<btBulletDynamicsCommon.h>' \
              '<AL/al.h>' '<ft2build.h>' '<fontconfig/fontconfig.h>' '<sqlite3.h>' '"sqlite3.h"'; do
    printf '  #  include %s\n' "$header" > "$root/content/bad.cpp"
    if "$guard" "$root" >/dev/null; then echo "FAIL: $header was let through"; exit 1; fi
done
rm "$root/content/bad.cpp"

for name in '"Drones/Racer/droneRacerGold"' '"Propelers/drone_rotor_motion_gold"' \
            '"Sounds/rotor"' '"battery_5"' '"stick_knob"' '"Taikinys"' '"velkor_goldAll"'; do
    printf 'const char* kPath = %s;\n' "$name" > "$root/engine/render/bad.cpp"
    if "$guard" "$root" >/dev/null; then echo "FAIL: an engine file naming $name was let through"; exit 1; fi
done
echo "check-layers refuses every platform header and the game's resources in the engine"
