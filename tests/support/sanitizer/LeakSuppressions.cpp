// Leaks inside system libraries that the leak checker would otherwise report for every
// suite that touches them:
// - fontconfig (Debian 12) loses a few bytes while it parses its configuration;
// - the Java VM keeps some of its own start-up allocations for the life of the process.
// Linked into every test executable, so one list serves them all.
#if defined(__SANITIZE_ADDRESS__)
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\nleak:libjvm.so\n"; }
#endif
