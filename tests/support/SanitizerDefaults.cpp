// Sanitizer settings compiled into each test executable, so that running a
// test binary by hand behaves as under CTest. Processes that open a GL
// context run without leak detection: Mesa's driver and libX11 leave small
// blocks at exit that LeakSanitizer cannot attribute (the driver is unloaded
// first), so no suppression could match them. Pure-logic tests keep it, with
// only system libraries suppressed.

extern "C" const char* __asan_default_options() {
#if CELLBREAKER_TEST_OPENS_GL
    return "detect_leaks=0";
#else
    return "detect_leaks=1";
#endif
}

extern "C" const char* __lsan_default_suppressions() {
    // SDL 1.2, libX11 and the audio stack keep small allocations for the life
    // of the process, reported at exit although nothing is lost.
    return "leak:libSDL-1.2.so\n"
           "leak:libX11.so\n"
           "leak:libasound.so\n"
           "leak:libSDL_mixer-1.2.so\n";
}

extern "C" const char* __ubsan_default_options() { return "print_stacktrace=1:halt_on_error=1"; }
