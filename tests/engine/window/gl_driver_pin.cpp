/*
 * Walks the shared objects loaded now and reopens each DRI driver with RTLD_NODELETE, so closing
 * its last handle no longer unmaps it.
 */
#include "gl_driver_pin.h"

#include <dlfcn.h>
#include <link.h>

#include <string_view>

namespace velkor_test {

void KeepGlDriverLoaded() {
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void*) {
            const std::string_view name = info->dlpi_name ? info->dlpi_name : "";
            if (name.find("/dri/") != std::string_view::npos && name.ends_with("_dri.so"))
                dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            // Zero continues the walk; another value would end it.
            return 0;
        },
        nullptr);
}

}  // namespace velkor_test
