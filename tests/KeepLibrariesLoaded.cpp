// The graphics driver keeps some memory for good. Were it unloaded with its window, the leak checker would find nothing
// that points to that memory any more, and fail every test that draws.
extern "C" int dlclose(void*) noexcept {
    return 0;
}

// The desktop's message bus library, which the window library loads, loses a kilobyte of its own.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so";
}
