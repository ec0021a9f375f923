// The graphics driver keeps some memory for good. Were it unloaded with its window, the leak checker would find nothing
// that points to that memory any more, and fail every test that draws.
extern "C" int dlclose(void*) noexcept {
    return 0;
}
