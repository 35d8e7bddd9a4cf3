#pragma once
// For tests that open windows under LeakSanitizer.
//
// Mesa's GL driver (…/dri/*_dri.so) keeps a few blocks it allocates once in its own globals and
// never frees them. When the last window goes, Mesa unloads the driver, the blocks lose their
// last reference, and LeakSanitizer reports them at exit with frames in an "<unknown module>"
// (the driver is gone by then), so no suppression file could name them. Keeping the driver
// loaded for the life of the test process keeps them referenced, as they are in a game that
// exits with its window open, and leaves every other leak reported.

namespace velkor_test {

// Marks every GL driver loaded so far as never to be unloaded. Call once a context exists.
void KeepGlDriverLoaded();

}  // namespace velkor_test
