#!/usr/bin/env bash
# The layering guard fails on a game or content file that includes a platform library's header,
# and passes on one that uses only the engine.
set -u
guard="$1"
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
mkdir -p "$root/game/flight" "$root/content"
printf '#include "engine/scene/scene.h"\n#include <glm/glm.hpp>\n' > "$root/game/flight/ok.cpp"
"$guard" "$root" >/dev/null || { echo "FAIL: a clean tree was refused"; exit 1; }
for header in '<SDL2/SDL.h>' '<SDL.h>' '<GLES3/gl3.h>' '<epoxy/gl.h>' '<btBulletDynamicsCommon.h>' \
              '<AL/al.h>' '<ft2build.h>' '<fontconfig/fontconfig.h>' '<sqlite3.h>' '"sqlite3.h"'; do
    printf '  #  include %s\n' "$header" > "$root/content/bad.cpp"
    if "$guard" "$root" >/dev/null; then echo "FAIL: $header was let through"; exit 1; fi
done
echo "check-layers refuses every platform header"
