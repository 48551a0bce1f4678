// What the thread sanitizer is told to let pass.

// SDL keeps one pixel format of each kind for all surfaces, behind a spin lock of its own, which the sanitizer cannot
// see, as the library is not built with it: the writes that SDL makes through the C library while it holds that lock
// would otherwise pass for races with the threads that then read those formats.
extern "C" const char* __tsan_default_suppressions() {
    return "called_from_lib:libSDL2-2.0.so.0\n";
}
