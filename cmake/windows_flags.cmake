# Flags of the Windows builds: the wide API, one static .exe with no DLL beside it.
add_compile_definitions(UNICODE _UNICODE WIN32_LEAN_AND_MEAN NOMINMAX _WIN32_WINNT=0x0A00)
add_link_options(-static -static-libgcc -static-libstdc++)
# GCC 12's libstdc++ trips a false -Wrestrict in `"literal" + std::string` at -O3
# (a known compiler fault), which -Werror would turn into a failed build.
add_compile_options(-Wno-restrict)
# No link time in the program file's header, so that the same sources give the same
# bytes (the release archives are reproducible).
add_link_options(-Wl,--no-insert-timestamp)
