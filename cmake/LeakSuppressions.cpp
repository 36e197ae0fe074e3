// Leaks inside system libraries that the leak checker would otherwise report for every
// suite that touches them:
// - fontconfig (Debian 12) loses a few bytes while it parses its configuration;
// - the Java VM keeps some of its own start-up allocations for the life of the process.
// Linked into every program of the build (hosts, tools, test suites and fuzz targets) as the
// object library leak_suppressions, so one list serves them all. GCC says it builds with
// AddressSanitizer through __SANITIZE_ADDRESS__, clang through __has_feature.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZUKDAX_LEAK_CHECKED 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(ZUKDAX_LEAK_CHECKED)
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\nleak:libjvm.so\n"; }
#endif
