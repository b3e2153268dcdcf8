#include "engine/platform/window/DriverLeaks.h"

#if __has_feature(address_sanitizer)

#include <dlfcn.h>
#include <link.h>
#include <sanitizer/lsan_interface.h>

#include <string>
#include <vector>

extern "C" const char* __lsan_default_suppressions() {
    // SDL opens a connection to D-Bus that it never closes.
    return "leak:_mesa.so\nleak:_dri.so\nleak:libdbus-1.so\n";
}

// Those excused leaks are no news, and a game that refuses to start should say one line.
extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

// A suppression goes by the library's name, which is lost if the library is unloaded before the check at exit.
void Engine::ExcuseDriverLeaks() {
    using Names = std::vector<std::string>;
    const auto collect = [](dl_phdr_info* library, std::size_t, void* names) {
        static_cast<Names*>(names)->emplace_back(library->dlpi_name);
        return 0;
    };
    Names loaded;
    dl_iterate_phdr(collect, &loaded);
    for (const std::string& name : loaded) {
        if (name.find("_mesa.so") != std::string::npos || name.ends_with("_dri.so"))
            dlopen(name.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
    }
}

#else

void Engine::ExcuseDriverLeaks() {}

#endif
